/*
 * Offers either a fresh start or a way to go on, depending on the saved status. `onInit` derives
 * from it which buttons are visible and which stage picture is loaded. Starting, continuing and
 * restarting all end in `runStage`, which closes the menu and the card before the course begins.
 */
#include "app/module_Math/TaskMathUI.h"

#include "app/com/data/CmdRequset_Math.h"
#include "app/module_Math/GamemodelUI/CourseStage.h"
#include "platform/ui/Controls.h"

namespace app::module_Math {

namespace CourseStage = GamemodelUI::CourseStage;

void TaskMathUI::onInit() {
  GUI::onInit();
  const auto& math = GlobalConfig_Math();
  const int stage = math.currentSmallLevel;
  const auto& status = math.GameStatusinfo;
  // New without a status, or when the status names another level and the stage is still the
  // opening. A status of level 3 makes level 4 new; a status of level 0 does not.
  const bool isNew = !status || (status->GameLevel != 0 && stage == CourseStage::opening &&
                                 status->GameLevel != math.currentGameLevel);

  onClick("Btn_Close", *this, &TaskMathUI::dispose);
  onClick("Btn_PlayAgain", *this, &TaskMathUI::start);
  onClick("Btn_StartGame", *this, &TaskMathUI::start).setVisible(isNew);
  onClick("Btn_Restart", *this, &TaskMathUI::restart).setVisible(!isNew);
  onClick("Btn_ContinueGame", *this, [this] {
    runStage(GlobalConfig_Math().currentSmallLevel);
  }).setVisible(!isNew);

  const bool isPastTeaching = !isNew && stage > CourseStage::teaching;
  // Stages after `practiceC` share its picture; a new level and the stages up to `teaching` show
  // p1.png.
  loadPictures(isPastTeaching ? std::min(stage, CourseStage::practiceC) + 2 : 1);
}

void TaskMathUI::loadPictures(int stagePicture) {
  const std::string folder =
      concat(Mark::PNAME_LIB(), Mark::movieFolder, "/courses/courseOne/course",
             GlobalConfig_Math().currentGameLevel);
  ld->LibAdd(folder + "/theme.png", {"BigLevelImg"});
  ld->LibAdd(concat(folder, "/p", stagePicture, ".png"), {"SmallLevelImg"});
  ld->LibStart([this] {
    contentPane().child<ui::Image>("LeftImg").setPicture(ld->getPic("BigLevelImg"));
    contentPane().child<ui::Image>("RightImg").setPicture(ld->getPic("SmallLevelImg"));
  });
}

void TaskMathUI::start() {
  runStage(CourseStage::opening);
}

void TaskMathUI::restart() {
  ld->LibAdd(CmdRequset_Math::GamesReplay(GlobalConfig_Math().currentGameLevel), {"RemoveLevel"});
  ld->LibStart([this] {
    ld->getCMD("RemoveLevel");
    // `runStage` sets `currentSmallLevel` and `ClickLevel` but not this one.
    GlobalConfig_Math().ClickSmallLevel = CourseStage::opening;
    start();
  });
}

}  // namespace app::module_Math
