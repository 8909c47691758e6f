// The profile tab of the settings window.
#include "app/SettingView.h"
#include "app/UploadPhoto.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/PopTip.h"
#include "app/com/utils/Profile.h"

namespace app {
namespace {

constexpr const char* male = "男";
constexpr const char* female = "女";

}  // namespace

// The order matters: `addPage` sets `_page`, the two pickers are built on it, and `getData` then
// selects values in them.
void SettingView::showProfile() {
  ui::Widget& page = addPage("UserMessageUI");
  _birthday.emplace(page);
  _address.emplace(page, GlobalConfig().AddressXml);
  page.child("Btn_Save").on(events::click, _pageScope, [this] { saveProfile(); });
  page.child("Btn_Head").on(events::click, _pageScope, [this] {
    _album.browsePhotos([this](Ptr<const Picture> photo) { uploadHead(std::move(photo)); });
  });
  getData();
}

void SettingView::getData() {
  const GlobalConfigState& config = GlobalConfig();
  _page->text("Input_Name").setText(config.userName);
  if (!config.userSex.empty()) {
    // Any stored text other than `male` selects page 1; an empty one leaves the controller as the
    // page was built. `saveProfile` maps the pages back the same way.
    _page->controller("sexController").setPage(config.userSex == male ? 0 : 1);
  }
  _birthday->select(config.birthDay);
  // The town may be empty, but without both province and city no address is selected.
  if (!config.UserProvince.empty() && !config.UserCity.empty()) {
    _address->select(config.UserProvince, config.UserCity, config.UserTown);
  }
  showHead();
}

void SettingView::showHead() {
  const GlobalConfigState& config = GlobalConfig();
  const auto head = share(_page->child<ui::Image>("Btn_Head/Loader_Head"));
  // A visitor who has a photo sees the placeholder until the photo arrives. Without a photo the
  // placeholder stays, as the method returns below.
  if (config.isVisitor || config.faceBig.empty()) {
    head->setUrl("ui://Public/游客头像");
  }
  if (config.faceBig.empty()) {
    return;
  }
  // This loader belongs to the page, so a change of tab drops the download, and `_loader` stays
  // free for the requests of `send`.
  const auto loader = core::Loader::make(_pageScope);
  loader->LibAdd(config.faceBig, {"HeadImg", ItemType::Picture});
  loader->LibStart([head, &loader = *loader] {
    if (const auto photo = loader.getPic("HeadImg")) {
      head->setPicture(photo);
    }
  });
}

// The checks run in order and the first that fails shows its tip, so the user sees one message at
// a time and nothing is sent until all three pass.
void SettingView::saveProfile() {
  const std::string name = _page->text("Input_Name").text();
  if (name.empty()) {
    PopTip::make()->Show("请输入有效的姓名");
  } else if (!_birthday->isComplete()) {
    PopTip::make()->Show("请输入有效的生日");
  } else if (!_address->isComplete()) {
    PopTip::make()->Show("请输入有效的地址");
  } else {
    const char* sex = _page->controller("sexController").page() == 0 ? male : female;
    send(CmdRequest::UploadSettingInfo(name, sex, _birthday->date(), _address->province(),
                                       _address->city(), _address->town()),
         "SettingInfo", [this] { onProfileSaved(); });
  }
}

void SettingView::onProfileSaved() {
  if (!_loader->getCMD("SettingInfo")) {
    return;
  }
  // The profile is read back from the server in a second request. The callback and the tip follow
  // even if that reply is missing, because the save itself has already been answered; the settings
  // in memory then stay as they were.
  send(CmdRequest::GetUserInfo(), "UserInfo", [this] {
    if (const auto reply = _loader->getCMD("UserInfo")) {
      Profile::readSaved(*reply);
    }
    notify(userInfoBackFun);
    PopTip::make()->Show("保存成功", {}, 3);
  });
}

void SettingView::uploadHead(Ptr<const Picture> photo) {
  // The page is taken down before the upload window opens. After an accepted upload `start` makes
  // a new loader and comes back to the profile tab, whose `showHead` then reads the current photo
  // address.
  clearPage();
  UploadPhoto::open(std::move(photo), *this, [this] {
    start();
    notify(headBackFun);
  });
}

}  // namespace app
