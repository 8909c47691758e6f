/*
 * Runs five rounds of a question with four options, shown as text or as pictures. The picture
 * movie is fetched only for a course without a question generator, and from then on `_mc` decides
 * which way a round is set up. Both ways fill the question and the options and leave the number of
 * the right option in `_answer`. A click is compared with that number, judged, and then passed to
 * the derived scene's `react`.
 */
#include "app/module_Math/GamemodelUI/newCourses/ArithmeticPractice.h"

#include "facts/com/utils/UtilRandom.h"
#include "facts/module_Math/GamemodelUI/newCourses/TopicCreator.h"

namespace app::module_Math::GamemodelUI::newCourses {
namespace {

constexpr int rounds = 5;

// Goes through the whole tree below the object. The two tests are not alternatives: a clip that is
// also a container is stopped and then searched.
void stopClipsIn(DisplayObject& object) {
  if (auto* clip = object.as<Clip>()) {
    clip->stop();
  }
  if (const auto* container = object.as<Container>()) {
    for (const auto& child : container->children()) {
      stopClipsIn(*child);
    }
  }
}

}  // namespace

bool ArithmeticPractice::showsPictures() const {
  // The first and the last course of the generator still ask in text; only a number outside that
  // range shows pictures.
  return _id < TopicCreator::firstCourse || _id > TopicCreator::lastCourse;
}

void ArithmeticPractice::AbstractAdd() {
  addScreenMovie(concat("/newCourses/ap", _number));
  if (showsPictures()) {
    _loader->LibAdd(Mark::libraryMovie(concat("/st/", _id)), {pictureMovieId()});
  }
  AbstractPractice::AbstractAdd();
}

void ArithmeticPractice::AbstractPracticeInit() {
  _totalRoundNum = rounds;
  if (showsPictures()) {
    _mc = _loader->requireMovie(pictureMovieId());
  }
  // The question picture is named "mc1" too, and must not be taken for the first option.
  holder(0).setInput(false);
  for (int option = 1; option <= optionCount; ++option) {
    // `AbstractClickEvent` compares the pressed object with the button itself, so neither the
    // text, the holder nor a child of the button may take the press in its place.
    optionText(option).setTouchable(false);
    holder(option).setInput(false);
    optionButton(option).setHandCursor(true);
    optionButton(option).setChildrenTouchable(false);
  }
  addScriptToEffect(_ui->clip("effect"));
}

void ArithmeticPractice::AbstractPracticeStart() {
  resetScene();
  _ui->text("pr_txt").setText(concat(_currentRoundNum, '/', _totalRoundNum));
  _mc ? showPictures() : askQuestion();
}

void ArithmeticPractice::askQuestion() {
  // Declared outside the draw, so that the options and the answer remain those of the question
  // drawn last.
  TopicRecord topic;
  drawUnlikeShown([&] {
    topic = TopicCreator::fun(_id);
    return topic.question;
  });
  _ui->text("tm_txt").setText(topic.question);
  for (int option = 1; const std::string& text : topic.options) {
    optionText(option).setText(text);
    // Options count from 1: for the options 5, 7, 8, 9 and the answer 8, `_answer` becomes 3.
    _answer = text == topic.answer ? option : _answer;
    ++option;
  }
}

void ArithmeticPractice::showPictures() {
  // The movie numbers the rounds of all three practices in one row, five for each: round 3 of
  // practice 2 is (2 - 1) * 5 + 3 = 8.
  const Ptr<Clip> round = _mc->make("getMC", (_number - 1) * rounds + _currentRoundNum);
  const auto show = [&](int index, int pictureNumber) {
    DisplayObject& picture = round->child(concat("mc", pictureNumber));
    // Removes the picture of the round before, which would otherwise stay beside the new one.
    holder(index).removeChildren();
    holder(index).addChild(picture);
    picture.setPosition({});
  };
  // In a round, picture 1 is the question and picture 2 the right answer.
  std::vector<int> answers{2, 3, 4, 5};
  // If the order becomes 4, 2, 5, 3, picture 2 is at index 1 and `_answer` is 2.
  _answer = UtilHelp::randomArray(answers, 2) + 1;
  show(0, 1);
  for (int option = 1; option <= optionCount; ++option) {
    show(option, answers[option - 1]);
  }
}

void ArithmeticPractice::AbstractClickEvent(PointerEvent& event) {
  for (int option = 1; option <= optionCount; ++option) {
    // Compares identity, not names; a press on anything but an option button passes without a
    // verdict.
    if (&event.object() == &optionButton(option)) {
      judge(option == _answer, _ui->clip("effect"));
      react(option, option == _answer);
    }
  }
}

DisplayObject& ArithmeticPractice::optionDisplay(int option) const {
  // The cast gives both branches the common type that the conditional needs to return a reference.
  return _mc ? static_cast<DisplayObject&>(holder(option)) : optionText(option);
}

void ArithmeticPractice::rewindOptionButtons() {
  for (int option = 1; option <= optionCount; ++option) {
    optionButton(option).playFrom(1);
  }
}

void ArithmeticPractice::stopEveryClip() {
  stopClipsIn(*_ui);
}

}  // namespace app::module_Math::GamemodelUI::newCourses
