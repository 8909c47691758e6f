/*
 * Lets the user choose a picture from the device's album and hands it, decoded and reduced, to the
 * callback given to `browsePhotos`. Control passes from `browse` to `load` to `onLoaded`, each
 * waiting for the album's answer. `_picking` accompanies all these waits, and `_progress` holds
 * the page shown during a slow fetch.
 */
#include "app/com/utils/AlbumPicker.h"

#include <utility>

#include "app/com/utils/PopTip.h"
#include "platform/device/Device.h"
#include "platform/ui/Root.h"

namespace app::com::utils {
namespace {

Album& album() {
  return *Device::current().album;
}

/// Null when the file is no picture.
Ptr<const Picture> decoded(const Bytes& file) {
  try {
    // Just `ContentError` is turned into null; other exceptions pass through.
    return Picture::decode(file);
  } catch (const ContentError&) {
    return nullptr;
  }
}

Ptr<const Picture> reduced(Ptr<const Picture> picture) {
  const int longer = std::max(picture->width(), picture->height());
  if (longer <= AlbumPicker::longestSide) {
    return picture;
  }
  // Both sides shrink by one ratio: with a limit of 1000, 4000 by 3000 becomes 1000 by 750. The
  // product is formed in 64 bits because it can exceed an `int`.
  const auto scaled = [longer](std::int64_t side) {
    return static_cast<int>(side * AlbumPicker::longestSide / longer);
  };
  return picture->scaledTo(scaled(picture->width()), scaled(picture->height()));
}

}  // namespace

void AlbumPicker::browsePhotos(Picked picked) {
  if (!album().canBrowse()) {
    PopTip::make()->Show("该设备不支持访问系统相册功能");
    return;
  }
  // The earlier pick is cleared away before the new callback is stored, so that its answer does
  // not reach the new receiver.
  _picking.reset();
  removeProgress();
  _picked = std::move(picked);
  // Some devices let a picture be chosen without any permission, so browsing is tried first.
  if (!browse()) {
    // After a grant browsing is tried once more; after a refusal nothing happens and `_picked` is
    // not called.
    album().requestPermission(_picking, [this](bool granted) {
      if (granted) {
        browse();
      }
    });
  }
}

bool AlbumPicker::browse() {
  return album().browse(_picking, [this](const Album::Choice& choice) { load(choice); });
}

void AlbumPicker::load(const Album::Choice& choice) {
  // The page goes up before the fetch starts, so `onLoaded` finds it even if the answer comes at
  // once.
  if (choice.takesTime) {
    _progress = core::GlobalProgress::make();
    _progress->SetTitleTip(_progressText);
    ui::Root::current().showWindow(*_progress);
  }
  choice.fetch(_picking, [this](const std::optional<Bytes>& file) { onLoaded(file); });
}

void AlbumPicker::onLoaded(const std::optional<Bytes>& file) {
  // Done first, so the page goes away on success and failure alike. A missing file and an
  // undecodable one end in the same message, without a call to `_picked`.
  removeProgress();
  if (const auto picture = file ? decoded(*file) : nullptr) {
    _picked(reduced(picture));
  } else {
    PopTip::make()->Show("这张图片打不开，请换一张试试。");
  }
}

void AlbumPicker::removeProgress() {
  // The member is emptied before the page is removed, so a repeated call finds null and does
  // nothing.
  if (const auto page = std::exchange(_progress, nullptr)) {
    page->removeFromParent();
  }
}

}  // namespace app::com::utils
