// A button that shows one choice and drops down the list of all.
#pragma once

#include "platform/movie/Symbol.h"
#include "platform/ui/Controls.h"

namespace platform::ui {

/// Sends `events::changed` for a choice of the user's, never for one that code makes.
class ComboBox final : public Button {
 public:
  /// `dropdown` is a component that holds the List "list", whose items are buttons with a title.
  explicit ComboBox(Ptr<const Symbol> dropdown);
  ~ComboBox() override;
  std::string_view kind() const override { return "combo"; }

  const std::vector<std::string>& items() const { return _items; }
  /// The chosen index stays while the new list has it; otherwise nothing is chosen.
  void setItems(std::vector<std::string> items);
  /// -1 for none.
  int selectedIndex() const { return _selectedIndex; }
  void setSelectedIndex(int index);

 private:
  void onStageChange(bool arrived) override;
  void open();
  void close();

  Ptr<const Symbol> _dropdown;
  std::vector<std::string> _items;
  int _selectedIndex = -1;
  /// While the list is down: covers the screen, so that a press elsewhere closes it.
  Ptr<Widget> _shield;
};

}  // namespace platform::ui
