// Small services over the stage, the mixer and clips. The helpers for numbers and texts come with
// this header.
#pragma once

#include "facts/com/utils/UtilRandom.h"
#include "platform/movie/Clip.h"

namespace app::com::utils::UtilHelp {

/// A function that calls `handler` with its own arguments followed by `bound`.
template <class Handler, class... Bound>
auto delegate(Handler handler, Bound... bound) {
  return [=](auto&&... arguments) {
    return std::invoke(handler, std::forward<decltype(arguments)>(arguments)..., bound...);
  };
}

/// The label's frame, from 1; -1 when the clip has no such label.
int getFrameFromLable(const Clip& mc, std::string_view labelName);
void stopAllSound();
void getFocusStage();
void setFocusObject(DisplayObject& obj);
/// Takes the frozen screen away, if it lies on the stage.
void clearGlobalBitmap();

}  // namespace app::com::utils::UtilHelp
