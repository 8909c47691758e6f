/*
 * Runs the column drill from the choice of operation to the judged answer. An operation's button
 * hands its settings to VerticalController, which draws each problem and later tells whether its
 * boxes are right. The feedback clip then decides what follows: its right ending brings a new
 * problem, its wrong one unlocks the same problem for another try. VerticalController::initSet has
 * to come before the first nextProblem, and _timu must be set before anything locks or unlocks it.
 */
#include "app/module_Math/operationModule/shushi/ShuShiUI.h"

#include <algorithm>

#include "app/com/utils/utils_math/Util.h"
#include "app/module_Math/operationModule/shushi/VerticalController.h"
#include "platform/base/Text.h"

namespace app::module_Math::operationModule::shushi {

namespace {

constexpr EventType<> rightShown{"right"}, wrongShown{"wrong"};
// Frames of the feedback clip, counted from 1. Scripts count from 0, so the one for frame 37 is
// added at 36.
constexpr int rightEnd = 37;
constexpr int wrongEnd = 68;
// A problem is enlarged as far as the page allows, since a box of its own size is too small for a
// child's finger.
constexpr Size page{680, 600};
constexpr double largestScale = 2.2;

}  // namespace

void ShuShiUI::AbstractAdd() {
  addScreenMovie("/operationModule/shushi");
  addSound("/right", "rightSound");
  addSound("/wrong", "wrongSound");
}

void ShuShiUI::AbstractControl() {
  _rightSound = SoundUnit(_loader->getSound("rightSound"));
  _wrongSound = SoundUnit(_loader->getSound("wrongSound"));
  // The boxes have carets of their own.
  _ui->child("cursor_mc").setX(-20);
  menuArr.emplace_back(*this, *_ui, _ui->clip("xx_mc/jiaNum"),
                       Menu::Choices{"3", {"3", "4", "5", "6", "7", "8", "9"}});
  menuArr.emplace_back(*this, *_ui, _ui->clip("xx_mc/maxNum"),
                       rangeChoices({20, 50, 100, 1000, 10000}));
  wireFeedback();
  showCounts();
  // A clip taken off its parent is still found by name: begin fetches this one again that way.
  _ui->child("game_mc").removeFromParent();
  addEvent(*_ui, events::click, &ShuShiUI::onClick);
}

void ShuShiUI::wireFeedback() {
  Clip& feedback = _ui->clip("game_mc/dc_mc");
  addScript(feedback, 0, [&feedback] {
    feedback.stop();
    feedback.setInput(false);
  });
  addScript(feedback, rightEnd - 1, [&feedback] { feedback.raise(rightShown); });
  addScript(feedback, wrongEnd - 1, [&feedback] { feedback.raise(wrongShown); });
  addEvent(feedback, rightShown, &ShuShiUI::nextProblem);
  addEvent(feedback, wrongShown, &ShuShiUI::endFeedback);
  feedback.stopAt(1);
}

void ShuShiUI::exit() {
  _clock.stop();
  VerticalController::cleared();
  Util::stopAllSound();
  std::ranges::for_each(menuArr, &Menu::clear);
  AbstractGUI::exit();
}

void ShuShiUI::onClick(PointerEvent& event) {
  using enum OperationType;
  const std::string& name = event.object().name();
  if (name == "jia_btn") {
    begin(TYPE_JIA);
  } else if (name == "lianjia_btn") {
    // The field holds one of the menu's choices, 3 to 9; value() would throw on a text that is no
    // number.
    begin(TYPE_JIA, parseInteger(_ui->text("xx_mc/jiaNum/tTxt").text()).value());
  } else if (name == "jian_btn") {
    begin(TYPE_JIAN);
  } else if (name == "cheng_btn") {
    begin(TYPE_CHENG);
  } else if (name == "chu_btn") {
    begin(TYPE_CHU);
  } else if (name == "ok_btn") {
    check();
  } else if (name == "next_btn") {
    nextProblem();
  } else if (name == "exit_btn") {
    exit();
  }
}

void ShuShiUI::begin(OperationType type, int addends) {
  VerticalController::initSet(type, chosenRange(_ui->clip("xx_mc/maxNum")), size, spacing, addends);
  _ui->child("xx_mc").removeFromParent();
  _ui->addChild(_ui->child("game_mc"));
  _clock.restart(_ui->text("game_mc/time"));
  nextProblem();
}

void ShuShiUI::nextProblem() {
  _timu = VerticalController::showTM();
  // A drawing of 200 by 300 allows 3.4 by its width and 2 by its height, so it is enlarged twice;
  // one of 100 by 100 stops at 2.2.
  _timu->setScale(
      std::min({largestScale, page.width / _timu->width(), page.height / _timu->height()}));
  _timu->setPosition(-_timu->bounds().centre());
  _ui->clip("game_mc/show_mc").addChild(_timu);
  // Comes last, since it unlocks the new _timu. It also cuts short any feedback still playing when
  // next_btn is pressed.
  endFeedback();
}

// Locks first, so that a second press of ok_btn cannot count the same answer while the feedback
// plays. _zd stays the sum of _dd and _dc.
void ShuShiUI::check() {
  setLocked(true);
  const bool isRight = VerticalController::test();
  _ui->clip("game_mc/dc_mc").playFrom(isRight ? "right" : "wrong");
  (isRight ? _rightSound : _wrongSound).play();
  ++(isRight ? _dd : _dc);
  ++_zd;
  showCounts();
}

void ShuShiUI::endFeedback() {
  _rightSound.stop();
  _wrongSound.stop();
  _ui->clip("game_mc/dc_mc").stopAt(1);
  setLocked(false);
}

void ShuShiUI::setLocked(bool locked) {
  _ui->child<Button>("game_mc/show_mc/ok_btn").setEnabled(!locked);
  _timu->setInput(!locked);
}

void ShuShiUI::showCounts() {
  _ui->text("game_mc/daNum").setText(concat("回答:", _zd, "题"));
  _ui->text("game_mc/rightNum").setText(concat("答对:", _dd, "题"));
  _ui->text("game_mc/wrongNum").setText(concat("答错:", _dc, "题"));
}

}  // namespace app::module_Math::operationModule::shushi
