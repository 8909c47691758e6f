/*
 * Runs the application together with a local server in one process and works it as a user would.
 * Input goes through act(), which settles the runtime before and after, so a caller sees the
 * finished effect of one step before the next. Hooks set in start() note sounds, requests and
 * errors in lists that the caller collects and thereby empties. The server takes its time from a
 * value that follows the application's clock, and it outlives a restart of the application.
 */
#include "drive/Driver.h"

#include <unistd.h>

#include <fstream>
#include <utility>

#include "app/Main.h"
#include "app/com/conf/Global.h"
#include "platform/base/Text.h"
#include "platform/ui/Root.h"

namespace drive {
namespace {

/// 2025-06-02 09:00 in Beijing.
constexpr Millis firstStart = 1'748'826'000'000;
// Rounded up so that one wait covers a whole frame: at 60 frames a second, 1000 / 60 gives 16, and
// 17 is used.
constexpr Millis frameTime = 1000 / framesPerSecond + 1;

// Lists a parent before its children. A hidden object leaves out everything below it, while one
// without a name is only passed over and its children are still visited.
void collect(DisplayObject& object, std::vector<DisplayObject*>& found) {
  if (!object.isShown()) {
    return;
  }
  if (!object.name().empty()) {
    found.push_back(&object);
  }
  if (const auto* container = object.as<Container>()) {
    for (const auto& child : container->children()) {
      collect(*child, found);
    }
  }
}

}  // namespace

std::map<std::string, ScreenEntry::Open>& ScreenEntry::all() {
  // Created on first use, so that constants in other source files can register screens whatever
  // order the files are initialised in.
  static std::map<std::string, Open> entries;
  return entries;
}

Driver::Driver(Options options) : _options(std::move(options)), _unixTime(firstStart) {
  if (_options.dataFolder.empty()) {
    // Without a folder from the caller, the data goes to a temporary one held by the driver.
    _options.dataFolder = _temporary.emplace().path();
  }
  server::Options serverOptions{.dataFolder = serverFolder(),
                                .clock = [this] { return _unixTime.load(); },
                                .hashCost = server::HashCost::Minimal};
  // The caller's last chance to change the server's options, before the server is built from them.
  if (_options.prepareServer) {
    _options.prepareServer(serverOptions);
  }
  // Must come before start(), which needs the server's certificate and address.
  _server.emplace(serverOptions);
  start();
}

Driver::~Driver() {
  _frame.reset();
  _runtime.reset();  // While the lists that its hooks write to are still there.
}

void Driver::restart() {
  // Read while the old runtime still exists. The new run begins one second later, against the same
  // server and the same data.
  _unixTime = _runtime->loop.unixTime() + 1000;
  _frame.reset();
  _runtime.reset();
  // Another seed, so that the new run does not repeat the random choices of the last.
  ++_options.seed;
  start();
}

void Driver::start() {
  _runtime.emplace(Runtime::Options{Folders::under(dataFolder()),
                                    _options.size,
                                    {_server->certificate()},
                                    _unixTime.load(),
                                    _options.seed});
  // The hooks are in place before the application starts at the end of this method, so that
  // sounds, requests and errors from its start are recorded too.
  _runtime->loop.onError = [this](const std::string& error) { _problems.push_back(error); };
  _runtime->mixer.onStart = [this](const std::string& address) {
    _heard.push_back(pathOf(address));
  };
  _runtime->http.intercept = [this](const Request& request) -> std::optional<Response> {
    // Brings the server's clock up to the application's before the server sees the request.
    _unixTime = _runtime->loop.unixTime();
    _sent.push_back({pathOf(request.address), request.body});
    // The test for an empty text is needed because every address contains it. The status -1 marks
    // a failure made on purpose, which the hook below keeps out of the problems.
    if (!_failing.empty() && contains(request.address, _failing)) {
      return Response{.error = "made to fail", .status = -1};
    }
    return {};
  };
  _runtime->http.inspect = [this](const Request& request, Response& response) {
    if (!response.succeeded() && response.status != -1) {
      _problems.push_back(pathOf(request.address) + ": " + response.error);
    }
    return tamper ? tamper(request, response) : 0;
  };
  if (_options.prepareRuntime) {
    _options.prepareRuntime(*_runtime);
  }
  Settings settings;
  settings.useServer(_server->address());
  act([&] { perRun<app::Main>().start(settings); });
}

std::string Driver::pathOf(const std::string& address) const {
  // Leaves a path such as /api/Account/Login, which stays the same whichever address the server
  // has.
  return replaceFirst(address, _server->address(), "");
}

std::vector<DisplayObject*> Driver::tree() {
  _runtime->settle();
  // The pointers do not own the objects, so they should be used before a further step can remove
  // some of them.
  std::vector<DisplayObject*> found;
  collect(stage(), found);
  return found;
}

std::vector<DisplayObject*> Driver::findAll(std::string_view path) {
  std::vector<DisplayObject*> found = tree();
  const std::string ending = concat('/', path);
  std::erase_if(found, [&](const DisplayObject* object) {
    // Slashes in front of both make whole names match: "Close" does not find "Btn_Close", while
    // "AchieveUI/Btn_Close" finds that button under any parents. The comparison of the bare name
    // comes first and spares most objects the building of their path.
    return !path.ends_with(object->name()) || !concat('/', object->path()).ends_with(ending);
  });
  return found;
}

void Driver::throwNotFound(std::string_view path) {
  std::string shown;
  for (const DisplayObject* object : tree()) {
    // Names only the outermost named objects, those whose path is just their name, to keep the
    // message short.
    shown += object->path() == object->name() ? " " + object->name() : "";
  }
  for (const std::string& problem : _problems) {
    shown += "; " + problem;
  }
  throw DriveError(
      concat('"', path, "\" is not on screen, or is of another kind. On screen:", shown));
}

// Tries 49 points, the centre first and then the rest of the middle row. For a box 200 wide
// centred at x = 300, the second point lies at 300 - 0.15 * 200 = 270. A point that meets the
// object itself wins at once; failing that, the first that met something inside it is returned,
// and nothing if other objects cover them all.
std::optional<Point> Driver::reach(DisplayObject& object) {
  constexpr double offsets[] = {0, -0.15, 0.15, -0.3, 0.3, -0.45, 0.45};
  // Cut to the stage, so that an object partly outside is tried only where it can be seen.
  const Rect box = object.stageBounds().intersected(stage().localBounds());
  std::optional<Point> onChild;
  for (const double down : offsets) {
    for (const double across : offsets) {
      const Point point = box.centre() + Point{box.width * across, box.height * down};
      const DisplayObject& hit = stage().objectAt(point);
      if (&hit == &object) {
        return point;
      }
      onChild = !onChild && hit.isWithin(object) ? point : onChild;
    }
  }
  return onChild;
}

Point Driver::reachOrThrow(DisplayObject& object) {
  if (const auto point = reach(object)) {
    return *point;
  }
  throw DriveError(concat("a finger cannot reach \"", object.path(), "\"; it meets \"",
                          stage().objectAt(object.stageBounds().centre()).path(), '"'));
}

Ptr<const Picture> Driver::picture() {
  _runtime->settle();
  (_frame ? *_frame : _frame.emplace()).paint(stage());
  return _frame->picture();
}

void Driver::shot(const FilePath& file) {
  if (!writeFile(std::filesystem::absolute(file), picture()->encodePng())) {
    throw DriveError("cannot write " + file.string());
  }
}

void Driver::waitUntil(const std::function<bool()>& condition, Millis limit) {
  _runtime->settle();
  // The condition is tested before the first wait and once more after the last. With 17 ms frames
  // and a limit of 100, the tests run at 0, 17 and so on up to 102, and only then does it throw.
  for (Millis waited = 0; !condition(); waited += frameTime) {
    if (waited >= limit) {
      throw DriveError(concat("what was waited for did not happen within ", limit, " ms"));
    }
    wait(frameTime);
  }
}

void Driver::waitFor(std::string_view path, Millis limit) {
  const Millis end = _runtime->loop.now() + limit;
  // Also ends at the deadline, so that a missing object is reported by the lookup that follows
  // instead of by the general message of waitUntil. The extra frame in the limit lets this
  // deadline come first.
  waitUntil([&] { return sees(path) || _runtime->loop.now() >= end; }, limit + frameTime);
  get(path);
}

void Driver::tapWhenReady(std::string_view path, Millis limit) {
  const Millis end = _runtime->loop.now() + limit;
  // sees() has to come before get(), which needs the object to be there. If time runs out, tap()
  // says what stood in the way.
  waitUntil([&] { return (sees(path) && reach(get(path))) || _runtime->loop.now() >= end; },
            limit + frameTime);
  tap(path);
}

void Driver::tap(DisplayObject& object) {
  tapAt(reachOrThrow(object));
}

void Driver::tapAt(Point position) {
  press(position);
  release(position);
  // A finger leaves no pointer behind, so none may go on hovering over the object.
  act([this] { stage().removePointer(); });
}

void Driver::press(Point position) {
  act([&] { stage().pressPointer(position); });
}

void Driver::turnWheel(Point position, double notches) {
  act([&] {
    // Moved within the same action, so that the wheel turns over whatever lies at this position.
    stage().movePointer(position);
    stage().turnWheel(position, notches);
  });
}

void Driver::move(Point position) {
  act([&] { stage().movePointer(position); });
}

void Driver::release(Point position) {
  act([&] { stage().releasePointer(position); });
}

void Driver::drag(Point from, Point to, Millis duration) {
  constexpr int steps = 8;
  press(from);
  for (int step = 1; step <= steps; ++step) {
    // The factor 1.0 prevents an integer division, which would give 0 until the last step. From 0
    // to 80 the moves go to 10, 20 and on to 80, so the pointer is at `to` before the release.
    move(from + (to - from) * (1.0 * step / steps));
    wait(duration / steps);
  }
  release(to);
}

void Driver::key(int code) {
  act([&] { stage().pressKey(code); });
}

void Driver::type(std::string_view text) {
  bool taken = false;
  act([&] { taken = stage().typeText(text); });
  if (!taken) {
    throw DriveError("no text input has the focus");
  }
}

void Driver::resize(Size size) {
  // Kept in the options too, so that a restart opens at the new size.
  _options.size = size;
  act([&] { stage().resize(size); });
}

void Driver::background() {
  act([this] { stage().setActive(false); });
}

void Driver::foreground() {
  act([this] { stage().setActive(true); });
}

// Work still pending is finished before the action, and what the action sets off is finished
// before the return.
void Driver::act(const Action& action) {
  _runtime->settle();
  _runtime->loop.handle(action);
  _runtime->settle();
}

// Clears the stage without restarting the application, and puts back what a screen may have
// changed: the hidden pointer, blocked input, the window layer and the application's global state.
void Driver::closeAll() {
  act([this] {
    for (const auto& object : Keeper::current().living()) {
      if (!object->hasEnded()) {
        object->abandon();
      }
    }
    stage().removeOwnChildren();
    stage().setPointerHidden(false);
    stage().windowLayer().setVisible(true);
    stage().windowLayer().setInput(true);
    // The root may be missing, as showMovie() comes here without requiring that the application
    // has started.
    if (ui::Root::exists()) {
      ui::Root::current().removeChildren();
      ui::Root::current().popups().removeChildren();
      ui::Root::current().setInput(true);
    }
    app::Global().backgroundBitmap.reset();
    app::GlobalConfig_Math().ifCourse = false;
    app::GlobalConfig_Math().Exercise = false;
    _runtime->mixer.stopAll();
  });
}

void Driver::requireStarted() {
  _runtime->settle();
  if (!ui::Root::exists()) {
    std::string why;
    // The problems are only read here, so problems() can still return them afterwards.
    for (const std::string& problem : _problems) {
      why += "; " + problem;
    }
    throw DriveError("the application has not started" + why);
  }
}

void Driver::open(const std::string& className, int number) {
  const auto entry = ScreenEntry::all().find(className);
  // Checked before closeAll(), so that a wrong name leaves the present screen as it was.
  if (entry == ScreenEntry::all().end()) {
    throw DriveError("there is no screen " + className);
  }
  requireStarted();
  closeAll();
  act([&] { entry->second(number); });
}

Movie& Driver::showMovie(const std::string& path) {
  // Read before the stage is cleared, so that a wrong path changes nothing on it.
  const auto bytes = readFile(Settings::builtSite() / (path + movieExtension));
  if (!bytes) {
    throw DriveError("there is no movie " + path);
  }
  closeAll();
  const auto movie = Movie::read(path, *bytes);
  // Stretches from 1280 by 800 to the stage, each direction by itself: a stage of 640 by 800 gives
  // 0.5 across and 1 down.
  movie->setScale(stage().size().width / 1280, stage().size().height / 800);
  act([&] { stage().addChild(movie); });
  return *movie;
}

std::vector<std::string> Driver::heard() {
  // Hands over the list and leaves an empty one, so that the next call gives only what came since.
  return std::exchange(_heard, {});
}

std::vector<SentRequest> Driver::sent() {
  return std::exchange(_sent, {});
}

std::vector<std::string> Driver::problems() {
  return std::exchange(_problems, {});
}

Stats Driver::stats() {
  _runtime->settle();
  long size = 0;
  long resident = 0;
  // The second number is the resident memory in pages: 25600 pages of 4096 bytes make 100 MB
  // below. If the file cannot be read, both stay 0.
  std::ifstream("/proc/self/statm") >> size >> resident;
  return {static_cast<int>(Keeper::current().living().size()), DisplayObject::liveObjects(),
          _runtime->loop.liveTimers(), EventSource::liveListeners(),
          static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20)};
}

}  // namespace drive
