/*
 * Turns key presses into a moving frame and into clicks on registered controls. A key goes first
 * to the shortcuts, then to navigation, which steps either through the entries or, in list mode,
 * through the items of the framed list. `m_ListEnable` decides which of the two indices a step
 * changes. `showTabRect` then brings the index into range and draws the frame anew, and
 * `touchChild` presses what the index points at.
 */
#include "app/core/KeyManager.h"

#include <utility>

#include "app/com/conf/Global.h"
#include "app/ui/controls/KeyboardInput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Root.h"

namespace app::core {
namespace {

constexpr Stroke frameLine{0xFF0000, 6};

struct Shared {
  bool enabled = true;
  std::unique_ptr<KeyManager> instance;
};

KeyObj::Type directionOf(const ui::List& list) {
  using enum ui::List::Layout;
  // No arrow key stands for this direction, so arrows pass over a paged list; its items are
  // entered with Enter.
  if (list.layout() == Pages) {
    return KeyObj::Type_List_AUTO;
  }
  const bool isVertical = list.layout() == Column || list.layout() == FlowVertical;
  return isVertical ? KeyObj::Type_List_UP_DOWN : KeyObj::Type_List_LEFT_RIGTH;
}

bool canBePressed(DisplayObject* control) {
  const auto* widget = control ? control->as<ui::Widget>() : nullptr;
  return control && control->isTouchable() && (!widget || widget->isEnabled());
}

}  // namespace

bool& KeyManager::Enable() {
  return perRun<Shared>().enabled;
}

// The owner counts only on the call that makes the manager; later calls return the same one
// whatever they pass.
KeyManager& KeyManager::Inst(ui::Widget& owner) {
  auto& instance = perRun<Shared>().instance;
  if (!instance) {
    instance = std::make_unique<KeyManager>(owner);
  }
  return *instance;
}

KeyManager::KeyManager(ui::Widget& owner) : m_Stage(share(owner)) {
  if (Enable()) {
    Global().MainStage.on(events::keyDown, *this, [this](KeyEvent& event) { onKey(event.code); });
  }
}

void KeyManager::Shortcuts(DisplayObject& control, KeyObj::Type type, KeyObj::Keyboard data) {
  if (Enable()) {
    m_ToucherObj.push_back({share(control), type, std::move(data)});
  }
}

void KeyManager::removeShortcuts(const DisplayObject& control) {
  std::erase_if(m_ToucherObj,
                [name = control.name()](const KeyObj& entry) { return entry.Obj->name() == name; });
  // Removal shifts the entries behind it, so the old index could point at another control.
  // Navigation starts again with nothing framed.
  removeFrame();
  m_Tabindex = -1;
}

void KeyManager::ShortcutsCall(int keyCode, Action call) {
  if (Enable()) {
    m_KeyCall.push_back({keyCode, std::move(call)});
  }
}

void KeyManager::clear() {
  m_KeyCall.clear();
  removeFrame();
  m_ToucherObj.clear();
  end();
}

const KeyObj* KeyManager::entryAt(int index) const {
  return index >= 0 && index < std::ssize(m_ToucherObj) ? &m_ToucherObj[index] : nullptr;
}

ui::List* KeyManager::framedList() const {
  return entryAt(m_Tabindex) ? entryAt(m_Tabindex)->Obj->as<ui::List>() : nullptr;
}

void KeyManager::onKey(int code) {
  const auto owner = m_Stage.lock();
  if (!Enable() || !owner || (owner->name() != popupName && !ui::Root::current().isOnTop(*owner))) {
    return;
  }
  // Looked up before the test for entries, so shortcuts also work in a window that has registered
  // no controls. If a key was added twice, the first one runs.
  if (const auto shortcut = std::ranges::find(m_KeyCall, code, &KeyCall::KeyCode);
      shortcut != m_KeyCall.end()) {
    const Action call = shortcut->ObjCall;  // It may clear this manager.
    call();
    return;
  }
  if (m_ToucherObj.empty()) {
    return;
  }
  switch (code) {
    case keys::tab:
      move(1, {});
      break;
    case keys::down:
      move(1, KeyObj::Type_List_UP_DOWN);
      break;
    case keys::right:
      move(1, KeyObj::Type_List_LEFT_RIGTH);
      break;
    case keys::up:
      move(-1, KeyObj::Type_List_UP_DOWN);
      break;
    case keys::left:
      move(-1, KeyObj::Type_List_LEFT_RIGTH);
      break;
    case keys::escape:
      // The item index belongs to the framed list, so list mode survives only if the first entry
      // is the framed one already.
      m_ListEnable = m_ListEnable && m_Tabindex == 0;
      m_Tabindex = 0;
      touchChild();
      break;
    case keys::enter:
      touchChild();
      break;
    default:
      break;
  }
}

void KeyManager::move(int step, std::optional<KeyObj::Type> direction) {
  // Has to come before the step, since it settles which index the step changes.
  CheckListEnable(direction);
  (m_ListEnable ? m_ListIdx : m_Tabindex) += step;
  showTabRect();
  const KeyObj* entry = entryAt(m_Tabindex);
  if (isCallBack && rectImage && entry && entry->ObjType == KeyObj::Type_INPUTVBK) {
    isCallBack(1, *rectImage, *entry->Obj);
  }
}

void KeyManager::CheckListEnable(std::optional<KeyObj::Type> direction) {
  const ui::List* list = framedList();
  // Tab brings no direction, which equals none of the list's, so it always leaves the list. So
  // does an arrow across the list's own direction.
  if (!list || direction != directionOf(*list)) {
    m_ListEnable = false;
  } else if (!m_ListEnable) {
    enterList(*list);
  }
}

void KeyManager::enterList(const ui::List& list) {
  m_ListEnable = true;
  // One before the first visible item, because the caller adds its step next: with item 4 first in
  // view this stores 3, and Down lands on 4.
  m_ListIdx = list.firstItemInView() - 1;
}

void KeyManager::showTabRect() {
  if (const KeyObj* last = entryAt(m_LastObjIdx); last && last->ObjType == KeyObj::Type_INPUT) {
    Global().MainStage.setFocus(nullptr);
    m_SoftKeyboardOpen = false;
  }
  removeFrame();
  if (!entryAt(m_Tabindex)) {
    // Between the two ends lies one stop without a frame. With three entries, Tab from index 2
    // gives 3, which becomes -1, and the next Tab gives 0. Up from 0 gives -1, which becomes 3,
    // and the next Up gives 2.
    m_Tabindex = m_Tabindex < 0 ? static_cast<int>(m_ToucherObj.size()) : -1;
    return;
  }
  m_LastObjIdx = m_Tabindex;

  DisplayObject* target = entryAt(m_Tabindex)->Obj.get();
  Container* parent = target->parent();
  if (ui::List* list = m_ListEnable ? framedList() : nullptr) {
    // A step past either end of a list stays on its last or first item; it does not go on to the
    // next entry.
    m_ListIdx = std::max(0, std::min(m_ListIdx, list->itemCount() - 1));
    list->scrollTo(m_ListIdx, ui::List::Motion::Animated);
    // For a list item the frame goes inside the item, at its origin; for other controls it goes
    // into the parent, at the control's position. The equality of the two pointers tells the cases
    // apart below.
    target = parent = list->itemAt(m_ListIdx);
  }
  if (parent) {
    const auto* widget = target->as<ui::Widget>();
    auto& frame = parent->add<ui::Graph>(Fill{{0, 0}}, frameLine);
    frame.setName("focusFrame");
    frame.setInput(false);
    frame.setSize(widget ? widget->designSize() : target->size());
    frame.setPosition(target == parent ? Point{} : target->bounds().origin());
    rectImage = share(frame);
  }
}

void KeyManager::removeFrame() {
  if (const auto frame = std::exchange(rectImage, nullptr)) {
    frame->removeFromParent();
  }
}

void KeyManager::touchChild() {
  // A lone entry can be pressed without having been framed first.
  m_Tabindex = m_ToucherObj.size() == 1 ? 0 : m_Tabindex;
  if (!entryAt(m_Tabindex) || !canBePressed(entryAt(m_Tabindex)->Obj.get())) {
    return;
  }
  const KeyObj entry = *entryAt(m_Tabindex);  // The click may clear this manager.
  auto* input = entry.Obj->as<TextField>();
  ui::List* list = framedList();
  if (input && entry.ObjType == KeyObj::Type_INPUTVBK) {
    controls::KeyboardInput{entry.ObjData.title, entry.ObjData.kbtype}.open(*input);
  } else if (input && entry.ObjType == KeyObj::Type_INPUT) {
    // The types from `Type_List_UP_DOWN` on are the list types, so the order of the enum matters
    // here. The first Enter on such a list only frames an item, and the next one clicks it. The
    // increment stands in for the step that `move` would add.
    pressInput(*input);
  } else if (list && entry.ObjType >= KeyObj::Type_List_UP_DOWN && !m_ListEnable) {
    enterList(*list);
    ++m_ListIdx;
    showTabRect();
  } else if (DisplayObject* target =
                 list && m_ListEnable ? list->itemAt(m_ListIdx) : entry.Obj.get();
             canBePressed(target)) {
    target->dispatch(PointerEvent(events::click, target->stageBounds().centre()));
  }
}

void KeyManager::pressInput(TextField& input) {
  // Enter in an input that is being edited acts as the Right key and so moves on to the next
  // entry.
  if (m_SoftKeyboardOpen) {
    onKey(keys::right);
    return;
  }
  Global().MainStage.setFocus(&input);
  input.moveCaretToEnd();
  Global().MainStage.requestSoftKeyboard();
  m_SoftKeyboardOpen = true;
}

}  // namespace app::core
