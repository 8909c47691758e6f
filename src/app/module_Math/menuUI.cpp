/*
 * Loads the child's status and progress, derives the course position from the status, and draws
 * the map of levels from that position. The position lives in the shared maths state, where
 * ClickLevel and ClickSmallLevel start out equal to the current ones and a click on a level then
 * changes ClickLevel. _hasStatus guards the way into a level: it is off from the start of a
 * request until a readable status has come. Clicks are told apart by the name of the object that
 * was hit.
 */
#include "app/module_Math/menuUI.h"

#include "app/com/conf/Global.h"
#include "app/com/data/CmdRequset_Math.h"
#include "app/com/data/LibBase.h"
#include "app/module_Math/ReplyData.h"
#include "app/module_Math/TaskOverUI.h"
#include "facts/module_Math/MapPages.h"
#include "platform/base/Text.h"

namespace app::module_Math {
namespace {

constexpr int lastLevel = GlobalConfigMathState::MaxGameLevels;
constexpr int firstStage = -1;
constexpr int lastStage = 4;
constexpr std::string_view levelButton = "Btn_Checkpoint_";

struct StatusReply {
  /// Nothing for a child who has not finished any stage.
  std::optional<GameStatus> finished;
};

std::optional<StatusReply> readStatus(const Json& reply) {
  const Json& data = field(reply, "Data");
  // Null is a proper answer and gives a reply without a finished stage. An empty result of the
  // function itself means that the reply could not be read.
  if (data.is_null()) {
    return StatusReply{};
  }
  const auto level = integerOf(field(data, "GameLevel"), 0, lastLevel);
  const auto stage = integerOf(field(data, "SmallLevel"), firstStage, lastStage);
  // Both numbers must be readable, since half a position would put the child in the wrong place.
  if (!level || !stage) {
    return {};
  }
  return StatusReply{GameStatus{*level, *stage}};
}

std::optional<int> readPassedLevels(const Json& reply) {
  const Json& data = field(reply, "Data");
  // Only the first row is used, so the array must have one.
  if (!data.is_array() || data.empty()) {
    return {};
  }
  return integerOf(field(data[0], "HavePassed"), 0, lastLevel);
}

/// The position is the stage after the last finished one; at the ladder's top it stays there.
void derivePosition(GameStatus finished) {
  GlobalConfigMathState& math = GlobalConfig_Math();
  // Level 0 counts as done, which leads to level 1 at stage -1. With more than three levels, a
  // finished stage 2 of level 3 gives stage 3 of level 3, and a finished stage 4 of level 3 gives
  // stage -1 of level 4.
  const bool levelIsDone = finished.GameLevel == 0 || finished.SmallLevel == lastStage;
  math.Gameover = levelIsDone && finished.GameLevel == lastLevel;
  const GameStatus next = math.Gameover ? finished
                          : levelIsDone ? GameStatus{finished.GameLevel + 1, firstStage}
                                        : GameStatus{finished.GameLevel, finished.SmallLevel + 1};
  math.currentGameLevel = math.ClickLevel = next.GameLevel;
  math.currentSmallLevel = math.ClickSmallLevel = next.SmallLevel;
}

}  // namespace

void menuUI::onInit() {
  GUI::onInit();
  contentPane().on(events::click, *this, &menuUI::onButton);
  contentPane().child("Btn_Examination").setVisible(false);
  map().on(ui::List::itemClick, *this, &menuUI::turnPage);
  refresh();
}

void menuUI::Die() {
  sound.Stop();
  dispose();
}

Action menuUI::callback(void (menuUI::*step)()) {
  // The action may outlive the menu, so `this` is used only inside the tie's call.
  return [this, step, tie = Tie(*this)] { tie.call([&] { (this->*step)(); }); };
}

void menuUI::refresh() {
  // With Gameover off, a click on the task button during the request goes to onLevel, where
  // _hasStatus stops it, and not to the window for a finished course.
  GlobalConfig_Math().Gameover = false;
  _hasStatus = false;
  _request.reset();
  ld = core::Loader::make(_request);
  ld->LibAdd(CmdRequset_Math::GetGamesStatus(GlobalConfigMathState::currentMathStoryId),
             {"GamesStatus"});
  ld->LibAdd(CmdRequset_Math::GetGamesProgress(), {"LearnNum"});
  // showAvatar makes the same test, so it asks for "HeadImg" only if that was requested here.
  if (!GlobalConfig().faceBig.empty()) {
    ld->LibAdd(GlobalConfig().faceBig, {"HeadImg", ItemType::Picture});
  }
  ld->LibStart([this] { onLoaded(); });
}

void menuUI::onLoaded() {
  showAvatar();
  const auto status = readReply(*ld, "GamesStatus", readStatus);
  // Progress and status are read independently: if this reply cannot be read, the text stays as it
  // was and the map is still built.
  if (const auto passed = readReply(*ld, "LearnNum", readPassedLevels)) {
    contentPane().text("TextSchedule").setText(concat(*passed, '/', lastLevel));
  }
  // The map stays as it was too, and _hasStatus stays off, so a later click on a level asks the
  // server again.
  if (!status) {
    return;
  }
  _hasStatus = true;
  GlobalConfig_Math().GameStatusinfo = status->finished;
  if (!status->finished) {
    welcome();
  }
  const GameStatus finished = status->finished.value_or(GameStatus{});
  // The order matters: buildMap reads the current level set here, and the list can scroll to a
  // page only once the pages are there.
  derivePosition(finished);
  buildMap();
  map().scrollTo(mapPageOf(finished.GameLevel), ui::List::Motion::AtOnce);
}

void menuUI::showAvatar() {
  auto& avatar = contentPane().child<ui::Image>("Com_Head/head/HeadSculpture");
  if (GlobalConfig().faceBig.empty()) {
    avatar.setUrl("ui://Public/游客头像2");
  } else {
    avatar.setPicture(ld->getPic("HeadImg"));
  }
}

void menuUI::welcome() {
  showWelcome(true);
  if (Global().iFProgress) {
    sound.AddSoundStr(LibBase::getUIPath("Titel.mp3"), 0, 0, {}, {}, "0");
    sound.Stop();
    sound.PlayByKey("0");
  }
}

void menuUI::showWelcome(bool shown) {
  for (const char* part : {"Com_0", "Com_1", "Com_2"}) {
    contentPane().child(part).setVisible(shown);
  }
}

void menuUI::buildMap() {
  const int current = GlobalConfig_Math().currentGameLevel;
  // The old pages go first, because each new page takes its name from the number of items already
  // in the list, starting with "ThroughtestingUI1".
  map().returnItemsToPool();
  for (const MapPage& levels : mapPages) {
    const auto page =
        ui::Package::create(b_PackName, concat("ThroughtestingUI", map().itemCount() + 1));
    map().addItem(page);
    for (int level = levels.firstLevel; level <= levels.lastLevel; ++level) {
      ui::Button& button = page->button(concat(levelButton, level));
      // With level 5 as the current one, levels 1 to 4 show page 0, level 5 shows page 1, and
      // those from 6 on are disabled.
      button.setEnabled(level <= current);
      if (level <= current) {
        button.controller("c1").setPage(level == current ? 1 : 0);
      }
    }
  }
}

void menuUI::turnPage(ui::ItemEvent& event) {
  const std::string& name = event.pressed.name();
  if (name == "Btn_Last" || name == "Btn_Next") {
    map().scrollTo(event.index + (name == "Btn_Next" ? 1 : -1), ui::List::Motion::Animated);
  }
}

void menuUI::onButton(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "Com_0") {
    showWelcome(false);
  } else if (name == "Btn_task") {
    onTask();
  } else if (name.starts_with(levelButton)) {
    // The number is what follows the prefix, so "Btn_Checkpoint_12" opens level 12.
    onLevel(parseInteger(name.substr(levelButton.size())).value_or(0));
  } else {
    openEntry(name);
  }
}

void menuUI::onTask() {
  showWelcome(false);
  if (GlobalConfig_Math().Gameover) {
    showWindow<TaskOverUI>();
  } else {
    onLevel(GlobalConfig_Math().currentGameLevel);
  }
}

void menuUI::onLevel(int level) {
  // Without a status this click only repeats the request. The child has to click again once the
  // reply is in.
  if (!_hasStatus) {
    refresh();
    return;
  }
  GlobalConfigMathState& math = GlobalConfig_Math();
  // Also for the level card: after a review that was only looked at, the rankings at the course's
  // end would be those of the reviewed level.
  math.ClickLevel = level;
  // Once the course is over, the top level is still the current one but opens as a review like the
  // others.
  if (level == math.currentGameLevel && !math.Gameover) {
    openLevelCard();
  } else {
    openReview();
  }
}

}  // namespace app::module_Math
