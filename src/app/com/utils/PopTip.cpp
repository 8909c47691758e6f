/*
 * Shows a popup from the "Public" package and runs one of two actions when a button is clicked or
 * the time runs out. Show builds the view and wires the buttons and the countdown; both lead to
 * answer, which runs the action and then calls Close. The view owns the popup through its
 * attachment, and the popup refers back weakly, so the two form no cycle.
 */
#include "app/com/utils/PopTip.h"

#include <utility>

#include "app/com/conf/Global.h"
#include "app/core/BugReport.h"
#include "platform/audio/Mixer.h"
#include "platform/ui/Package.h"
#include "platform/ui/Root.h"

namespace app::com::utils {

Ptr<PopTip> PopTip::make(Tie owner, Action YesExe, Action NoExe) {
  auto popup = std::make_shared<PopTip>();
  popup->Exec(std::move(owner), std::move(YesExe), std::move(NoExe));
  return popup;
}

void PopTip::Exec(Tie owner, Action YesExe, Action NoExe) {
  _owner = std::move(owner);
  _yes = std::move(YesExe);
  _no = std::move(NoExe);
}

void PopTip::Show(const std::string& msgBody, const std::string& msgTitle, int ShowTime,
                  const std::string& ShowType) {
  if (!_view.expired()) {
    setText("content", msgBody);
    return;
  }
  playSound(Global().TipSound);
  if (!ui::Package::has("Public", ShowType)) {
    core::BugReport::Log("PopTip:" + ShowType + "式样不存在！");
    return;
  }
  const auto view = ui::Package::create("Public", ShowType);
  view->setName(core::KeyManager::popupName);
  view->attached<Ptr<PopTip>>() = shared_from_this();
  ui::Root::current().showPopup(view);
  // Must be set before the first setText, which looks its fields up through _view without checking
  // it.
  _view = view;
  _keys = std::make_shared<core::KeyManager>(*view);

  setText("title", msgTitle);
  setText("content", msgBody);
  setText("timetext", ShowTime > 0 ? std::to_string(ShowTime) : "");
  // The handlers keep pointers to _yes and _no and read them at the click, so actions given by a
  // later Exec are the ones that run.
  for (const auto& [name, action] : {std::pair{"Btn_Yes", &_yes}, std::pair{"Btn_No", &_no}}) {
    if (DisplayObject* button = view->find(name)) {
      button->on(events::click, _showing, [this, action = action] { answer(*action); });
      _keys->Shortcuts(*button);
    }
  }
  if (ShowTime > 0) {
    startCountdown(ShowTime);
  }
}

void PopTip::startCountdown(int seconds) {
  // One tick more than the seconds: with 3, the ticks leave 3, 2, 1 and 0, and the fourth runs the
  // No action.
  _countdown.emplace(1000, seconds + 1).start();
  _countdown->on(Timer::tick, _showing, [this, seconds] {
    const int remaining = seconds + 1 - _countdown->count();
    if (remaining == 0) {
      answer(_no);
    } else {
      setText("timetext", std::to_string(remaining));
    }
  });
}

void PopTip::setText(std::string_view name, const std::string& text) const {
  if (auto* field = _view.lock()->find<TextField>(name)) {
    field->setText(text);
  }
}

// Takes a copy, because the action may close the popup, which forgets both.
void PopTip::answer(Action action) {
  // Drops the click and tick handlers first, so that the popup is answered once even if the action
  // takes long or opens something else.
  _showing.reset();
  try {
    _owner.call(action);
  } catch (const ContentError& error) {
    // A failing action is reported here, so that the popup still closes.
    Loop::current().report(error);
  }
  Close();
}

void PopTip::Close() {
  // _view is emptied before anything is taken down, so a nested Close returns at once. The local
  // pointer keeps the view alive until the end.
  const auto view = std::exchange(_view, {}).lock();
  if (!view) {
    return;
  }
  _showing.reset();
  _keys->dispose();
  // Releases the owner and whatever the two actions have captured.
  Exec({});
  if (_countdown) {
    _countdown->stop();
  }
  view->dispose();
}

}  // namespace app::com::utils
