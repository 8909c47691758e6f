// Handles the application roughly: random taps, drags and keys on every screen, over a network that
// fails, lags and corrupts. The same seed plays the same game.
#pragma once

#include <deque>
#include <set>

#include "drive/Driver.h"

namespace drive {

class RandomPlayer {
 public:
  RandomPlayer(Driver& driver, std::uint64_t seed);
  ~RandomPlayer() { _driver.tamper = {}; }

  /// Throws DriveError, with the last actions, at a screen without a way on, when the server has
  /// lost progress that it had accepted, or when the application reports as saved what the server
  /// did not accept, or when the cache keeps
  /// a damaged copy of a file.
  void play(int actions);
  /// How often each screen was on top when an action was taken.
  const std::map<std::string, int>& visits() const { return _visits; }

 private:
  /// A level and a stage; later ones compare greater.
  using Position = std::pair<int, int>;

  int between(int low, int high);
  bool oneIn(int odds) { return between(1, odds) == 1; }
  Point anywhere();
  void note(std::string action);

  void act();
  void jump();
  void awaitStart();
  void tapSomething();
  void dragSomething();
  void typeSomething();
  Millis onReply(const Request& request, Response& response);
  void trackProgress(const Request& request, const Response& response);
  Millis tamper(const Request& request, Response& response);
  void misshape(Json& value);
  std::vector<DisplayObject*> controls();
  void checkWayOn();
  void checkProgress();
  void checkSaved();
  void checkCache();
  [[noreturn]] void complain(const std::string& finding);

  Driver& _driver;
  /// Its own, so that the application draws the same whatever the player does.
  std::mt19937_64 _engine;
  bool _networkIsBad = false;
  /// The last jump opened a screen directly, without those that lead to it.
  bool _isOffTheRoad = false;
  /// The furthest accepted stage of each user.
  std::map<std::string, Position> _accepted;
  /// Whether the server accepted the last save of each kind, by the tip that reports it.
  std::map<std::string, bool> _lastSaveWasAccepted;
  /// The tips of success on screen at the last look, so that each is judged once.
  std::set<const DisplayObject*> _tipsSeen;
  std::deque<std::string> _history;
  std::map<std::string, int> _visits;
};

}  // namespace drive
