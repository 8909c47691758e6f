/*
 * Lets a question sink down the board and replaces it with a fresh one above the top edge each
 * time it is done. The frame step moves the bubble only while _lock is set and no burst is
 * playing. Both ways out lead to reset(): the end of the burst animation, and the ground, which
 * first raises a miss.
 */
#include "app/module_Math/gameModule/Bubble.h"

#include "app/com/event/UIEvent.h"
#include "app/module_Math/gameModule/GameBoard.h"
#include "app/module_Math/gameModule/GameQuestions.h"
#include "facts/com/utils/UtilRandom.h"
#include "platform/base/Random.h"
#include "platform/display/TextField.h"

namespace app::module_Math::gameModule {
namespace {

constexpr EventType<> burstOver{"burstOver"};
constexpr const char* questionField = "pp_mc/tm_txt";
constexpr int startFrames = 24;
constexpr double ground = 740;

}  // namespace

Bubble::Bubble(Ptr<Clip> bub, std::string difficulty)
    : _bub(std::move(bub)), _difficulty(std::move(difficulty)) {
  setName("bubble");
  setInput(false);
  addChild(_bub);
  _bub->on(burstOver, *this, &Bubble::reset);
  Loop::current().on(events::frame, *this, &Bubble::step);
  reset();
}

void Bubble::startMovement() {
  _lock = true;
  setVisible(true);
}

void Bubble::stopMovement() {
  _lock = false;
  setVisible(false);
}

void Bubble::explosion() {
  // Holds the bubble still until the clip raises burstOver, which runs reset().
  _burst = true;
  _bub->playFrom("burst");
}

void Bubble::reset() {
  _bub->playFrom(UtilHelp::getRounded(startFrames, 1));
  _burst = false;
  _vis = false;
  // Between 0.5 and 2 units a frame.
  _vy = randomFraction() * 1.5 + 0.5;
  setScale(randomFraction() * 0.3 + 0.7);
  setX(randomFraction() * (gameBoard.width - width()));
  setY(randomFraction() * -gameBoard.height / 2);
  const GeneratedQuestion question = tableQuestion(_difficulty);
  _bub->text(questionField).setText(askedText(question));
  _answer = question.whole(2);
}

void Bubble::step() {
  if (!_lock || _burst) {
    return;
  }
  // Once set, this stays set until reset(), wherever the bubble goes.
  _vis = _vis || _bub->text(questionField).toStage({}).y >= 0;
  setY(y() + _vy);
  if (y() + width() >= ground) {
    raise(com::event::UIEvent::ANSWER_WRONG);
    if (!hasEnded()) {  // That miss may have been the last.
      reset();
    }
  }
}

}  // namespace app::module_Math::gameModule
