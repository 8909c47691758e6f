/*
 * Follows the codes sent by SMS through a password reset and the binding of a phone. Requests are
 * made to fail, answered with fixed replies or delayed, and the tests read the countdown and the
 * messages that follow.
 */
#include "support/AccountJourney.h"

namespace support {
namespace {

using SmsCode = AccountJourney;

TEST_F(SmsCode, TheResetWindowCountsDownOnlyWhenACodeWasSent) {
  registerPhoneAccount();
  tap("Btn_Forget");
  fill("Input_Login", "13900139000");
  tap("Btn_GetCode");
  EXPECT_EQ(dismiss(), "该手机号未注册！");
  EXPECT_FALSE(sees("Text_Time"));
  fill("Input_Login", phone);
  fail("/api/");
  tap("Btn_GetCode");
  EXPECT_THAT(text("Text_Tip"), HasSubstr(noConnection));
  fail("");

  tap("Btn_GetCode");
  EXPECT_EQ(text("Text_Tip"), "");
  EXPECT_EQ(text("Text_Time"), "180");
  // The count starts at 180 and shows 1 after 179 seconds; a second later it is gone.
  wait(179'000);
  EXPECT_EQ(text("Text_Time"), "1");
  EXPECT_FALSE(reach(get("Btn_GetCode")));
  wait(1000);
  EXPECT_FALSE(sees("Text_Time"));
  // Counted once the first countdown has ended, so that closing the window during the second one
  // shows whether its timer was stopped.
  const int idleTimers = stats().timers;
  tap("Btn_GetCode");
  EXPECT_EQ(text("Text_Time"), "180");
  tap("Btn_Close");
  EXPECT_EQ(stats().timers, idleTimers);
}

TEST_F(SmsCode, AResetThatDidNotHappenIsNeverCalledASuccess) {
  tap("Btn_Forget");
  answer("Account/ForgetPwd", R"({"Code":0,"Msg":"验证码不正确！"})");
  tap("Btn_Complete");
  EXPECT_EQ(dismiss(), "验证码不正确！");
  answer("Account/ForgetPwd", R"({"Code":3,"Msg":"不行"})");
  tap("Btn_Complete");
  EXPECT_EQ(text("Titel"), "不行");
  tamper = {};
  fail("/api/");
  tap("Btn_Complete");
  EXPECT_THAT(text("Titel"), HasSubstr(noConnection));
}

TEST_F(SmsCode, APhoneIsBoundWithTheRightCodeOnly) {
  registerVisitor();
  open("BuildPhoneUI");
  fill("Text_PhoneNum", phone);
  fail("/api/");
  tap("Btn_GetCode");
  EXPECT_THAT(dismiss(), HasSubstr(noConnection));
  fail("");
  tap("Btn_GetCode");
  // Here the count first appears after a second, as 119s, and a further 119 seconds bring it to
  // 0s, where it stays on show.
  EXPECT_EQ(text("Text_RegNum"), "");
  wait(1000);
  EXPECT_EQ(text("Text_RegNum"), "119s");
  EXPECT_FALSE(reach(get("Btn_GetCode")));
  wait(119'000);
  EXPECT_EQ(text("Text_RegNum"), "0s");

  fill("Text_Code", "1");
  tap("Btn_Confirm");
  EXPECT_EQ(dismiss(), "验证码不正确！");
  EXPECT_FALSE(GlobalConfig().IsPhoneNumberConfirmed);

  // Another code is asked for while the binding's reply is still on its way.
  fill("Text_Code", latestSmsCode());
  // Only the binding's reply is held back, by 500 ms, so the reply to the new code request can
  // come first.
  tamper = [](const Request& request, Response&) {
    return request.address.ends_with("SetPhoneNum") ? 500 : 0;
  };
  tap("Btn_Confirm");
  tap("Btn_GetCode");
  wait(500);
  EXPECT_EQ(dismiss(), "绑定手机号成功");
  EXPECT_TRUE(GlobalConfig().IsPhoneNumberConfirmed);
  EXPECT_EQ(GlobalConfig().PhoneNum, phone);
}

}  // namespace
}  // namespace support
