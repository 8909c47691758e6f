// The fields of a request. Each reader throws a Refusal when its field is missing, of another type
// or out of range.
#pragma once

#include "platform/base/Json.h"
#include "platform/base/Loop.h"

namespace server {

class Fields {
 public:
  /// The object must outlive this. Refuses anything that is no object.
  explicit Fields(const platform::Json& object);

  const platform::Json& all() const { return _object; }
  /// At most `longest` characters; may be empty.
  std::string text(const char* name, int longest = 64) const;
  int integer(const char* name, int lowest, int highest) const;
  bool flag(const char* name) const;
  /// A duration or a moment, not negative, rounded to whole milliseconds.
  platform::Millis milliseconds(const char* name) const;
  /// A mainland mobile number. Being digits alone, it is safe in a file's name.
  std::string phone(const char* name) const;
  /// A password to be set.
  std::string newPassword(const char* name) const;

  [[noreturn]] static void refuse(const char* name);

 private:
  const platform::Json& _object;
};

}  // namespace server
