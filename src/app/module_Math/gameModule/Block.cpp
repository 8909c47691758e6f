/*
 * Takes a numbered block from free to selected to solved. A click toggles the first two states,
 * and the clip's frame shows which one holds; right() swaps the number for the points and lets
 * them fade out on a timer. reset() draws a new look and number and undoes all of this, so the
 * same clip serves again.
 */
#include "app/module_Math/gameModule/Block.h"

#include "facts/com/utils/UtilRandom.h"
#include "platform/display/TextField.h"

namespace app::module_Math::gameModule {
namespace {

constexpr int looks = 3;
constexpr int selectedFrame = 4;
constexpr int solvedFrame = 5;
constexpr Millis fadeInterval = 100;
constexpr int fadeSteps = 20;
constexpr Halo moveF{.color = 0xFFF3A0, .blur = 12, .strength = 3};

}  // namespace

Block::Block(Clip& mc) : _mc(share(mc)), _time(fadeInterval, fadeSteps) {
  mc.setHandCursor(true);
  mc.setChildrenTouchable(false);
  mc.setVisible(false);
  mc.on(events::over, *this, [this] {
    if (!_isDown) {
      _mc->setHalo(moveF);
    }
  });
  mc.on(events::out, *this, [this] { _mc->setHalo({}); });
  _time.on(Timer::tick, *this, &Block::fade);
  reset();
}

void Block::reset() {
  // Drawn before recovery(), which shows this frame.
  _lastFrame = UtilHelp::getRounded(looks, 1);
  _number = UtilHelp::getRounded(9, 1);
  recovery();
  _time.reset();
  _mc->setHalo({});
  _mc->setTouchable(true);
  _mc->text("num_txt").setNumber(_number);
  _mc->text("num_txt").setVisible(true);
  _mc->text("fen_txt").setVisible(false);
  _mc->text("fen_txt").setAlpha(1);
}

void Block::onClick() {
  if (_isDown) {
    recovery();
    return;
  }
  _isDown = true;
  _mc->setHalo({});
  _mc->stopAt(selectedFrame);
}

void Block::recovery() {
  _isDown = false;
  _mc->stopAt(_lastFrame);
}

void Block::right(int points) {
  _mc->setHalo({});
  _mc->text("fen_txt").setNumber(points);
  _mc->text("fen_txt").setVisible(true);
  _mc->text("num_txt").setVisible(false);
  _mc->stopAt(solvedFrame);
  // A fade left over from the last round would go on lowering the alpha set below.
  _mc->setTouchable(false);
  _time.start();
}

void Block::fade() {
  // Falls in even steps: 0.75 at tick 5 of 20, 0 at tick 20.
  _mc->text("fen_txt").setAlpha(1 - 1.0 * _time.count() / fadeSteps);
}

}  // namespace app::module_Math::gameModule
