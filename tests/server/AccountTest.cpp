/*
 * Sends requests to a running server and checks accounts from the outside: profiles, passwords,
 * phone codes, logins and their limits. Requests go either open or in the name of a login, and the
 * reply's code and message tell the outcome. Codes are read back from files in the data folder.
 * Time is a variable that the tests move by hand, so waits of minutes or a day cost nothing. A
 * changed option counts only once the server is started again.
 */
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
  // Takes the six characters before the file's last one, which belong to the newest message. A
  // number that was sent nothing has no file, and value() then throws.
  std::string lastCode(const std::string& number = phone) {
    const Bytes inbox = readFile(options.dataFolder / "sms" / (number + ".txt")).value();
    return inbox.substr(inbox.size() - 7, 6);
  }
  /// Each code a minute after the last, as a phone gets no more.
  Json askToBind(const Login& who, const std::string& number = phone) {
    now += minute;
    return client->call(who, "/api/Home/SetPhoneNumSendCode", {{"PhoneNumber", number}});
  }
  Json bind(const Login& who, const std::string& code, const std::string& number = phone) {
    return client->call(who, "/api/Home/SetPhoneNum", {{"PhoneNumber", number}, {"Code", code}});
  }
  // Returns nothing because ASSERT needs a void function. A failure leaves only this helper, and
  // the test that called it goes on.
  void bindPhone() {
    askToBind(child);
    bind(child, lastCode());
    ASSERT_EQ(userInfo(child)["Data"]["PhoneNum"], phone);
  }
  Json askToReset() {
    now += minute;
    return client->open("/api/Account/IfRegister", {{"phonenumber", phone}, {"issms", 1}});
  }
  Json askToRelease() {
    now += minute;
    return call("/api/Notice/RelievePhoneNumSendCode");
  }
  Json reset(const std::string& password, const std::string& code) {
    return client->open("/api/Account/ForgetPwd",
                        {{"Login", phone}, {"Pwd", password}, {"Code", code}});
  }
};

TEST_F(ServerAccounts, AVisitorKeepsAProfileOfHerOwnAcrossARestart) {
  const Login other = client->newVisitor();
  EXPECT_THAT(child.name, MatchesRegex("[0-9]{8}"));
  // The quote and bracket would end an SQL text if the name were pasted into a statement; it must
  // come back as typed.
  const std::string name = "明');-<";
  // Controls, and characters that turn the text around in other children's rankings, are dropped.
  EXPECT_THAT(call("/api/Home/UpdateSettingInfo",
                   profileOf("\u202E明');\u2066-\x01\u200F<\u061C\x7F\u0085")),
              IsAccepted());
  EXPECT_THAT(call("/api/Home/UpdateSettingInfo", with(profileOf(name), {{"Birth", "2025-6-2"}})),
              IsAccepted())
      << "born today";
  EXPECT_THAT(call("/api/Home/UpdateSettingInfo", profileOf(name)), IsAccepted());

  // A second start on the same data folder: what is read now was stored, not just held in memory.
  start();
  const Json info = userInfo(client->logIn(child.name, visitorPassword))["Data"];
  // The reply is compared with itself after the listed fields are overwritten, so these alone are
  // checked and other fields may hold anything.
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

TEST_F(ServerAccounts, ABirthdayIsADayInDigitsAndANameHoldsALetterOthersSee) {
  // Each pair is what is sent and what is stored; nullptr means refused. Leading zeros go, so
  // 2020-03-05 becomes 2020-3-5, but a day of three digits is refused. 1900-1-1 is still taken and
  // the day before is not; 2025-6-3 is tomorrow by the test's clock.
  const std::pair<const char*, const char*> birthdays[] = {
      {"2020-03-05", "2020-3-5"},  {"1900-1-1", "1900-1-1"}, {"2024-2-29", "2024-2-29"},
      {"2147483647-1-1", nullptr}, {"2020-03-005", nullptr}, {" 2020- 3 -5 ", nullptr},
      {"2020-3-5-1", nullptr},     {"+2020-3-5", nullptr},   {"2023-2-29", nullptr},
      {"1899-12-31", nullptr},     {"2025-6-3", nullptr},    {"２０２０-3-5", nullptr},
  };
  for (const auto& [written, stored] : birthdays) {
    const Json reply =
        call("/api/Home/UpdateSettingInfo", with(profileOf("小明"), {{"Birth", written}}));
    if (stored) {
      EXPECT_THAT(reply, IsAccepted()) << written;
      EXPECT_EQ(userInfo(child)["Data"]["Birthday"], stored) << written;
    } else {
      EXPECT_THAT(reply, IsRefusedAs(BadInput)) << written;
    }
  }

  // Blanks and invisible characters are removed first, even inside, so "Ann Li" becomes "AnnLi".
  // What is left must hold a visible letter. U+3164 is a letter to Unicode but draws nothing, so
  // asking for a letter alone would let it through.
  const std::pair<const char*, const char*> names[] = {
      {"  小明 ", "小明"},
      {"小明\U000E0041\U000E0042", "小明"},
      {"小\u00AD明\u180E", "小明"},
      {"Ann Li", "AnnLi"},
      {"   ", nullptr},
      {"\u3164\u3164", nullptr},
      {"\u2800", nullptr},
      {"\u180E\u00AD", nullptr},
      {"\u3000\uFEFF\u200B", nullptr},
      {"123", nullptr},
      {"!?", nullptr},
  };
  for (const auto& [written, stored] : names) {
    const Json reply = call("/api/Home/UpdateSettingInfo", profileOf(written));
    if (stored) {
      EXPECT_THAT(reply, IsAccepted()) << written;
      EXPECT_EQ(userInfo(child)["Data"]["Name"], stored) << written;
    } else {
      EXPECT_THAT(reply, IsRefusedAs(BadInput)) << written;
    }
  }
}

TEST_F(ServerAccounts, ANewPasswordIsHashedAndEndsTheOtherDevicesTokensOnce) {
  // The stored hash is checked below, so this test takes the server's default cost.
  options.hashCost = server::Options().hashCost;
  start();
  const Login tablet = client->logIn(child.name, visitorPassword);
  // Built once and sent twice. The first run keeps the sender's token and ends the tablet's; a
  // repeat that took effect would also end the login made in between, so that one is checked after
  // it.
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
  // Visitors share one starting password, so a phone number, which others may know, must not open
  // an account with it. Setting that password again closes the phone login once more, while the
  // account name still works.
  EXPECT_THAT(logIn(phone, visitorPassword), IsRefusedAs(Denied));
  call("/api/Home/UpdatePwd", {{"Password", "abc"}});
  EXPECT_EQ(logIn(phone, "abc")["Uid"], child.uid);
  call("/api/Home/UpdatePwd", {{"Password", visitorPassword}});
  EXPECT_THAT(logIn(phone, visitorPassword), IsRefusedAs(Denied));
  EXPECT_THAT(logIn(child.name, visitorPassword), IsAccepted());
}

TEST_F(ServerAccounts, ABoundPhoneResetsThePasswordAndEndsEveryToken) {
  // No account has this phone yet: the reply is "0" and no message is written, so the folder does
  // not even exist.
  EXPECT_EQ(askToReset()["Msg"], "0");
  EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "sms"));
  bindPhone();
  askToRelease();
  EXPECT_THAT(reset("abc", lastCode()), IsRefusedAs(Denied)) << "sent for another purpose";

  EXPECT_EQ(askToReset()["Msg"], "验证码已发送");
  // The refused password does not use up the code: the next line succeeds with the same one, as no
  // other message was sent in between.
  EXPECT_THAT(reset(visitorPassword, lastCode()), IsRefusedAs(Denied));
  EXPECT_EQ(reset("abc", lastCode())["Msg"], "修改成功！");
  EXPECT_THAT(reset("again", lastCode()), IsRefusedAs(Denied)) << "a code works once";
  // A reset is asked for without a token, so it spares none, unlike a change of password, which
  // keeps the sender's.
  EXPECT_THAT(userInfo(child), IsRefusedAs(NotSignedIn));
  EXPECT_THAT(logIn(phone, "abc"), IsAccepted());
}

TEST_F(ServerAccounts, APhoneBelongsToOneAccountUntilItIsReleased) {
  const Login other = client->newVisitor();
  askToBind(child);
  // Kept now, since lastCode() returns the other account's code once that one has asked.
  const std::string code = lastCode();
  // A code holds for one account and one number. A mismatch is not refused: the reply is accepted
  // and its message says that the code is wrong.
  for (const Json& reply :
       {bind(child, "0"), bind(other, code), bind(child, code, "13900139000")}) {
    EXPECT_THAT(reply, IsAccepted());
    EXPECT_EQ(reply["Msg"], wrongCode);
  }
  askToBind(other);
  // The other account's request has not cancelled the child's earlier code; whoever binds first
  // gets the phone.
  EXPECT_NE(bind(child, code)["Msg"], wrongCode);
  EXPECT_THAT(bind(other, lastCode()), IsRefusedAs(Denied));
  EXPECT_THAT(askToBind(child, "13900139000"), IsRefusedAs(Denied));

  askToRelease();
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
  // Ten minutes sharp is too late, a millisecond less is in time. Four wrong tries are forgiven,
  // the fifth kills the code. The passing case binds the phone, so a case added after it would no
  // longer start unbound.
  EXPECT_FALSE(worksAfter(0, 10 * minute));
  EXPECT_FALSE(worksAfter(5, 0));
  EXPECT_TRUE(worksAfter(4, 10 * minute - 1));
}

TEST_F(ServerAccounts, StrangersFailingToLogInLockNeitherAChildWhereSheLogsInNorOtherChildren) {
  call("/api/Home/UpdatePwd", {{"Password", "secret"}});
  ASSERT_THAT(logIn(child.name, "secret"), IsAccepted()) << "at home, 127.0.0.1";
  const Login other = client->newVisitor();
  const auto from = [this](const std::string& address) {
    auto device =
        std::make_unique<drive::ApiClient>(server->address(), server->certificate(), options.clock);
    device->sendFrom(address);
    return device;
  };
  const auto tryAs = [](drive::ApiClient& device, const std::string& name,
                        const std::string& password) {
    return device.open("/api/Account/Login", {{"PassPort", name}, {"PassWord", password}});
  };

  // Strangers guess her password from two addresses: each is shut out after five.
  const auto strangers = std::array{from("127.0.0.2"), from("127.0.0.3"), from("127.0.0.4")};
  for (int count = 0; count < 5; ++count) {
    EXPECT_THAT(tryAs(*strangers[0], child.name, "guess"), IsRefusedAs(Denied));
    EXPECT_THAT(tryAs(*strangers[1], child.name, "guess"), IsRefusedAs(Denied));
  }
  // Two counts are at work: five failures for a name from one address, and ten for a name over
  // addresses that are new to it. The third stranger never failed, yet is refused because 5 + 5 =
  // 10.
  EXPECT_THAT(tryAs(*strangers[0], child.name, "secret"), IsRefusedAs(TooOften));
  EXPECT_THAT(tryAs(*strangers[2], child.name, "secret"), IsRefusedAs(TooOften))
      << "ten from addresses where she has not logged in";
  EXPECT_THAT(logIn(child.name, "secret"), IsAccepted()) << "but at home she is let in";
  EXPECT_THAT(tryAs(*strangers[0], other.name, visitorPassword), IsAccepted())
      << "one child's failures lock no other behind the same address";

  // Each throttle lets go when its window has passed, and not a second before.
  now += 5 * minute - 1000;
  EXPECT_THAT(tryAs(*strangers[0], child.name, "secret"), IsRefusedAs(TooOften));
  now += 1000;
  EXPECT_THAT(tryAs(*strangers[2], child.name, "secret"), IsAccepted()) << "after five minutes";
  EXPECT_THAT(tryAs(*strangers[0], child.name, "secret"), IsAccepted());

  // A device tries name after name: after 20 failures it is shut out, but not a child who has
  // logged in from the same address before.
  const auto sprayer = from("127.0.0.5");
  // Has to come before the guessing, so that the child is known at this address when it is shut
  // out.
  ASSERT_THAT(tryAs(*sprayer, child.name, "secret"), IsAccepted());
  int refused = 0;
  for (int name = 0; name < 30; ++name) {
    const Json reply = tryAs(*sprayer, concat(10'000'000 + name), "1");
    refused += field(reply, "Code") == static_cast<int>(TooOften) ? 1 : 0;
  }
  // Of 30 wrong guesses the first 20 are denied and the last 10 refused as too many. Each name is
  // tried once, so it is the address that is counted.
  EXPECT_EQ(refused, 10);
  EXPECT_THAT(tryAs(*sprayer, other.name, visitorPassword), IsRefusedAs(TooOften));
  EXPECT_THAT(tryAs(*sprayer, child.name, "secret"), IsAccepted());
  now += 5 * minute - 1000;
  EXPECT_THAT(tryAs(*sprayer, other.name, visitorPassword), IsRefusedAs(TooOften));
  now += 1000;
  EXPECT_THAT(tryAs(*sprayer, other.name, visitorPassword), IsAccepted());
}

TEST_F(ServerAccounts, CodesToAPhoneWaitAMinuteAndEachPhoneAccountAndAddressHasADailyLimit) {
  const auto sendTo = [this](const Login& who, const std::string& number) {
    return client->call(who, "/api/Notice/FWZApplyPhoneNumSendCode", {{"phonenumber", number}});
  };
  EXPECT_THAT(sendTo(child, phone), IsAccepted());
  EXPECT_THAT(sendTo(child, phone), IsRefusedAs(TooOften)) << "within a minute";
  EXPECT_THAT(client->call(child, "/api/Home/SetPhoneNumSendCode", {{"PhoneNumber", phone}}),
              IsAccepted())
      << "for another purpose";
  now += minute;
  EXPECT_THAT(sendTo(child, phone), IsAccepted());
  // With the three accepted above, these seven make ten. The refused request is not counted, or
  // the last of the seven would fail.
  for (int count = 0; count < 7; ++count) {
    now += minute;
    ASSERT_THAT(sendTo(child, phone), IsAccepted());
  }
  now += minute;
  EXPECT_THAT(sendTo(client->newVisitor(), phone), IsRefusedAs(TooOften)) << "ten a day";
  EXPECT_THAT(sendTo(child, "13900139000"), IsRefusedAs(TooOften)) << "ten for an account";

  // One address, account after account: twenty a day.
  int sent = 10;
  // Each visitor is a fresh account with ten fresh numbers, so only the address limit can bite:
  // the first visitor's ten bring 10 + 10 = 20, and the other 20 requests are refused.
  for (int visitor = 0; visitor < 3; ++visitor) {
    const Login own = client->newVisitor();
    for (int number = 0; number < 10; ++number) {
      sent += sendTo(own, concat(13'700'000'000 + visitor * 10 + number))["Code"] == 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(sent, 20);

  now += 24 * 60 * minute;
  EXPECT_THAT(sendTo(client->logIn(child.name, visitorPassword), phone), IsAccepted())
      << "the next day";
}

TEST_F(ServerAccounts, OneAddressMakesSixtyVisitorsAndAsksAfterSixtyPhonesAnHour) {
  drive::ApiClient school(server->address(), server->certificate(), options.clock);
  school.sendFrom("127.0.0.2");
  const auto askAfter = [](drive::ApiClient& device, int number) {
    return device.open("/api/Account/IfRegister",
                       {{"phonenumber", concat(13'500'000'000 + number)}, {"issms", 0}});
  };
  // The two kinds of request are counted apart: 120 pass in all, and each kind is refused at its
  // own 61st.
  for (int count = 0; count < 60; ++count) {
    ASSERT_EQ(askAfter(school, count)["Msg"], "0");
    ASSERT_THAT(school.open("/api/Account/GetUserName", Json::object()), IsAccepted());
  }
  EXPECT_THAT(askAfter(school, 60), IsRefusedAs(TooOften));
  EXPECT_THAT(school.open("/api/Account/GetUserName", Json::object()), IsRefusedAs(TooOften));
  EXPECT_EQ(askAfter(*client, 60)["Msg"], "0") << "from another address";
  now += 60 * minute;
  EXPECT_EQ(askAfter(school, 60)["Msg"], "0");
  EXPECT_THAT(school.open("/api/Account/GetUserName", Json::object()), IsAccepted());
}

TEST_F(ServerAccounts, AWeChatUserAlwaysGetsTheSameAccount) {
  const auto logInBy = [this](const char* code) {
    return client->open("/api/weixin/login", {{"code", code}});
  };
  EXPECT_THAT(logInBy("a1"), IsRefusedAs(Denied));
  // Plays the part of WeChat: the code's first letter is the user, so a1 and a2 are one person and
  // b1 another. The test for "bad" comes first, as it would otherwise be user b.
  options.weChatUser = [](const std::string& code) {
    return code == "bad" ? std::nullopt : std::optional(code.substr(0, 1));
  };
  start();
  const Json first = logInBy("a1");
  // The account also opens by name with the common visitor password, so its name is far longer
  // than a visitor's eight digits.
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
  // One row after two applications: the refused one left nothing behind.
  EXPECT_EQ(
      server::Database(options.dataFolder).number("SELECT count(*) FROM partner_applications"), 1);
}

}  // namespace
}  // namespace support
