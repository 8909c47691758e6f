#include "server/Form.h"

#include "platform/base/Text.h"

namespace server {
namespace {

/// Gives what stands before the mark, and leaves what follows it. Nothing when there is no mark.
std::optional<std::string_view> takeUpTo(std::string_view& text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  if (at == std::string_view::npos) {
    return {};
  }
  const std::string_view before = text.substr(0, at);
  text.remove_prefix(at + mark.size());
  return before;
}

/// The value of a header's parameter, which may be quoted.
std::string parameter(std::string_view header, std::string_view name) {
  if (!takeUpTo(header, platform::concat("; ", name, '='))) {
    return "";
  }
  return platform::replaceAll(std::string(header.substr(0, header.find_first_of(";\r"))), "\"", "");
}

}  // namespace

Form parseForm(std::string_view contentType, std::string_view body) {
  constexpr std::size_t longestBoundary = 70;
  const std::string boundary = parameter(contentType, "boundary");
  if (boundary.empty() || boundary.size() > longestBoundary || !takeUpTo(body, "--" + boundary)) {
    return {};
  }
  Form form;
  while (!body.starts_with("--")) {
    auto part = takeUpTo(body, "\r\n--" + boundary);
    const auto headers = part ? takeUpTo(*part, "\r\n\r\n") : std::nullopt;
    if (!headers) {
      return {};
    }
    form[parameter(*headers, "name")] = *part;
  }
  return form;
}

}  // namespace server
