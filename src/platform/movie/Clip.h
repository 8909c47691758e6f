// The clip player: a container whose children come, move and go with its frames, counted from 1.
// docs/architecture.md lists what code can take for granted.
#pragma once

#include "platform/audio/Mixer.h"
#include "platform/display/Container.h"
#include "platform/movie/Symbol.h"

namespace platform {

class Clip : public Container {
 public:
  /// Use the symbol's `make`: a new clip is empty until it has been built.
  explicit Clip(Ptr<const ClipSymbol> symbol);
  ~Clip() override;
  std::string_view kind() const override { return "clip"; }

  int frame() const;
  int frameCount() const { return _symbol->frameCount; }
  bool isPlaying() const { return _playing; }
  const std::vector<ClipSymbol::Label>& labels() const { return _symbol->labels; }
  /// The last label at or before the present frame; empty when there is none.
  std::string label() const;
  std::optional<int> frameOf(std::string_view label) const;

  void play();
  void stop();
  /// Both build the frame, then run its script. A number outside the clip means its first or last
  /// frame; an unknown label throws ContentError.
  void playFrom(const FrameName& frame) { goTo(frame, true); }
  void stopAt(const FrameName& frame) { goTo(frame, false); }

  /// Runs whenever the clip enters the frame, in place of the movie's own actions there, for as
  /// long as `owner` lives. An empty script takes it away.
  void setFrameScript(int frame, Tie owner, Action script);

 protected:
  DisplayObject* findChild(std::string_view name) const override;
  void onStageChange(bool arrived) override;
  /// Builds the first frame and runs its actions.
  void begin();

 private:
  friend struct ClipSymbol;
  struct Script {
    Tie owner;
    Action action;
  };
  using NewClips = std::vector<Ptr<Clip>>;

  static Ptr<Clip> makeEmpty(Ptr<const ClipSymbol> symbol);
  void goTo(const FrameName& frame, bool playing);
  void enter(int frame);
  void build(int frame, NewClips& made);
  Ptr<DisplayObject> makeChild(const ClipSymbol::Track& track, NewClips& made);
  void runScript();
  void perform(const ClipAction& action);
  void advance();
  /// Started, playing and with frames to play.
  bool isMoving() const { return _started && _playing && frameCount() > 1; }
  /// The frame that lies so many steps on, round the end.
  int frameAhead(std::int64_t steps) const;
  /// The frames that the loop has passed over since the clip last moved, all of them still.
  std::int64_t framesBehind() const;
  /// Moves on over frames that change nothing.
  void passOver(std::int64_t frames);
  /// Catches up with the frames passed over.
  void settle();
  /// Asks the loop for the next frame that changes something in this clip.
  void askForNextFrame();
  void followWithNarration();
  void stopNarration();

  Ptr<const ClipSymbol> _symbol;
  /// The object of each track, while the frame lies within the track's span.
  std::vector<Ptr<DisplayObject>> _instances;
  std::map<int, Script> _scripts;
  Ptr<Channel> _narration;
  int _narrationFrame = 0;
  int _frame = 1;
  /// The loop's frame in which the clip was at `_frame`.
  std::int64_t _enteredAt = 0;
  /// Passed-over frames would have posed the children anew; true only while nobody sees them.
  bool _posesBehind = false;
  /// Counts the frames entered, to tell whether a script has moved on.
  unsigned _entries = 0;
  bool _playing = true;
  bool _started = false;
  /// An action on a child that the movie lacks has been reported; it is not reported again.
  bool _toldOfMissingTarget = false;
};

/// A clip that is one object to the pointer and sinks when it is pressed.
class Button final : public Clip {
 public:
  explicit Button(Ptr<const ClipSymbol> symbol);
  std::string_view kind() const override { return "button"; }
  bool isButton() const override { return true; }

  /// A disabled button is pale and takes no input.
  bool isEnabled() const { return isTouchable(); }
  void setEnabled(bool enabled);
};

}  // namespace platform
