// The fixture for journeys through the start screen and the account windows.
#pragma once

#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/Profile.h"
#include "drive/Typing.h"
#include "support/Journey.h"

namespace support {

using app::GlobalConfig;
using app::com::data::CmdRequest;
using drive::Means;
using testing::HasSubstr;

class AccountJourney : public Journey {
 protected:
  static constexpr const char* phone = "13800138000";
  static constexpr const char* password = "Ab7xyz";
  static constexpr const char* noConnection = "通讯错误!";

  using Journey::Journey;

  void use(std::string_view control) { drive::operate(*this, control, means); }
  void fill(std::string_view input, const std::string& value) {
    drive::fillIn(*this, input, value, means);
  }
  /// Closes the topmost message and gives what it said.
  std::string dismiss() {
    std::string message = text("poptip/content");
    use("poptip/Btn_No");
    return message;
  }
  /// The start screen has handed on to the maths.
  bool isInside() {
    return (sees("titlesAnimation") || sees("menu")) && !sees("LoginView") && !sees("poptip");
  }

  /// From now on, calls whose address holds `path` get this reply.
  void answer(std::string path, std::string body) {
    tamper = [=](const Request& request, Response& response) {
      if (contains(request.address, path)) {
        response = {.status = 200, .body = body};
      }
      return 0;
    };
  }
  int countSent(std::string_view path) {
    return static_cast<int>(std::ranges::count_if(
        sent(), [&](const drive::SentRequest& request) { return contains(request.path, path); }));
  }

  /// Makes an account past the screens, and is logged in as it until the next start.
  std::string registerVisitor() {
    std::string name = textOf(field(call(CmdRequest::GetUserName()), "Data"));
    app::Profile::logIn(call(CmdRequest::Login(name, GlobalConfig().visitorPassword)));
    return name;
  }
  /// Leaves an account with `phone` and `password` on the server, and a fresh start screen.
  void registerPhoneAccount() {
    registerVisitor();
    call(CmdRequest::UpdatePwd(password));
    call(CmdRequest::UploadSettingInfo("小明", "男", "2020-3-5", "北京市", "北京市", "东城区"));
    call(CmdRequest::SetPhoneNumSendCode(phone));
    call(CmdRequest::SetPhoneNum(latestSmsCode(), phone));
    restart();
  }
  std::string latestSmsCode() {
    const Bytes messages = readFile(serverFolder() / "sms" / concat(phone, ".txt")).value();
    return messages.substr(messages.find_last_of("0123456789") - 5, 6);
  }
  /// In the login window.
  void logInAs(const std::string& account, const std::string& secret) {
    fill("Input_Login", account);
    fill("Input_Pwd", secret);
    use("LoginUI/Btn_Login");
  }

  Means means = Means::Taps;
};

}  // namespace support
