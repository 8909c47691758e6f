/*
 * Turns the fields of a JSON request into plain C++ values, testing type and range before a value
 * is returned. A failed test throws a BadInput refusal. The phone and password readers go through
 * the text reader, so its default limit of 64 characters holds for them too.
 */
#include "server/Fields.h"

#include "platform/base/Text.h"
#include "server/Refusal.h"

namespace server {

using namespace platform;

Fields::Fields(const Json& object) : _object(object) {
  if (!object.is_object()) {
    throw Refusal(Refusal::BadInput, "请求的格式不正确");
  }
}

void Fields::refuse(const char* name) {
  throw Refusal(Refusal::BadInput, concat("请求的内容不正确：", name));
}

std::string Fields::text(const char* name, int longest) const {
  const Json& value = field(_object, name);
  if (!value.is_string()) {
    refuse(name);
  }
  std::string text = value;
  if (characterCount(text) > longest) {
    throw Refusal(Refusal::BadInput, concat("输入的内容太长了，最多", longest, "个字"));
  }
  return text;
}

int Fields::integer(const char* name, int lowest, int highest) const {
  const Json& value = field(_object, name);
  const auto number = integerOf(value, lowest, highest);
  if (!value.is_number() || !number) {
    refuse(name);
  }
  // Never empty here, as refuse does not return.
  return *number;
}

bool Fields::flag(const char* name) const {
  const Json& value = field(_object, name);
  if (!value.is_boolean()) {
    refuse(name);
  }
  return value;
}

Millis Fields::milliseconds(const char* name) const {
  // Tested before rounding, so that the number fits the 64-bit result of llround: 1499.5 gives
  // 1500, while -0.2 is refused though it would round to 0.
  constexpr double largest = 1e15;
  const Json& value = field(_object, name);
  if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > largest) {
    refuse(name);
  }
  return std::llround(value.get<double>());
}

std::string Fields::phone(const char* name) const {
  std::string phone = text(name);
  // The length test comes first and guards phone[0] against an empty text.
  if (phone.size() != 11 || phone[0] != '1' ||
      phone.find_first_not_of("0123456789") != std::string::npos) {
    throw Refusal(Refusal::BadInput, "请输入正确的手机号码");
  }
  return phone;
}

std::string Fields::newPassword(const char* name) const {
  std::string password = text(name);
  if (password.empty()) {
    throw Refusal(Refusal::BadInput, "密码不能为空");
  }
  return password;
}

}  // namespace server
