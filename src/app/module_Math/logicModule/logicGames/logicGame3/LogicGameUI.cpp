/*
 * A puzzle played by clicks: _currentDragObj says whether a piece is in hand, and so whether the
 * next click on a piece picks up or puts down. Each piece carries its own isPlaced flag, and
 * _currentDragNum counts the flags that are set. The round is won when that count reaches
 * _totalDragNum.
 */
#include "app/module_Math/logicModule/logicGames/logicGame3/LogicGameUI.h"

#include <utility>

#include "platform/display/Stage.h"

namespace app::module_Math::logicModule::logicGames::logicGame3 {
namespace {

constexpr std::string_view piecePrefix = "dragObj";
constexpr double maxDist = 10;

struct Piece {
  bool isPlaced = false;
};

}  // namespace

std::optional<std::string> LogicGameUI::getRightSoundURL() const {
  return Mark::sound("/logicGames/right2");
}

void LogicGameUI::AbstractPracticeInit() {
  selectBoard(*_ui);
  AbstractLogicGame::AbstractPracticeInit();
}

void LogicGameUI::AbstractPracticeStart() {
  AbstractLogicGame::AbstractPracticeStart();
  Clip& outlines = container().clip("effect");
  addScriptToEffect(outlines);
  // putDown adds the outlines to the container again after the piece, so they must not catch the
  // clicks meant for the pieces.
  outlines.setInput(false);
  _currentDragNum = 0;
  for (const auto& child : container().children()) {
    if (child->name().starts_with(piecePrefix)) {
      // The last round may have left the pieces anywhere, so each goes back to its home, and its
      // flag is cleared to match the count of 0.
      child->setPosition(homeOf(*child));
      child->attached<Piece>().isPlaced = false;
    }
  }
}

void LogicGameUI::AbstractClickEvent(PointerEvent& event) {
  if (!event.object().name().starts_with(piecePrefix)) {
    return;
  }
  if (_currentDragObj) {
    putDown();
  } else {
    pickUp(event.object(), event.stagePosition);
  }
}

void LogicGameUI::pickUp(DisplayObject& piece, Point pointer) {
  _currentDragObj = share(piece);
  container().addChild(piece);
  // Held by its middle: a finger cannot hover, so it must know where to tap without seeing the
  // piece arrive.
  piece.setPosition(container().fromStage(pointer));
  Stage::current().startDrag(piece);
  // A piece that already lay in its place is taken off the count, so lifting and replacing it
  // cannot count it twice.
  if (std::exchange(piece.attached<Piece>().isPlaced, false)) {
    --_currentDragNum;
  }
}

void LogicGameUI::putDown() {
  // The hand is emptied before the position is tested, so a piece that misses simply stays where
  // it was dropped and the next click can pick it up.
  const auto piece = std::exchange(_currentDragObj, nullptr);
  Clip& outlines = container().clip("effect");
  container().addChild(outlines);
  Stage::current().stopDrag();
  // The two names share their ending: "dragObj3" belongs to "kuang3".
  const auto& outline = outlines.child("kuang" + piece->name().substr(piecePrefix.size()));
  const Point place = container().fromStage(outline.toStage({}));
  // The axes are tested separately, in the container's units. A piece off by (9, 10) snaps to its
  // outline, while one off by (11, 0) does not.
  if (std::abs(piece->x() - place.x) > maxDist || std::abs(piece->y() - place.y) > maxDist) {
    return;
  }
  piece->setPosition(place);
  piece->attached<Piece>().isPlaced = true;
  if (++_currentDragNum == _totalDragNum) {
    right(outlines);
  }
}

void LogicGameUI::practiceClear() {
  // A round can be cleared with a piece still in hand, so the drag ends before the base clears the
  // rest.
  Stage::current().stopDrag();
  _currentDragObj.reset();
  AbstractLogicGame::practiceClear();
}

}  // namespace app::module_Math::logicModule::logicGames::logicGame3
