/*
 * Keeps the page number and the entry count for a window that does the drawing: a button click
 * goes through `turnTo` and then runs the owner's callback. `wire` has to come before `setCount`,
 * since `turnTo` uses the buttons found there.
 */
#include "app/module_Math/Paging.h"

namespace app::module_Math {

void Paging::wire(ui::Widget& content, Owner& window, const Action& turned) {
  const auto button = [&](std::string_view name, int step) {
    DisplayObject& found = content.child(name);
    found.on(events::click, window, [this, step, turned] {
      turnTo(_currentPage + step);
      turned();
    });
    return share(found);
  };
  _last = button("Btn_Last", -1);
  _next = button("Btn_Next", 1);
  turnTo(1);
}

void Paging::setCount(int count) {
  _count = count;
  turnTo(1);
}

void Paging::turnTo(int page) {
  _currentPage = page;
  _last->setVisible(page > 1);
  _next->setVisible(page < TotalPage());
}

void Paging::fill(ui::List& list, const std::function<void(ui::Widget&, int)>& show) const {
  list.returnItemsToPool();
  list.setInput(false);
  // With 10 to a page and 23 entries, page 3 runs from index 20 to 22.
  for (int index = firstIndex(); index < std::min(firstIndex() + _perPage, _count); ++index) {
    show(list.addItemFromPool(), index);
  }
}

}  // namespace app::module_Math
