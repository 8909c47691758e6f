// Checks and asks for the device's run-time permissions.
#pragma once

#include "app/bridges/ToolBase.h"

namespace app::bridges {

// Android's own names, passed to the system as they are. The network and Wi-Fi states are granted
// at installation; the others need the user's consent at run time on newer systems.
struct PermissionType {
  static constexpr const char* RECORD_AUDIO = "android.permission.RECORD_AUDIO";
  static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
  static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
  static constexpr const char* ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
  static constexpr const char* CAMERA = "android.permission.CAMERA";
  static constexpr const char* ACCESS_NETWORK_STATE = "android.permission.ACCESS_NETWORK_STATE";
  static constexpr const char* ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
};

// `result` is compared with the code of a status event; the other two are events that the tool
// raises for its own listeners, after the callback has been called.
struct TPermissionEvent {
  /// The code of the extension's notification.
  static constexpr const char* result = "onRequestPermissionsResult";
  static constexpr EventType<> success{"Event_onRequestPermissionsSuccess"};
  static constexpr EventType<> fail{"Event_onRequestPermissionsFail"};
};

// Holds the callbacks of one request at a time: a new request replaces those of the one before,
// even if that is still unanswered.
class ToolPermission final : public ToolBase {
 public:
  using ToolBase::ToolBase;

  // Asks without prompting for a result event: the answer is read from the call itself, and
  // anything but `true` or `1` means no.
  bool AppCheckPermission(const std::vector<std::string>& permissions) const;
  /// It succeeds only when every permission is granted.
  void AppRequestPermissions(const std::vector<std::string>& permissions, Tie owner = {},
                             Action success = {}, Action failure = {});

 private:
  // Logs through the base first, then ignores codes other than `result`.
  void onStatus(StatusEvent& event) override;

  Tie _asker;
  Action _success;
  Action _failure;
};

}  // namespace app::bridges
