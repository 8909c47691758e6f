/*
 * Drives one falling number from its start above a random boy to its landing. Frame events sink it
 * and key events steer it, both registered under `_fall`; the first boy it touches ends the fall,
 * starts the fade and is reported through the text field. `newPlay` then sets up the next fall.
 * `_lock` works the other way round from its name: true lets the number move.
 */
#include "app/module_Math/gameModule/Answer.h"

#include "app/com/conf/Global.h"
#include "app/com/event/UIEvent.h"
#include "app/com/utils/utils_math/BitmapHitTestPlus.h"
#include "facts/com/utils/UtilRandom.h"
#include "platform/base/Text.h"

namespace app::module_Math::gameModule {
namespace {

// Ten steps of 100 ms make the fade last one second.
constexpr Millis fadeInterval = 100;
constexpr int fadeSteps = 10;
constexpr double keyDrop = 5;

}  // namespace

Clip& boyOf(const Clip& board, int number) {
  return board.clip(concat("boy", number, "_mc"));
}

// `place` reads a boy's `centerX`, so the `BoyValues` must be filled in before an `Answer` is
// made. The fade handler is attached once here and serves every fall.
Answer::Answer(TextField& text, Clip& board)
    : _mc(share(board)), _text(share(text)), _time(fadeInterval, fadeSteps) {
  _time.on(Timer::tick, *this, &Answer::fade);
  text.setVisible(false);
  place();
}

// Adds handlers without removing earlier ones, so a second call needs `clear` first, or the number
// would sink twice per frame.
void Answer::goPlay() {
  startMovement();
  Global().engine.on(events::frame, _fall, [this] { step(); });
  Global().MainStage.on(events::keyDown, _fall, [this](KeyEvent& event) { onKey(event); });
}

void Answer::startMovement() {
  _lock = true;
  _text->setVisible(true);
  follow();
}

void Answer::stopMovement() {
  _lock = false;
  _text->setVisible(false);
  follow();
}

void Answer::newPlay() {
  // `goPlay` turns movement on, so a pause is noted beforehand and restored at the end.
  const bool isPaused = !_lock;
  clear();
  place();
  goPlay();
  if (isPaused) {
    stopMovement();
  }
}

void Answer::clear() {
  _time.reset();
  _fall.reset();
}

void Answer::place() {
  _fMc = UtilHelp::getRounded(boyCount, 1);
  // Centres the text over the boy: a `centerX` of 200 and a width of 40 give x = 180. The fall
  // starts from y = 0.
  _text->setPosition({boyOf(*_mc, _fMc).attached<BoyValues>().centerX - _text->width() / 2, 0});
  _text->setAlpha(1);
  follow();
}

void Answer::step() {
  if (!_lock) {
    return;
  }
  _text->setY(_text->y() + _vy);
  follow();
  for (int number = 1; number <= boyCount; ++number) {
    if (Clip& boy = boyOf(*_mc, number); BitmapHitTestPlus::complexHitTestObject(*_text, boy)) {
      land(boy);
      // One landing per fall: where the number touches two boys, the lower-numbered one counts.
      return;
    }
  }
}

void Answer::onKey(KeyEvent& event) {
  if (!_lock) {
    return;
  }
  if (event.code == keys::down) {
    _text->setY(_text->y() + keyDrop);
  } else if (event.code == keys::left || event.code == keys::right) {
    // Stops at the outer boys: pressing right above boy 4 stays at 4.
    _fMc = std::clamp(_fMc + (event.code == keys::left ? -1 : 1), 1, boyCount);
    const Clip& boy = boyOf(*_mc, _fMc);
    _text->setX(boy.x() + boy.width() / 2 - _text->width() / 2);
  }
  follow();
}

void Answer::land(Clip& boy) {
  // Ends the frame and key handlers, so that the same landing is not reported again in the next
  // frame.
  _fall.reset();
  // Before the report, which may end the game and with it the fade.
  _time.start();
  // Text that does not parse equals no answer and so counts as wrong.
  const bool isRight = parseInteger(_text->text()) == boy.attached<BoyValues>().answer;
  _text->raise(com::event::UIEvent::UPDATESTATE, Landing{isRight, &boy});
}

void Answer::fade() {
  // After 3 of the 10 ticks the alpha is 0.7, and after the last it is 0. The factor 1.0 avoids an
  // integer division, which would give 0 until the last tick.
  _text->setAlpha(1 - 1.0 * _time.count() / fadeSteps);
  follow();
}

void Answer::follow() {
  DisplayObject& parachute = _mc->child("parachute_mc");
  parachute.setPose(_text->pose());
  parachute.setVisible(_text->isVisible());
}

}  // namespace app::module_Math::gameModule
