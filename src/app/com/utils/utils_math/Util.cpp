/*
 * Restyles text and fits objects to the stage; `photos` relies on `fillStage` to keep its picture
 * fitted.
 */
#include "app/com/utils/utils_math/Util.h"

#include "app/com/conf/Global.h"

namespace app::com::utils::utils_math::Util {

void fontSize(TextField& text, const std::string& font, Color color, double size) {
  // Starting from the present format keeps the attributes not set here.
  TextFormat format = text.format();
  format.font = font;
  format.color = color;
  format.size = size;
  text.styleText(format);
}

void fillStage(DisplayObject& obj, Size size) {
  const auto stretch = [&obj, size] {
    const Size stage = Global().MainStage.size();
    // Each axis scales by itself: 400 by 300 on a stage of 800 by 300 doubles only the width.
    obj.setScale(stage.width / size.width, stage.height / size.height);
  };
  stretch();
  Global().MainStage.on(events::resized, obj, stretch);
}

Ptr<DisplayObject> photos(const DisplayObject& obj) {
  auto bitmap = std::make_shared<DisplayObject>(Global().MainStage.snapshot(obj, 0xFFFFFF));
  bitmap->setName("snapshot");
  fillStage(*bitmap, Global().MainStage.size());
  return bitmap;
}

}  // namespace app::com::utils::utils_math::Util
