// The account with which the next start logs in, kept in the device's store "Home". The password
// is sealed there.
#pragma once

#include <string>

namespace app::com::utils {

struct SavedLogin {
  /// The length of a visitor's account number.
  static constexpr int visitorNameLength = 8;
  /// A phone number is the longest account name that can be typed.
  static constexpr int longestTypedName = 11;

  // Empty when there is none.
  static std::string userName();
  static std::string password();

  /// Reaches the device with `flush`, or at the latest when the application ends.
  static void set(const std::string& userName, const std::string& password);
  static void markRemembered();
  static void flush();
  /// Empties the store, on the device too.
  static void clear();
};

}  // namespace app::com::utils
