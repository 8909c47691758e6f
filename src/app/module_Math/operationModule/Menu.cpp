/*
 * Builds the list's entries from a movie symbol and opens or closes it by showing "mSubHolder". A
 * choice is stored nowhere but in the combo's text field, from which chosenRange reads the number
 * back. All listeners share one scope, so clear can drop them in a single step.
 */
#include "app/module_Math/operationModule/Menu.h"

#include "app/com/conf/Global.h"
#include "platform/base/Text.h"
#include "platform/display/TextField.h"

namespace app::module_Math::operationModule {

namespace {

constexpr double itemHeight = 28;
constexpr const char* within = "以内";

}  // namespace

void Menu::initMenu(Clip& combox, const Choices& obj) {
  _combox = share(combox);
  // A click that reaches the stage closes the list, wherever it was made.
  Global().MainStage.on(events::click, _listeners, [this] { setOpen(false); });
  combox.text("tTxt").setText(obj.title);
  combox.text("tTxt").setTouchable(false);
  combox.clip("mBullet").setInput(false);
  setOpen(false);
  for (const std::string& text : obj.data) {
    addItem(text);
  }
  combox.child("bBtn").on(events::click, _listeners, [this](PointerEvent& event) {
    // Without this the same click would go on to the stage and close the list that toggle has just
    // opened.
    event.stopPropagation();
    toggle();
  });
}

void Menu::addItem(const std::string& text) {
  const Ptr<Clip> item = _movie.make("SubMenuItem");
  item->setName(concat("item", itemArr.size()));
  // The size before the entry is added serves as its index: the third is "item2" and lies at 2 *
  // 28 = 56.
  item->setY(itemHeight * static_cast<double>(itemArr.size()));
  item->text("tTxt").setText(text);
  item->text("tTxt").setTouchable(false);
  _combox->clip("mSubHolder").addChild(item);
  itemArr.push_back(item);

  Clip& background = item->clip("beijing");
  background.setHandCursor(true);
  background.stopAt(1);
  background.on(events::rollOver, _listeners, [&background] { background.stopAt(2); });
  background.on(events::rollOut, _listeners, [&background] { background.stopAt(1); });
  background.on(events::click, _listeners, [this, text](PointerEvent& event) {
    event.stopPropagation();
    _combox->text("tTxt").setText(text);
    setOpen(false);
  });
}

void Menu::clear() {
  _listeners.reset();
  itemArr.clear();
  _combox = nullptr;
}

void Menu::toggle() {
  // Added to its parent again, the combo lies above its neighbours, which the open list would
  // otherwise slip under.
  _combox->parent()->addChild(_combox);
  setOpen(!_combox->child("mSubHolder").isVisible());
}

void Menu::setOpen(bool open) {
  _combox->child("mSubHolder").setVisible(open);
  _combox->child("mBullet").setRotation(open ? 0 : -90);
}

Menu::Choices rangeChoices(const std::vector<int>& ranges) {
  // The first range is also the title, so `ranges` must not be empty.
  Menu::Choices choices{concat(ranges.front(), within)};
  for (const int range : ranges) {
    choices.data.push_back(concat(range, within));
  }
  return choices;
}

int chosenRange(const Clip& combox) {
  // "20以内" gives 20. A text that leaves no number once the suffix is gone makes value() throw.
  return parseInteger(replaceFirst(combox.text("tTxt").text(), within, "")).value();
}

}  // namespace app::module_Math::operationModule
