// The message and confirmation popup: `PopTip::make()->Show("保存成功")`. It lies above everything,
// movie screens included, and lives for as long as it shows.
#pragma once

#include "app/core/KeyManager.h"

namespace app::com::utils {

class PopTip final : public Owner, public std::enable_shared_from_this<PopTip> {
 public:
  /// One button, which is "No".
  static constexpr const char* POPTYPE_RIGTH_CLOSE = "Popup";
  static constexpr const char* POPTYPE_CONFIRM_CANCEL = "Popup1";
  /// One button, which is "Yes".
  static constexpr const char* POPTYPE_CONFIRM = "Popup2";
  static constexpr const char* POPTYPE_CONFIRM1 = "Popup3";

  /// The two actions are tied to `owner`.
  static Ptr<PopTip> make(Tie owner = {}, Action YesExe = {}, Action NoExe = {});
  void Exec(Tie owner, Action YesExe = {}, Action NoExe = {});

  /// With `ShowTime` above 0 it counts the seconds down and then runs the No action. A popup that
  /// is showing already only takes the new body.
  void Show(const std::string& msgBody, const std::string& msgTitle = {}, int ShowTime = 0,
            const std::string& ShowType = POPTYPE_RIGTH_CLOSE);
  /// Takes it away without running an action.
  void Close();

 private:
  void setText(std::string_view name, const std::string& text) const;
  void answer(Action action);
  void startCountdown(int seconds);

  Tie _owner;
  Action _yes;
  Action _no;
  /// The view holds this popup, not the other way round.
  std::weak_ptr<ui::Widget> _view;
  Ptr<core::KeyManager> _keys;
  Scope _showing{*this};
  std::optional<Timer> _countdown;
};

}  // namespace app::com::utils
