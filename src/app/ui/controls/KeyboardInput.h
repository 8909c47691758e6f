// The text inputs of the account screens, which the on-screen keyboard fills in place of the
// device's own.
#pragma once

#include "app/core/KeyManager.h"
#include "app/ui/controls/vkb/KeyBoardTypes.h"
#include "facts/Namespaces.h"
#include "platform/display/TextField.h"

namespace app::controls {

struct KeyboardInput {
  /// Sets the field's limits and makes a tap on it open the keyboard.
  void attach(TextField& field) const;
  /// The same, and makes the field the next stop of the key navigation.
  void attach(TextField& field, core::KeyManager& navigation) const;
  void open(TextField& field) const;

  std::string caption;
  std::string layout;
  /// They bind only the device's text entry. 0 and empty are no limits.
  int maxCharacters = 0;
  std::string allowedCharacters;
};

inline const KeyboardInput accountInput{"请输入您的学习账号", vkb::KeyBoardTypes::ALPHABETS_UPPER,
                                        11, "0-9"};
inline const KeyboardInput passwordInput{"请输入您的密码", vkb::KeyBoardTypes::ALPHABETS_UPPER, 16,
                                         "0-9 a-z A-Z"};

}  // namespace app::controls
