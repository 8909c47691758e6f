// The pages of a window's list, and its buttons "Btn_Last" and "Btn_Next".
#pragma once

#include "facts/Namespaces.h"
#include "platform/ui/List.h"

namespace app::module_Math {

class Paging {
 public:
  explicit Paging(int perPage) : _perPage(perPage) {}

  /// `turned` runs after a button has changed the page.
  void wire(ui::Widget& content, Owner& window, const Action& turned);
  /// Goes to the first page of so many entries.
  void setCount(int count);

  /// From 1.
  int currentPage() const { return _currentPage; }
  int TotalPage() const { return (_count + _perPage - 1) / _perPage; }
  /// The index of the page's first entry.
  int firstIndex() const { return (_currentPage - 1) * _perPage; }
  /// Refills the list, which takes no touches, with an item for each entry of the page.
  void fill(ui::List& list, const std::function<void(ui::Widget& item, int index)>& show) const;

 private:
  void turnTo(int page);

  int _perPage;
  int _count = 0;
  int _currentPage = 1;
  Ptr<DisplayObject> _last;
  Ptr<DisplayObject> _next;
};

}  // namespace app::module_Math
