/*
 * Runs the puzzle screen through its three pages: options, sheet and tips. Starting stores the
 * chosen difficulty and size, from which newSheet builds five rows with their marks and restarts
 * the clock. check marks the rows, reveals the answers and stops the clock. The item and mark
 * lists run in parallel, with one entry per row.
 */
#include "app/module_Math/logicModule/GuiLvUI.h"

#include "app/module_Math/logicModule/Difficulty.h"
#include "facts/com/utils/UtilRandom.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Text.h"

namespace app::module_Math::logicModule {

namespace {

constexpr int rowCount = 5;
constexpr Point firstRow{271.5, 183.8};
constexpr double rowPitch = 90;
constexpr Point firstMark{973.5, 204};
constexpr double markPitch = 91;

}  // namespace

void GuiLvUI::AbstractAdd() {
  addScreenMovie("/logicModule/guilv");
  addSound("/xiaoguo1", "tijiaoSound");
}

void GuiLvUI::AbstractControl() {
  showPage("xx_mc");
  controlRadioBox(_ui->clip("xx_mc"), "difficulty", 0, 3);
  controlRadioBox(_ui->clip("xx_mc"), "size", 0, 2);
  // One listener serves the whole screen, and the clicked object's name selects the action.
  addEvent(*_ui, events::click, &GuiLvUI::onClick);
}

void GuiLvUI::onClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "start_btn") {
    // Both choices have to be stored before newSheet, which reads them for the rules and the
    // range.
    _dName = getRadioBox("difficulty")->name();
    _maxNum = getRadioBox("size")->name() == "size_0_2" ? 20 : 100;
    showPage("show_mc");
    newSheet();
  } else if (name == "ok_btn") {
    check();
  } else if (name == "next_btn") {
    newSheet();
  } else if (name == "tip_btn") {
    // The tips are copied at each opening, so they belong to the sheet now in play.
    for (int row = 0; row < rowCount; ++row) {
      _ui->text(concat("tip_mc/t", row)).setText(_itemAry[row]->tip());
    }
    showPage("tip_mc");
  } else if (name == "return_btn") {
    showPage("show_mc");
  } else if (name == "exit_btn") {
    _time.stop();
    exit();
  }
}

void GuiLvUI::showPage(std::string_view name) {
  for (const char* page : {"xx_mc", "show_mc", "tip_mc"}) {
    // Exactly the named page is visible; the other pages are hidden.
    _ui->child(page).setVisible(page == name);
  }
}

// Returns a copy that newSheet may use up. The pool has 5 rules for difficulty_1_3, 3 + 3 = 6 for
// difficulty_0_3, where each rule appears twice, and 3 + 5 = 8 otherwise, so there are enough for
// the five rows.
std::vector<std::string> GuiLvUI::rulePool() const {
  if (_dName == "difficulty_1_3") {
    return Difficulty::diff2Rules;
  }
  auto pool = Difficulty::diff1Rules;
  const auto& more = _dName == "difficulty_0_3" ? Difficulty::diff1Rules : Difficulty::diff2Rules;
  pool.insert(pool.end(), more.begin(), more.end());
  return pool;
}

void GuiLvUI::newSheet() {
  // The sheet also holds the old rows and marks, so clearing the lists alone would leave them on
  // display.
  for (std::size_t row = 0; row < _itemAry.size(); ++row) {
    _itemAry[row]->removeFromParent();
    _dcAry[row]->removeFromParent();
  }
  _itemAry.clear();
  _dcAry.clear();

  Clip& sheet = _ui->clip("show_mc");
  auto pool = rulePool();
  for (int row = 0; row < rowCount; ++row) {
    const auto item = std::make_shared<RulesItem>(UtilHelp::takeRandom(pool), _maxNum);
    item->setName(concat("row", row));
    item->setPosition(firstRow + Point{0, rowPitch * row});
    sheet.addChild(item);
    _itemAry.push_back(item);

    const Ptr<Clip> mark = _ui->make("DC");
    mark->setName(concat("dc", row));
    mark->setPosition(firstMark + Point{0, markPitch * row});
    sheet.addChild(mark);
    _dcAry.push_back(mark);

    // Wipes the solutions that check wrote for the previous sheet.
    sheet.text(concat("a", row)).setText({});
  }
  // check disables the button, so that a sheet is marked once; a new sheet enables it again.
  sheet.child<Button>("ok_btn").setEnabled(true);
  _time.restart(sheet.text("time"));
}

void GuiLvUI::check() {
  playSound(_loader->getSound("tijiaoSound"));
  Clip& sheet = _ui->clip("show_mc");
  sheet.child<Button>("ok_btn").setEnabled(false);
  for (int row = 0; row < rowCount; ++row) {
    // Frame 2 marks a right row and frame 3 a wrong one, an empty box included.
    _dcAry[row]->stopAt(_itemAry[row]->test() ? 2 : 3);
    sheet.text(concat("a", row)).setNumber(_itemAry[row]->answer());
  }
  _time.stop();
}

}  // namespace app::module_Math::logicModule
