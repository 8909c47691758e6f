#include "platform/device/HostWindow.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/Text.h"
#include "platform/device/Surface.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"

namespace platform {
namespace {

/// After a longer stall (a dialog, a suspended computer) the clock skips it instead of catching up.
constexpr Millis longestCatchUp = 250;
/// A timer that lies further ahead is waited for in steps of this.
constexpr Millis longestSleep = 60'000;

/// The picture stands still for this long while files load, so that a progress page which is needed
/// for a frame or two never flashes up.
constexpr Millis longestHold = 150;

volatile std::sig_atomic_t stopRequested = 0;
/// The signal handler writes to it, so that a loop at rest wakes and ends.
int stopSignals[2] = {-1, -1};

int keyCodeOf(int key) {
  static const std::map<int, int> special{{Qt::Key_Backspace, keys::backspace},
                                          {Qt::Key_Tab, keys::tab},
                                          {Qt::Key_Return, keys::enter},
                                          {Qt::Key_Enter, keys::enter},
                                          {Qt::Key_Select, keys::enter},
                                          {Qt::Key_Escape, keys::escape},
                                          {Qt::Key_Back, keys::escape},
                                          {Qt::Key_End, keys::end},
                                          {Qt::Key_Home, keys::home},
                                          {Qt::Key_Left, keys::left},
                                          {Qt::Key_Up, keys::up},
                                          {Qt::Key_Right, keys::right},
                                          {Qt::Key_Down, keys::down},
                                          {Qt::Key_Delete, keys::erase}};
  const auto found = special.find(key);
  const bool isPlain = key == Qt::Key_Space || (key < 0x80 && std::isalnum(key));
  return found != special.end() ? found->second : isPlain ? key : 0;
}

class HostWindow final : public QWindow {
 public:
  HostWindow(const WindowContents& contents, const WindowOptions& options, Action start)
      : _loop(contents.loop),
        _stage(contents.stage),
        _isLoading(contents.isLoading),
        _firstFrameShown(contents.firstFrameShown),
        _start(std::move(start)) {
    using Painter = WindowOptions::Painter;
    const bool useGpu = options.painter == Painter::OpenGL ||
                        (options.painter == Painter::Automatic && Surface::hasRealGpu());
    _surface = useGpu ? Surface::onOpenGL(*this) : Surface::onCpu(*this);
    setTitle(toQt(options.title));
    setMinimumSize({480, 300});
    resize(options.fullScreen ? screen()->size()
                              : QSize(_stage.size().width, _stage.size().height));
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, [this] { step(); });
    // Whatever Qt has just handled may have posted something to the loop.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { schedule(); });
    _clock.start();
    setVisibility(options.fullScreen ? FullScreen : Windowed);
    _surface->prepare();
    // The application starts loading while the system maps the window; the first frame waits for
    // it.
    send([this] { fitStage(); });
  }

  /// What `start` threw, if it did.
  std::exception_ptr failure() const { return _failure; }

 private:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::Expose:
        _needsWholeFrame = true;
        [[fallthrough]];
      case QEvent::Resize:
        _loop.post(_stage, [this] { fitStage(); });
        break;
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        _loop.post(_stage,
                   [this, active = event->type() == QEvent::FocusIn] { _stage.setActive(active); });
        break;
      case QEvent::Leave:
        if (QGuiApplication::mouseButtons() == Qt::NoButton) {
          send([this] { _stage.removePointer(); });
        }
        break;
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        onPointer(static_cast<QMouseEvent&>(*event));
        return true;
      case QEvent::Wheel:
        onWheel(static_cast<QWheelEvent&>(*event));
        return true;
      case QEvent::KeyPress:
        onKey(static_cast<QKeyEvent&>(*event));
        return true;
      case QEvent::InputMethod:
        onInputMethod(static_cast<QInputMethodEvent&>(*event));
        return true;
      case QEvent::InputMethodQuery:
        answer(static_cast<QInputMethodQueryEvent&>(*event));
        return true;
      case QEvent::Close:
        QCoreApplication::exit();
        break;
      default:
        break;
    }
    return QWindow::event(event);
  }

  void fitStage() {
    _stage.resize({width(), height()}, devicePixelRatio());
    if (_start) {
      // What cannot start is told as the process ends, the way it would be before the window.
      try {
        std::exchange(_start, {})();
        // While the application waits for its first content.
        QTimer::singleShot(0, this, [] { openFaces(); });
      } catch (...) {
        _failure = std::current_exception();
        QCoreApplication::exit(1);
      }
    }
  }

  // Qt turns the first finger into mouse events, so a resting palm or a second finger is ignored.
  void onPointer(const QMouseEvent& event) {
    const Point at{event.position().x(), event.position().y()};
    if (event.type() == QEvent::MouseMove) {
      send([&] { _stage.movePointer(at); });
    } else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress) {
      send([&] { _stage.pressPointer(at); });
    } else if (event.button() == Qt::LeftButton) {
      send([&] { _stage.releasePointer(at); });
      if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) {
        send([&] { _stage.removePointer(); });
      }
    }
  }

  void onWheel(const QWheelEvent& event) {
    const Point at{event.position().x(), event.position().y()};
    // A notch is 120 eighths of a degree; a touchpad sends parts of one.
    constexpr double eighthsPerNotch = 120;
    const QPoint turned = event.angleDelta();
    const double notches = (turned.y() != 0 ? turned.y() : turned.x()) / eighthsPerNotch;
    if (notches != 0) {
      send([&] { _stage.turnWheel(at, notches); });
    }
  }

  void onKey(const QKeyEvent& event) {
    send([&] {
      _stage.pressKey(keyCodeOf(event.key()));
      _stage.typeText(event.text().toStdString());
    });
  }

  void onInputMethod(const QInputMethodEvent& event) {
    send([&] {
      _stage.typeText(event.commitString().toStdString());
      if (const auto input = _stage.focusedInput()) {
        input->setComposition(event.preeditString().toStdString());
      }
    });
  }

  void answer(QInputMethodQueryEvent& query) const {
    const auto input = _stage.focusedInput();
    query.setValue(Qt::ImEnabled, input != nullptr);
    if (input) {
      Qt::InputMethodHints hints;
      hints.setFlag(Qt::ImhDigitsOnly, input->allowsOnlyDigits());
      hints.setFlag(Qt::ImhHiddenText, input->isPassword());
      query.setValue(Qt::ImHints, hints.toInt());
      query.setValue(Qt::ImCursorRectangle, toQt(input->stageBounds()));
    }
    query.accept();
  }

  /// Input that arrives while a dialog has the loop waiting is dropped.
  void send(const Action& input) {
    if (!_loop.isHandling()) {
      catchUp();
      _loop.handle(input);
      followStage();  // The pointer may have come to a button that looks the same.
    }
  }

  Millis realTime() const { return _clock.elapsed() - _skipped; }

  void catchUp() {
    // Time in which nothing was due passes at once; only a stall of what was due is skipped.
    if (const Millis due = _loop.nextDue(); due > _loop.now()) {
      _loop.advanceTo(std::min(realTime(), due - 1));
    }
    _skipped += std::max<Millis>(0, realTime() - _loop.now() - longestCatchUp);
    _loop.advanceTo(realTime());
  }

  void schedule() {
    const Millis due = _loop.nextDue();
    if (due != never && !_loop.isHandling() && (!_timer.isActive() || due < _scheduledFor)) {
      _scheduledFor = due;
      _timer.start(static_cast<int>(std::clamp<Millis>(due - realTime(), 0, longestSleep)));
    }
  }

  void step() {
    if (stopRequested) {
      QCoreApplication::exit();
    }
    if (_loop.isHandling()) {
      return;
    }
    catchUp();
    const Millis frame = (_loop.now() + 1) * framesPerSecond / 1000;
    const bool isLoading = _isLoading && _isLoading();
    _lastIdle = isLoading ? _lastIdle : _loop.now();
    const bool holds = isLoading && _loop.now() - _lastIdle < longestHold;
    if (!holds && isExposed() && std::exchange(_paintedFrame, frame) != frame) {
      paint();
      followStage();
    }
    if (isExposed() && !_renderer.isCurrent()) {
      _loop.wantFrame(_loop.frameNumber() + 1);
    }
  }

  void paint() {
    QElapsedTimer painting;
    painting.start();
    QRegion changes = _renderer.update(_stage);
    if (std::exchange(_needsWholeFrame, false)) {
      changes = _renderer.view();
    }
    if (!changes.isEmpty()) {
      _surface->present(_renderer, changes);
      if (std::exchange(_firstFrame, false) && _firstFrameShown) {
        _firstFrameShown();
      }
    }
    if (_stage.showsStatistics()) {
      showStatistics(painting.nsecsElapsed() / 1e6);
    }
  }

  void showStatistics(double paintTime) {
    _slowestPaint = std::max(_slowestPaint, paintTime);
    if (++_framesCounted < framesPerSecond) {
      return;
    }
    if (!_statistics) {
      _statistics = share(_stage.overlay().add<TextField>(
          "", TextFormat{.size = 14, .color = 0xFFFFFF},
          TextBox{.size = {320, 20}, .background = Color{0x000000, 0.7}}));
      _statistics->setTouchable(false);
    }
    const Millis elapsed = _clock.elapsed() - std::exchange(_countedSince, _clock.elapsed());
    _statistics->setText(
        concat(std::exchange(_framesCounted, 0) * 1000 / std::max<Millis>(elapsed, 1),
               " fps, slowest ", std::round(std::exchange(_slowestPaint, 0) * 10) / 10, " ms, ",
               DisplayObject::liveObjects(), " objects"));
  }

  /// Carries the stage's cursor and text focus over to the system.
  void followStage() {
    constexpr Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::IBeamCursor,
                                          Qt::BlankCursor};
    if (const auto shape = shapes[static_cast<int>(_stage.cursor())]; shape != cursor().shape()) {
      setCursor(shape);
    }
    const bool isTyping = _stage.focusedInput() != nullptr;
    if (std::exchange(_wasTyping, isTyping) != isTyping) {
      QGuiApplication::inputMethod()->reset();
      QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
      if (!isTyping) {
        QGuiApplication::inputMethod()->hide();
      }
    }
  }

  Loop& _loop;
  Stage& _stage;
  std::function<bool()> _isLoading;
  Action _firstFrameShown;
  Action _start;
  std::exception_ptr _failure;
  std::unique_ptr<Surface> _surface;
  Renderer _renderer;
  QTimer _timer;
  QElapsedTimer _clock;
  Millis _skipped = 0;
  Millis _scheduledFor = 0;
  Millis _paintedFrame = -1;
  Millis _lastIdle = 0;
  bool _needsWholeFrame = true;
  bool _firstFrame = true;
  bool _wasTyping = false;
  Ptr<TextField> _statistics;
  int _framesCounted = 0;
  Millis _countedSince = 0;
  double _slowestPaint = 0;
};

}  // namespace

void runInWindow(const WindowContents& contents, const WindowOptions& options,
                 const Action& start) {
  if (stopSignals[0] < 0 && ::pipe2(stopSignals, O_CLOEXEC | O_NONBLOCK) != 0) {
    stopSignals[0] = stopSignals[1] = -1;
  }
  for (const int signal : {SIGINT, SIGTERM}) {
    std::signal(signal, [](int) {
      stopRequested = 1;
      if (stopSignals[1] >= 0) {
        const char stop = 1;
        [[maybe_unused]] const auto written = ::write(stopSignals[1], &stop, 1);
      }
    });
  }
  std::optional<QSocketNotifier> stopping;
  if (stopSignals[0] >= 0) {
    stopping.emplace(stopSignals[0], QSocketNotifier::Read);
    QObject::connect(&*stopping, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
  }
  QGuiApplication::setQuitOnLastWindowClosed(false);
  HostWindow window(contents, options, start);
  // The application starts as the window is made; the loop runs only if it did.
  if (!window.failure()) {
    QGuiApplication::exec();
  }
  if (window.failure()) {
    std::rethrow_exception(window.failure());
  }
}

}  // namespace platform
