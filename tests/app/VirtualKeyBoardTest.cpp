#include "drive/Typing.h"
#include "support/Journey.h"

namespace support {
namespace {

/// On the login window, whose inputs are the keyboard's first users.
class OnScreenKeyboard : public Journey {
 protected:
  OnScreenKeyboard() { open("LoginUI"); }

  void openOn(const char* input) {
    tap(input);
    wait(550);
  }
  void press(std::initializer_list<const char*> texts) {
    for (const char* key : texts) {
      drive::pressOnKeyboard(*this, key);
    }
  }
  void send(std::initializer_list<int> codes) {
    for (const int code : codes) {
      key(code);
      wait(1);
    }
  }
  Rect box(const std::string& path) { return get(path).stageBounds(); }
};

TEST_F(OnScreenKeyboard, EditsTheFieldAtOnceThroughItsLayoutsBeyondTheFieldsLimits) {
  get<TextField>("Input_Login").setText("1234567890π");
  openOn("Input_Login");
  EXPECT_EQ(text("keyboard/fieldName"), "请输入您的学习账号");
  press(
      {"{del}", "Q", "W", "{shift}", "e", "{shift}", "?123", "@", "{tab}", "ABC", "a", "{space}"});
  EXPECT_EQ(text("Input_Login"), "1234567890QWe@\ta ");
  EXPECT_EQ(text("keyboard/targetField"), text("Input_Login"));
  press({"enter"});
  wait(550);
  EXPECT_FALSE(sees("keyboard"));

  openOn("Input_Pwd");
  press({"{del}", "A", "B"});
  EXPECT_EQ(text("Input_Pwd"), "AB");
  EXPECT_EQ(get<TextField>("Input_Pwd").shownText(), "**");
  EXPECT_EQ(get<TextField>("keyboard/targetField").shownText(), "**");
}

TEST_F(OnScreenKeyboard, StaysOnTheLowerEdgeAndWidensWithTheStage) {
  openOn("Input_Login");
  EXPECT_EQ(box("keyboard"), Rect(0, 290, 1280, 510));
  EXPECT_EQ(box("keyboard/Q"), Rect(55, 510, 108, 60));
  EXPECT_EQ(box("keyboard/{space}").width, 488);
  resize({1920, 1080});
  EXPECT_EQ(box("keyboard"), Rect(0, 570, 1920, 510));
  EXPECT_EQ(box("keyboard/Q").size(), Size(164, 60));
}

TEST_F(OnScreenKeyboard, ATapAboveClosesItAndReachesNothingElse) {
  const Point closeButton = box("Btn_Close").centre();
  openOn("Input_Login");
  tapAt({20, 291});
  key(keys::escape);
  wait(550);
  EXPECT_TRUE(sees("keyboard"));
  tapAt(closeButton);
  wait(550);
  EXPECT_FALSE(sees("keyboard"));
  EXPECT_TRUE(sees("Input_Login"));
}

TEST_F(OnScreenKeyboard, ATapOnAnInputDuringTheSlideOutOpensNothingAndKeysTypeNothing) {
  openOn("Input_Login");
  press({"Q", "enter"});
  wait(200);
  tap("Input_Pwd");
  wait(550);
  EXPECT_FALSE(sees("keyboard"));
  send({'A', keys::enter});
  EXPECT_EQ(text("Input_Login"), "Q");
  EXPECT_EQ(text("Input_Pwd"), "");
}

TEST_F(OnScreenKeyboard, PhysicalKeysSteerAHighlightThatNeverWraps) {
  openOn("Input_Login");
  send({keys::enter, 'X'});
  EXPECT_EQ(text("Input_Login"), "");
  send({keys::up, keys::left, keys::enter, keys::enter});
  for (int step = 0; step < 12; ++step) {
    key(keys::right);
  }
  send({keys::enter, keys::down, keys::enter});
  EXPECT_EQ(text("Input_Login"), "QQPL");
  send({keys::down, keys::enter, keys::down, keys::down, keys::enter});
  wait(550);
  EXPECT_EQ(text("Input_Login"), "QQP");
  EXPECT_FALSE(sees("keyboard"));
}

TEST_F(OnScreenKeyboard, APhysicalKeyboardTypesThroughTheKeysOfTheirOwnWithinReach) {
  openOn("Input_Pwd");
  type("Ab3 .x");
  EXPECT_EQ(text("Input_Pwd"), "Ab3 .x");
  EXPECT_EQ(text("keyboard/fieldName"), "请输入您的密码");
  send({keys::backspace, keys::backspace});
  EXPECT_EQ(text("Input_Pwd"), "Ab3 ");
  // The highlight goes on from the last key typed, which the arrows and Enter still press.
  send({keys::left, keys::enter});
  EXPECT_EQ(text("Input_Pwd"), "Ab3 m");
  EXPECT_THROW(type("豆"), drive::DriveError) << "no key types it";
  press({"enter"});
  wait(550);

  open("ForgetPwdUI");
  openOn("Input_Code");
  type("12a3");
  send({keys::backspace});
  EXPECT_EQ(text("Input_Code"), "12");
  EXPECT_EQ(text("keyboard/fieldName"), "请输入您的验证码");
}

}  // namespace
}  // namespace support
