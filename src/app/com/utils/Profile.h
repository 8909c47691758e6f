// Takes the server's replies about the user into `GlobalConfig`.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Json.h"

namespace app::com::utils {

struct Profile {
  /// Takes `Uid` and `Token` from a login reply. Another user starts with an empty profile.
  static void logIn(const Json& reply);
  /// Takes what a user-information reply holds. What is empty there stays as it was, except for the
  /// photo.
  static void read(const Json& reply);
  /// Takes the fields of the profile form as they come, empty ones too, and a photo if there is
  /// one.
  static void readSaved(const Json& reply);
  static void clear();
};

}  // namespace app::com::utils
