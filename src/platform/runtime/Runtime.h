// Everything that one run of the application stands on, made and destroyed in the right order.
#pragma once

#include <future>

#include "platform/audio/Mixer.h"
#include "platform/base/Random.h"
#include "platform/base/Recent.h"
#include "platform/device/Device.h"
#include "platform/device/HostWindow.h"
#include "platform/device/SoftKeyboard.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"

namespace platform {

/// Whether a session bus of the desktop is there, at its usual place in the user's run-time folder,
/// or could be started by the program that the desktop's message library runs when it finds none:
/// in `installed` or along `searchPath`.
bool sessionBusCanBeFound(const FilePath& runtimeFolder, std::string_view searchPath,
                          const FilePath& installed = "/usr/bin");

/// The graphics toolkit. A process makes one before it draws, measures or downloads anything.
class Toolkit {
 public:
  enum class Screen { Real, None };
  explicit Toolkit(Screen screen);
  ~Toolkit();

  /// For the start of a process with a window, before any thread runs, as it may change the
  /// environment. Where no session bus is named and none can be found or started, the desktop's
  /// message library is told that there is none. It would otherwise find that out by copying the
  /// whole process to run a program that is not installed, which costs the window several
  /// milliseconds, as every page the process then writes has to be made its own again.
  static void prepareProcess();

  /// Throws std::runtime_error when the application's fonts are not installed. With a real screen
  /// they are looked for on a thread while the window opens, and this waits for the answer.
  void checkFonts() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

class Runtime {
 public:
  struct Options {
    Folders folders;
    Size stageSize{1280, 800};
    /// More roots to trust, as PEM files.
    std::vector<FilePath> trustedCertificates;
    /// With it the run is simulated: the clock starts at this Unix time and moves only when told,
    /// transfers keep in step with it, and nothing is heard.
    std::optional<Millis> virtualEpoch;
    std::optional<std::uint64_t> seed;
  };
  explicit Runtime(const Options& options);
  ~Runtime();

  // For a simulated run.
  /// Finishes the transfers under way, and whatever they lead to, without moving the clock.
  void settle();
  /// Lets the clock run on; transfers take no time.
  void wait(Millis duration);

  /// First, so that whatever the rest parse, lay out or unpack can be kept, and so that it goes
  /// last.
  Caches caches;
  Loop loop;
  Random random;
  Device device;
  Mixer mixer;
  Http http;
  Ptr<Stage> stage;
  Ptr<SoftKeyboard> softKeyboard;

 private:
  /// The library that sound files are read with, loaded beside the window's start.
  std::future<void> _soundFilesLoaded;
};

/// Shows the runtime's stage in a window (see the other `runInWindow`); the sound device opens once
/// the first frame is shown, so that it does not delay that frame.
void runInWindow(Runtime& runtime, const WindowOptions& options, const Action& start);

}  // namespace platform
