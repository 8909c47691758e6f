// What one run of the content build keeps while it runs.
#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include "platform/base/Bytes.h"
#include "platform/base/Current.h"

namespace kit {

/// One run of the content build: its settings, and each record that the kit fills as recipes run
/// (the syllables voiced, the sentences and readings spoken, how characters of several readings
/// were read, what each screen shows, the extent of each picture measured) and the dictionary
/// program, all gone with it. The build makes one before any recipe runs and lends it, as it does
/// its caches, to each thread that runs recipes or measures speech, and waits for those threads.
///
/// A thread without a run, as in a test that makes one picture, keeps no record and makes what it
/// needs for itself each time: a record saves work or lists what was made, but never changes it.
class BuildRun : public platform::Current<BuildRun> {
 public:
  struct Options {
    /// Where encoded sounds are kept between builds; none keeps none.
    platform::FilePath soundCache;
    /// Sounds are worked out but not encoded, and the voice is silent: for listing what would be
    /// said.
    bool planOnly = false;
  };
  explicit BuildRun(Options options) : options(std::move(options)) {}

  Options options;

  /// The record of this kind, made the first time that any thread asks for it.
  template <class Record>
  Record& record() {
    const std::scoped_lock lock(_mutex);
    for (const auto& [type, kept] : _records) {
      if (type == typeid(Record)) {
        return *static_cast<Record*>(kept.get());
      }
    }
    auto made = std::make_shared<Record>();
    _records.emplace_back(typeid(Record), made);
    return *made;
  }

 private:
  std::mutex _mutex;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _records;
};

/// The calling thread's record of this kind, or null where the thread has no run.
template <class Record>
Record* recordOfRun() {
  return BuildRun::exists() ? &BuildRun::current().record<Record>() : nullptr;
}

}  // namespace kit
