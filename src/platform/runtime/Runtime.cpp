#include "platform/runtime/Runtime.h"

#include <fontconfig/fontconfig.h>
#include <QApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <future>
#include <iostream>
#include <ranges>

#include "platform/audio/AudioOutput.h"
#include "platform/display/QtBridge.h"
#include "platform/display/TextLayout.h"
#include "platform/ondemand/OnDemand.h"

namespace platform {

struct Toolkit::State {
  int argumentCount = 1;
  char name[11] = "mathladder";
  char* arguments[2] = {name, nullptr};
  QApplication application{argumentCount, arguments};
  QTranslator translator;
  /// Finding the fonts reads the system's font configuration, which takes a while.
  std::shared_future<void> fontsFound;
};

namespace {

/// On the virtual clock the only server is this process's own, and how long one of its replies
/// stays silent depends on the load of the machine, not on a network: a test waits for it, and a
/// server that hangs still fails the test well within the test's own time.
constexpr Millis lockstepSilenceLimit = 300'000;

/// The system's dialogs speak the application's language, whatever the user's computer does.
void speakChinese(QTranslator& translator) {
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  QLocale::setDefault(chinese);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator.load(chinese, "qt", "_", folder) ||
      !QCoreApplication::installTranslator(&translator)) {
    std::cerr << "mathladder: Qt's Chinese texts are not in " << folder.toStdString()
              << ", so its dialogs speak English; install qt6-translations-l10n\n";
  }
}

}  // namespace

bool sessionBusCanBeFound(const FilePath& runtimeFolder, std::string_view searchPath,
                          const FilePath& installed) {
  std::error_code ignored;
  const auto holds = [&](const FilePath& folder, const char* name) {
    return !folder.empty() && std::filesystem::exists(folder / name, ignored);
  };
  if (holds(runtimeFolder, "bus") || holds(installed, "dbus-launch")) {
    return true;
  }
  for (const auto folder : std::views::split(searchPath, ':')) {
    // As for the shell, an empty entry is the current folder.
    if (holds(folder.empty() ? FilePath(".")
                             : FilePath(std::string_view(folder.begin(), folder.end())),
              "dbus-launch")) {
      return true;
    }
  }
  return false;
}

void Toolkit::prepareProcess() {
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
      !sessionBusCanBeFound(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
                            qEnvironmentVariable("PATH").toStdString())) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }
}

Toolkit::Toolkit(Screen screen) {
  if (screen == Screen::None) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt remarks on a missing run-time folder, which nothing off screen uses.
    QLoggingCategory::setFilterRules("default.warning=false");
  } else if (qEnvironmentVariableIsEmpty("DISPLAY") &&
             qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
             qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    throw std::runtime_error("there is no screen to open a window on; start it from a desktop");
  }
  // The system's font configuration takes as long to read as the display takes to open, and
  // needs nothing of it; the toolkit's font list, made from it, needs the display.
  std::future<void> configRead;
  if (screen == Screen::Real) {
    configRead = std::async(std::launch::async, [] { FcInit(); });
  }
  _state = std::make_unique<State>();
  speakChinese(_state->translator);
  // Numbers in files and on screen are written one way, whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  if (screen == Screen::Real) {
    _state->fontsFound = std::async(std::launch::async, [configRead = std::move(configRead)] {
      configRead.wait();
      registerFonts();
    });
  } else {
    _state->fontsFound = std::async(std::launch::deferred, registerFonts);
    checkFonts();
  }
}

void Toolkit::checkFonts() const {
  _state->fontsFound.get();
}

// Kept pictures and texts hold fonts and images of the toolkit's, so their owners, the runtime and
// the content build's run, are made after it and go before it.
Toolkit::~Toolkit() = default;

Runtime::Runtime(const Options& options)
    : loop(options.virtualEpoch),
      random(options.seed ? *options.seed : std::random_device()()),
      device(options.folders),
      mixer(options.virtualEpoch ? nullptr : AudioOutput::forDevice()),
      http({.trustedCertificates = options.trustedCertificates,
            .silenceLimit =
                options.virtualEpoch ? lockstepSilenceLimit : Http::Options{}.silenceLimit,
            .inLockstep = options.virtualEpoch.has_value()}),
      stage(Stage::make(options.stageSize)),
      softKeyboard(SoftKeyboard::install(*stage)),
      _soundFilesLoaded(std::async(std::launch::async, [] {
        try {
          soundFiles();
        } catch (const ContentError&) {
          // Said where the sounds are read.
        }
      })) {
  stage->on(events::deactivated, *stage, [this] { device.flushStores(); });
  // What a screen freed is kept for the next; at rest, the free pages go back.
  loop.onRest = [] {
    releaseKeptImages();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
  };
}

Runtime::~Runtime() {
  Keeper::current().clear();
}

void Runtime::settle() {
  do {
    loop.advanceTo(loop.now());
  } while (http.settle());
}

void Runtime::wait(Millis duration) {
  const Millis end = loop.now() + duration;
  settle();
  while (loop.now() < end) {
    loop.advanceTo(std::min(end, loop.nextDue()));
    settle();
  }
}

void runInWindow(Runtime& runtime, const WindowOptions& options, const Action& start) {
  const WindowContents contents{runtime.loop, *runtime.stage,
                                [&runtime] { return runtime.http.isBusy(); },
                                [&runtime] { runtime.mixer.openOutput(); }};
  runInWindow(contents, options, start);
}

}  // namespace platform
