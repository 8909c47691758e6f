// The base of the windows that log in: their queue, the WeChat login, and the three steps that
// follow every login (profile, preload, entry).
#pragma once

#include "app/com/utils/GUI.h"

namespace app {

class LoginWindow : public GUI {
 public:
  /// Closes the start screen beneath this window.
  Action Diefun;

 protected:
  explicit LoginWindow(const std::string& package) : GUI(package + ".zip", package) {}

  /// Sends one request behind the progress page; ignored while another is under way.
  void send(const Request& request, const std::string& id, Action onReply);
  /// Each runs `next` once the profile has been asked for, whatever has come of that.
  void logInWithWeChat(Action next);
  void acceptLogin(const Json& reply, Action next);

  /// Loads the maths progress and the address table. Without the progress a popup says why, and the
  /// window stays for another try.
  void preload(Action success, Action failure = {});
  bool isPreloaded() const { return Mathdata.has_value(); }
  /// After the preload: closes the start screen and this window, and shows the menu. A child
  /// without any progress sees the title animation first.
  void enter();

  const Ptr<core::Loader> _loader = core::Loader::make(*this);

 private:
  std::optional<Json> Mathdata;
};

}  // namespace app
