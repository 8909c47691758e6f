/*
 * Ties the buttons of the end screen to their events; `choose` is the common way out, which a
 * failed load also takes, as an exit.
 */
#include "app/module_Math/freeCourses/TeachingOver_ui.h"

namespace app::module_Math::freeCourses {

void TeachingOver_ui::AbstractIndeControl() {
  addEvent(_ui->child("teachingAgain_btn"), events::click, [this] { choose(BTN_TEACHINGAGAIN); });
  addEvent(_ui->child("exit_btn"), events::click, [this] { choose(BTN_EXIT); });
}

void TeachingOver_ui::choose(EventType<> choice) {
  close();
  raise(choice);
}

}  // namespace app::module_Math::freeCourses
