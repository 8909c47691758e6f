// The start screen and the account windows.
#include "app/BuildPhoneUI.h"
#include "app/ForgetPwdUI.h"
#include "app/LoadApk.h"
#include "app/LoginUI.h"
#include "app/LoginView.h"
#include "app/RandomLogin.h"
#include "drive/Driver.h"

namespace drive {
namespace {

using namespace app;

// All six drop the number and show their window without logging anyone in or out first, so what
// they meet is the account state that the commands before have left.
const ScreenEntry entries[] = {
    {"LoginView", [](int) { showWindow<LoginView>(); }},
    {"RandomLogin", [](int) { showWindow<RandomLogin>(); }},
    {"LoginUI", [](int) { showWindow<LoginUI>(); }},
    {"ForgetPwdUI", [](int) { showWindow<ForgetPwdUI>(); }},
    {"BuildPhoneUI", [](int) { showWindow<BuildPhoneUI>(); }},
    {"LoadApk", [](int) { showWindow<LoadApk>(); }},
};

}  // namespace
}  // namespace drive
