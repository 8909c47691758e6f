// Game 5's blocks, and the selection that the child builds up towards the target.
#pragma once

#include "app/module_Math/gameModule/Block.h"

namespace app::module_Math::gameModule {

class Controller final : public Owner {
 public:
  using Blocks = std::vector<Block*>;
  /// The data of `UIEvent::NEXTLEVEL`.
  struct Group {
    int scores;
    Blocks xAry;
  };

  void addBlock(Clip& mc);
  const Blocks& xAry() const { return _xAry; }
  void rightAnswer(int target) { _rightAnswer = target; }

  void startMovement() { showBlocks(true); }
  void stopMovement() { showBlocks(false); }
  /// Puts every block back in play, with a new look and number.
  void reset();
  void clear();

  /// Sends `UIEvent::ANSWER_RIGHT` when a group is complete, then `UIEvent::NEXTLEVEL`.
  EventSource msg;

 private:
  void showBlocks(bool visible);
  void testAndOperate(Block& block);
  void completeGroup();
  void getSurplus(const Blocks& group);
  void emptySelection();

  std::vector<std::unique_ptr<Block>> _sAry;
  /// The blocks in play.
  Blocks _xAry;
  /// The selection, and its sum.
  Blocks _cAry;
  int _num = 0;
  int _rightAnswer = 0;
};

}  // namespace app::module_Math::gameModule
