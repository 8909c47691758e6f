/*
 * Wires the review window and keeps the shared math state in step with the user's choice. `onInit`
 * copies `ClickLevel` into `gamelevel`, which the later steps use, and loads the practice names
 * for `showNames`. `choose` writes level and practice into the shared state before a stage or the
 * ranking opens. `Exercise` is set on opening, and the close and ranking buttons clear it.
 */
#include "app/module_Math/ExerciseUI.h"

#include "app/module_Math/GamemodelUI/AbstractModuleManager.h"
#include "app/module_Math/GamemodelUI/CourseStage.h"
#include "app/module_Math/GamemodelUI/TeachingOverUI.h"
#include "app/module_Math/RankingUI.h"
#include "platform/ui/List.h"

namespace app::module_Math {
namespace {

constexpr int practices = GlobalConfigMathState::MaxSmallLevels;

// Levels and practices are found by their position among the elements, so nodes of other types
// must not be counted.
std::vector<XmlNode> elementsIn(XmlNode parent) {
  std::vector<XmlNode> elements;
  for (const XmlNode child : parent.children()) {
    if (child.type() == pugi::node_element) {
      elements.push_back(child);
    }
  }
  return elements;
}

}  // namespace

void ExerciseUI::onInit() {
  GUI::onInit();
  GlobalConfig_Math().Exercise = true;
  gamelevel = GlobalConfig_Math().ClickLevel;
  onClick("Btn_Close", *this, [this] {
    GlobalConfig_Math().Exercise = false;
    dispose();
  });
  onClick("Teach_Btn", *this, &ExerciseUI::replayTeaching).setVisible(true);
  // Practices count from 1 here and in the button names, while `showNames` reads the names from
  // index 0.
  for (int practice = 1; practice <= practices; ++practice) {
    onClick(concat("Btn_Ranking", practice), *this, [this, practice] { showRanking(practice); });
    onClick(concat("Btn_Exercise", practice), *this, [this, practice] {
      choose(practice);
      runStage(practice);
    });
  }
  // `showNames` appends one item per practice, so the list has to be empty before the names
  // arrive.
  contentPane().child<ui::List>("List_exercise").returnItemsToPool();
  ld->LibAdd(Mark::PNAME_LIB() + "/practiceName.xml", {"practiceName_xml"});
  ld->LibStart([this] { showNames(ld->getXML("practiceName_xml", true)); });
}

void ExerciseUI::showNames(const Xml& document) {
  // A missing document gives an empty node without children, so there are no levels and the list
  // stays empty.
  const auto levels = elementsIn(document ? document->document_element() : XmlNode());
  // `gamelevel` counts from 1: level 2 reads `levels[1]`, and 0 or a level beyond the last gives
  // no names.
  const bool hasLevel = gamelevel >= 1 && gamelevel <= std::ssize(levels);
  const auto names = elementsIn(hasLevel ? levels[gamelevel - 1] : XmlNode());
  // Too few names leave the list empty instead of partly filled; names beyond the number of
  // practices are ignored.
  if (std::ssize(names) < practices) {
    return;
  }
  auto& list = contentPane().child<ui::List>("List_exercise");
  for (int index = 0; index < practices; ++index) {
    list.addItemFromPool().text("GameText").setText(names[index].attribute("name").value());
  }
}

void ExerciseUI::choose(int practice) const {
  auto& math = GlobalConfig_Math();
  math.currentGameLevel = gamelevel;
  math.currentSmallLevel = math.ClickSmallLevel = practice;
}

void ExerciseUI::showRanking(int practice) {
  choose(practice);
  GlobalConfig_Math().Exercise = false;
  closeWithMenu();
  showWindow<RankingUI>();
}

void ExerciseUI::replayTeaching() {
  closeWithMenu();
  GlobalConfig_Math().currentGameLevel = gamelevel;
  // The callback captures nothing of this window, so it can run after the window has closed.
  GamemodelUI::runModule(GamemodelUI::creatorOf(gamelevel)->createTeaching(),
                         [] { launch<GamemodelUI::TeachingOverUI>(); });
}

}  // namespace app::module_Math
