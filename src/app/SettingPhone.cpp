// The phone tab of the settings window. Its requests show no progress page, so a reply may find
// another tab open, or the window closed.
#include "app/SettingView.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/FormTip.h"
#include "app/com/utils/PopTip.h"
#include "app/ui/controls/KeyboardInput.h"
#include "platform/ui/Root.h"

namespace app {
namespace {

// Seconds the code button stays blocked once a code for binding has been requested. They also feed
// the number shown on the button.
constexpr int bindingWaitSeconds = 60;
constexpr int releaseWaitSeconds = 120;
constexpr const char* wrongCode = "验证码不正确！";
constexpr const char* missingInput = "手机号码及验证码不能为空";

// Each call makes a loader of its own, so the reply is read from that loader and not from the
// window's `_loader`, which `start` replaces. The callback gets the loader by reference: an owning
// pointer inside a callback that the loader itself holds would form a cycle.
void sendAlone(Tie owner, const Request& request, const std::string& id,
               std::function<void(core::Loader&)> onReply) {
  const auto loader = core::Loader::make(std::move(owner));
  loader->LibAdd(request, {id});
  loader->LibStart([&sender = *loader, onReply = std::move(onReply)] { onReply(sender); }, false);
}

/// `onRightCode` runs even after the window has closed: the account has changed all the same.
void sendCode(const Request& request, const std::string& id, Action onRightCode) {
  // The root widget is the owner in place of the window, which is what lets the reply be handled
  // once the window is gone. Callbacks passed here must therefore not touch the window without a
  // check.
  sendAlone(ui::Root::current(), request, id, [id, onRightCode](core::Loader& sender) {
    const auto reply = sender.getCMD(id);
    // Only this exact text in `Msg` counts as a wrong code. Any other reply that `getCMD` returns
    // leads to `onRightCode`; without a reply nothing happens here.
    if (reply && field(*reply, "Msg") == wrongCode) {
      PopTip::make()->Show(wrongCode);
    } else if (reply) {
      onRightCode();
    }
  });
}

}  // namespace

void SettingView::showPhone() {
  // Read once and captured by both click handlers, so the buttons keep to the page that was built
  // even if the setting changes while it is open.
  const bool isBound = GlobalConfig().IsPhoneNumberConfirmed;
  ui::Widget& page = addPage(isBound ? "RemovePhoneUI" : "BundlingPhoneUI");
  if (isBound) {
    page.text("Input_Phone").setText(GlobalConfig().PhoneNum);
    page.text("Input_Phone").setTouchable(false);
  } else {
    controls::accountInput.attach(page.text("Input_Phone"));
  }
  const controls::KeyboardInput codeInput{"请输入您验证码",
                                          controls::vkb::KeyBoardTypes::NUMBER_PAD, 8, "0-9"};
  codeInput.attach(page.text("Input_getCode"));
  _codeButton = share(page.button("Btn_GetCode"));
  // Tied to the page's scope, which `clearPage` resets, so the handler does not outlast the
  // button.
  _codeButton->on(events::click, _pageScope,
                  [this, isBound] { isBound ? askForReleaseCode() : askForBindingCode(); });
  page.child("Btn_onCure_BundlingPhone").on(events::click, _pageScope, [this, isBound] {
    isBound ? releasePhone() : bindPhone();
  });
}

// The button is looked up at the moment of the change. `clearPage` sets it to null, so a late
// reply or countdown tick on another tab does nothing; if the phone tab has been opened again, the
// change reaches the new button.
void SettingView::withCodeButton(const std::function<void(ui::Button&)>& change) {
  if (_codeButton) {
    change(*_codeButton);
  }
}

void SettingView::offerCode(int buttonPage) {
  // Stopped before the button is offered, so that no later tick or end of an earlier countdown
  // changes it again.
  _countdown.stop();
  withCodeButton([&](ui::Button& button) {
    button.controller("c1").setPage(buttonPage);
    // Binding blocks the button by touch and releasing blocks it by `setEnabled`; both are undone
    // here, so either path may call this.
    button.setTouchable(true);
    button.setEnabled(true);
  });
}

void SettingView::askForBindingCode() {
  const auto showSeconds = [this](int left) {
    withCodeButton([&](ui::Button& button) { button.text("Text_Time").setNumber(left); });
  };
  const Request request = CmdRequest::SetPhoneNumSendCode(_page->text("Input_Phone").text());
  // The window owns this request, since its reply matters to nothing but the code button.
  sendAlone(*this, request, "SendCode", [this, showSeconds](core::Loader& sender) {
    if (!sender.getCMD("SendCode")) {
      offerCode(codeButtonPages::first);
      return;
    }
    withCodeButton([](ui::Button& button) {
      button.controller("c1").setPage(codeButtonPages::counting);
      button.setTouchable(false);
    });
    // Puts 60 on the button at once, whenever the countdown's first tick comes.
    showSeconds(bindingWaitSeconds);
    // `clearPage` does not stop the countdown, so the wait goes on while another tab is open.
    _countdown.start(bindingWaitSeconds, showSeconds,
                     [this] { offerCode(codeButtonPages::again); });
  });
}

void SettingView::askForReleaseCode() {
  constexpr const char* id = "RelievePhoneNumSendcCode";
  sendAlone(*this, CmdRequest::RelievePhoneNumSendcCode(), id, [this](core::Loader& sender) {
    if (sender.getCMD(id, false)) {
      withCodeButton([](ui::Button& button) { button.setEnabled(false); });
      // The ticks are ignored, as this path shows no seconds; only the end, after 120 seconds,
      // matters.
      _countdown.start(
          releaseWaitSeconds, [](int) {}, [this] { offerCode(codeButtonPages::again); });
    } else if (const std::string refusal = takeRefusal(sender); !refusal.empty()) {
      PopTip::make()->Show(refusal);
    }
  });
}

void SettingView::bindPhone() {
  const std::string phone = _page->text("Input_Phone").text();
  const std::string code = _page->text("Input_getCode").text();
  if (phone.empty() || code.empty()) {
    PopTip::make()->Show(missingInput);
    return;
  }
  // The uid is taken when the request goes out and compared when the reply comes. If another
  // account has been entered meanwhile, `GlobalConfig` describes that one and must not receive
  // this number. The callback captures no `this`, because the window may be gone.
  sendCode(CmdRequest::SetPhoneNum(code, phone), "SetPhone", [phone, uid = GlobalConfig().Uid] {
    if (uid == GlobalConfig().Uid) {
      PopTip::make()->Show("绑定手机号成功", "绑定手机号", 3);
      GlobalConfig().IsPhoneNumberConfirmed = true;
      GlobalConfig().PhoneNum = phone;
    }
  });
}

void SettingView::releasePhone() {
  const std::string code = _page->text("Input_getCode").text();
  if (code.empty()) {
    PopTip::make()->Show(missingInput);
    return;
  }
  // `this` may be used only inside `window.call`, which runs its argument if the window still
  // lives. The lines before it touch global state alone.
  const auto onReleased = [this, window = Tie(*this), uid = GlobalConfig().Uid] {
    if (uid != GlobalConfig().Uid) {
      return;
    }
    PopTip::make()->Show("解除绑定手机号成功");
    // Must change before `tableBtn` below, because `showPhone` picks its page by this flag.
    GlobalConfig().IsPhoneNumberConfirmed = false;
    GlobalConfig().PhoneNum.clear();
    window.call([this] {
      // Otherwise the 120 second wait would run on and its end would change the code button of the
      // new binding page.
      _countdown.stop();
      // A code button means the phone tab is the one showing, so it is rebuilt; a user on another
      // tab is not pulled away from it.
      if (_codeButton) {
        tableBtn("Btn_BundlingPhone");
      }
    });
  };
  sendCode(CmdRequest::RelievePhoneNum(code), "RelievePhoneNum", onReleased);
}

}  // namespace app
