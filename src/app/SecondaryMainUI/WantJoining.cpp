/*
 * Checks the application form and sends it, with a code requested beforehand for the telephone
 * number entered. Both requests share one loader and are told apart by their ids. onInit() builds
 * the address choice that the check and the sending rely on.
 */
#include "app/SecondaryMainUI/WantJoining.h"

#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/PopTip.h"

namespace app::SecondaryMainUI {
namespace {

constexpr int secondsBetweenCodes = 180;

}  // namespace

void WantJoining::onInit() {
  GUI::onInit();
  mKey->Shortcuts(onClick("Btn_Close", *this, &WantJoining::dispose));
  mKey->Shortcuts(onClick("Btn_Code", *this, &WantJoining::askForCode));
  mKey->Shortcuts(onClick("Btn_Sure", *this, &WantJoining::apply));
  const GlobalConfigState& config = GlobalConfig();
  _address.emplace(contentPane(), config.AddressXml);
  // The town may be missing; without a province and a city nothing is preselected.
  if (!config.UserProvince.empty() && !config.UserCity.empty()) {
    _address->select(config.UserProvince, config.UserCity, config.UserTown);
  }
}

void WantJoining::askForCode() {
  _loader->LibAdd(CmdRequest::IfJoiningPhone(entered("telephone")), {"IfRegister"});
  _loader->LibStart([this] { onCodeReply(); }, false);
}

// An unknown number gets a popup and leaves the button free for another try. The countdown starts
// only on a reply that accepts the number, and no reply changes nothing here.
void WantJoining::onCodeReply() {
  const auto reply = _loader->getCMD("IfRegister");
  if (reply && saysPhoneIsUnknown(*reply)) {
    PopTip::make()->Show("该手机号未注册！");
  } else if (reply) {
    _countdown.startOn(contentPane().button("Btn_Code"), secondsBetweenCodes);
  }
}

const char* WantJoining::complaint() const {
  // The first entry is spelled out as a pair so that the list's type can be deduced. The order is
  // that of the messages: with name and code both empty, only the name is mentioned.
  for (const auto& [input, message] : {std::pair{"Name", "请输入有效的姓名"},
                                       {"telephone", "请输入有效的电话"},
                                       {"Code_Text", "请输入有效验证码"}}) {
    if (entered(input).empty()) {
      return message;
    }
  }
  return _address->isComplete() ? nullptr : "请输入有效的地址";
}

void WantJoining::apply() {
  if (const char* message = complaint()) {
    PopTip::make()->Show(message);
    return;
  }
  // "content" is not among the checked inputs and is sent as it stands, even when empty.
  _loader->LibAdd(CmdRequest::FwzApply(entered("Name"), entered("telephone"), entered("content"),
                                       _address->province(), _address->city(), _address->town(),
                                       entered("Code_Text")),
                  {"FwzApply"});
  _loader->LibStart([this] { onApplicationReply(); });
}

void WantJoining::onApplicationReply() {
  if (const auto reply = _loader->getCMD("FwzApply")) {
    // The server's own words are shown, whether it accepts or refuses, and the form stays open.
    PopTip::make()->Show(textOf(field(*reply, "Msg")));
  }
}

}  // namespace app::SecondaryMainUI
