// The start screen, the account windows and the on-screen keyboard, on two sizes of screen.
#include "app/com/conf/GlobalConfig.h"
#include "app/ui/controls/KeyboardInput.h"
#include "drive/Typing.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

constexpr const char* phone = "13800138000";

// Opens each keyboard layout in turn on the field "Input_Login", which must be on the screen when
// this is called. Each pass ends with "enter" and a pause, so that the next layout starts afresh.
void keyboards(Visit& visit) {
  Driver& driver = visit.driver;
  for (const char* layout :
       {"alphabets_upper", "alphabets_lower", "numeric", "numeric_alt", "number_pad"}) {
    const app::controls::KeyboardInput input{"请输入您的学习账号", layout};
    // The field is looked up while the lambda is being made, before act is called with it.
    driver.act([&, &field = driver.get<TextField>("Input_Login")] { input.open(field); });
    driver.key(keys::down);
    driver.wait(600);
    visit.shot(concat("keyboard-", layout));
    pressOnKeyboard(driver, "enter");
    driver.wait(600);
  }
}

void passwordReset(Visit& visit) {
  Driver& driver = visit.driver;
  driver.tap("Btn_Forget");
  // Answers the "IfRegister" request with a fixed body, whatever number was typed; other responses
  // keep their body. It has to be in place before the number is filled in and the code asked for.
  driver.tamper = [](const Request& request, Response& response) {
    if (contains(request.address, "IfRegister")) {
      response.body = R"({"Code":0,"Msg":"1"})";
    }
    return 0;
  };
  fillIn(driver, "Input_Login", phone);
  driver.tap("Btn_GetCode");
  // Set before "Btn_Complete" is tapped, so that it is in force for that step.
  driver.fail("ForgetPwd");
  driver.tap("Btn_Complete");
  driver.wait(2000);
  visit.shot("ForgetPwdUI");
  driver.tap("Btn_Close");
}

void windows(Visit& visit) {
  Driver& driver = visit.driver;
  visit.shot("LoginView");
  driver.tap("Btn_Login");
  fillIn(driver, "Input_Login", phone);
  fillIn(driver, "Input_Pwd", "ABC123");
  // The path picks the button inside the login window; the start screen has one of the same name,
  // tapped above.
  driver.tap("LoginUI/Btn_Login");
  driver.key(keys::tab);
  driver.key(keys::tab);
  driver.wait(500);
  visit.shot("LoginUI");
  // Runs while the login window is still open, because the keyboards need its input field.
  keyboards(visit);
  driver.tap("Btn_Close");
  passwordReset(visit);
  driver.tap("Btn_Visition");
  visit.shot("RandomLogin");

  // Written straight into the shared settings before "BuildPhoneUI" opens, as this tour does not
  // call login.
  app::GlobalConfig().userName = "小明";
  driver.open("BuildPhoneUI");
  fillIn(driver, "Text_PhoneNum", phone);
  driver.tap("Btn_GetCode");
  driver.wait(2000);
  visit.shot("BuildPhoneUI");

  driver.open("LoadApk");
  visit.shot("LoadApk");
}

const Tour tablet("login-1280", windows);
const Tour television("login-1920", [](Visit& visit) {
  // Resizes before the first picture, so that the whole walk is shot at the larger size.
  visit.driver.resize({1920, 1080});
  windows(visit);
});

}  // namespace
}  // namespace gallery
