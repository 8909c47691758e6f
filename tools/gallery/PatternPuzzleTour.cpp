// The number-pattern puzzle's three pages.
#include "gallery/Gallery.h"

namespace gallery {
namespace {

const Tour patterns("patterns", [](Visit& visit) {
  Driver& driver = visit.driver;
  driver.open("GuiLvUI");
  driver.tap("difficulty_1_3");
  driver.tap("size_1_2");
  visit.shot("options");
  driver.tap("start_btn");
  driver.tap("row1/input");
  // Gives the first row an answer before "ok_btn" is tapped, so that the "marked" page has an
  // entry to mark.
  driver.type("100");
  visit.shot("sheet");
  driver.tap("ok_btn");
  visit.shot("marked");
  driver.tap("tip_btn");
  visit.shot("tips");
});

}  // namespace
}  // namespace gallery
