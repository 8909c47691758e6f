// The signatures accepted while their time stamps are good, so that a request sent again as it was
// is refused, also after a restart: a signature holds its moment, so the same call made anew is
// signed differently.
#pragma once

#include "platform/base/Loop.h"
#include "server/Database.h"

namespace server {

namespace replays {

/// Within a writing transaction: throws a Refusal when the digest has been accepted before, and
/// otherwise keeps it, so that it is known from the commit on and forgotten if the call is undone.
void admit(Database& database, const std::string& digest, platform::Millis timestamp,
           platform::Millis now);

}  // namespace replays

}  // namespace server
