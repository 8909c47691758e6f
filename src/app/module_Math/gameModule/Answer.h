// Game 6's falling number: it sinks, takes the arrow keys, and reports on which boy it has landed.
#pragma once

#include "facts/Namespaces.h"
#include "platform/display/TextField.h"
#include "platform/movie/Clip.h"

namespace app::module_Math::gameModule {

inline constexpr int boyCount = 4;

/// What the game keeps on a boy's clip.
struct BoyValues {
  double centerX = 0;
  int answer = 0;
};

/// `number` counts from 1, from the left.
Clip& boyOf(const Clip& board, int number);

class Answer final : public Owner {
 public:
  /// The data of the `UIEvent::UPDATESTATE` that the field sends.
  struct Landing {
    bool isRight;
    Clip* mc;
  };

  Answer(TextField& text, Clip& board);

  void goPlay();
  void setText(int number) { _text->setNumber(number); }
  void startMovement();
  void stopMovement();
  void newPlay();
  void clear();

 private:
  void place();
  void step();
  void onKey(KeyEvent& event);
  void land(Clip& boy);
  void fade();
  /// Makes the parachute go with the number.
  void follow();

  static constexpr double _vy = 2;
  Ptr<Clip> _mc;
  Ptr<TextField> _text;
  /// The number of the boy above whom it falls.
  int _fMc = 1;
  /// Falling and steering are allowed.
  bool _lock = true;
  Timer _time;
  Scope _fall{*this};
};

}  // namespace app::module_Math::gameModule
