/*
 * Each opening builds a fresh panel from the symbol, fills its list, fits it above or below the
 * button and hangs it on a shield over the whole screen. The shield doubles as the open state:
 * null means shut, and close() disposes of it. New items, a stage change, a resize and a choice
 * all go through close().
 */
#include "platform/ui/ComboBox.h"

#include <utility>

#include "platform/ui/List.h"
#include "platform/ui/Root.h"

namespace platform::ui {

ComboBox::ComboBox(Ptr<const Symbol> dropdown) : _dropdown(std::move(dropdown)) {
  on(events::click, *this, &ComboBox::open);
}

ComboBox::~ComboBox() {
  close();
}

void ComboBox::setItems(std::vector<std::string> items) {
  _items = std::move(items);
  close();
  // Puts the old index through the range check again and refreshes the title: index 4 with three
  // new items becomes -1.
  setSelectedIndex(_selectedIndex);
}

void ComboBox::setSelectedIndex(int index) {
  _selectedIndex = index >= 0 && index < std::ssize(_items) ? index : -1;
  setTitle(_selectedIndex < 0 ? "" : _items[_selectedIndex]);
}

void ComboBox::onStageChange(bool) {
  close();
}

void ComboBox::open() {
  constexpr double margin = 8;
  const auto panel = std::dynamic_pointer_cast<Widget>(_dropdown->make());
  if (!panel) {
    throw ContentError("a combo box's list is no component");
  }
  close();
  if (_items.empty()) {
    return;
  }
  List& list = panel->child<List>("list");
  panel->setWidth(size().width);
  for (int index = 0; index < std::ssize(_items); ++index) {
    Widget& item = list.addItemFromPool();
    item.setWidth(list.size().width);
    item.setTitle(_items[index]);
    if (auto* button = item.as<Button>()) {
      button->setSelected(index == _selectedIndex);
    }
  }

  Root& root = Root::current();
  const Rect box = boundsIn(root);
  const double below = root.size().height - box.bottom() - margin;
  const double above = box.y - margin;
  const double frame = panel->size().height - list.size().height;
  const double wanted =
      std::min(list.itemAt(list.itemCount() - 1)->bounds().bottom() + frame, panel->size().height);
  // With 300 wanted, 200 below and 250 above, the panel opens upwards, cut to 250; with only 150
  // above it drops down, cut to 200.
  const bool dropsDown = below >= wanted || below >= above;
  panel->setName("dropdown");
  panel->setHeight(std::min(wanted, dropsDown ? below : above));
  panel->setPosition({box.x, dropsDown ? box.bottom() : box.y - panel->size().height});
  list.scrollTo(_selectedIndex, List::Motion::AtOnce);

  _shield = std::make_shared<Widget>();
  _shield->setSolid(true);
  _shield->addChild(panel);
  root.showPopup(_shield);
  _shield->on(events::click, *this, [this](PointerEvent& event) {
    // Clicks inside the panel arrive here as well, so the target has to be the shield itself.
    if (&event.object() == _shield.get()) {
      close();
    }
  });
  root.on(events::resized, *_shield, [this] { close(); });
  list.on(List::itemClick, *this, [this](ItemEvent& event) {
    close();
    setSelectedIndex(event.index);
    raise(events::changed);
  });
}

void ComboBox::close() {
  // The member is cleared before the disposal, so a nested call finds null and does nothing.
  if (const auto shield = std::exchange(_shield, nullptr)) {
    shield->dispose();
  }
}

}  // namespace platform::ui
