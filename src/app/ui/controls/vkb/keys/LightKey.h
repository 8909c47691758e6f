// The look of a key that types a character.
#pragma once

#include "app/ui/controls/vkb/IKey.h"

namespace app::controls::vkb {

class LightKey final : public IKey {
 public:
  LightKey(const std::string& text, Size size, Ptr<const Drawable> icon = nullptr)
      : IKey(text, size, std::move(icon), {0x8A8E95, 0x62666C}) {}
};

}  // namespace app::controls::vkb
