// One of game 7's bubbles. It sinks with its question, and sends `UIEvent::ANSWER_WRONG` when it
// reaches the ground. It moves only while the game runs and it is whole.
#pragma once

#include "facts/Namespaces.h"
#include "platform/movie/Clip.h"

namespace app::module_Math::gameModule {

class Bubble final : public Container {
 public:
  Bubble(Ptr<Clip> bub, std::string difficulty);

  bool burst() const { return _burst; }
  /// Its question has come into view.
  bool vis() const { return _vis; }
  int answer() const { return _answer; }

  void startMovement();
  void stopMovement();
  void explosion();
  /// Nothing of it acts afterwards.
  void clear() { end(); }

 private:
  void reset();
  void step();

  Ptr<Clip> _bub;
  std::string _difficulty;
  double _vy = 0;
  int _answer = 0;
  bool _burst = false;
  bool _vis = false;
  /// The game runs.
  bool _lock = false;
};

}  // namespace app::module_Math::gameModule
