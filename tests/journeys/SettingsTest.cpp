/*
 * Drives the settings tabs by taps and typing: profile, photo, password, phone, change of account
 * and logout. The fixture logs in first, and its helpers open a tab, pick from a drop-down list
 * and answer a popup. The tests compare the messages shown with the state in GlobalConfig() and
 * SavedLogin, and restart the app where a value has to outlive the session.
 */
#include "app/com/utils/SavedLogin.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/List.h"
#include "support/AccountJourney.h"
#include "support/StandInDevice.h"

namespace support {
namespace {

using app::SavedLogin;

class Settings : public AccountJourney {
 protected:
  void SetUp() override { login(1, 4); }

  void openTab(std::string_view tab = "Btn_UserMessage") {
    tapWhenReady("Btn_Setting");
    tapWhenReady(tab);
  }
  std::string shown(std::string_view combo) { return get<ui::ComboBox>(combo).title(); }
  enum class Scroll { Drag, Wheel };
  /// Drags the combo's list, or turns the mouse wheel over it, until a finger reaches the entry,
  /// and taps it.
  void choose(std::string_view combo, const std::string& entry, Scroll scroll = Scroll::Drag) {
    const auto& items = get<ui::ComboBox>(combo).items();
    // An entry that is not in the list gives the list's size as index, and the assertion stops it
    // before itemAt() is asked. The assertion leaves choose() but not the test that called it.
    const int index = static_cast<int>(std::ranges::find(items, entry) - items.begin());
    ASSERT_LT(index, std::ssize(items)) << entry;
    tap(combo);
    auto& list = get<ui::List>("dropdown/list");
    const Rect box = list.boundsIn(stage());
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.bottom(), 800);
    // For an entry above the first one in view the list is pulled down by 100 or the wheel turned
    // by +1, otherwise the opposite. Reach is asked before each try, so an entry already in view
    // is tapped without scrolling.
    for (int drags = 0; drags < 30 && !reach(*list.itemAt(index)); ++drags) {
      const bool up = index < list.firstItemInView();
      if (scroll == Scroll::Wheel) {
        turnWheel(box.centre(), up ? 1 : -1);
        continue;
      }
      drag(box.centre(), box.centre() + Point{0, up ? 100.0 : -100.0}, 1000);
      wait(1000);
    }
    tap(*list.itemAt(index));
  }
  std::string acknowledge() {
    std::string message = text("poptip/content");
    tap("poptip/Btn_Yes");
    return message;
  }
  void switchTo(const std::string& account, const std::string& secret) {
    fill("Input_Login_User", account);
    fill("Input_Pwd_User", secret);
    tap("Btn_Login");
  }
  void delayReplies() {
    // The number returned holds each reply back by 3000 ms until tamper is set again.
    tamper = [](const Request&, Response&) { return 3000; };
  }
};

TEST_F(Settings, ASavedProfileIsThereAfterARestart) {
  openTab();
  get<TextField>("Input_Name").setText("");
  tap("Btn_Save");
  EXPECT_EQ(dismiss(), "请输入有效的姓名");
  tap("Input_Name");
  // Seven characters are typed, and after the restart six are there: the name is cut.
  type("欧阳小明明明明");
  tap("Btn_Girl");
  const int thisYear = parseInteger(shown("Comb_Year")).value();
  // A year divisible by four and at least four years back: 2026 gives 2020, and 2021 after it has
  // no 29 February. The chosen day 31 is then cut to 30 by April and to 29 by February of the leap
  // year.
  const int leapYear = thisYear / 4 * 4 - 4;
  choose("Comb_Year", concat(leapYear + 1));
  choose("Comb_Day", "31", Scroll::Wheel);
  choose("Comb_Month", "4");
  EXPECT_EQ(shown("Comb_Day"), "30");
  choose("Comb_Year", concat(leapYear));
  choose("Comb_Month", "2");
  EXPECT_EQ(shown("Comb_Day"), "29");
  choose("Comb_Area", "朝阳区");
  // A new province brings its own city, and a new city takes the area back to index 0, so the area
  // is chosen last.
  choose("Comb_Province", "广东省");
  EXPECT_EQ(shown("Comb_City"), "广州市");
  choose("Comb_City", "深圳市");
  EXPECT_EQ(get<ui::ComboBox>("Comb_Area").selectedIndex(), 0);
  choose("Comb_Area", "南山区");
  tap("Btn_Save");
  EXPECT_EQ(dismiss(), "保存成功");
  EXPECT_EQ(GlobalConfig().birthDay, concat(leapYear, "-2-29"));

  restart();
  openTab();
  EXPECT_EQ(text("Input_Name"), "欧阳小明明明");
  EXPECT_TRUE(get<ui::Button>("Btn_Girl").isSelected());
  EXPECT_EQ(shown("Comb_Year"), concat(leapYear));
  EXPECT_EQ(shown("Comb_Day"), "29");
  EXPECT_EQ(shown("Comb_Area"), "南山区");
}

TEST_F(Settings, AProfileWithoutAYearOrAnAddressIsNotSent) {
  GlobalConfig().userName = "小明";
  // Month 13 and day 40 are shown as 12 and 31. The year still has to be chosen, and the missing
  // address is reported after the birthday has passed.
  GlobalConfig().birthDay = "1990-13-40";
  GlobalConfig().AddressXml = nullptr;
  openTab();
  EXPECT_EQ(shown("Comb_Month"), "12");
  EXPECT_EQ(shown("Comb_Day"), "31");
  tap("Btn_Save");
  EXPECT_EQ(dismiss(), "请输入有效的生日");
  choose("Comb_Year", get<ui::ComboBox>("Comb_Year").items().at(14));
  tap("Btn_Save");
  EXPECT_EQ(dismiss(), "请输入有效的地址");
}

// An album with a single photo, an empty 640 by 480 picture as PNG. The choice and the bytes are
// both posted to the loop, so neither callback runs inside the call that asked for it.
struct OnePhotoAlbum : Album {
  bool canBrowse() const override { return true; }
  bool hasPermission() const override { return true; }
  bool browse(Tie owner, std::function<void(const Choice&)> chosen) override {
    const Choice choice{true, [](Tie reader, std::function<void(std::optional<Bytes>)> read) {
                          const auto photo = Picture::capture(DisplayObject(), {640, 480});
                          Loop::current().post(reader, std::bind_front(read, photo->encodePng()));
                        }};
    Loop::current().post(std::move(owner), std::bind_front(std::move(chosen), choice));
    return true;
  }
};

TEST_F(Settings, AnUploadedPhotoShowsOnTheProfileAndInTheMenu) {
  replace<OnePhotoAlbum>(runtime().device.album);
  openTab();
  tap("UserMessageUI/Btn_Head");
  tapWhenReady("Btn_sure");
  waitFor("UserMessageUI");
  for (const char* head : {"Loader_Head", "HeadSculpture"}) {
    EXPECT_TRUE(std::dynamic_pointer_cast<const Picture>(get<ui::Image>(head).picture())) << head;
  }
}

TEST_F(Settings, APasswordIsSetAndChanged) {
  openTab("Btn_SetPwd");
  EXPECT_FALSE(sees("Btn_SetPwd/n3"));
  fill("Input_SetPwd", "AB1");
  tap("Btn_onCure");
  EXPECT_EQ(acknowledge(), "设置的密码不能为空");
  fill("Input_SetPwd_True", "AB2");
  tap("Btn_onCure");
  EXPECT_THAT(acknowledge(), HasSubstr("不一致"));
  fill("Input_SetPwd_True", "AB1");
  tap("Btn_onCure");
  EXPECT_EQ(dismiss(), "修改密码成功");

  tap("Btn_SetPwd");
  tap("Btn_onCure");
  EXPECT_EQ(acknowledge(), "现在的密码不正确");
  fill("Input_OldPwd", "AB1");
  fill("Input_NewPwd", "CD");
  fill("Input_NewPwd_True", "CD");
  // The change fails on the way, so the saved password must still be AB1. The form keeps its
  // fields, and the same tap goes through once requests work again.
  fail("/api/");
  tap("Btn_onCure");
  EXPECT_THAT(dismiss(), HasSubstr(noConnection));
  EXPECT_EQ(SavedLogin::password(), "AB1");
  fail("");
  tap("Btn_onCure");
  restart();
  openTab();
  EXPECT_EQ(SavedLogin::password(), "CD");
  EXPECT_TRUE(sees("Btn_SetPwd/n3"));
}

TEST_F(Settings, APhoneIsBoundLoggedInWithAndReleased) {
  call(CmdRequest::UpdatePwd(password));
  openTab("Btn_BundlingPhone");
  fill("Input_Phone", phone);
  tap("Btn_GetCode");
  EXPECT_EQ(text("Text_Time"), "60");
  tap("Btn_ExchangeUser");
  wait(61'000);
  tap("Btn_BundlingPhone");
  fill("Input_Phone", phone);
  fill("Input_getCode", "1");
  tap("Btn_onCure_BundlingPhone");
  EXPECT_EQ(dismiss(), "验证码不正确！");
  fill("Input_getCode", latestSmsCode());
  delayReplies();
  tap("Btn_onCure_BundlingPhone");
  // The window is closed while the reply is still 3 seconds away; the binding must be announced
  // and stored all the same.
  tap("Btn_Close");
  tamper = {};
  wait(3500);
  EXPECT_EQ(dismiss(), "绑定手机号成功");
  EXPECT_EQ(GlobalConfig().PhoneNum, phone);

  openTab("Btn_ExchangeUser");
  switchTo(phone, password);
  EXPECT_EQ(SavedLogin::userName(), phone);
  openTab("Btn_BundlingPhone");
  // The same tab releases a phone that is already bound. The button for a code is out of reach
  // during the countdown and back once the release succeeds.
  tap("Btn_GetCode");
  EXPECT_FALSE(reach(get("Btn_GetCode")));
  fill("Input_getCode", latestSmsCode());
  tap("Btn_onCure_BundlingPhone");
  EXPECT_EQ(dismiss(), "解除绑定手机号成功");
  EXPECT_TRUE(sees("BundlingPhoneUI"));
  EXPECT_TRUE(reach(get("Btn_GetCode")));
}

TEST_F(Settings, OnlyAnAcceptedSwitchChangesTheAccount) {
  const std::string other = textOf(field(call(CmdRequest::GetUserName()), "Data"));
  const std::string uid = GlobalConfig().Uid;
  GlobalConfig().UserProvince = "北京市";
  GlobalConfig().isVisitor = false;
  openTab("Btn_ExchangeUser");
  // A refused login must leave the account and its flags as they were. The accepted one below
  // clears the old account's province and leaves a single map on the stage.
  switchTo(other, "X");
  dismiss();
  EXPECT_EQ(GlobalConfig().Uid, uid);
  EXPECT_FALSE(GlobalConfig().isVisitor);
  EXPECT_FALSE(GlobalConfig().isFormal);

  switchTo(other, GlobalConfig().visitorPassword);
  EXPECT_NE(GlobalConfig().Uid, uid);
  EXPECT_TRUE(GlobalConfig().isVisitor);
  EXPECT_EQ(GlobalConfig().UserProvince, "");
  EXPECT_FALSE(sees("List_Content"));
  EXPECT_EQ(findAll("List_Map").size(), 1u);
}

TEST_F(Settings, LogoutLeavesNothingOfTheAccount) {
  GlobalConfig().userName = "小明";
  openTab("Btn_ExtUser");
  // Dismissing the question keeps the login; acknowledging it logs out. The texts below are
  // joined, so one comparison fails if any of them is left.
  dismiss();
  EXPECT_NE(SavedLogin::userName(), "");
  tap("Btn_ExtUser");
  acknowledge();
  EXPECT_EQ(GlobalConfig().Uid + GlobalConfig().Token + GlobalConfig().userName, "");
  EXPECT_FALSE(sees("List_Map"));
  EXPECT_TRUE(reach(get("Btn_Visition")));
  restart();
  EXPECT_EQ(SavedLogin::userName() + SavedLogin::password(), "");
}

}  // namespace
}  // namespace support
