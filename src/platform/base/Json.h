// JSON values, and reading them when their shape cannot be trusted.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

/// Nothing when the text is no JSON or is nested unreasonably deep.
std::optional<Json> parseJson(std::string_view text);
/// The JSON text; bytes that are no UTF-8 are replaced.
std::string writeJson(const Json& value);

/// The member of an object; null when there is none or `object` is no object.
const Json& field(const Json& object, std::string_view name);
/// A text as it is, a number or truth value written out, anything else as the empty text.
std::string textOf(const Json& value);
/// A number, or a text that holds one.
std::optional<double> numberOf(const Json& value);
/// The same, when it is whole and lies within the limits.
std::optional<int> integerOf(const Json& value, int lowest, int highest);

}  // namespace platform
