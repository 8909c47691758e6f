// Reading a reply whose shape cannot be trusted.
#pragma once

#include "app/com/utils/PopTip.h"
#include "app/core/BatchLoader.h"

namespace app::module_Math {

/// What `read` makes of the accepted reply under `key`. `read` gives nothing for a reply that it
/// cannot use, which then counts as missing: the user is told, as for one that never came.
template <class Read>
std::invoke_result_t<Read, const Json&> readReply(core::BatchLoader& loader, const std::string& key,
                                                  Read read) {
  const std::optional<Json> reply = loader.getCMD(key);
  if (!reply) {
    return {};
  }
  auto value = read(*reply);
  if (!value) {
    PopTip::make()->Show(core::BatchLoader::communicationError,
                         core::BatchLoader::communicationErrorTitle);
  }
  return value;
}

/// What `read` makes of each entry of a list; nothing when it is no list or an entry is unusable.
template <class Read, class Entry = typename std::invoke_result_t<Read, const Json&>::value_type>
std::optional<std::vector<Entry>> readList(const Json& list, Read read) {
  if (!list.is_array()) {
    return {};
  }
  std::vector<Entry> entries;
  for (const Json& item : list) {
    auto entry = read(item);
    if (!entry) {
      return {};
    }
    entries.push_back(std::move(*entry));
  }
  return entries;
}

/// A time in milliseconds, which is not negative.
inline std::optional<double> durationOf(const Json& value) {
  const auto time = numberOf(value);
  return time && *time >= 0 ? time : std::nullopt;
}

}  // namespace app::module_Math
