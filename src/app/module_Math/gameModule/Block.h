// One of game 5's numbered blocks: its look, its selection, and the points that fade over it.
#pragma once

#include "facts/Namespaces.h"
#include "platform/movie/Clip.h"

namespace app::module_Math::gameModule {

class Block final : public Owner {
 public:
  /// The block starts hidden.
  explicit Block(Clip& mc);

  Clip& mc() const { return *_mc; }
  bool isDown() const { return _isDown; }
  int number() const { return _number; }

  /// A new look and number, back in play.
  void reset();
  /// Selects it, or takes the selection back.
  void onClick();
  void recovery();
  void right(int points);

 private:
  void fade();

  Ptr<Clip> _mc;
  int _number = 0;
  int _lastFrame = 1;
  bool _isDown = false;
  Timer _time;
};

}  // namespace app::module_Math::gameModule
