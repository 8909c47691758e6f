// Lets the user frame a picture from the album, and uploads the framed part as the profile photo.
#pragma once

#include "app/com/utils/GUI.h"
#include "app/com/utils/PopTip.h"
#include "app/core/HttpUpload.h"

namespace app {

class UploadPhoto final : public GUI {
 public:
  /// Shows the window. After an accepted upload it closes and `uploaded` runs, if `opener` lives.
  static void open(Ptr<const Picture> picture, Tie opener, Action uploaded);

  explicit UploadPhoto(int order = 0) : GUI("UploadHead.zip", "UploadHead"), taskOrder(order) {}

  /// Before `show`.
  void SetBitmap(Ptr<const Picture> picture) { _picture = std::move(picture); }
  void UIback() { dispose(); }

  /// The opening screen's continuation after an accepted upload.
  Action backFun;

 private:
  void onInit() override;
  void Scale(int zoom);
  void drawPreview();
  void savePic();
  void onUploaded(Event& event);
  void onUploadError();
  void onUserInfo();

  const int taskOrder;
  Ptr<const Picture> _picture;
  Ptr<ui::Widget> _holder;
  Ptr<DisplayObject> _preview;
  Ptr<PopTip> _savingTip;
  std::optional<core::HttpUpload> _upload;
  Ptr<core::Loader> _loader;
  /// From the press on save until the upload is refused, or the window goes. A second upload
  /// under way would hand back to the opener twice, after the window has gone.
  bool _isSaving = false;
};

}  // namespace app
