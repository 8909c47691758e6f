/*
 * Copies the course position into _stage at launch, starts the module that the course's creator
 * gives for it, and when that module completes chooses what follows from the same _stage. Opening
 * and teaching post their end and launch a new controller one stage further; closing posts and
 * opens the end window. A practice is not posted here: its score decides between the success
 * window, which does the posting, and the fail window.
 */
#include "app/module_Math/GamemodelUI/CourseController.h"

#include "app/module_Math/GamemodelUI/CourseStage.h"
#include "app/module_Math/GamemodelUI/GameFailUI.h"
#include "app/module_Math/GamemodelUI/GameOverUI.h"
#include "app/module_Math/GamemodelUI/GameSuccessUI.h"

namespace app::module_Math::GamemodelUI {

void CourseController::onLaunch() {
  const LocalTime now = Loop::current().localTime();
  // Stamped as the stage starts, before its module exists; finishedStagePost sends this value
  // later.
  GlobalConfig_Math().finishTime = concat(now.year, '-', now.month, '-', now.day, ' ', now.hour,
                                          ':', now.minute, ':', now.second);
  _stage = GlobalConfig_Math().currentSmallLevel;
  if (const auto module = createModule()) {
    addModuleEvents(module);
  } else {
    end();
  }
}

Ptr<core::Math_core::IIndeModule> CourseController::createModule() const {
  const auto creator = creatorOf(GlobalConfig_Math().currentGameLevel);
  switch (_stage) {
    case CourseStage::opening:
      return creator->createAnimationA();
    case CourseStage::teaching:
      return creator->createTeaching();
    case CourseStage::practiceA:
      return creator->createPracticeA();
    case CourseStage::practiceB:
      return creator->createPracticeB();
    case CourseStage::practiceC:
      return creator->createPracticeC();
    case CourseStage::closing:
      return creator->createAnimationB();
    default:
      return nullptr;
  }
}

void CourseController::moduleComplete(Event&) {
  moduleExit();
  // Covers opening (-1) and teaching (0), which have no score to pass.
  if (_stage <= CourseStage::teaching) {
    // Must come before the position moves, because the request reads currentSmallLevel: after
    // teaching it carries 0, and only then does the position become 1.
    postStage();
    GlobalConfig_Math().currentSmallLevel = _stage + 1;
    launch<CourseController>();
  } else if (_stage == CourseStage::closing) {
    postStage();
    showWindow<GameOverUI>();
  } else if (GlobalConfig_Math()._score == courses::AbstractPractice::totalScore) {
    showWindow<GameSuccessUI>();
  } else {
    showWindow<GameFailUI>();
  }
}

void CourseController::postStage() {
  ld->LibAdd(finishedStagePost(0), {finishedStageId});
  ld->LibStart({});
}

}  // namespace app::module_Math::GamemodelUI
