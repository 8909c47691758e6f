// Making an account, logging in, and the password and the profile.
#include "platform/base/Text.h"
#include "server/calls/Call.h"

namespace server {
namespace {

using namespace platform;

constexpr int longestChildName = 6;

Reply loggedIn(const Call& call, const Account& account) {
  return {.message = "登录成功",
          .topLevel = {{"Status", 0},
                       {"Uid", account.uid},
                       {"UserName", account.login},
                       {"Token", call.backend.accounts.addToken(account.id)}}};
}

Reply newVisitor(const Call& call) {
  return {call.backend.accounts.addVisitor().login};
}

std::optional<Account> accountToLogIn(Accounts& accounts, const std::string& passport) {
  if (auto account = accounts.withLogin(passport)) {
    return account;
  }
  // A phone number is no secret, and neither is the visitor password.
  const auto account = accounts.withPhone(passport);
  return account && !account->passwordHash.empty() ? account : std::nullopt;
}

Reply logIn(const Call& call) {
  const std::string passport = call.fields.text("PassPort");
  const std::string password = call.fields.text("PassWord");
  Backend& backend = call.backend;
  backend.failedLoginsFrom.check(call.client, call.now);
  const auto account = accountToLogIn(backend.accounts, passport);
  const std::string& target = account ? account->login : passport;
  backend.failedLogins.check(target, call.now);
  if (!backend.accounts.hasPassword(account, password)) {
    backend.failedLogins.count(target, call.now);
    backend.failedLoginsFrom.count(call.client, call.now);
    throw Refusal(Refusal::Denied, "账号或密码不正确");
  }
  backend.failedLogins.forget(target);
  return loggedIn(call, *account);
}

Reply logInByWeChat(const Call& call) {
  const std::string code = call.fields.text("code", 256);
  const auto& userOf = call.backend.options.weChatUser;
  if (!userOf) {
    throw Refusal(Refusal::Denied, "暂不支持微信登录，请用其他方式登录");
  }
  const auto user = userOf(code);
  if (!user) {
    throw Refusal(Refusal::Denied, "微信授权已失效，请重试");
  }
  return loggedIn(call, call.backend.accounts.ofWeChatUser(*user));
}

Reply changePassword(const Call& call) {
  // The device that changes the password goes on with its token.
  call.backend.accounts.setPassword(call.account().id, call.fields.newPassword("Password"),
                                    call.signer->token);
  return {.message = "修改成功！"};
}

Reply userInfo(const Call& call) {
  const Account& account = call.account();
  const std::string photo = call.backend.photoAddress(account.photo);
  return {{{"UserId", account.uid},
           {"Name", account.profile.name},
           {"Sex", account.profile.sex},
           {"Birthday", account.profile.birthday},
           {"UserProvince", account.profile.province},
           {"UserCity", account.profile.city},
           {"UserTown", account.profile.town},
           {"PhoneNum", account.phone},
           {"IsPhoneNumberConfirmed", !account.phone.empty()},
           {"FaceBig", photo},
           {"FaceMini", photo},
           {"CoinNum", 0}}};
}

/// Year, month and day joined by "-".
bool isDate(const std::string& text) {
  const auto parts = split(text, '-');
  const auto isWithin = [&parts](int index, int lowest, int highest) {
    const int number = parseInteger(parts[index]).value_or(0);
    return number >= lowest && number <= highest;
  };
  return parts.size() == 3 && isWithin(0, 1900, 9999) && isWithin(1, 1, 12) && isWithin(2, 1, 31);
}

Reply saveProfile(const Call& call) {
  const Fields& fields = call.fields;
  const Profile profile{.name = fields.text("Name", longestChildName),
                        .sex = fields.text("Sex"),
                        .birthday = fields.text("Birth"),
                        .province = fields.text("UserProvince"),
                        .city = fields.text("UserCity"),
                        .town = fields.text("UserTown")};
  if (profile.name.empty()) {
    throw Refusal(Refusal::BadInput, "请输入有效的姓名");
  }
  if (profile.sex != "男" && profile.sex != "女") {
    Fields::refuse("Sex");
  }
  if (!isDate(profile.birthday)) {
    throw Refusal(Refusal::BadInput, "请输入有效的生日");
  }
  call.backend.accounts.setProfile(call.account().id, profile);
  return {.message = "保存成功"};
}

}  // namespace

Routes accountRoutes() {
  return {
      {"/api/Account/GetUserName", newVisitor, Access::Open},
      {"/api/Account/Login", logIn, Access::Open},
      {"/api/weixin/login", logInByWeChat, Access::Open},
      {"/api/Home/UpdatePwd", changePassword},
      {.path = "/api/Home/GetUserInfo", .answer = userInfo, .effect = Effect::ReadsOnly},
      {"/api/Home/UpdateSettingInfo", saveProfile},
  };
}

}  // namespace server
