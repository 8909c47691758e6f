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

/// A day of the calendar, year, month and day joined by "-", that is not after `today`.
bool isPastDate(const std::string& text, Millis today) {
  using namespace std::chrono;
  const auto parts = split(text, '-');
  const auto number = [&parts](std::size_t index) {
    return parts.size() == 3 ? parseInteger(parts[index]).value_or(0) : 0;
  };
  const year_month_day date{year(number(0)), month(number(1)), day(number(2))};
  const int written = number(0) * 10'000 + number(1) * 100 + number(2);
  return date.ok() && number(0) >= 1900 &&
         written <= parseInteger(dateText(today, "%Y%m%d")).value_or(0);
}

/// Without the characters that other children would not see as written: controls, and those that
/// turn the direction of the text or hide in it.
std::string shown(std::string text) {
  std::u32string characters = decodeUtf8(text);
  std::erase_if(characters, [](char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0) || character == 0x061C ||
           (character >= 0x200B && character <= 0x200F) ||
           (character >= 0x2028 && character <= 0x202E) ||
           (character >= 0x2060 && character <= 0x206F) || character == 0xFEFF;
  });
  return encodeUtf8(characters);
}

Reply saveProfile(const Call& call) {
  const Fields& fields = call.fields;
  const Profile profile{.name = shown(fields.text("Name")),
                        .sex = fields.text("Sex"),
                        .birthday = fields.text("Birth"),
                        .province = shown(fields.text("UserProvince")),
                        .city = shown(fields.text("UserCity")),
                        .town = shown(fields.text("UserTown"))};
  if (profile.name.empty()) {
    throw Refusal(Refusal::BadInput, "请输入有效的姓名");
  }
  if (characterCount(profile.name) > longestChildName) {
    throw Refusal(Refusal::BadInput, concat("输入的内容太长了，最多", longestChildName, "个字"));
  }
  if (profile.sex != "男" && profile.sex != "女") {
    Fields::refuse("Sex");
  }
  if (!isPastDate(profile.birthday, call.now)) {
    throw Refusal(Refusal::BadInput, "请输入有效的生日");
  }
  call.backend.accounts.setProfile(call.account().id, profile);
  return {.message = "保存成功"};
}

}  // namespace

Routes accountRoutes() {
  return {
      {"/api/Account/GetUserName", newVisitor, Access::Open},
      // A token lost to a power cut costs the child nothing: the next start logs in again. The
      // login of every start need not wait for the disk, which can take tens of milliseconds.
      {.path = "/api/Account/Login",
       .answer = logIn,
       .access = Access::Open,
       .durability = Database::Durability::Deferred},
      {"/api/weixin/login", logInByWeChat, Access::Open},
      {"/api/Home/UpdatePwd", changePassword},
      {.path = "/api/Home/GetUserInfo", .answer = userInfo, .effect = Effect::ReadsOnly},
      {"/api/Home/UpdateSettingInfo", saveProfile},
  };
}

}  // namespace server
