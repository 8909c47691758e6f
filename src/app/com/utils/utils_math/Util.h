// Helpers for movie screens.
#pragma once

#include "app/com/utils/UtilHelp.h"
#include "platform/display/TextField.h"

namespace app::com::utils::utils_math::Util {

using UtilHelp::delegate;
using UtilHelp::getFrameFromLable;
using UtilHelp::stopAllSound;
using UtilHelp::timeConversion;

/// Formats the field's present text only.
void fontSize(TextField& text, const std::string& font, Color color, double size);
/// Stretches an object drawn for `size` over the stage, now and after every resize: in a window
/// that has become smaller, its buttons would otherwise be out of reach.
void fillStage(DisplayObject& obj, Size size);
/// A stage-size picture of the object as it stands on the stage, on white. It is added nowhere.
Ptr<DisplayObject> photos(const DisplayObject& obj);

}  // namespace app::com::utils::utils_math::Util
