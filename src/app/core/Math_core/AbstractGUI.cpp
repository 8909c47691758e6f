/*
 * Runs a screen from the queueing of its files to its departure. `onLaunch` lets the subclass
 * queue, and `onLoaded` lets it wire the movie before that goes on the stage and the previous one
 * comes off. `exit` reverses the exchange, and `recover` leaves in the same way unless a subclass
 * overrides that, falling back to the menu if no screen is open. Radio and check boxes share one
 * builder and differ in their click handler.
 */
#include "app/core/Math_core/AbstractGUI.h"

#include "app/Navigation.h"
#include "app/com/conf/Global.h"
#include "app/com/utils/PopTip.h"
#include "app/com/utils/UtilHelp.h"
#include "app/com/utils/utils_math/Util.h"
#include "platform/base/Text.h"

namespace app::core::Math_core {
namespace {

constexpr Size authoredSize{1280, 800};

/// After a failure that has left no screen to play on: drops those that wait for it, frozen or
/// covered, and starts afresh from the menu.
void fallBackToMenu() {
  for (const auto& kept : Keeper::current().living()) {
    if (dynamic_cast<AbstractEventManager*>(kept.get())) {
      kept->abandon();
    }
  }
  UtilHelp::clearGlobalBitmap();
  GlobalConfig_Math().ifCourse = false;
  GlobalConfig_Math().Exercise = false;
  showMenu();
}

}  // namespace

void AbstractGUI::onLaunch() {
  AbstractAdd();
  // The level is captured at launch and put back in `onLoaded`, because the global may change
  // while the files load.
  _loader->LibStart([this, testx = GlobalConfig_Math().ClickSmallLevel] { onLoaded(testx); });
}

void AbstractGUI::onLoaded(int testx) {
  Stage& stage = Global().MainStage;
  GlobalConfig_Math().ClickSmallLevel = testx;
  _ui = _loader->requireMovie(Mark::UI_ID);
  AbstractControl();
  // The wiring may already have left the screen; adding the movie now would put it back on the
  // stage.
  if (hasEnded()) {
    return;
  }
  stage.addChild(_ui);
  // A listener may have taken the movie into one of its own, whose scale then holds.
  if (_ui->parent() == &stage) {
    Util::fillStage(*_ui, authoredSize);
  }
  // Asked again because adding the movie can run listeners that end the screen. `exit` has then
  // given the previous movie back, and it must stay.
  if (_lastUI && !hasEnded()) {
    stage.removeChild(*_lastUI);
  }
}

void AbstractGUI::show() {
  if (_ui) {
    _ui->setVisible(true);
  }
}

void AbstractGUI::hide() {
  if (_ui) {
    _ui->setVisible(false);
  }
}

void AbstractGUI::Die() {
  if (_ui) {
    Global().MainStage.removeChild(*_ui);
  }
}

bool AbstractGUI::isShowingOrLoading() const {
  // The loader is null after `abandon`, hence the test before its use.
  return (_loader && _loader->isRunning()) || (_ui && _ui->isOnStage() && _ui->isVisible());
}

void AbstractGUI::abandon() {
  end();
  if (_ui) {
    _ui->removeFromParent();
  }
  Keeper::current().park(std::move(_loader));
}

void AbstractGUI::exit() {
  AbstractGUI::abandon();
  if (const auto previous = lastUI()) {
    Global().MainStage.addChild(previous);
  }
}

bool AbstractGUI::recover(const ContentError& error) {
  Loop::current().report(error);
  // Must come before leaving, which takes the movie off the stage. A screen that failed while
  // loading skips this step.
  if (_ui && _ui->isOnStage()) {
    UtilHelp::stopAllSound();
    Global().MainStage.setPointerHidden(false);
  }
  leaveAfterFailure();
  // Only meaningful after leaving, which may have brought the previous screen back.
  if (!isAnyScreenOpen()) {
    fallBackToMenu();
  }
  if (dynamic_cast<const MissingFile*>(&error)) {
    PopTip::make()->Show("这个画面没有打开，请检查网络后再试一次。",
                         BatchLoader::communicationErrorTitle);
  } else {
    PopTip::make()->Show(BatchLoader::brokenFile, BatchLoader::brokenFileTitle);
  }
  return true;
}

void AbstractGUI::buildGroup(Groups& groups, Container& parentMc, const std::string& name,
                             int count, const std::vector<int>& ticked,
                             const std::function<void(Group&, Clip&)>& onClick) {
  // A name that is present returns early, so its clips get no second listener and keep their
  // state. To build it anew, clear the group first.
  const auto [entry, isNew] = groups.try_emplace(name, *this);
  if (!isNew) {
    return;
  }
  Group& group = entry->second;
  const auto item = [&](int index) -> Clip& {
    return parentMc.clip(concat(name, '_', index, '_', count));
  };
  for (int index = 0; index < count; ++index) {
    Clip& clip = item(index);
    clip.stopAt(1);
    clip.setHandCursor(true);
    // The reference to the group stays valid because map entries do not move, and the listeners
    // sit in the group's own scope, so erasing the group drops them too. The extra tie silences
    // the clicks once `removeEventAll` has run.
    clip.on(events::click, group.listeners,
            [onClick, &group, &clip, registered = untilListenersGo()] {
              if (registered.isAlive()) {
                onClick(group, clip);
              }
            });
  }
  for (const int index : ticked) {
    // Starting ticks go through the click handler, which for a check box would toggle. The frame
    // test makes a repeated index harmless: {1, 1} ticks clip 1 once.
    if (item(index).frame() == 1) {
      onClick(group, item(index));
    }
  }
}

void AbstractGUI::controlRadioBox(Container& parentMc, const std::string& group, int currentIndex,
                                  int itmeNum) {
  const auto ticked = currentIndex < 0 ? std::vector<int>() : std::vector{currentIndex};
  buildGroup(_radioBox, parentMc, group, itmeNum, ticked, [](Group& radio, Clip& clicked) {
    // The old choice is switched off before the new one is switched on, so a click on the chosen
    // clip leaves it on.
    for (const auto& selected : radio.on) {
      selected->stopAt(1);
    }
    clicked.stopAt(2);
    radio.on = {share(clicked)};
  });
}

Clip* AbstractGUI::getRadioBox(const std::string& group) const {
  const auto found = _radioBox.find(group);
  return found == _radioBox.end() || found->second.on.empty() ? nullptr
                                                              : found->second.on.front().get();
}

void AbstractGUI::controlCheckBox(Container& parentMc, const std::string& group, int itmeNum,
                                  bool isOne, const std::vector<int>& currentIndex) {
  if (isOne && currentIndex.empty()) {
    return;
  }
  buildGroup(_checkBox, parentMc, group, itmeNum, currentIndex,
             [isOne](Group& checks, Clip& clicked) {
               if (clicked.frame() == 1) {
                 clicked.stopAt(2);
                 checks.on.push_back(share(clicked));
               } else if (!isOne || checks.on.size() > 1) {
                 clicked.stopAt(1);
                 std::erase(checks.on, share(clicked));
               }
             });
}

// No value means that the group was never built or has been cleared; an empty vector means that
// nothing is ticked.
std::optional<std::vector<Ptr<Clip>>> AbstractGUI::getCheckBox(const std::string& group) const {
  const auto found = _checkBox.find(group);
  return found == _checkBox.end() ? std::nullopt : std::optional(found->second.on);
}

void AbstractGUI::bitmapUI() {
  UtilHelp::clearGlobalBitmap();
  // The picture has to be taken while the movie still stands in place, and the previous picture is
  // cleared first because the global holds just one.
  Global().backgroundBitmap = Util::photos(*_ui);
  Global().MainStage.addChild(Global().backgroundBitmap);
  _ui->removeFromParent();
}

void AbstractGUI::entityUI() {
  UtilHelp::clearGlobalBitmap();
  Global().MainStage.addChild(_ui);
}

}  // namespace app::core::Math_core
