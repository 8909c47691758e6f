/*
 * Runs the tabs of the settings window and the logout. `start` sends one request and opens the
 * profile tab when it is answered; after that each tab press goes through `tableBtn`, which clears
 * the old page and calls the tab's opener. Openers build their page with `addPage` and tie its
 * handlers to `_pageScope`, so these end with the page. Requests made by `send` share `_loader`,
 * which must therefore exist before the first page opens.
 */
#include "app/SettingView.h"

#include "app/Navigation.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/PopTip.h"
#include "app/com/utils/Profile.h"
#include "app/com/utils/SavedLogin.h"
#include "platform/base/Text.h"

namespace app {

// The names serve both to find the buttons and as keys for `tableBtn`. The last entry builds no
// page and only asks for confirmation.
const SettingView::Tab SettingView::tabs[] = {
    {"Btn_UserMessage", &SettingView::showProfile},
    {"Btn_SetPwd", &SettingView::showPassword},
    {"Btn_BundlingPhone", &SettingView::showPhone},
    {"Btn_ExchangeUser", &SettingView::showAccountSwitch},
    {"Btn_ExtUser", &SettingView::askToLogOut},
};

void SettingView::onInit() {
  GUI::onInit();
  onClick("Btn_Close", *this, &SettingView::dispose);
  for (const Tab& tab : tabs) {
    // `tab` may be captured by reference because the table is static and outlives the window.
    contentPane().child(tab.button).on(events::click, *this, [this, &tab] {
      tableBtn(tab.button);
    });
  }
  start();
}

void SettingView::start() {
  _loader = core::Loader::make(*this);
  if (!isVisitorAccount()) {
    contentPane().child("Btn_SetPwd/n3").setVisible(true);
    contentPane().child("Btn_SetPwd/n4").setVisible(true);
  }
  send(CmdRequest::GetNotice(GlobalConfig_rv::currentStoryId), "a",
       [this] { tableBtn("Btn_UserMessage"); });
}

void SettingView::tableBtn(std::string_view button) {
  clearPage();
  for (const Tab& tab : tabs) {
    // `button` is a string view, so this compares the texts and not the pointers.
    contentPane().button(tab.button).setSelected(tab.button == button);
    if (tab.button == button) {
      (this->*tab.open)();
    }
  }
}

void SettingView::clearPage() {
  // The handlers go first, then the pickers built on the page, and the page itself after them.
  _pageScope.reset();
  _birthday.reset();
  _address.reset();
  _codeButton = nullptr;
  _page = nullptr;
  contentPane().child<ui::List>("List_Content").returnItemsToPool();
}

ui::Widget& SettingView::addPage(std::string_view component) {
  _page = ui::Package::create(b_PackName, component);
  contentPane().child<ui::List>("List_Content").addItem(_page);
  return *_page;
}

void SettingView::send(const Request& request, const std::string& id, Action onReply) {
  _loader->LibAdd(request, {id});
  _loader->LibStart(std::move(onReply));
}

void SettingView::askToLogOut() {
  PopTip::make(*this, [this] {
    logOut();
  })->Show("确定要注销该学习账号", {}, 0, PopTip::POPTYPE_CONFIRM_CANCEL);
}

// `dispose` comes last because the steps before it still use the window, and the account is
// emptied before the start screen appears.
void SettingView::logOut() {
  notify(dieFun);
  SavedLogin::clear();
  Profile::clear();
  GlobalConfigState& config = GlobalConfig();
  config.Uid.clear();
  config.Token.clear();
  config.VisitorName.clear();
  config.isVisitor = false;
  showStartScreen();
  dispose();
}

bool SettingView::isVisitorAccount() {
  // Counts characters, not bytes: in UTF-8 a single Chinese character takes three bytes. Both the
  // length and the password must match.
  return characterCount(SavedLogin::userName()) == SavedLogin::visitorNameLength &&
         SavedLogin::password() == GlobalConfig().visitorPassword;
}

void SettingView::notify(const Action& callback) {
  if (callback) {
    callback();
  }
}

}  // namespace app
