/*
 * Swaps the choice of a grade with that grade's panel by adding one to the screen movie and
 * removing the other. The parts are still fetched by name from the movie after they have been
 * removed, so their names must stay as they are.
 */
#include "app/module_Math/operationModule/liangongfang/LianGongFangUI.h"

#include "app/module_Math/operationModule/SuanSuUI.h"
#include "facts/module_Math/operationModule/liangongfang/RoomTopics.h"

namespace app::module_Math::operationModule::liangongfang {

namespace {

constexpr int grades = 5;

void turnTo(Clip& panel, int page) {
  panel.stopAt(page);
  if (Clip* indicator = panel.find<Clip>("page")) {
    // Read back from the panel after the stop, because a page button may ask for a frame that is
    // not there, such as 0 from page 1.
    indicator->stopAt(panel.frame());
  }
}

}  // namespace

void LianGongFangUI::AbstractControl() {
  addEvent(_ui->child("choice"), events::click, &LianGongFangUI::onChoiceClick);
  for (int grade = 1; grade <= grades; ++grade) {
    Clip& panel = _ui->clip(concat("grade", grade));
    addEvent(panel, events::click,
             [this, &panel](PointerEvent& event) { onPanelClick(panel, event.object().name()); });
    panel.removeFromParent();
  }
}

void LianGongFangUI::onChoiceClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "exit_btn") {
    exit();
  } else if (name.starts_with("grade")) {
    // "grade3_btn" opens the panel "grade3".
    _ui->addChild(_ui->child(replaceFirst(name, "_btn", "")));
    _ui->child("choice").removeFromParent();
  }
}

void LianGongFangUI::onPanelClick(Clip& panel, const std::string& name) {
  if (name == "return_btn") {
    // The panel then opens at its first page the next time.
    turnTo(panel, 1);
    panel.removeFromParent();
    _ui->addChild(_ui->child("choice"));
  } else if (name == "pageUp_btn") {
    turnTo(panel, panel.frame() - 1);
  } else if (name == "pageNext_btn") {
    turnTo(panel, panel.frame() + 1);
  } else if (const int number = parseInteger(replaceFirst(name, "btn", "")).value_or(0);
             number >= 1 && number <= std::ssize(roomTopics())) {
    // "btn12" is topic 12, at index 11; a name without a number has become 0 and does not get
    // here.
    const RoomTopic& topic = roomTopics()[number - 1];
    launch<SuanSuUI>(_ui, topic.topicInfo, topic.title);
  }
}

}  // namespace app::module_Math::operationModule::liangongfang
