// The settings window.
#include "app/SettingView.h"
#include "drive/Driver.h"

namespace drive {
namespace {

const ScreenEntry settings("SettingView", [](int) { app::showWindow<app::SettingView>(); });

}  // namespace
}  // namespace drive
