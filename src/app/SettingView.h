// The parent's settings window: tabs for the profile, the password, another account, the phone and
// the logout. Each tab builds its page anew.
#pragma once

#include "app/com/utils/AddressCombos.h"
#include "app/com/utils/AlbumPicker.h"
#include "app/com/utils/CalendarCombos.h"
#include "app/com/utils/GUI.h"
#include "app/com/utils/SmsCountdown.h"

namespace app {

class SettingView final : public GUI {
 public:
  SettingView() : GUI("SettingView.zip", "SettingView") {}

  /// A new photo has been uploaded.
  Action headBackFun;
  /// The profile has been saved.
  Action userInfoBackFun;
  /// The account has been left: the opener closes itself.
  Action dieFun;

 private:
  struct Tab {
    const char* button;
    void (SettingView::*open)();
  };
  static const Tab tabs[5];

  void onInit() override;
  void start();
  /// Selects the tab, and replaces the page by that tab's.
  void tableBtn(std::string_view button);
  void clearPage();
  ui::Widget& addPage(std::string_view component);
  /// Sends one request behind the progress page; ignored while another is under way.
  void send(const Request& request, const std::string& id, Action onReply);
  void askToLogOut();
  void logOut();
  static bool isVisitorAccount();
  static void notify(const Action& callback);

  // SettingProfile.cpp
  void showProfile();
  void getData();
  void showHead();
  void saveProfile();
  void onProfileSaved();
  void uploadHead(Ptr<const Picture> photo);

  // SettingAccount.cpp
  void showPassword();
  void setFirstPassword();
  void changePassword();
  void sendPassword(const std::string& password);
  void showAccountSwitch();
  void switchAccount();
  void onSwitched(const Json& reply, const std::string& account, const std::string& password);

  // SettingPhone.cpp
  void showPhone();
  void askForBindingCode();
  void askForReleaseCode();
  void bindPhone();
  void releasePhone();
  /// Changes the code button of the phone page that shows just now, if any does.
  void withCodeButton(const std::function<void(ui::Button&)>& change);
  void offerCode(int buttonPage);

  Ptr<core::Loader> _loader;
  AlbumPicker _album{*this, "正在载入相册"};
  SmsCountdown _countdown{*this};

  // These go with the page.
  Ptr<ui::Widget> _page;
  Ptr<ui::Button> _codeButton;
  std::optional<CalendarCombos> _birthday;
  std::optional<AddressCombos> _address;
  Scope _pageScope{*this};
};

}  // namespace app
