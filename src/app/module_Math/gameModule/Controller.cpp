/*
 * Turns clicks on blocks into groups that add up to a target. _sAry owns the blocks, while _xAry
 * and _cAry point into it, and _num has to stay the sum of _cAry. Meeting the target exactly takes
 * the group out of play and reports it.
 */
#include "app/module_Math/gameModule/Controller.h"

#include "app/com/event/UIEvent.h"

namespace app::module_Math::gameModule {

using com::event::UIEvent;

void Controller::addBlock(Clip& mc) {
  Block* block = _sAry.emplace_back(std::make_unique<Block>(mc)).get();
  _xAry.push_back(block);
  mc.on(events::click, *block, [this, block] { testAndOperate(*block); });
}

void Controller::reset() {
  _xAry.clear();
  for (const auto& block : _sAry) {
    block->reset();
    _xAry.push_back(block.get());
  }
  emptySelection();
}

void Controller::clear() {
  emptySelection();
  _xAry.clear();
  _sAry.clear();
}

void Controller::showBlocks(bool visible) {
  for (const auto& block : _sAry) {
    block->mc().setVisible(visible);
  }
}

void Controller::testAndOperate(Block& block) {
  if (block.isDown()) {
    block.onClick();
    _num -= block.number();
    std::erase(_cAry, &block);
  } else if (_num + block.number() > _rightAnswer) {
    // The clicked block was not selected yet, so only the others go back: with 7 selected and a
    // target of 10, clicking a 5 frees the 7 and selects nothing.
    std::ranges::for_each(_cAry, &Block::recovery);
    emptySelection();
  } else {
    _cAry.push_back(&block);
    _num += block.number();
    if (_num < _rightAnswer) {
      block.onClick();
    } else {
      completeGroup();
    }
  }
}

void Controller::completeGroup() {
  const int count = static_cast<int>(_cAry.size());
  // The score grows with the square of the group: three blocks show 150 each and send 450.
  const int points = 50 * count;
  msg.raise(UIEvent::ANSWER_RIGHT);
  for (Block* block : _cAry) {
    block->right(points);
  }
  getSurplus(_cAry);
  // Emptied before the event goes out, as its handler may set the next target.
  emptySelection();
  msg.raise(UIEvent::NEXTLEVEL, Group{points * count, _xAry});
}

void Controller::getSurplus(const Blocks& group) {
  for (Block* block : group) {
    std::erase(_xAry, block);
  }
}

void Controller::emptySelection() {
  _cAry.clear();
  _num = 0;
}

}  // namespace app::module_Math::gameModule
