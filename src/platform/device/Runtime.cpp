/*
 * Sets up the Qt toolkit, then runs the application's clock and network together. Toolkit decides
 * between off-screen and windowed running before it constructs the QApplication. Runtime takes one
 * optional virtual epoch for its loop; when that is set, there is no audio output and HTTP runs in
 * lockstep.
 */
#include "platform/device/Runtime.h"

#include <QApplication>
#include <QLoggingCategory>

#include "platform/audio/AudioOutput.h"
#include "platform/display/TextLayout.h"

namespace platform {

struct Toolkit::State {
  // QApplication keeps references to the count and the argument array, so they live beside it;
  // declared last, it is constructed after them and destroyed before them.
  int argumentCount = 1;
  char name[11] = "mathladder";
  char* arguments[2] = {name, nullptr};
  QApplication application{argumentCount, arguments};
};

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
  // Qt chooses its platform plugin while QApplication is constructed, so the variable must be set
  // by now. On Unix that construction also adopts the user's locale, so LC_NUMERIC has to be reset
  // afterwards.
  _state = std::make_unique<State>();
  // Numbers in files and on screen are written one way, whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  registerFonts();
}

Toolkit::~Toolkit() = default;

Runtime::Runtime(const Options& options)
    : loop(options.virtualEpoch),
      random(options.seed ? *options.seed : std::random_device()()),
      device(options.folders),
      mixer(options.virtualEpoch ? nullptr : AudioOutput::forDevice()),
      http({.trustedCertificates = options.trustedCertificates,
            .inLockstep = options.virtualEpoch.has_value()}),
      stage(Stage::make(options.stageSize)) {
  stage->on(events::deactivated, *stage, [this] { device.flushStores(); });
}

Runtime::~Runtime() {
  // Runs before any member is destroyed, so whatever the keeper lets go can still reach the loop
  // and the stage.
  Keeper::current().clear();
}

void Runtime::settle() {
  do {
    // Runs what is due now without moving time on, again after each pass in which HTTP reports
    // true.
    loop.advanceTo(loop.now());
  } while (http.settle());
}

void Runtime::wait(Millis duration) {
  const Millis end = loop.now() + duration;
  settle();
  while (loop.now() < end) {
    // Stops at each due time on the way: from 100, a wait of 50 with something due at 120 advances
    // to 120, settles, then goes on to 150.
    loop.advanceTo(std::min(end, loop.nextDue()));
    settle();
  }
}

}  // namespace platform
