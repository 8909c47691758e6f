// The strip above the keys: a caption, and a line that repeats what has been typed.
#pragma once

#include "facts/Namespaces.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace app::controls::vkb {

class InputArea final : public Container {
  Shape& _background = add<Shape>();

 public:
  static constexpr double stripHeight = 200;

  InputArea();
  /// Stretches the strip to the width; its height is fixed.
  void setSize(Size size) override;

  TextField& fieldName;
  TextField& targetField;
};

}  // namespace app::controls::vkb
