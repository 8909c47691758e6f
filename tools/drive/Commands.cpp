/*
 * Turns a line of text into a call on the driver and the outcome into JSON. The first word picks a
 * handler from a table; the handler reads its arguments from the rest of the same stream, in
 * order, and adds its results to an answer that starts out as ok. Handlers report bad input by
 * throwing, and runCommand turns the exception into an answer with the error's text.
 */
#include "drive/Commands.h"

#include <sstream>

#include "platform/base/Text.h"

namespace drive {
namespace {

/// One command under way: what follows its name, and its answer.
struct Call {
  double number() {
    double value = 0;
    // The limit keeps the value within the range of an int, which integer() relies on when it
    // casts.
    if (!(arguments >> value) || std::abs(value) > 1e9) {
      throw DriveError("a number is missing");
    }
    return value;
  }
  // Drops the fraction: "2.9" gives 2.
  int integer() { return static_cast<int>(number()); }
  Point point() {
    const double x = number();
    return {x, number()};
  }
  // Gives an empty string at the end of the line; it is left to the handler to refuse that.
  std::string word() {
    std::string value;
    arguments >> value;
    return value;
  }
  // Skips the spaces in front but keeps those inside, so a path or a text to type may hold several
  // words.
  std::string rest() {
    std::string value;
    std::getline(arguments >> std::ws, value);
    return value;
  }

  Driver& driver;
  std::istringstream arguments;
  Json answer{{"ok", true}};
};

Json describe(Driver& driver, DisplayObject& object) {
  const Rect box = object.stageBounds();
  Json entry{
      {"path", object.path()},
      {"kind", object.kind()},
      {"box",
       {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)}},
      {"touchable", driver.reach(object).has_value()}};
  // Text, frame and label appear only for the kinds that have them, so a reader of the answer must
  // expect them to be absent.
  if (const auto* field = object.as<TextField>()) {
    entry["text"] = field->shownText();
  }
  if (const auto* clip = object.as<Clip>()) {
    entry["frame"] = clip->frame();
    if (!clip->label().empty()) {
      entry["label"] = clip->label();
    }
  }
  return entry;
}

void tree(Call& call) {
  // Set before the loop so that an empty result is still answered as an empty list.
  Json& objects = call.answer["objects"] = Json::array();
  for (DisplayObject* object : call.driver.tree()) {
    objects.push_back(describe(call.driver, *object));
  }
}

void sent(Call& call) {
  Json& requests = call.answer["requests"] = Json::array();
  // Taking the list also empties it: the next "sent" gives only the requests made since.
  for (const auto& [path, body] : call.driver.sent()) {
    requests.push_back({{"path", path}, {"body", body}});
  }
}

void stats(Call& call) {
  const Stats stats = call.driver.stats();
  // Merges into the answer, where an assignment would drop its "ok".
  call.answer.update({{"screens", stats.screens},
                      {"objects", stats.objects},
                      {"timers", stats.timers},
                      {"listeners", stats.listeners},
                      {"rss_mb", std::lround(stats.residentMegabytes)}});
}

void login(Call& call) {
  // Read into a variable first, because C++ does not fix the order in which the arguments of one
  // call are evaluated, and both numbers come from the same stream.
  const int level = call.integer();
  call.driver.login(level, call.integer());
}

void play(Call& call) {
  const int level = call.integer();
  call.driver.play(level, call.integer());
}

void open(Call& call) {
  const std::string className = call.word();
  // The number may be left out: a missing word, or one that is not an integer, counts as 0.
  call.driver.open(className, parseInteger(call.word()).value_or(0));
}

void resize(Call& call) {
  const Point size = call.point();
  // Checks both sides at once: 0 by 600 fails on the smaller, 600 by 9000 on the larger.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > 8192) {
    throw DriveError("a size lies between 1 and 8192");
  }
  call.driver.resize({size.x, size.y});
}

void showFrame(Call& call) {
  Clip& clip = call.driver.get<Clip>(call.word());
  const std::string frame = call.word();
  // "12" is taken as a frame number and other text as a label, so a label made only of digits
  // cannot be named here.
  const auto number = parseInteger(frame);
  clip.stopAt(number ? FrameName(*number) : FrameName(frame));
}

// The values are plain function pointers, so the lambdas can capture nothing and get all they need
// through the Call.
const std::map<std::string, void (*)(Call&)> commands{
    {"wait", [](Call& call) { call.driver.wait(call.integer()); }},
    {"tree", tree},
    {"tap", [](Call& call) { call.driver.tap(call.rest()); }},
    {"press", [](Call& call) { call.driver.press(call.point()); }},
    {"move", [](Call& call) { call.driver.move(call.point()); }},
    {"wheel",
     [](Call& call) {
       // The point must be taken from the stream before the number of notches, so it is not read
       // inside the call below.
       const Point at = call.point();
       call.driver.turnWheel(at, call.number());
     }},
    {"release", [](Call& call) { call.driver.release(call.point()); }},
    {"key", [](Call& call) { call.driver.key(call.integer()); }},
    {"type", [](Call& call) { call.driver.type(call.rest()); }},
    {"shot", [](Call& call) { call.driver.shot(call.rest()); }},
    {"heard", [](Call& call) { call.answer["sounds"] = call.driver.heard(); }},
    {"sent", sent},
    {"problems", [](Call& call) { call.answer["problems"] = call.driver.problems(); }},
    {"login", login},
    {"play", play},
    {"open", open},
    {"movie", [](Call& call) { call.driver.showMovie(call.rest()); }},
    {"frame", showFrame},
    {"size", resize},
    {"background", [](Call& call) { call.driver.background(); }},
    {"foreground", [](Call& call) { call.driver.foreground(); }},
    {"fail", [](Call& call) { call.driver.fail(call.rest()); }},
    {"restart", [](Call& call) { call.driver.restart(); }},
    {"stats", stats},
};

}  // namespace

Json runCommand(Driver& driver, const std::string& line) {
  try {
    Call call{driver, std::istringstream(line)};
    const std::string name = call.word();
    // An empty line ends up here too, since its name is the empty string.
    if (!commands.contains(name)) {
      throw DriveError("there is no command \"" + name + '"');
    }
    commands.at(name)(call);
    // Reached only if the handler did not throw; what a failed handler had already put into the
    // answer is dropped.
    return call.answer;
  } catch (const std::exception& error) {
    // Also what the application could not do for a fault of its own: the driver goes on.
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace drive
