// One key of the on-screen keyboard, named by its text. It lights up while the pointer is over it.
#pragma once

#include "app/interfaces/IDisplayObject.h"
#include "platform/display/Shape.h"

namespace app::controls::vkb {

class IKey : public interfaces::IDisplayObject {
 public:
  std::string_view kind() const override { return "key"; }

  const std::string kid;

 protected:
  /// `icon` is drawn around its origin, and shows in place of the text.
  IKey(const std::string& text, Size size, Ptr<const Drawable> icon, const Fill& face);

 private:
  void fadeHighlight(double alpha);

  Shape* _highlight;
  Scope _fading{*this};
};

}  // namespace app::controls::vkb
