// Runs the real application, server and content off screen on the virtual clock, and plays it as a
// finger would. The journey tests, the gallery, the benchmark and mathladder-drive all stand on it.
#pragma once

#include <map>

#include "platform/base/Json.h"
#include "platform/display/FrameBuffer.h"
#include "platform/display/TextField.h"
#include "platform/movie/Movie.h"
#include "platform/runtime/Runtime.h"
#include "server/LocalServer.h"

namespace drive {

using namespace platform;

/// What was asked cannot be done on this screen.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  /// A temporary folder when empty.
  FilePath dataFolder;
  std::uint64_t seed = 1;
  Size size{1280, 800};
  /// Changes the server's options before it starts.
  std::function<void(server::Options&)> prepareServer;
  /// Runs before each start of the application: the place for stand-in device services.
  std::function<void(Runtime&)> prepareRuntime;
};

struct SentRequest {
  std::string path;
  std::string body;
};

struct Stats {
  int screens, objects, timers, listeners;
  double residentMegabytes;
};

/// Needs a Toolkit. Transfers under way finish before and after everything that it does.
class Driver {
 public:
  explicit Driver(Options options = {});
  ~Driver();

  /// Ends the application and starts it anew on the same data.
  void restart();
  Runtime& runtime() { return *_runtime; }
  Stage& stage() { return *_runtime->stage; }
  const FilePath& dataFolder() const { return _options.dataFolder; }
  FilePath serverFolder() const { return dataFolder() / "server"; }
  std::string serverAddress() const { return _server->address(); }

  // Looking. A path is the end of the names that lead to an object: "Btn_Close", "effect1/btn1".
  /// Every visible object that has a name, back to front.
  std::vector<DisplayObject*> tree();
  std::vector<DisplayObject*> findAll(std::string_view path);
  bool sees(std::string_view path) { return !findAll(path).empty(); }
  /// The topmost visible one; throws when there is none.
  template <class T = DisplayObject>
  T& get(std::string_view path) {
    const auto found = findAll(path);
    T* object = found.empty() ? nullptr : found.back()->as<T>();
    if (!object) {
      throwNotFound(path);
    }
    return *object;
  }
  std::string text(std::string_view path) { return get<TextField>(path).text(); }
  /// Where a finger reaches the object, as near its middle as can be.
  std::optional<Point> reach(DisplayObject& object);
  Ptr<const Picture> picture();
  void shot(const FilePath& file);

  // Playing.
  void wait(Millis duration) { _runtime->wait(duration); }
  /// Lets the clock run until the condition holds; throws when it does not within `limit`.
  void waitUntil(const std::function<bool()>& condition, Millis limit = 10'000);
  void waitFor(std::string_view path, Millis limit = 10'000);
  /// Waits until a finger can reach the object, as a child would, and taps it.
  void tapWhenReady(std::string_view path, Millis limit = 10'000);
  /// Throws where a finger could not reach it.
  void tap(std::string_view path) { tap(get(path)); }
  void tap(DisplayObject& object);
  void tapAt(Point position);
  void press(Point position);
  void move(Point position);
  void release(Point position);
  /// Notches of the mouse wheel there; positive turns it away, as to scroll up.
  void turnWheel(Point position, double notches);
  /// Presses, moves in steps over `duration`, and lets go.
  void drag(Point from, Point to, Millis duration = 300);
  void key(int code);
  void type(std::string_view text);
  void resize(Size size);
  void background();
  void foreground();
  /// Runs application code as one event.
  void act(const Action& action);

  // Short cuts.
  /// Closes every screen, popup and task, and silences all sounds.
  void closeAll();
  /// A new visitor whose last finished stage is that one (level 0: none), then the menu.
  void login(int level = 0, int stage = 0);
  /// Closes what is open, sets the course position and runs that stage. The server accepts its
  /// posts only after a `login`.
  void play(int level, int stage);
  /// Sends a request past the application; throws unless the server accepts it.
  Json call(const Request& request);
  /// Closes what is open and opens the screen of that class.
  void open(const std::string& className, int number = 0);
  /// Closes what is open and shows a movie of the site by itself: "lib/samples/counting".
  Movie& showMovie(const std::string& path);

  // The network and the loudspeaker. The lists hold what has happened since the last asking.
  /// Transfers whose address holds the text fail, until it is set empty.
  void fail(std::string addressPart) { _failing = std::move(addressPart); }
  /// May change each reply; gives the milliseconds by which it comes late.
  std::function<Millis(const Request&, Response&)> tamper;
  /// The paths of the sounds started.
  std::vector<std::string> heard();
  std::vector<SentRequest> sent();
  /// Transfers that failed without being told to, and content errors: a sound journey has none.
  std::vector<std::string> problems();
  Stats stats();

 private:
  void start();
  /// Throws while the application has not got past its first screen, for what needs its screens.
  void requireStarted();
  Point reachOrThrow(DisplayObject& object);
  [[noreturn]] void throwNotFound(std::string_view path);
  std::string pathOf(const std::string& address) const;

  Options _options;
  std::optional<TemporaryFolder> _temporary;
  /// The date, for the server's threads.
  std::atomic<Millis> _unixTime;
  std::optional<server::LocalServer> _server;
  std::optional<Runtime> _runtime;
  std::optional<FrameBuffer> _frame;
  std::string _failing;
  std::vector<std::string> _heard;
  std::vector<SentRequest> _sent;
  std::vector<std::string> _problems;
};

/// Enters a screen for `Driver::open`. Define one as a constant in a file of drive/screens.
class ScreenEntry {
 public:
  using Open = std::function<void(int number)>;
  ScreenEntry(const std::string& className, Open open) { all()[className] = std::move(open); }
  static std::map<std::string, Open>& all();
};

}  // namespace drive
