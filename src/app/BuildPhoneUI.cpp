/*
 * Asks the server to send a code to the typed number, then sends code and number back to bind them
 * to the account. A sent code locks its button until the countdown ends. A successful binding is
 * recorded in `GlobalConfig`, and the window stays open until it is cancelled.
 */
#include "app/BuildPhoneUI.h"

#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/FormTip.h"
#include "app/com/utils/PopTip.h"
#include "app/ui/controls/KeyboardInput.h"
#include "platform/base/Text.h"

namespace app {
namespace {

constexpr int secondsBetweenCodes = 120;
// Serves both as the text to show and as the text compared with the server's `Msg`, so rewording
// it would break the comparison.
constexpr const char* wrongCode = "验证码不正确！";

controls::KeyboardInput digitsInput(std::string caption) {
  return {std::move(caption), controls::vkb::KeyBoardTypes::NUMBER_PAD, 11, "0-9"};
}

}  // namespace

void BuildPhoneUI::onInit() {
  GUI::onInit();
  contentPane().text("Text_Account").setText(GlobalConfig().userName);
  digitsInput("请输入您的学习账号").attach(contentPane().text("Text_PhoneNum"));
  digitsInput("请输入您验证码").attach(contentPane().text("Text_Code"));
  onClick("Btn_GetCode", *this, &BuildPhoneUI::askForCode);
  onClick("Btn_Confirm", *this, &BuildPhoneUI::bind);
  onClick("Btn_CanCel", *this, &BuildPhoneUI::dispose);
}

void BuildPhoneUI::askForCode() {
  _loader = core::Loader::make(*this);
  _loader->LibAdd(CmdRequest::SetPhoneNumSendCode(contentPane().text("Text_PhoneNum").text()),
                  {"SendCode"});
  // The callback keeps the loader that sends this request, since `_loader` may be another one by
  // the time the reply comes.
  _loader->LibStart([this, &sender = *_loader] { onCodeReply(sender); }, false);
}

void BuildPhoneUI::onCodeReply(core::Loader& sender) {
  if (!sender.getCMD("SendCode", false)) {
    if (const std::string refusal = takeRefusal(sender); !refusal.empty()) {
      PopTip::make()->Show(refusal);
    }
    return;
  }
  // Reached only when the code was sent, so a refused request can be repeated at once. While the
  // button is locked the text counts down, for example "45s".
  contentPane().button("Btn_GetCode").setEnabled(false);
  _countdown.start(
      secondsBetweenCodes,
      [this](int left) { contentPane().text("Text_RegNum").setText(concat(left, 's')); },
      [this] { contentPane().button("Btn_GetCode").setEnabled(true); });
}

void BuildPhoneUI::bind() {
  const std::string phone = contentPane().text("Text_PhoneNum").text();
  _loader->LibAdd(CmdRequest::SetPhoneNum(contentPane().text("Text_Code").text(), phone),
                  {"SetPhone"});
  // `phone` is a copy, so the number recorded is the one sent, even if the field is edited
  // meanwhile.
  _loader->LibStart([&sender = *_loader, phone] { onBindReply(sender, phone); }, false);
}

void BuildPhoneUI::onBindReply(core::Loader& sender, const std::string& phone) {
  // A wrong code also arrives as a reply, so only the message tells it apart; a reply with another
  // message counts as success.
  const auto reply = sender.getCMD("SetPhone");
  if (reply && field(*reply, "Msg") == wrongCode) {
    PopTip::make()->Show(wrongCode);
  } else if (reply) {
    PopTip::make()->Show("绑定手机号成功");
    GlobalConfig().IsPhoneNumberConfirmed = true;
    GlobalConfig().PhoneNum = phone;
  }
}

}  // namespace app
