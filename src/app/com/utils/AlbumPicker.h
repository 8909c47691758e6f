// Lets the user choose a picture from the device's photo album, and hands it over reduced. A screen
// holds one as a member: `AlbumPicker _album{*this, "正在载入相册图片"};`.
#pragma once

#include "app/core/GlobalProgress.h"
#include "platform/device/Services.h"

namespace app::com::utils {

class AlbumPicker {
 public:
  using Picked = std::function<void(Ptr<const Picture>)>;
  /// No side of the picture that is handed over is longer than this.
  static constexpr int longestSide = 1024;

  /// `progressText` shows while a chosen file loads.
  AlbumPicker(Owner& screen, std::string progressText)
      : _picking(screen), _progressText(std::move(progressText)) {}
  ~AlbumPicker() { removeProgress(); }

  /// `picked` does not run when the user cancels. A device without an album, and a file that cannot
  /// be read, get a popup.
  void browsePhotos(Picked picked);

 private:
  bool browse();
  void load(const Album::Choice& choice);
  void onLoaded(const std::optional<Bytes>& file);
  void removeProgress();

  Scope _picking;
  std::string _progressText;
  Picked _picked;
  Ptr<core::GlobalProgress> _progress;
};

}  // namespace app::com::utils
