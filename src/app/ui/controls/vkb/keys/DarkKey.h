// The look of a function key, and of the bottom row.
#pragma once

#include "app/ui/controls/vkb/IKey.h"

namespace app::controls::vkb {

class DarkKey final : public IKey {
 public:
  DarkKey(const std::string& text, Size size, Ptr<const Drawable> icon = nullptr)
      : IKey(text, size, std::move(icon), {0x4A4D52, 0x2C2E32}) {}
};

}  // namespace app::controls::vkb
