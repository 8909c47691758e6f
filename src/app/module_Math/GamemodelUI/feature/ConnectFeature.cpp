/*
 * Joins items of two columns with lines and keeps each join on the left item itself. A click goes
 * through `choose`, which remembers one selection per column and calls `join` as soon as both are
 * set; `revoke` undoes a join. `getResult` reads the joins back from the left items.
 */
#include "app/module_Math/GamemodelUI/feature/ConnectFeature.h"

#include <utility>

namespace app::module_Math::GamemodelUI::feature {
namespace {

constexpr int normalFrame = 1;
constexpr int selectedFrame = 2;

/// Kept on a left item: its partner and the line to it, both or neither.
struct Join {
  Ptr<Clip> connect;
  Ptr<Shape> line;
};

}  // namespace

ConnectFeature::ConnectFeature(std::vector<Row> objects, Container& parent, LineStyle lineStyle,
                               Lines& lineArr)
    : _objects(std::move(objects)),
      _parent(share(parent)),
      _lineStyle(lineStyle),
      _lineArr(&lineArr) {
  for (const Row& row : _objects) {
    Clip* left = row.left.get();
    Clip* right = row.right.get();
    // A join stays on its clip after the interaction that made it, so a line left by an earlier
    // one is taken back before the items are made ready.
    revoke(*left);
    for (Clip* item : {left, right}) {
      item->stopAt(normalFrame);
      item->setHandCursor(true);
      item->setInput(true);
    }
    row.revoke->on(events::click, *this, [this, left] { revoke(*left); });
    left->on(events::click, *this, [this, left] { choose(*left, _currentConnect1); });
    right->on(events::click, *this, [this, right] { choose(*right, _currentConnect2); });
  }
}

std::vector<ConnectFeature::RowResult> ConnectFeature::getResult() const {
  std::vector<RowResult> result;
  result.reserve(_objects.size());
  for (const Row& row : _objects) {
    // An item that is not joined has a null `connect`, which equals no right item, so its row
    // counts as wrong.
    result.push_back({row.left, row.left->attached<Join>().connect == row.right});
  }
  return result;
}

void ConnectFeature::cleared() {
  // Listening ends first, because the handlers lead to `join` and `revoke`, which use `_lineArr`.
  end();
  _lineArr = nullptr;
}

void ConnectFeature::choose(Clip& item, Clip*& selected) {
  // The item before is reset first. If the same item is clicked twice, it goes to frame 1 and back
  // to frame 2, and stays selected.
  if (Clip* before = std::exchange(selected, &item)) {
    before->stopAt(normalFrame);
  }
  item.stopAt(selectedFrame);
  if (_currentConnect1 && _currentConnect2) {
    // Both selections are emptied as they are handed over, so that the next click starts a new
    // pair.
    join(*std::exchange(_currentConnect1, nullptr), *std::exchange(_currentConnect2, nullptr));
  }
}

void ConnectFeature::join(Clip& left, Clip& right) {
  for (Clip* item : {&left, &right}) {
    item->stopAt(normalFrame);
    // A joined item takes no clicks until `revoke`, which keeps it to one line.
    item->setInput(false);
  }
  Shape& line = _parent->add<Shape>();
  line.stroke(Path::line(left.boundsIn(*_parent).centre(), right.boundsIn(*_parent).centre()),
              {_lineStyle.color, _lineStyle.thickness});
  line.setTouchable(false);  // It may cross items that are still to be joined.
  _lineArr->push_back(share(line));
  left.attached<Join>() = {share(right), share(line)};
}

void ConnectFeature::revoke(Clip& left) {
  // Taking the join out leaves an empty one behind, so a second `revoke` returns at the check
  // below.
  const Join join = std::exchange(left.attached<Join>(), {});
  if (!join.line) {
    return;
  }
  join.line->removeFromParent();
  std::erase(*_lineArr, join.line);
  left.setInput(true);
  join.connect->setInput(true);
}

}  // namespace app::module_Math::GamemodelUI::feature
