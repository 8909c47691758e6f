// Everything that the calls read and change. One call at a time has it.
#pragma once

#include "server/Files.h"
#include "server/Options.h"
#include "server/Photos.h"
#include "server/Progress.h"
#include "server/Replays.h"
#include "server/SmsCodes.h"

namespace server {

struct Backend {
  explicit Backend(Options given) : options(std::move(given)) {}

  /// The empty text for no photo.
  std::string photoAddress(const std::string& photo) const {
    return photo.empty() ? "" : address + std::string(Photos::pathPrefix) + photo;
  }

  /// Removes what a process that was killed may have left: files half written, and photos that no
  /// account names.
  void sweep() {
    // Nothing else writes here while the server starts, so a file need not stand a minute first.
    platform::sweepPartialFiles(options.dataFolder, std::chrono::seconds(0));
    photos.keepOnly(accounts.photos());
  }

  const Options options;
  /// "https://127.0.0.1:PORT". The port changes between runs, so no address is ever stored.
  std::string address;

  Database database{options.dataFolder};
  Accounts accounts{database, options.settings.visitorPassword, options.hashCost};
  Progress progress{database};
  Photos photos{options.dataFolder / "photos"};
  SmsCodes smsCodes{options.dataFolder / "sms"};
  /// Failed logins, by the name tried and by the client's address.
  Throttle failedLogins{{.perKey = 5, .window = 5 * 60'000}};
  Throttle failedLoginsFrom{{.perKey = 20, .window = 5 * 60'000}};
  /// The signatures accepted, so that none is accepted twice.
  Replays replays;
};

}  // namespace server
