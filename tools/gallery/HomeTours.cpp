// The home page, the profile editor, the photo window and the partner pages, on two sizes of
// screen.
#include "gallery/Gallery.h"

namespace gallery {
namespace {

void windows(Visit& visit) {
  Driver& driver = visit.driver;
  driver.login(1, 1);
  for (const char* screen : {"MainUI", "ReviseInfo", "UploadPhoto", "CityPartner", "WantJoining"}) {
    driver.open(screen);
    driver.wait(600);
    visit.shot(screen);
  }
  driver.tap("Comb_Province");
  visit.shot("WantJoining-provinces");
}

const Tour tablet("home-1280", windows);
const Tour television("home-1920", [](Visit& visit) {
  visit.driver.resize({1920, 1080});
  windows(visit);
  visit.driver.open("JoiningIntroduction");
  visit.shot("JoiningIntroduction");
});

const Tour introduction("home-introduction", [](Visit& visit) {
  visit.driver.open("JoiningIntroduction");
  visit.shot("1");
  for (int number = 2; visit.driver.sees("Btn_Next"); ++number) {
    visit.driver.tap("Btn_Next");
    visit.driver.wait(1000);
    visit.shot(concat(number));
  }
});

}  // namespace
}  // namespace gallery
