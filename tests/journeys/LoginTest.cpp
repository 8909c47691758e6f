/*
 * Goes through the ways into the program: visitor card, phone account, saved login, password reset
 * and WeChat. The tests work the windows and then read GlobalConfig for who is logged in and
 * SavedLogin for what the next start will use. A restart with a saved login has to lead inside
 * without further taps, so restart() is the usual proof that an account was kept. fail() makes
 * matching requests fail until it is called again, and an empty text ends the failures.
 */
#include "app/com/utils/SavedLogin.h"
#include "support/AccountJourney.h"
#include "support/StandInDevice.h"

namespace support {
namespace {

using app::SavedLogin;

class LoginByMeans : public AccountJourney, public testing::WithParamInterface<Means> {
 protected:
  // use() and fill() follow this setting, so the same test runs once by taps and once by keys.
  LoginByMeans() { means = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(TapsAndKeys, LoginByMeans, testing::Values(Means::Taps, Means::Keys));

TEST_P(LoginByMeans, ANewVisitorGetsACardAndTheSecondStartLogsInByItself) {
  use("Btn_Visition");
  EXPECT_THAT(text("RandomLogin/Login"), testing::MatchesRegex("[0-9]{8}"));
  EXPECT_EQ(text("RandomLogin/Pwd"), GlobalConfig().visitorPassword);
  use("Btn_Sure");
  EXPECT_TRUE(isInside());
  EXPECT_FALSE(sees("RandomLogin"));

  const std::string uid = GlobalConfig().Uid;
  // Drops the requests made so far, so that the count further down covers the restart alone.
  sent();
  restart();
  EXPECT_TRUE(isInside());
  EXPECT_EQ(GlobalConfig().Uid, uid);
  EXPECT_EQ(countSent("ver.xml"), 0);
  ASSERT_TRUE(GlobalConfig().AddressXml);
  // Finding one known district shows that the address table is filled and not just present,
  // although ver.xml was not asked for.
  EXPECT_TRUE(GlobalConfig().AddressXml->select_node(
      "/*/province[@name='浙江省']/city[@name='杭州市']/area[@name='西湖区']"));
}

TEST_P(LoginByMeans, AWrongPasswordShowsTheServersMessageAndTheRightOneIsSavedSealed) {
  registerPhoneAccount();
  use("Btn_Login");
  logInAs(phone, "WRONG");
  EXPECT_EQ(text("Titel"), "账号或密码不正确");
  EXPECT_FALSE(sees("poptip"));
  // A refused login must leave nothing behind that the next start would try.
  EXPECT_EQ(SavedLogin::userName(), "");
  fill("Input_Pwd", password);
  use("LoginUI/Btn_Login");
  EXPECT_TRUE(isInside());
  EXPECT_FALSE(sees("LoginUI"));
  EXPECT_EQ(GlobalConfig().userName, "小明");
  EXPECT_FALSE(GlobalConfig().isVisitor);

  restart();
  EXPECT_TRUE(isInside());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
    // The folder check comes first because && stops there, so no folder is ever read as a file. No
    // file below the data folder may hold the password in plain text.
    EXPECT_FALSE(entry.is_regular_file() && contains(readFile(entry).value(), password)) << entry;
  }
}

TEST_P(LoginByMeans, APasswordIsResetWithTheCodeFromTheTextMessage) {
  registerPhoneAccount();
  use("Btn_Forget");
  fill("Input_Login", phone);
  use("Btn_GetCode");
  fill("Input_Code", latestSmsCode());
  fill("Input_Pwd", "NEW1");
  use("Btn_Complete");
  EXPECT_EQ(dismiss(), "密码修改成功");
  EXPECT_FALSE(sees("ForgetPwdUI"));
  // Only a login with the new password shows that the server has taken it, not just that the
  // window said so.
  use("Btn_Login");
  logInAs(phone, "NEW1");
  EXPECT_TRUE(isInside());
}

class Login : public AccountJourney {
 protected:
  Login()
      : AccountJourney({.prepareServer = [](server::Options& options) {
          // The code itself becomes the WeChat user, so the same code always leads to the same
          // account. The WeChat test relies on this when it compares Uids.
          options.weChatUser = [](const std::string& code) { return std::optional(code); };
        }}) {}
};

TEST_F(Login, TheWindowChecksItsTextsBeforeSendingAndOpensOnTheSavedAccount) {
  tap("Btn_Login");
  tap("LoginUI/Btn_Login");
  EXPECT_EQ(text("Titel"), "请输入账号或密码");
  // Twelve digits are no phone number. Both this and the empty window are turned down locally, so
  // no login request is counted.
  logInAs("123456789012", "A");
  EXPECT_EQ(text("Titel"), "请输入正确的手机号码");
  EXPECT_EQ(countSent("Account/Login"), 0);
  tap("Btn_ForgetPwd");
  EXPECT_FALSE(sees("LoginUI"));
  tap("ForgetPwdUI/Btn_Close");

  // The window opens with the saved account already filled in, which is why the button is tapped
  // without typing.
  SavedLogin::set(registerVisitor(), GlobalConfig().visitorPassword);
  tap("Btn_Login");
  tap("LoginUI/Btn_Login");
  EXPECT_TRUE(isInside());
  EXPECT_TRUE(GlobalConfig().isVisitor);
}

TEST_F(Login, OnlyAChildWithoutProgressSeesTheTitleAnimationBeforeTheMenu) {
  tap("Btn_Visition");
  tap("Btn_Sure");
  EXPECT_TRUE(sees("titlesAnimation"));
  EXPECT_FALSE(sees("menu"));
  waitFor("menu", 60'000);
  wait(600);
  EXPECT_TRUE(stage().objectAt({640, 400}).isWithin(get("menu"))) << "no snapshot lies over it";

  // With a status on the server, the restart goes straight to the menu, unlike the new visitor
  // above.
  login(3, 2);
  restart();
  EXPECT_TRUE(sees("menu"));
  EXPECT_FALSE(sees("titlesAnimation"));
}

TEST_F(Login, AnotherUserDoesNotInheritTheProfile) {
  registerPhoneAccount();
  const std::string visitor = registerVisitor();
  tap("Btn_Login");
  logInAs(phone, password);
  const auto profile = [] {
    // Joins the personal fields into one text, so a single comparison shows whether anything was
    // kept, and an empty text means that nothing was.
    const auto& user = GlobalConfig();
    return concat(user.userName, user.birthDay, user.UserTown, user.telephone,
                  user.IsPhoneNumberConfirmed ? "bound" : "");
  };
  const std::string whole = profile();
  EXPECT_THAT(whole, testing::MatchesRegex("小明2020.*东城区13800138000bound"));

  // The reply has no details for either login below. The same user keeps the known ones, but a
  // different user must not see them.
  answer("GetUserInfo", R"({"Code":0,"Data":{"Name":"","IsPhoneNumberConfirmed":false}})");
  open("LoginView");
  EXPECT_EQ(profile(), whole) << "the same user keeps what a reply leaves empty";
  open("LoginUI");
  logInAs(visitor, GlobalConfig().visitorPassword);
  EXPECT_EQ(profile(), "");
}

TEST_F(Login, WeChatLeadsToTheCardFromTheStartScreenAndStraightInFromTheWindow) {
  auto& weChat = replace<StandInWeChat>(runtime().device.weChat);
  weChat.outcome.errorCode = WeChat::cancelled;
  tap("Btn_WeiXin");
  EXPECT_EQ(dismiss(), "微信登入失败");
  weChat.outcome.errorCode = 0;
  tap("Btn_WeiXin");
  EXPECT_EQ(text("RandomLogin/Login"), SavedLogin::userName());
  tap("Btn_Sure");
  EXPECT_TRUE(isInside());
  const std::string uid = GlobalConfig().Uid;
  restart();
  EXPECT_EQ(GlobalConfig().Uid, uid);

  // Without a saved login the restart stops at the start screen, so the window can be opened. The
  // same WeChat user must then get the same Uid as before.
  SavedLogin::clear();
  restart();
  replace<StandInWeChat>(runtime().device.weChat);
  tap("Btn_Login");
  tap("LoginUI/Btn_WeiXin");
  EXPECT_TRUE(isInside());
  EXPECT_FALSE(sees("RandomLogin"));
  EXPECT_EQ(GlobalConfig().Uid, uid);
}

TEST_F(Login, EachStepOfANewVisitorSaysWhenTheServerIsAwayAndWorksOnceItIsBack) {
  // GetUserName fails before there is an account, Account/Login only after one was made. That is
  // why the saved name is filled after the loop.
  for (const char* step : {"GetUserName", "Account/Login"}) {
    fail(step);
    tap("Btn_Visition");
    EXPECT_THAT(dismiss(), HasSubstr(noConnection)) << step;
  }
  EXPECT_NE(SavedLogin::userName(), "") << "the account is kept although its login failed";
  fail("GetGamesStatus");
  tap("Btn_Visition");
  EXPECT_THAT(dismiss(), HasSubstr(noConnection));
  // The card is already open when the status cannot be had, so the same button is tapped again and
  // must work once the requests get through.
  tap("Btn_Sure");
  EXPECT_THAT(dismiss(), HasSubstr(noConnection));
  fail("");
  tap("Btn_Sure");
  EXPECT_TRUE(isInside());
}

TEST_F(Login, ASavedAccountThatCannotGetInLeavesAStartScreenThatWorks) {
  SavedLogin::set(registerVisitor(), GlobalConfig().visitorPassword);
  // "/api/" stops the saved login at its first call, while "GetGamesStatus" lets it through and
  // stops it one step later. Either way the start screen has to stay usable.
  for (const char* step : {"/api/", "GetGamesStatus"}) {
    fail(step);
    restart();
    EXPECT_THAT(dismiss(), HasSubstr(noConnection)) << step;
    tap("Btn_Login");
    fail("/api/");
    tap("LoginUI/Btn_Login");
    // A failure inside the login window shows in its title line, while one during the start shows
    // as a message to dismiss.
    EXPECT_THAT(text("Titel"), HasSubstr(noConnection)) << step;
    fail("");
    tap("LoginUI/Btn_Login");
    EXPECT_TRUE(isInside()) << step;
  }
  // The profile is not needed to get in: its failure is reported, but the start screen still gives
  // way.
  fail("GetUserInfo");
  restart();
  fail("");
  EXPECT_THAT(dismiss(), HasSubstr(noConnection));
  EXPECT_FALSE(sees("LoginView")) << "the way goes on without the profile";
}

TEST_F(Login, AfterTheSavedAccountFailsTheKeysWorkAndTheStoreFollowsTheAccountThatIsIn) {
  const std::string saved = registerVisitor();
  SavedLogin::set(saved, GlobalConfig().visitorPassword);
  means = Means::Keys;
  fail("Account/Login");
  restart();
  EXPECT_THAT(dismiss(), HasSubstr(noConnection));
  fail("");
  use("Btn_Visition");
  use("Btn_Sure");
  EXPECT_TRUE(isInside());
  const std::string uid = GlobalConfig().Uid;
  EXPECT_EQ(SavedLogin::userName(), GlobalConfig().VisitorName);
  // The new visitor replaces the saved account that could not log in, so the restart below returns
  // to the new one and not to the old.
  EXPECT_NE(SavedLogin::userName(), saved);

  restart();
  EXPECT_TRUE(isInside());
  EXPECT_EQ(GlobalConfig().Uid, uid);
}

}  // namespace
}  // namespace support
