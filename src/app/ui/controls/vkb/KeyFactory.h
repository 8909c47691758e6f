// Makes the keys of the on-screen keyboard, and the icons that some of them bear.
#pragma once

#include "app/ui/controls/vkb/IKey.h"
#include "app/ui/controls/vkb/KeyBoardTypes.h"

namespace app::controls::vkb {

struct KeyFactory {
  static Ptr<IKey> getKey(const std::string& text, Size size, KeyKind kind = KeyKind::Light,
                          Ptr<const Drawable> icon = nullptr);
  /// Null for a key that shows its text.
  static Ptr<const Drawable> iconOf(const std::string& text);
};

}  // namespace app::controls::vkb
