/*
 * Turns text into JSON and back, and reads values whose type is not known beforehand. The readers
 * build on one another: a whole number is a number that passes more checks, and a number may also
 * come from a text.
 */
#include "platform/base/Json.h"

#include "platform/base/Text.h"

namespace platform {

std::optional<Json> parseJson(std::string_view text) {
  constexpr int maximumDepth = 64;
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    tooDeep = tooDeep || depth > maximumDepth;
    return true;
  };
  Json value = Json::parse(text, watchDepth, false);
  if (value.is_discarded() || tooDeep) {
    return {};
  }
  return std::optional<Json>(std::in_place, std::move(value));
}

std::string writeJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A missing member yields one static null, so the reference stays valid and lookups can be
// chained; a found one lives only as long as `object`.
const Json& field(const Json& object, std::string_view name) {
  static const Json null;
  const auto found = object.find(name);
  return found == object.end() ? null : *found;
}

std::string textOf(const Json& value) {
  if (value.is_string()) {
    return value.get<std::string>();
  }
  if (value.is_number_float()) {
    return numberText(value.get<double>());
  }
  return value.is_number() || value.is_boolean() ? value.dump() : "";
}

std::optional<double> numberOf(const Json& value) {
  return value.is_number() ? value.get<double>() : parseNumber(textOf(value));
}

std::optional<int> integerOf(const Json& value, int lowest, int highest) {
  const auto number = numberOf(value);
  // NaN differs from its own floor and is refused, as is 3.5. The limits come before the cast,
  // which is undefined for a double that no int can hold.
  if (!number || *number != std::floor(*number) || *number < lowest || *number > highest) {
    return {};
  }
  return static_cast<int>(*number);
}

}  // namespace platform
