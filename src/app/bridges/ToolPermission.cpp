/*
 * Turns the extension's permission answers into a bool, a callback and an event. A request stores
 * its callbacks and returns; the result comes later through `onStatus`.
 */
#include "app/bridges/ToolPermission.h"

#include "platform/base/Text.h"

namespace app::bridges {

bool ToolPermission::AppCheckPermission(const std::vector<std::string>& permissions) const {
  const std::string answer = extension().call("AppCheckPermission", permissions);
  return answer == "true" || answer == "1";
}

void ToolPermission::AppRequestPermissions(const std::vector<std::string>& permissions, Tie owner,
                                           Action success, Action failure) {
  // Stored before the call, so that they are in place whenever the result arrives.
  _asker = std::move(owner);
  _success = std::move(success);
  _failure = std::move(failure);
  extension().call("AppRequestPermissions", permissions);
}

void ToolPermission::onStatus(StatusEvent& event) {
  ToolBase::onStatus(event);
  if (event.code != TPermissionEvent::result) {
    return;
  }
  // One refusal is enough to fail: `a:1|b:0` is not granted, nor is an entry without a colon.
  const bool isGranted = std::ranges::all_of(split(event.level, '|'), [](const std::string& entry) {
    const auto parts = split(entry, ':');
    return parts.size() > 1 && parts[1] == "1";
  });
  // The callback and its owner are copied, because the callback may start another request and
  // replace both members while it runs.
  if (const Action callback = isGranted ? _success : _failure) {
    Tie(_asker).call(callback);
  }
  raise(isGranted ? TPermissionEvent::success : TPermissionEvent::fail);
}

}  // namespace app::bridges
