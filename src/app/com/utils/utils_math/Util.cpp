#include "app/com/utils/utils_math/Util.h"

#include "app/com/conf/Global.h"

namespace app::com::utils::utils_math::Util {

void fontSize(TextField& text, const std::string& font, Color color, double size) {
  TextFormat format = text.format();
  format.font = font;
  format.color = color;
  format.size = size;
  text.styleText(format);
}

Ptr<DisplayObject> photos(const DisplayObject& obj) {
  auto bitmap = std::make_shared<DisplayObject>(Global().MainStage.snapshot(obj, 0xFFFFFF));
  bitmap->setName("snapshot");
  return bitmap;
}

}  // namespace app::com::utils::utils_math::Util
