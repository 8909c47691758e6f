// Everything that the calls read and change. The database is reached through a store of one's
// own, one connection to each call that runs; the rest is for any thread.
#pragma once

#include "server/Files.h"
#include "server/Options.h"
#include "server/Photos.h"
#include "server/Progress.h"
#include "server/Replays.h"
#include "server/SmsCodes.h"

namespace server {

/// One connection to the database, and what reads and writes through it.
struct Store {
  Store(Database connection, const Options& options)
      : database(std::move(connection)),
        accounts(database, options.settings.visitorPassword, options.hashCost) {}
  Store(const Store&) = delete;

  Database database;
  Accounts accounts;
  Progress progress{database};
};

/// The stores that calls take: one that writes, which one call at a time has, so that its cache
/// stays current and writers never wait inside SQLite; and as many that read as have ever run at
/// once.
class Stores {
 public:
  /// A store for one call, given back when it goes.
  class Lease {
   public:
    /// One that reads.
    Lease(Stores& stores, std::unique_ptr<Store> store)
        : _stores(&stores), _owned(std::move(store)), _store(_owned.get()) {}
    /// The one that writes.
    Lease(std::unique_lock<std::mutex> turn, Store& store)
        : _store(&store), _turn(std::move(turn)) {}
    Lease(const Lease&) = delete;
    ~Lease() {
      if (_stores) {
        _stores->giveBack(std::move(_owned));
      }
    }
    Store& operator*() const { return *_store; }
    Store* operator->() const { return _store; }

   private:
    Stores* _stores = nullptr;
    std::unique_ptr<Store> _owned;
    Store* _store;
    std::unique_lock<std::mutex> _turn;
  };

  explicit Stores(const Options& options);
  /// Waits for the calls before that write.
  Lease writer();
  Lease reader();

 private:
  void giveBack(std::unique_ptr<Store> store);

  const Options& _options;
  /// Opened first, which checks the file.
  Store _writer;
  std::mutex _writing;
  std::mutex _mutex;
  std::vector<std::unique_ptr<Store>> _readers;
};

struct Backend {
  explicit Backend(Options given) : options(std::move(given)) {}

  /// Unix time in milliseconds.
  platform::Millis now() const {
    using namespace std::chrono;
    return options.clock
               ? options.clock()
               : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }

  /// The empty text for no photo.
  std::string photoAddress(const std::string& photo) const {
    return photo.empty() ? "" : address + std::string(Photos::pathPrefix) + photo;
  }

  /// Removes what a process that was killed may have left: files half written, and photos that no
  /// account names.
  void sweep() {
    // Nothing else writes here while the server starts, so a file need not stand a minute first.
    platform::sweepPartialFiles(options.dataFolder, std::chrono::seconds(0));
    photos.keepOnly(stores.reader()->accounts.photos());
    replays.load(stores.writer()->database, now());
  }

  const Options options;
  /// "https://127.0.0.1:PORT". The port changes between runs, so no address is ever stored.
  std::string address;

  Stores stores{options};
  Photos photos{options.dataFolder / "photos"};
  SmsCodes smsCodes{options.dataFolder / "sms"};
  /// For the store that writes.
  Replays replays;
  LoginThrottle failedLogins;
  /// What a class behind one router needs in an hour, from each address: new visitors, and
  /// questions whether a phone has an account, which would otherwise list the phones that have.
  Throttle registrations{{.perKey = 60, .window = 60 * 60'000}};
  Throttle phoneQuestions{{.perKey = 60, .window = 60 * 60'000}};
};

}  // namespace server
