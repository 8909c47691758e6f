/*
 * Alternates jumps to a screen, single random actions and checks, while the driver's tamper hook
 * hands replies to onReply. That hook records what the server accepted before it spoils the reply,
 * and the checks hold those records against the screen and the server's own status. One engine
 * draws every choice, so a draw that is added, dropped or moved changes all later actions of a
 * seed. Recent actions and network troubles collect in a history, which ends up in the error that
 * a failed check throws.
 */
#include "drive/RandomPlayer.h"

#include "app/Navigation.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequset_Math.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"
#include "platform/ui/Root.h"

namespace drive {
namespace {

constexpr int actionsBetweenChecks = 25;
constexpr int actionsBetweenJumps = 100;
// Twice this is also how long checkWayOn waits before it leads a directly opened screen back to
// the menu. It counts in steps of 500 and compares for equality, so the double must stay a
// multiple of 500.
constexpr Millis usualDelay = 3000;
/// Long enough for the child to have left the screen that asked.
constexpr Millis longestDelay = 12'000;

/// The requests that save something, and the start of the tip by which the application reports
/// that the server has taken it.
constexpr std::pair<std::string_view, std::string_view> saves[] = {
    {"/UpdateSettingInfo", "保存成功"},
    {"/UpdatePwd", "修改密码成功"},
    {"/ForgetPwd", "密码修改成功"},
    {"/SetPhoneNum", "绑定手机号成功"},
    {"/RelievePhoneNum", "解除绑定手机号成功"},
    {"/RV_Upface.ashx", "头像上传成功"}};

/// By the application's own reading: the photo server answers in XML, the API server in JSON.
bool isAccepted(const Request& request, const Response& response) {
  // A body that does not parse as XML counts as refused.
  if (request.address.ends_with(".ashx")) {
    const Xml xml = parseXml(response.body);
    return xml && std::string_view(xml->document_element().child_value("Success")) == "1";
  }
  // A body that is no JSON is read as null. The code may come as the text "0", the number 0 or
  // false; JSON values of such different kinds are never equal, so each form needs its own
  // comparison.
  const Json code = field(parseJson(response.body).value_or(Json()), "Code");
  return code == "0" || code == 0 || code == false;
}

// Null means that the request saves nothing. Otherwise the pointer leads into the constant table
// above, so it stays valid however long it is kept.
const std::string_view* saveOf(const Request& request) {
  const auto save = std::ranges::find_if(
      saves, [&](const auto& save) { return request.address.ends_with(save.first); });
  return save == std::end(saves) ? nullptr : &save->first;
}

}  // namespace

// The hook holds this, so the player must stay where it was built, and the driver must outlive it
// because the destructor clears the hook.
RandomPlayer::RandomPlayer(Driver& driver, std::uint64_t seed) : _driver(driver), _engine(seed) {
  _driver.tamper = [this](const Request& request, Response& response) {
    return onReply(request, response);
  };
}

// Both ends can be drawn: between(1, 4) adds a remainder of 0 to 3 to 1. For an empty list
// between(0, -1) would divide by zero, so callers must rule that out first.
int RandomPlayer::between(int low, int high) {
  return low + static_cast<int>(_engine() % (high - low + 1));
}

Point RandomPlayer::anywhere() {
  const Size size = _driver.stage().size();
  const int x = between(0, static_cast<int>(size.width));
  return {x, between(0, static_cast<int>(size.height))};
}

// Actions, network troubles marked ~ and problems marked ! share the 45 places, so a bad network
// shortens the stretch of actions that a report covers.
void RandomPlayer::note(std::string action) {
  constexpr std::size_t remembered = 45;
  _history.push_back(std::move(action));
  if (_history.size() > remembered) {
    _history.pop_front();
  }
}

void RandomPlayer::play(int actions) {
  for (int count = 0; count < actions; ++count) {
    if (count % actionsBetweenJumps == 0) {
      jump();
    }
    act();
    checkSaved();
    // This holds at counts 24, 49, 74 and 99, so the fourth check still judges the old screen
    // before the jump at count 100.
    if (count % actionsBetweenChecks == actionsBetweenChecks - 1) {
      // Must come before checkProgress, because it leaves the network sound: a status reply
      // changed by tamper could look like lost progress.
      checkWayOn();
      checkProgress();
      _driver.heard();
      _driver.sent();
      // Drawn anew since checkWayOn has switched the trouble off; about one stretch of 25 actions
      // in three is bad.
      _networkIsBad = oneIn(3);
    }
    for (const std::string& problem : _driver.problems()) {
      note("! " + problem);
    }
  }
}

// Random taps alone would seldom get far from the menu.
void RandomPlayer::jump() {
  // The start and the login run over a sound network. The old state is put back before the screen
  // is opened, so that its requests can meet trouble again.
  const bool wasBad = std::exchange(_networkIsBad, false);
  awaitStart();
  const int level = between(1, 101);
  const int stage = between(-1, 4);
  // One jump in four logs in anew, and an empty Uid forces it. The level drawn from 1 to 101
  // reaches login as 0 to 100.
  if (oneIn(4) || app::GlobalConfig().Uid.empty()) {
    note(concat("login ", level - 1, ' ', stage));
    _driver.login(level - 1, stage);
  }
  _networkIsBad = wasBad;
  const int way = between(1, 4);
  // Ways 3 and 4 open a screen by name, so half of the jumps set this, and the others clear it.
  _isOffTheRoad = way > 2;
  if (way == 1) {
    note("menu");
    _driver.closeAll();
    _driver.act(app::showMenu);
  } else if (way == 2) {
    note(concat("play ", level, ' ', stage));
    _driver.play(level, stage);
  } else {
    const auto& screens = ScreenEntry::all();
    const std::string& name =
        std::next(screens.begin(), between(0, std::ssize(screens) - 1))->first;
    // One number serves all screens, which read it as a level, a score, a topic or a paper, so
    // their entries have to cope with 0 as well as 101.
    const int number = between(0, 101);
    note(concat("open ", name, ' ', number));
    _driver.open(name, number);
  }
}

// Until its first package has come, the application has no windows, and the short cuts that open
// screens would run into that; only its own page for a failed start leads on.
void RandomPlayer::awaitStart() {
  // Looks every half second and taps the failure page each time it is found. The complaint comes
  // at 20500 ms, after 41 waits.
  for (Millis waited = 0; !ui::Root::exists(); waited += 500) {
    if (waited > 20'000) {
      complain("the application does not start");
    }
    if (const auto failure = _driver.findAll("startFailure"); !failure.empty()) {
      note("tap startFailure");
      _driver.tap(*failure.back());
    }
    _driver.wait(500);
  }
}

void RandomPlayer::act() {
  // Enter stands twice and is therefore drawn two times in twelve.
  constexpr int keyCodes[] = {keys::tab,  keys::enter, keys::enter,     keys::escape,
                              keys::left, keys::right, keys::up,        keys::down,
                              keys::home, keys::end,   keys::backspace, keys::erase};
  constexpr Size sizes[] = {{1280, 800}, {1920, 1080}, {1024, 768}, {480, 300}, {2400, 1080}};
  // The bounds below are cumulative: 1 to 520 taps a control, 521 to 600 taps a bare point, and
  // only 999 and 1000 restart. Moving one bound changes the odds of the actions on both sides of
  // it.
  const int choice = between(1, 1000);
  if (choice <= 520) {
    tapSomething();
  } else if (choice <= 600) {
    const Point at = anywhere();
    note(concat("tap at ", at.x, ' ', at.y));
    _driver.tapAt(at);
  } else if (choice <= 630) {
    const Point from = anywhere();
    const Point to = anywhere();
    note(concat("drag ", from.x, ' ', from.y, " to ", to.x, ' ', to.y));
    _driver.drag(from, to, between(0, 400));
  } else if (choice <= 680) {
    dragSomething();
  } else if (choice <= 760) {
    // Text and key belong to the same action, so Enter or Escape can strike right after the
    // typing.
    if (oneIn(2)) {
      typeSomething();
    }
    const int code = keyCodes[between(0, std::size(keyCodes) - 1)];
    note(concat("key ", code));
    _driver.key(code);
  } else if (choice <= 980) {
    // One wait in 25 lasts 20 s, longer than the 12 s by which tamper may hold back a reply.
    const Millis duration = oneIn(25) ? 20'000 : between(1, 2000);
    note(concat("wait ", duration));
    _driver.wait(duration);
  } else if (choice <= 987) {
    const Size size = sizes[between(0, std::size(sizes) - 1)];
    note(concat("size ", size.width, ' ', size.height));
    _driver.resize(size);
  } else if (choice <= 998) {
    note("background");
    _driver.background();
    _driver.wait(between(0, 2000));
    _driver.foreground();
  } else {
    note("restart");
    _driver.restart();
  }
}

// Any one of these marks makes an object a control. Being listed does not mean that it can be
// tapped, so the callers also ask Driver::reach for a point.
std::vector<DisplayObject*> RandomPlayer::controls() {
  std::vector<DisplayObject*> found = _driver.tree();
  std::erase_if(found, [](const DisplayObject* object) {
    const bool isControl = object->isButton() || object->hasHandCursor() ||
                           object->is<TextField>() || object->hasListener(events::click) ||
                           object->hasListener(events::press);
    return !isControl || !object->isTouchable();
  });
  return found;
}

void RandomPlayer::tapSomething() {
  for (auto candidates = controls(); !candidates.empty();) {
    const auto pick = candidates.begin() + between(0, std::ssize(candidates) - 1);
    if (const auto point = _driver.reach(**pick)) {
      // Path and visit are noted before the tap, which may remove the object. The part before the
      // first slash is counted, "keyboard" for "keyboard/enter", and a path without a slash is
      // counted whole.
      const std::string path = (*pick)->path();
      ++_visits[path.substr(0, path.find('/'))];
      note("tap " + path);
      _driver.tapAt(*point);
      return;
    }
    // Striking off what cannot be reached makes the loop end; once nothing is left, a short wait
    // takes the place of the tap.
    candidates.erase(pick);
  }
  note("wait 300");
  _driver.wait(300);
}

// Pieces are dragged from where they lie, onto another piece or anywhere.
void RandomPlayer::dragSomething() {
  std::vector<Point> places;
  for (DisplayObject* control : controls()) {
    if (const auto point = _driver.reach(*control)) {
      places.push_back(*point);
    }
  }
  if (places.empty()) {
    note("wait 300");
    _driver.wait(300);
    return;
  }
  const Point from = places[between(0, std::ssize(places) - 1)];
  // Both ends may be drawn from the same list, so a piece can also be dropped where it lay.
  const Point to = oneIn(2) ? places[between(0, std::ssize(places) - 1)] : anywhere();
  note(concat("drag ", from.x, ' ', from.y, " to ", to.x, ' ', to.y));
  _driver.drag(from, to, between(0, 1500));
}

// What a child, or a cat on the keyboard, might enter: digits, letters, Chinese, nothing at all.
void RandomPlayer::typeSomething() {
  static const std::string texts[] = {
      "", " ", "abc", "豆豆", "-1", "3.5", "0000000000000000000009"};
  // The 6 is the last index of the seven texts and has to follow their number.
  const std::string text = oneIn(2) ? concat(between(0, 99)) : texts[between(0, 6)];
  note("type \"" + text + '"');
  _driver.act([&] { _driver.stage().typeText(text); });
}

Millis RandomPlayer::onReply(const Request& request, Response& response) {
  // Progress and acceptance are read before tamper touches the reply: what the server took counts
  // as taken, even if the application gets to see an error.
  trackProgress(request, response);
  const std::string_view* save = saveOf(request);
  const bool wasAccepted = save && isAccepted(request, response);
  const Millis delay = tamper(request, response);
  // A refusal that the network has made to look like an acceptance cannot be told apart.
  if (save) {
    _lastSaveWasAccepted[std::string(*save)] = wasAccepted || isAccepted(request, response);
  }
  return delay;
}

Millis RandomPlayer::tamper(const Request& request, Response& response) {
  // Draws of 9 to 14 leave the reply alone, as do 4 to 6 when the body does not parse. An empty
  // body gets 0, because place would have no index to draw from.
  const int trouble = _networkIsBad && !response.body.empty() ? between(1, 14) : 0;
  const auto place = [&] { return between(0, std::ssize(response.body) - 1); };
  const std::string file = FilePath(request.address).filename();
  if (trouble == 1) {
    note("~ lost " + file);
    response = {.error = "made to fail"};
  } else if (trouble == 2) {
    note("~ cut " + file);
    // The new length is at most one less than the old, so something is always lost, and at times
    // the whole body.
    response.body.resize(place());
  } else if (trouble == 3) {
    note("~ flipped " + file);
    // Turns over a single bit and keeps the length: "A" becomes "Q".
    response.body[place()] ^= 0x10;
  } else if (auto reply = trouble == 4 || trouble == 5 ? parseJson(response.body) : std::nullopt) {
    misshape(*reply);
    response.body = writeJson(*reply);
    note("~ misshapen " + file + " " + characters(response.body, 0, 160));
  } else if (auto xml = trouble == 6 ? parseXml(response.body) : Xml()) {
    static const std::string shapes[] = {"<Root/>", "<Root><Rank>豆豆</Rank></Root>",
                                         "<Root><Rank>-7</Rank><Rank>2</Rank></Root>",
                                         "<Root><Success>0</Success><Msg/></Root>"};
    response.body = shapes[between(0, std::ssize(shapes) - 1)];
    note("~ misshapen " + file + " " + response.body);
  } else if (trouble == 7 || trouble == 8) {
    const Millis delay = trouble == 7 ? between(1, usualDelay) : between(1, longestDelay);
    note(concat("~ late ", delay, " ", file));
    return delay;
  }
  return 0;
}

// A filled object loses a member one time in five, is entered two times in three and is otherwise
// replaced whole. Each call goes one level deeper, so the recursion ends at the latest at a plain
// or empty value.
void RandomPlayer::misshape(Json& value) {
  static const Json shapes = Json::parse(
      R"([null, "", "豆豆", -7, 0.5, 1e300, 4294967296, true, [], {}, [null, 3], [{}]])");
  if (value.is_object() && !value.empty() && oneIn(5)) {
    value.erase(std::next(value.begin(), between(0, std::ssize(value) - 1)));
  } else if (value.is_structured() && !value.empty() && !oneIn(6)) {
    // Where there is a "Data" member, three descents in four go straight into it; the fourth picks
    // any member, "Data" included.
    const bool intoData = value.contains("Data") && !oneIn(4);
    misshape(intoData ? value["Data"]
                      : *std::next(value.begin(), between(0, std::ssize(value) - 1)));
  } else {
    value = shapes[between(0, std::ssize(shapes) - 1)];
  }
}

void RandomPlayer::trackProgress(const Request& request, const Response& response) {
  const bool isPost = request.address.ends_with("/FinishedSmallLevel");
  if ((!isPost && !request.address.ends_with("/GamesReplay")) ||
      textOf(field(parseJson(response.body).value_or(Json()), "Code")) != "0") {
    return;
  }
  // Parsed without a guard, since tamper changes replies and never requests.
  const Json sent = Json::parse(request.body);
  const int level = sent["Data"]["GameLevel"];
  Position& furthest = _accepted[sent["Uid"]];
  // Finishing an earlier stage again does not lower the mark, but a replay does: replaying level 5
  // takes (7, 2) down to (4, -1), while (3, 2) stays.
  furthest = isPost ? std::max(furthest, Position(level, sent["Data"]["SmallLevel"]))
                    : std::min(furthest, Position(level - 1, -1));
}

void RandomPlayer::checkSaved() {
  std::set<const DisplayObject*> tips;
  for (DisplayObject* object : _driver.tree()) {
    const auto* text = object->as<TextField>();
    for (const auto& [address, tip] : saves) {
      if (!text || !text->text().starts_with(tip)) {
        continue;
      }
      tips.insert(object);
      const auto verdict = _lastSaveWasAccepted.find(std::string(address));
      // A tip for which no answer has been recorded is judged like a refused save.
      if (!_tipsSeen.contains(object) &&
          (verdict == _lastSaveWasAccepted.end() || !verdict->second)) {
        complain(concat("\"", tip, "\" is shown, but the server did not accept ", address));
      }
    }
  }
  // Replaced rather than extended, so a tip that has gone is forgotten and judged again if it
  // returns. The pointers are only compared, never followed, as their objects may no longer exist.
  _tipsSeen = std::move(tips);
}

void RandomPlayer::checkWayOn() {
  // No new trouble starts while this waits. Replies already held back may still take up to 12 s,
  // which the limit of 20 s leaves room for.
  _networkIsBad = false;
  const auto hasWayOn = [this] {
    return std::ranges::any_of(controls(), [this](DisplayObject* control) {
      const bool leadsOn = control->isButton() || control->name() == "startFailure" ||
                           control->path() == "keyboard/enter";
      return leadsOn && _driver.reach(*control);
    });
  };
  for (Millis waited = 0; !hasWayOn(); waited += 500) {
    // A screen that the driver has opened has nothing beneath it to go back to.
    if (waited == 2 * usualDelay && _isOffTheRoad && !app::isAnyScreenOpen() &&
        ui::Root::exists()) {
      _isOffTheRoad = false;
      _driver.closeAll();
      _driver.act(app::showMenu);
    } else if (waited > 20'000) {
      complain("nothing on screen can be pressed");
    }
    _driver.wait(500);
  }
}

void RandomPlayer::checkProgress() {
  const auto accepted = _accepted.find(app::GlobalConfig().Uid);
  Json status;
  try {
    // A user without accepted progress gets a null status and costs no request.
    status = accepted == _accepted.end() ? Json()
                                         : _driver.call(app::CmdRequset_Math::GetGamesStatus(1));
  } catch (const DriveError&) {
    return;  // A corrupted login reply has left the application with a wrong token.
  }
  const auto number = [&](const char* name) {
    return integerOf(field(field(status, "Data"), name), -1, 101);
  };
  // With (5, 2) accepted, a status of (5, 1) is a loss and (6, -1) is not. A number that is absent
  // or out of range counts as 0, and marks below level 1 are not judged.
  if (!status.is_null() && accepted->second.first > 0 &&
      Position(number("GameLevel").value_or(0), number("SmallLevel").value_or(0)) <
          accepted->second) {
    complain("accepted progress is lost: " + writeJson(status));
  }
}

// Objects whose path is just their name, those at the top of the tree, are listed first, then the
// history with the oldest entry on top.
void RandomPlayer::complain(const std::string& finding) {
  std::string report = finding + "; on screen:";
  for (const DisplayObject* object : _driver.tree()) {
    report += object->path() == object->name() ? " " + object->name() : "";
  }
  for (const std::string& action : _history) {
    report += "\n  " + action;
  }
  throw DriveError(report);
}

}  // namespace drive
