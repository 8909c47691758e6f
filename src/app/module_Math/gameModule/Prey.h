// One of game 2's targets: it carries a number and bounces round the board.
#pragma once

#include <set>

#include "facts/Namespaces.h"
#include "platform/movie/Clip.h"

namespace app::module_Math::gameModule {

class Prey final : public Container {
 public:
  /// `onDelete` runs when the prey has played its "Right" animation to the end.
  Prey(Ptr<Clip> mc, std::function<void(Prey&)> onDelete);

  /// Draws a new speed.
  void launch();
  bool hasSpeedOf(const Prey& other) const { return _vx == other._vx && _vy == other._vy; }

  /// Shows a number near `answer` that is neither the answer nor in `testAry`, and adds it there.
  void updateAnswer(int answer, std::set<int>& testAry);
  void setAnswer(int number);
  int getAnswer() const;

  void startMovement();
  void stopMovement();
  void right();
  void wrong();
  void cleared();

 private:
  void step();

  Ptr<Clip> _mc;
  int _vx = 0;
  int _vy = 0;
  Scope _moving;
};

}  // namespace app::module_Math::gameModule
