// The home page, the profile editor, the photo window and the partner pages.
#include "app/MainUI.h"
#include "app/ReviseInfo.h"
#include "app/SecondaryMainUI/CityPartner.h"
#include "app/SecondaryMainUI/JoiningIntroduction.h"
#include "app/SecondaryMainUI/WantJoining.h"
#include "app/UploadPhoto.h"
#include "drive/Driver.h"
#include "platform/base/Settings.h"

namespace drive {
namespace {

using namespace app;
using namespace app::SecondaryMainUI;

/// Over the home page, to which it leads back.
void framePhoto(int) {
  const auto home = showWindow<MainUI>();
  const auto file = readFile(Settings::builtSite() / "lib/qb/share.png");
  UploadPhoto::open(Picture::decode(file.value()), *home, [] {});
}

void applyAsPartner(int) {
  showWindow<CityPartner>();
  showWindow<WantJoining>();
}

void editProfile(int) {
  showWindow<MainUI>();
  showWindow<ReviseInfo>();
}

const ScreenEntry entries[] = {
    {"MainUI", [](int) { showWindow<MainUI>(); }},
    {"ReviseInfo", editProfile},
    {"UploadPhoto", framePhoto},
    {"CityPartner", [](int) { showWindow<CityPartner>(); }},
    {"JoiningIntroduction", [](int) { showWindow<JoiningIntroduction>(); }},
    {"WantJoining", applyAsPartner},
};

}  // namespace
}  // namespace drive
