#include "ServerTest.h"
#include "server/Database.h"
#include "server/Refusal.h"

namespace support {
namespace {

using enum server::Refusal::Reason;
using testing::MatchesRegex;

const std::string phone = "13800138000";
const std::string wrongCode = "验证码不正确！";

class ServerAccounts : public ServerTest {
 protected:
  Json logIn(const std::string& name, const std::string& password) {
    return client->open("/api/Account/Login", {{"PassPort", name}, {"PassWord", password}});
  }
  std::string lastCode(const std::string& number = phone) {
    const Bytes inbox = readFile(options.dataFolder / "sms" / (number + ".txt")).value();
    return inbox.substr(inbox.size() - 7, 6);
  }
  Json askToBind(const Login& who, const std::string& number = phone) {
    return client->call(who, "/api/Home/SetPhoneNumSendCode", {{"PhoneNumber", number}});
  }
  Json bind(const Login& who, const std::string& code, const std::string& number = phone) {
    return client->call(who, "/api/Home/SetPhoneNum", {{"PhoneNumber", number}, {"Code", code}});
  }
  void bindPhone() {
    askToBind(child);
    bind(child, lastCode());
    ASSERT_EQ(userInfo(child)["Data"]["PhoneNum"], phone);
  }
  Json askToReset() {
    return client->open("/api/Account/IfRegister", {{"phonenumber", phone}, {"issms", 1}});
  }
  Json reset(const std::string& password, const std::string& code) {
    return client->open("/api/Account/ForgetPwd",
                        {{"Login", phone}, {"Pwd", password}, {"Code", code}});
  }
};

TEST_F(ServerAccounts, AVisitorKeepsAProfileOfHerOwnAcrossARestart) {
  const Login other = client->newVisitor();
  EXPECT_THAT(child.name, MatchesRegex("[0-9]{8}"));
  const std::string name = "');--<";
  // Controls, and characters that turn the text around in other children's rankings, are dropped.
  EXPECT_THAT(call("/api/Home/UpdateSettingInfo",
                   profileOf("\u202E');\u2066-\x01-\u200F<\u061C\x7F\u0085")),
              IsAccepted());
  EXPECT_THAT(call("/api/Home/UpdateSettingInfo", with(profileOf(name), {{"Birth", "2025-6-2"}})),
              IsAccepted())
      << "born today";
  EXPECT_THAT(call("/api/Home/UpdateSettingInfo", profileOf(name)), IsAccepted());

  start();
  const Json info = userInfo(client->logIn(child.name, visitorPassword))["Data"];
  EXPECT_EQ(info, with(info, {{"Name", name},
                              {"Sex", "女"},
                              {"Birthday", "2020-3-5"},
                              {"UserProvince", "浙江省"},
                              {"UserCity", "杭州市"},
                              {"UserTown", "西湖区"},
                              {"IsPhoneNumberConfirmed", false},
                              {"FaceBig", ""}}));
  EXPECT_EQ(userInfo(other)["Data"]["Name"], "");
}

TEST_F(ServerAccounts, ANewPasswordIsHashedAndEndsTheOtherDevicesTokensOnce) {
  options.hashCost = server::Options().hashCost;
  start();
  const Login tablet = client->logIn(child.name, visitorPassword);
  const Json change = client->envelope(child, {{"Password", "my secret"}});
  EXPECT_THAT(client->open("/api/Home/UpdatePwd", change), IsAccepted());
  EXPECT_THAT(userInfo(child), IsAccepted());
  EXPECT_THAT(userInfo(tablet), IsRefusedAs(NotSignedIn));
  const Login phone = client->logIn(child.name, "my secret");
  EXPECT_THAT(client->open("/api/Home/UpdatePwd", change), IsRefusedAs(Denied)) << "sent again";
  EXPECT_THAT(userInfo(phone), IsAccepted());
  EXPECT_THAT(logIn(child.name, visitorPassword), IsRefusedAs(Denied));
  EXPECT_THAT(logIn(child.name, "my secret"), IsAccepted());

  stop();
  const FilePath file = options.dataFolder / "server.db";
  EXPECT_TRUE(contains(readFile(file).value(), "$argon2id$v=19$m=19456,t=2"));
  EXPECT_FALSE(contains(readFile(file).value(), "my secret"));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(ServerAccounts, APhoneLogsInOnlyWithAPasswordOfTheAccountsOwn) {
  bindPhone();
  EXPECT_THAT(logIn(phone, visitorPassword), IsRefusedAs(Denied));
  call("/api/Home/UpdatePwd", {{"Password", "abc"}});
  EXPECT_EQ(logIn(phone, "abc")["Uid"], child.uid);
  call("/api/Home/UpdatePwd", {{"Password", visitorPassword}});
  EXPECT_THAT(logIn(phone, visitorPassword), IsRefusedAs(Denied));
  EXPECT_THAT(logIn(child.name, visitorPassword), IsAccepted());
}

TEST_F(ServerAccounts, ABoundPhoneResetsThePasswordAndEndsEveryToken) {
  EXPECT_EQ(askToReset()["Msg"], "0");
  EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "sms"));
  bindPhone();
  call("/api/Notice/RelievePhoneNumSendCode");
  EXPECT_THAT(reset("abc", lastCode()), IsRefusedAs(Denied)) << "sent for another purpose";

  EXPECT_EQ(askToReset()["Msg"], "验证码已发送");
  EXPECT_THAT(reset(visitorPassword, lastCode()), IsRefusedAs(Denied));
  EXPECT_EQ(reset("abc", lastCode())["Msg"], "修改成功！");
  EXPECT_THAT(reset("again", lastCode()), IsRefusedAs(Denied)) << "a code works once";
  EXPECT_THAT(userInfo(child), IsRefusedAs(NotSignedIn));
  EXPECT_THAT(logIn(phone, "abc"), IsAccepted());
}

TEST_F(ServerAccounts, APhoneBelongsToOneAccountUntilItIsReleased) {
  const Login other = client->newVisitor();
  askToBind(child);
  const std::string code = lastCode();
  for (const Json& reply :
       {bind(child, "0"), bind(other, code), bind(child, code, "13900139000")}) {
    EXPECT_THAT(reply, IsAccepted());
    EXPECT_EQ(reply["Msg"], wrongCode);
  }
  askToBind(other);
  EXPECT_NE(bind(child, code)["Msg"], wrongCode);
  EXPECT_THAT(bind(other, lastCode()), IsRefusedAs(Denied));
  EXPECT_THAT(askToBind(child, "13900139000"), IsRefusedAs(Denied));

  call("/api/Notice/RelievePhoneNumSendCode");
  const Json wrong = call("/api/Notice/RelievePhoneNum", {{"Code", "0"}});
  EXPECT_THAT(wrong, IsAccepted());
  EXPECT_EQ(wrong["Msg"], wrongCode);
  EXPECT_EQ(userInfo(child)["Data"]["IsPhoneNumberConfirmed"], true);
  call("/api/Notice/RelievePhoneNum", {{"Code", lastCode()}});
  EXPECT_EQ(userInfo(child)["Data"]["IsPhoneNumberConfirmed"], false);
  EXPECT_THAT(askToBind(other), IsAccepted());
}

TEST_F(ServerAccounts, ACodeExpiresAndDiesAfterFiveWrongTries) {
  const auto worksAfter = [this](int wrongTries, Millis wait) {
    askToBind(child);
    for (int count = 0; count < wrongTries; ++count) {
      bind(child, "0");
    }
    now += wait;
    return bind(child, lastCode())["Msg"] != wrongCode;
  };
  EXPECT_FALSE(worksAfter(0, 10 * minute));
  EXPECT_FALSE(worksAfter(5, 0));
  EXPECT_TRUE(worksAfter(4, 10 * minute - 1));
}

TEST_F(ServerAccounts, FailedLoginsAndCodeRequestsAreThrottledForAnAccountAPhoneAndAnAddress) {
  const Login other = client->newVisitor();
  for (int count = 0; count < 5; ++count) {
    EXPECT_THAT(logIn(child.name, "guess"), IsRefusedAs(Denied));
    EXPECT_THAT(askToBind(child), IsAccepted());
  }
  EXPECT_THAT(logIn(child.name, visitorPassword), IsRefusedAs(TooOften));
  EXPECT_THAT(askToBind(other), IsRefusedAs(TooOften)) << "the same phone";
  for (int count = 0; count < 10; ++count) {
    EXPECT_THAT(logIn(other.name, visitorPassword), IsAccepted());
  }
  now += 10 * minute;
  EXPECT_THAT(logIn(child.name, visitorPassword), IsAccepted());

  // Another device tries name after name, and asks for codes to phone after phone.
  drive::ApiClient stranger(server->address(), server->certificate(), options.clock);
  stranger.sendFrom("127.0.0.2");
  const Login own = stranger.newVisitor();
  int refused = 0;
  for (int name = 0; name < 150; ++name) {
    const Json reply = stranger.open("/api/Account/Login",
                                     {{"PassPort", concat(10'000'000 + name)}, {"PassWord", "1"}});
    refused += field(reply, "Code") == static_cast<int>(TooOften) ? 1 : 0;
  }
  EXPECT_GE(refused, 100);
  for (int number = 0; number < 60; ++number) {
    stranger.call(own, "/api/Notice/FWZApplyPhoneNumSendCode",
                  {{"phonenumber", concat(13'900'000'000 + number)}});
  }
  EXPECT_THAT(
      stranger.call(own, "/api/Notice/FWZApplyPhoneNumSendCode", {{"phonenumber", "13700137000"}}),
      IsRefusedAs(TooOften));
  EXPECT_THAT(logIn(other.name, visitorPassword), IsAccepted());
  EXPECT_THAT(logIn(child.name, "guess"), IsRefusedAs(Denied));
  EXPECT_THAT(askToBind(child, "13600136000"), IsAccepted());
  EXPECT_THAT(bind(child, lastCode("13600136000"), "13600136000"), IsAccepted());
  EXPECT_EQ(userInfo(child)["Data"]["PhoneNum"], "13600136000");
}

TEST_F(ServerAccounts, AWeChatUserAlwaysGetsTheSameAccount) {
  const auto logInBy = [this](const char* code) {
    return client->open("/api/weixin/login", {{"code", code}});
  };
  EXPECT_THAT(logInBy("a1"), IsRefusedAs(Denied));
  options.weChatUser = [](const std::string& code) {
    return code == "bad" ? std::nullopt : std::optional(code.substr(0, 1));
  };
  start();
  const Json first = logInBy("a1");
  EXPECT_GE(textOf(first["UserName"]).size(), 32U);
  EXPECT_THAT(userInfo({.uid = first["Uid"], .token = first["Token"]}), IsAccepted());
  EXPECT_EQ(logIn(first["UserName"], visitorPassword)["Uid"], first["Uid"]);
  EXPECT_EQ(logInBy("a2")["Uid"], first["Uid"]);
  EXPECT_NE(logInBy("b1")["Uid"], first["Uid"]);
  EXPECT_THAT(logInBy("bad"), IsRefusedAs(Denied));
}

TEST_F(ServerAccounts, APartnerApplicationIsKeptOnlyWithItsCode) {
  const Json application{{"Name", "王老师"},     {"Iphone", phone},  {"Detail", ""},
                         {"Province", "浙江省"}, {"City", "杭州市"}, {"Town", "西湖区"},
                         {"Code", "0"}};
  EXPECT_EQ(call("/api/Notice/FWZApplyPhoneNumSendCode", {{"phonenumber", phone}})["Msg"],
            "验证码已发送");
  EXPECT_THAT(call("/api/Home/FwzApply2", application), IsRefusedAs(Denied));
  EXPECT_THAT(call("/api/Home/FwzApply2", with(application, {{"Code", lastCode()}})), IsAccepted());
  EXPECT_EQ(
      server::Database(options.dataFolder).number("SELECT count(*) FROM partner_applications"), 1);
}

}  // namespace
}  // namespace support
