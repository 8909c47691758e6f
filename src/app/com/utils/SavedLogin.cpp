/*
 * Keeps a user name, a password and a remember mark in one device store. Changes are made in the
 * store first, and flush then writes them out.
 */
#include "app/com/utils/SavedLogin.h"

#include "app/core/BugReport.h"
#include "platform/device/Device.h"

namespace app::com::utils {
namespace {

Store& home() {
  return Device::current().store("Home");
}

}  // namespace

std::string SavedLogin::userName() {
  return home().get("UserName");
}

std::string SavedLogin::password() {
  return home().get("PassWord");
}

void SavedLogin::set(const std::string& userName, const std::string& password) {
  home().set("UserName", userName);
  home().setSecret("PassWord", password);
}

void SavedLogin::markRemembered() {
  home().set("IsRemember", "true");
}

void SavedLogin::flush() {
  // A failed write is logged and not passed on, so callers carry on as if nothing had happened.
  if (!home().flush()) {
    core::BugReport::Log("Home:无法写入");
  }
}

void SavedLogin::clear() {
  home().clear();
  flush();
}

}  // namespace app::com::utils
