// The zip files that movies and UI packages are.
#pragma once

#include <map>

#include "platform/base/Bytes.h"
#include "platform/base/Owner.h"

namespace platform {

/// File contents by name.
using Archive = std::map<std::string, Bytes, std::less<>>;

/// Throws ContentError when the file is broken, or holds too many or too large entries.
Archive readArchive(std::string_view zip);
/// The same, kept for a while: the same bytes again give the entries without unpacking them.
Ptr<const Archive> readArchiveOnce(std::string_view zip);
/// The same entries always give the same bytes.
Bytes writeArchive(const Archive& entries);

}  // namespace platform
