/*
 * Runs one paper from loading to score, as often as the child wants to try. `AbstractControl`
 * reads the XML against the first drawing into `_topics`, on which the rest works: `listenToSheet`
 * hooks its fields and objects once, `startAttempt` resets them and builds new link and drag
 * features, and `score` judges them. Features stand in the same order as their groups in
 * `_topics`, so one index serves both. `setHandedIn` switches between answering and looking at the
 * result.
 */
#include "app/module_Math/examModule/ExamUI.h"

#include "app/com/utils/utils_math/Scorl.h"
#include "app/com/utils/utils_math/Util.h"
#include "app/module_Math/examModule/AnswerShow_ui.h"
#include "app/module_Math/examModule/ResultPopups.h"
#include "app/module_Math/others_ui/RankList_ui.h"
#include "facts/module_Math/Keypad.h"
#include "facts/module_Math/examModule/ExamFacts.h"
#include "platform/base/Text.h"

namespace app::module_Math::examModule {
namespace {

constexpr ConnectFeature::LineStyle lineStyle{2, 0xFF0000};
constexpr double parkedCursorX = -20;
constexpr double gapOnSelecting = 10;
constexpr double gapOnTyping = 2;

}  // namespace

void ExamUI::AbstractAdd() {
  addScreenMovie("/examModule/exam");
  _loader->LibAdd(Mark::libraryMovie(concat("/papers/", _id)), {"paperMc"});
  _loader->LibAdd(concat(Mark::PNAME_LIB(), "/xml/papers/", _id, ".xml"),
                  {"paper_xml", ItemType::Xml});
}

void ExamUI::AbstractControl() {
  const Ptr<Movie> paperMc = _loader->requireMovie("paperMc");
  _xml = _loader->getXML("paper_xml");
  if (!_xml) {
    _loader->throwAbsent("paper_xml");
  }
  _paper = share(paperMc->clip("paper1"));
  // Kept aside for `AnswerShow_ui`, which fills it in when the answers are first opened.
  _key = share(paperMc->clip("paper2"));
  const std::string file = _loader->fileOf("paper_xml");
  try {
    // An error thrown here stops the exam, with the file's name added to it. The entries of
    // `problems` are only reported, and the paper still opens.
    _topics = Paper::read(_xml, *_paper);
  } catch (const ContentError& error) {
    throw ContentError(concat(file, " is broken: ", error.what()));
  }
  for (const std::string& problem : _topics.problems) {
    Loop::current().report(ContentError(concat(file, " is broken: ", problem)));
  }
  _paper->setScale(paperScale);
  _ui->add<Scorl>().setScorl(sheetView.origin(), _paper, {sheetView.width, sheetView.height});
  // Added again so that the cursor lies above the sheet that has just been put in.
  _ui->addChild(_ui->child("cursor_mc"));

  listenToSheet();
  addEvent(*_ui, events::click, &ExamUI::onClick);
  addEvent(_time, Timer::tick, [this] {
    ++_s;
    showTime();
  });
  // The cursor follows its field while the sheet scrolls.
  addEvent(Loop::current(), events::frame, [this] { placeCursor(); });
  startAttempt();
}

// Called once, not for each attempt. The handlers keep references into `_topics.blanks`, so
// `_topics` must not be replaced or resized afterwards.
void ExamUI::listenToSheet() {
  for (const Paper::Blank& blank : _topics.blanks) {
    addEvent(*blank.field, events::click, [this, &blank](PointerEvent& event) {
      // Otherwise the click would go on to `onClick`, which drops the selection for everything but
      // a key.
      event.stopPropagation();
      select(blank.field);
    });
  }
  for (std::size_t index = 0; index < _topics.boxes.size(); ++index) {
    for (const auto& object : _topics.boxes[index].objects) {
      addEvent(*object.clip, events::press, [this, index](PointerEvent& event) {
        // The press moves the object, not the sheet.
        event.stopPropagation();
        // Looked up by index at each press, because `startAttempt` destroys the features and
        // builds new ones.
        _dragObjects[index].setBounds(_ui->child("paper_sp").stageBounds());
      });
    }
  }
}

void ExamUI::startAttempt() {
  setHandedIn(false);
  select(nullptr);
  _connectObjects.clear();
  _dragObjects.clear();
  // The exchange leaves `lineArr` empty for the features built below, which are handed the same
  // container.
  for (const auto& line : std::exchange(lineArr, {})) {
    line->removeFromParent();
  }
  _topics.clearMarks();
  for (const Paper::Blank& blank : _topics.blanks) {
    blank.field->setText({});
    // Typed only through the paper's own keys, from the left, where the cursor looks for the end.
    blank.field->setEditable(false);
    TextFormat format = blank.field->format();
    format.align = Align::Left;
    blank.field->setFormat(format);
  }
  for (const Paper::Links& group : _topics.links) {
    _connectObjects.emplace_back(group.rows, *_paper, lineStyle, lineArr);
  }
  for (const Paper::Choice& choice : _topics.choices) {
    controlRadioBox(*_paper, choice.mark->name(), -1, static_cast<int>(choice.options.size()));
  }
  for (const Paper::Box& group : _topics.boxes) {
    _dragObjects.emplace_back(group.objects, *group.box);
  }

  _s = 0;
  _ui->text("scores_txt").setText({});
  showTime();
  _time.start();
  // There are two clocks: `_s` counts timer ticks for the display, while this moment gives the
  // elapsed milliseconds for `Pass_ui`.
  _initS = Loop::current().now();
}

// The two buttons get opposite states, so a paper can't be handed in twice within an attempt.
void ExamUI::setHandedIn(bool isHandedIn) {
  isLookAnswer = isHandedIn;
  _ui->clip("mc").stopAt(isHandedIn ? 2 : 1);
  _paper->setChildrenTouchable(!isHandedIn);
  _ui->clip("jiaojuan_btn").setInput(!isHandedIn);
  _ui->clip("again_btn").setInput(isHandedIn);
}

void ExamUI::showTime() {
  _ui->text("time_txt").setText(Util::timeConversion(_s));
}

// A null field clears the selection and parks the cursor.
void ExamUI::select(Ptr<TextField> field) {
  currentText = std::move(field);
  _cursorGap = gapOnSelecting;
  placeCursor();
}

void ExamUI::type(std::string_view key) {
  if (!currentText) {
    return;
  }
  const auto found = std::ranges::find(examKeys, key, &ExamKey::word);
  // Tested before the table, so the eraser works whether or not `examKeys` lists it. A word found
  // in neither leaves the text as it is.
  if (key == keypad::eraser) {
    currentText->setText(withoutLastCharacter(currentText->text()));
  } else if (found != std::end(examKeys)) {
    currentText->setText(concat(currentText->text(), found->types));
  }
  _cursorGap = gapOnTyping;
  placeCursor();
}

void ExamUI::placeCursor() {
  DisplayObject& cursor = _ui->child("cursor_mc");
  // The whole field must lie in the view, with one unit of slack at the edges; a field scrolled
  // partly out parks the cursor.
  if (currentText && sheetView.grown(1).contains(currentText->boundsIn(*_ui))) {
    // The point is in the field's own coordinates: a text 34 wide with a gap of 2 gives x = 36.
    // The way through the stage accounts for the sheet's scale and scrolling.
    cursor.setPosition(
        _ui->fromStage(currentText->toStage({currentText->textWidth() + _cursorGap, 0})));
  } else {
    cursor.setX(parkedCursorX);
  }
}

template <class Popup, class... Arguments>
void ExamUI::showOverSnapshot(Arguments&&... arguments) {
  // `entityUI` undoes this when the popup sends `BTN_CLOSE`.
  bitmapUI();
  addEvent(*launch<Popup>(std::forward<Arguments>(arguments)...), Popup::BTN_CLOSE,
           [this] { entityUI(); });
}

void ExamUI::onClick(PointerEvent& event) {
  const std::string name = event.object().name();
  // Keys return before the deselection below, or each one would lose the field it types into. The
  // word is the part of the name before the first underscore.
  if (name.ends_with(keypad::suffix)) {
    type(name.substr(0, name.find('_')));
    return;
  }
  select(nullptr);
  if (name == "jiaojuan_btn") {
    handIn();
  } else if (name == "again_btn") {
    startAttempt();
  } else if (name == "answer_btn" && isLookAnswer) {
    showOverSnapshot<AnswerShow_ui>(_key, _xml, lineStyle);
  } else if (name == "rankList_btn") {
    showOverSnapshot<others_ui::RankList_ui>(_id, others_ui::RankList_ui::TYPE_EXAM);
  } else if (name == "exit_btn") {
    _time.stop();
    _connectObjects.clear();
    _dragObjects.clear();
    exit();
  }
}

void ExamUI::handIn() {
  // Locks the sheet before the answers are judged.
  setHandedIn(true);
  _time.stop();
  const int total = score();
  _ui->text("scores_txt").setNumber(total);
  if (total == fullScore) {
    showOverSnapshot<Pass_ui>(_id, Util::timeConversion(_s), Loop::current().now() - _initS);
  } else {
    showOverSnapshot<Fail_ui>(Util::timeConversion(_s), total);
  }
}

// To be run once per attempt: it leaves the marks on the sheet, but clears each radio group and
// feature after reading it.
int ExamUI::score() {
  int total = 0;
  const auto judge = [&total](Clip& mark, bool isRight, int points) {
    mark.stopAt(isRight ? rightMarkFrame : wrongMarkFrame);
    total += isRight ? points : 0;
  };
  for (const Paper::Blank& blank : _topics.blanks) {
    // The text must match exactly: "07" is wrong where the answer is "7".
    judge(*blank.mark, blank.field->text() == blank.answer, blank.points);
  }
  for (const Paper::Choice& choice : _topics.choices) {
    const std::string& group = choice.mark->name();
    judge(*choice.mark, getRadioBox(group) == choice.options[choice.destIndex].get(),
          choice.points);
    clearedRadioBox(group);
  }
  for (std::size_t index = 0; ConnectFeature & feature : _connectObjects) {
    // Taken once per group, but earned by each right pair: three right pairs at 5 points give 15.
    const int points = _topics.links[index++].points;
    for (const auto& [left, isRight] : feature.getResult()) {
      judge(left->clip("dc"), isRight, points);
    }
    feature.cleared();
  }
  for (std::size_t index = 0; DragFeature & feature : _dragObjects) {
    const Paper::Box& group = _topics.boxes[index++];
    // A box is judged as a whole and earns its points once or not at all.
    judge(group.box->clip("dc"), feature.getResult(), group.points);
    feature.cleared();
  }
  return total;
}

}  // namespace app::module_Math::examModule
