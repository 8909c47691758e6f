// Every tab of the settings window, on two sizes of screen.
#include "app/com/conf/GlobalConfig.h"
#include "drive/Typing.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

void tabs(Visit& visit) {
  Driver& driver = visit.driver;
  driver.login(3, 4);
  // A reference to the shared settings, not a copy, so the changes made here and further down
  // reach the application.
  auto& config = app::GlobalConfig();
  // These values go in before the window is opened; the long place names try the width of their
  // fields.
  config.userName = "欧阳小明";
  config.UserProvince = "新疆维吾尔自治区";
  config.UserCity = "巴音郭楞蒙古自治州";
  driver.tapWhenReady("Btn_Setting");
  driver.waitFor("UserMessageUI");
  visit.shot("profile");
  driver.tap("Comb_City");
  visit.shot("cities");
  driver.tap("dropdown");

  driver.tap("Btn_SetPwd");
  fillIn(driver, "Input_SetPwd", "ABC123");
  visit.shot("set-password");
  // The same password goes into both fields, so that the two entries agree.
  fillIn(driver, "Input_SetPwd_True", "ABC123");
  driver.tap("Btn_onCure");
  driver.wait(4000);
  driver.tap("Btn_Close");
  // The window is closed and opened again after the password is set; the same button then leads to
  // the "change-password" picture.
  driver.tap("Btn_Setting");
  driver.tapWhenReady("Btn_SetPwd");
  visit.shot("change-password");

  driver.tap("Btn_BundlingPhone");
  fillIn(driver, "Input_Phone", "13800138000");
  driver.tap("Btn_GetCode");
  driver.wait(2000);
  visit.shot("bind-phone");
  // Sets the flag by hand in place of entering a code, so that the next tap on the same button
  // gives the "release-phone" picture.
  config.IsPhoneNumberConfirmed = true;
  driver.tap("Btn_BundlingPhone");
  visit.shot("release-phone");
  driver.tap("Btn_ExchangeUser");
  visit.shot("switch-account");
  driver.tap("Btn_ExtUser");
  driver.wait(500);
  visit.shot("logout");
}

const Tour tablet("settings-1280", tabs);
const Tour television("settings-1920", [](Visit& visit) {
  visit.driver.resize({1920, 1080});
  tabs(visit);
});

}  // namespace
}  // namespace gallery
