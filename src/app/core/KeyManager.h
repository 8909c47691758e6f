// Key and remote-control navigation for one window or popup: Tab and the arrows move a red frame
// over the registered controls, Enter presses the framed one, and Esc the first one.
#pragma once

#include "facts/Namespaces.h"
#include "platform/ui/List.h"

namespace app::core {

struct KeyObj {
  enum Type {
    Type_CONTROL,
    /// A text input for the device's own keyboard.
    Type_INPUT,
    /// A text field for the on-screen keyboard.
    Type_INPUTVBK,
    Type_List_UP_DOWN,
    Type_List_LEFT_RIGTH,
    Type_List_AUTO,
  };
  /// The on-screen keyboard's caption and layout.
  struct Keyboard {
    std::string title;
    std::string kbtype;
  };

  Ptr<DisplayObject> Obj;
  Type ObjType = Type_CONTROL;
  Keyboard ObjData;
};

struct KeyCall {
  int KeyCode;
  Action ObjCall;
};

class KeyManager final : public Owner {
 public:
  /// The name of a popup's view, whose manager acts whatever lies above it.
  static constexpr const char* popupName = "poptip";

  /// The switch of all managers; off while the on-screen keyboard is shown.
  static bool& Enable();
  static KeyManager& Inst(ui::Widget& owner);

  /// One that is made while `Enable` is off stays inert.
  explicit KeyManager(ui::Widget& owner);

  void Shortcuts(DisplayObject& control, KeyObj::Type type = KeyObj::Type_CONTROL,
                 KeyObj::Keyboard data = {});
  /// Removes every entry whose control has this one's name.
  void removeShortcuts(const DisplayObject& control);
  /// Takes a key away from navigation.
  void ShortcutsCall(int keyCode, Action call);
  void clear();
  void dispose() { clear(); }

  /// Runs with the command 1 after each move that frames an entry of the on-screen keyboard.
  std::function<void(int command, DisplayObject& rec, DisplayObject& input)> isCallBack;

 private:
  void onKey(int code);
  void move(int step, std::optional<KeyObj::Type> direction);
  void CheckListEnable(std::optional<KeyObj::Type> direction);
  void enterList(const ui::List& list);
  void showTabRect();
  void removeFrame();
  void touchChild();
  void pressInput(TextField& input);
  const KeyObj* entryAt(int index) const;
  ui::List* framedList() const;

  std::weak_ptr<ui::Widget> m_Stage;
  std::vector<KeyObj> m_ToucherObj;
  std::vector<KeyCall> m_KeyCall;
  /// -1 and the number of entries both mean that nothing is framed.
  int m_Tabindex = -1;
  int m_LastObjIdx = -1;
  int m_ListIdx = 0;
  bool m_ListEnable = false;
  bool m_SoftKeyboardOpen = false;
  Ptr<DisplayObject> rectImage;
};

}  // namespace app::core
