// Makes one of game 4's tiles follow the pointer, and sends it home when it is let go.
#pragma once

#include "facts/Namespaces.h"
#include "platform/movie/Clip.h"

namespace app::module_Math::gameModule {

class Digit final : public Owner {
 public:
  /// Sent by the tile where it is let go, before it goes home.
  static constexpr EventType<> test{"test"};

  explicit Digit(Clip& mc);

  void startMovement();
  void stopMovement();
  void startMouse() { _mc->setInput(true); }
  void stopMouse() { _mc->setInput(false); }
  void cleared();

 private:
  void onPress();
  void onRelease();
  void endDrag();
  void goHome();

  Ptr<Clip> _mc;
  Point _point;
  int _index;
};

}  // namespace app::module_Math::gameModule
