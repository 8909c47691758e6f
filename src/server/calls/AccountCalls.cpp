// Making an account, logging in, and the password and the profile.
#include "platform/base/Text.h"
#include "server/calls/Call.h"

namespace server {
namespace {

using namespace platform;

constexpr int longestChildName = 6;

Reply loggedIn(const Account& account, const std::string& token) {
  return {.message = "登录成功",
          .topLevel = {
              {"Status", 0}, {"Uid", account.uid}, {"UserName", account.login}, {"Token", token}}};
}

Reply newVisitor(const Call& call) {
  call.backend.registrations.take(call.client, call.now);
  return {call.store.accounts.addVisitor().login};
}

std::optional<Account> accountToLogIn(Accounts& accounts, const std::string& passport) {
  if (auto account = accounts.withLogin(passport)) {
    return account;
  }
  // A phone number is no secret, and neither is the visitor password.
  const auto account = accounts.withPhone(passport);
  return account && !account->passwordHash.empty() ? account : std::nullopt;
}

// Heavy work: the account is read, the password checked without a transaction, and only the token
// written in one.
Reply logIn(const Call& call) {
  const std::string passport = call.fields.text("PassPort");
  const std::string password = call.fields.text("PassWord");
  Accounts& accounts = call.store.accounts;
  const auto account = accountToLogIn(accounts, passport);
  const bool isKnownPlace = account && accounts.isKnownAt(account->id, call.client, call.now);
  const auto attempt = call.backend.failedLogins.admit(account ? account->login : passport,
                                                       call.client, isKnownPlace, call.now);
  if (!accounts.hasPassword(account, password, call.client)) {
    throw Refusal(Refusal::Denied, "账号或密码不正确");
  }
  std::string token;
  call.write([&](Store& writer) {
    token = writer.accounts.addToken(account->id);
    if (!account->passwordHash.empty()) {
      writer.accounts.loggedInAt(account->id, call.client, call.now);
    }
  });
  call.backend.failedLogins.succeeded(attempt);
  return loggedIn(*account, token);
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
  const Account account = call.store.accounts.ofWeChatUser(*user);
  return loggedIn(account, call.store.accounts.addToken(account.id));
}

Reply changePassword(const Call& call) {
  const std::string hash =
      call.store.accounts.hashOf(call.fields.newPassword("Password"), call.client);
  // The device that changes the password goes on with its token.
  call.write([&](Store& writer) {
    writer.accounts.setPassword(call.account().id, hash, call.signer->token);
  });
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

/// A day of the calendar from 1900 to `today`: year, month and day in digits joined by "-", of
/// at most four, two and two digits. In the one form that is stored, such as 2020-3-5.
std::optional<std::string> pastDate(const std::string& text, Millis today) {
  using namespace std::chrono;
  const auto parts = split(text, '-');
  constexpr std::array<std::size_t, 3> widest{4, 2, 2};
  std::array<int, 3> numbers{};
  if (parts.size() != widest.size()) {
    return {};
  }
  for (std::size_t index = 0; index < widest.size(); ++index) {
    const std::string& part = parts[index];
    if (part.empty() || part.size() > widest[index] ||
        part.find_first_not_of("0123456789") != std::string::npos) {
      return {};
    }
    numbers[index] = parseInteger(part).value_or(0);
  }
  const auto [year, month, day] = numbers;
  const year_month_day date{std::chrono::year(year), std::chrono::month(month),
                            std::chrono::day(day)};
  if (!date.ok() || year < 1900 ||
      year * 10'000 + month * 100 + day > parseInteger(dateText(today, "%Y%m%d")).value_or(0)) {
    return {};
  }
  return concat(year, '-', month, '-', day);
}

/// Characters that show nothing or nearly so: controls, spaces, those that format, turn or hide
/// text, and fillers that stand for a blank.
bool isUnseen(char32_t character) {
  constexpr std::array<std::pair<char32_t, char32_t>, 27> ranges{{
      {0x00, 0x20},       {0x7F, 0xA0},       {0xAD, 0xAD},       {0x034F, 0x034F},
      {0x061C, 0x061C},   {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},
      {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},
      {0x2800, 0x2800},   {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
      {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x1BCA0, 0x1BCA3},
      {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0x0600, 0x0605},   {0x06DD, 0x06DD},
      {0x070F, 0x070F},   {0x08E2, 0x08E2},   {0x110BD, 0x110BD},
  }};
  return std::ranges::any_of(ranges, [character](const auto& range) {
    return character >= range.first && character <= range.second;
  });
}

/// Letters of the scripts that a child's name is written in, and Han characters.
bool isLetter(char32_t character) {
  constexpr std::array<std::pair<char32_t, char32_t>, 14> ranges{{
      {U'A', U'Z'},
      {U'a', U'z'},
      {0xC0, 0x24F},     // Latin, but for × and ÷ below
      {0x370, 0x3FF},    // Greek
      {0x400, 0x4FF},    // Cyrillic
      {0x3041, 0x30FF},  // kana
      {0x3105, 0x312F},  // bopomofo
      {0x3400, 0x4DBF},  // Han
      {0x4E00, 0x9FFF},
      {0xF900, 0xFAFF},
      {0xAC00, 0xD7A3},  // Hangul
      {0xFF21, 0xFF3A},  // full-width Latin
      {0xFF41, 0xFF5A},
      {0x20000, 0x3134F},
  }};
  return character != 0xD7 && character != 0xF7 &&
         std::ranges::any_of(ranges, [character](const auto& range) {
           return character >= range.first && character <= range.second;
         });
}

/// A child's name as others will see it: without what shows nothing; empty unless a letter is
/// left, so that no name of blanks, nor a copy of another child's with hidden characters, is kept.
std::string visibleName(const std::string& text) {
  std::u32string characters = decodeUtf8(text);
  std::erase_if(characters, isUnseen);
  return std::ranges::any_of(characters, isLetter) ? encodeUtf8(characters) : "";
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
  const auto birthday = pastDate(fields.text("Birth"), call.now);
  const Profile profile{.name = visibleName(fields.text("Name")),
                        .sex = fields.text("Sex"),
                        .birthday = birthday.value_or(""),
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
  if (!birthday) {
    throw Refusal(Refusal::BadInput, "请输入有效的生日");
  }
  call.store.accounts.setProfile(call.account().id, profile);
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
       .durability = Database::Durability::Deferred,
       .work = Work::Heavy},
      {"/api/weixin/login", logInByWeChat, Access::Open},
      {.path = "/api/Home/UpdatePwd", .answer = changePassword, .work = Work::Heavy},
      {.path = "/api/Home/GetUserInfo", .answer = userInfo, .effect = Effect::ReadsOnly},
      {"/api/Home/UpdateSettingInfo", saveProfile},
  };
}

}  // namespace server
