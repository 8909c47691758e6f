/*
 * Shows a picture behind a frame, lets the user drag and zoom it, and uploads the framed part as a
 * JPEG. Dragging and `Scale` both end in `drawPreview`, and `savePic` uploads what that preview
 * holds. An accepted upload is followed by a fresh read of the user's data, then a tip, and then
 * `backFun`, which closes the window and lets the opener go on. A refused upload leaves the window
 * open for another try, while a network error closes it after a tip.
 */
#include "app/UploadPhoto.h"

#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/CryptoUtil.h"
#include "app/com/utils/Profile.h"
#include "platform/base/Text.h"

namespace app {
namespace {

constexpr Size photoSize{400, 400};
constexpr Color paper = 0xFFFFFF;
/// The zoom value at which the picture has its own size.
constexpr int ownSize = 50;
constexpr int jpegQuality = 100;
constexpr int secondsOfSuccessTip = 2;

// A reply that does not parse, or whose `Success` is absent or holds anything but 1, counts as
// refused.
bool isAccepted(const Bytes& reply) {
  const Xml xml = parseXml(reply);
  return xml && std::string_view(xml->document_element().child_value("Success")) == "1";
}

}  // namespace

void UploadPhoto::open(Ptr<const Picture> picture, Tie opener, Action uploaded) {
  const auto window = launch<UploadPhoto>();
  // Must come before `show`, because `onInit` puts the picture into the holder and takes its size.
  window->SetBitmap(std::move(picture));
  window->show();
  // The window is captured by reference: it stores this callback itself, and an owning pointer
  // would keep it alive for good.
  window->backFun = [&self = *window, opener = std::move(opener), uploaded = std::move(uploaded)] {
    self.UIback();
    opener.call(uploaded);
  };
}

void UploadPhoto::onInit() {
  GUI::onInit();
  ui::Widget& view = contentPane();
  mKey->Shortcuts(onClick("Btn_back", *this, &UploadPhoto::UIback));
  mKey->Shortcuts(onClick("Btn_sure", *this, &UploadPhoto::savePic));
  auto& slider = view.child<ui::Slider>("slider");
  slider.on(events::changed, *this, [this, &slider] { Scale(static_cast<int>(slider.value())); });

  ui::Widget& frame = view.widget("n34");
  _preview = share(frame.add<DisplayObject>());
  _holder = ui::Package::create(b_PackName, "sprite");
  view.addChildAt(_holder, 1);
  view.anchor(*_holder, ui::Anchor::Centre, ui::Anchor::Centre);
  _holder->child<ui::Image>("simg").setPicture(_picture);
  // Centres the picture on the frame. `Scale` below keeps the middle fixed, so the picture stays
  // centred, and it also draws the first preview.
  _holder->setPosition(Rect::around(frame.bounds().centre(), _holder->size()).origin());
  _holder->setDraggable(true);
  _holder->on(events::dragMove, *this, &UploadPhoto::drawPreview);
  Scale(ownSize);
}

void UploadPhoto::Scale(int zoom) {
  // Each step is one percent of the picture's own size: 50 gives 1, 100 gives 1.5 and 0 gives 0.5.
  // The size is worked out from the picture and not from the current size, so repeated zooming
  // does not add up errors.
  const double factor = 1 + (zoom - ownSize) * 0.01;
  const Size size{_picture->width() * factor, _picture->height() * factor};
  // What is in the middle of the frame stays there.
  const Point middle = contentPane().child("n34").bounds().centre();
  // The offset and the old size must be read before `setSize`. With the middle at x 300, the
  // holder at 100 and a width going from 400 to 600, the offset of 200 grows to 300 and the holder
  // moves to 0, so the same spot stays in the middle.
  const Point offset = middle - _holder->position();
  const Size before = _holder->size();
  _holder->setSize(size);
  _holder->child("simg").setSize(size);
  _holder->setPosition(
      middle - Point{offset.x * size.width / before.width, offset.y * size.height / before.height});
  drawPreview();
}

void UploadPhoto::drawPreview() {
  const DisplayObject& image = _holder->child("simg");
  // The frame's top left corner in the picture's own coordinates. Moving the drawing by its
  // negative brings that corner to the origin: a corner at (50, 20) shifts the picture by (-50,
  // -20) before 400 by 400 is captured.
  const Point corner = image.fromStage(contentPane().child("n34").toStage({}));
  _preview->setDrawable(Picture::capture(image, photoSize, Transform::translation(-corner)));
}

void UploadPhoto::savePic() {
  if (std::exchange(_isSaving, true)) {
    return;
  }
  _savingTip = PopTip::make();
  _savingTip->Show("请稍后...正在保存...");
  // The tip must not outlast a window that is left while the upload runs.
  on(events::removedFromStage, *_savingTip, [&tip = *_savingTip] { tip.Close(); });

  const GlobalConfigState& config = GlobalConfig();
  const std::string timestamp = std::to_string(Loop::current().unixTime());
  // JPEG has no transparency, so white fills whatever part of the frame the picture does not
  // cover.
  const Bytes jpeg = Picture::capture(*_preview, photoSize, {}, paper)->encodeJpeg(jpegQuality);
  core::HttpUpload& form = _upload.emplace(config.LibRemoteImg + "/RV_Upface.ashx");
  form.writeBin("txtfile", concat("face", config.Uid, ".jpg"), core::HttpUpload::Type_JPG, jpeg);
  form.writeVariable("Uid", config.Uid);
  form.writeVariable("Timestamp", timestamp);
  form.writeVariable("StoryId", concat(GlobalConfig_rv::currentStoryId));
  form.writeVariable("Order", concat(taskOrder));
  // Signs the same uid and timestamp that the form carries. The time is read once above, as a
  // second reading could differ from the one sent.
  form.writeVariable("Signature", CryptoUtil::md5(config.Uid + timestamp + config.Token));
  // Both outcomes are listened for before the upload starts.
  form.on(core::UIEvent::HttpUploadComplete, *this, &UploadPhoto::onUploaded);
  form.on(core::UIEvent::HttpUploadError, *this, &UploadPhoto::onUploadError);
  form.UpLoad();
}

void UploadPhoto::onUploaded(Event& event) {
  _savingTip->Close();
  if (!isAccepted(std::any_cast<const Bytes&>(event.data))) {
    // The window stays open, so the save button must work again.
    _isSaving = false;
    return;
  }
  _loader = core::Loader::make(*this);
  _loader->LibAdd(CmdRequest::GetUserInfo(), {"UserInfo"});
  _loader->LibStart([this] { onUserInfo(); }, false);
}

void UploadPhoto::onUploadError() {
  _savingTip->Close();
  PopTip::make(*this, {}, [this] { UIback(); })->Show("网络不稳定保存失败!");
}

void UploadPhoto::onUserInfo() {
  if (const auto reply = _loader->getCMD("UserInfo")) {
    GlobalConfigState& config = GlobalConfig();
    const auto earlierPhoto = std::pair(config.faceMini, config.faceBig);
    Profile::read(*reply);
    // `Profile::read` may leave the large photo's address empty. Both earlier addresses are then
    // put back together, so the known photo is not lost.
    if (config.faceBig.empty()) {
      std::tie(config.faceMini, config.faceBig) = earlierPhoto;
    }
  }
  // Reached even when the user data did not arrive, since the upload has already been accepted.
  PopTip::make(*this, {}, backFun)->Show("头像上传成功，等待审核！", {}, secondsOfSuccessTip);
}

}  // namespace app
