// What a movie or a UI package is made of. A symbol is a description; every use of it is a new
// display object. docs/formats.md gives the files.
#pragma once

#include <map>
#include <variant>

#include "platform/audio/Sound.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace platform {

class Symbol : public std::enable_shared_from_this<Symbol> {
 public:
  virtual ~Symbol() = default;
  /// A new object, whole and with its first frame's actions run.
  virtual Ptr<DisplayObject> make() const = 0;
  /// The picture, for a symbol that is one.
  virtual Ptr<const Drawable> drawable() const { return nullptr; }

  /// How deep and how many the objects are that one use can make; the readers limit both.
  int depth = 1;
  int weight = 1;
};

inline constexpr const char* movieExtension = ".movie";

/// A frame number from 1, or a label.
using FrameName = std::variant<int, std::string>;

/// Something that a movie does by itself, on a frame or on a click.
struct ClipAction {
  enum class Kind { Stop, PlayFrom, StopAt, Raise, Sound };
  Kind kind = Kind::Stop;
  /// The clip that it acts on: a path of names from the clip that holds the action, in which ".."
  /// is the parent. Empty for that clip itself.
  std::string target;
  FrameName frame = 1;
  std::string event;
  Ptr<Sound> sound;
};

struct ClipSymbol final : Symbol {
  /// One child, from its first frame to its last. Later tracks lie on top.
  struct Track {
    Ptr<const Symbol> symbol;
    std::string name;
    int from = 1;
    int to = 1;
    bool takesInput = true;
    Tint tint;
    std::vector<Keyframe> keys;
    std::vector<ClipAction> onClick;
  };
  struct Label {
    std::string name;
    int frame;
  };
  struct Narration {
    int frame;
    Ptr<Sound> sound;
  };

  Ptr<DisplayObject> make() const override;

  /// For each frame from 1, how many frames on, counted round the end, lies the next that must be
  /// built for anything to change; 0 when none must. `toContent` leaves out the frames that only
  /// pose the children anew, which nobody sees while the clip is hidden. Made on first use, once
  /// the symbol is whole.
  struct Stillness {
    std::vector<int> toChange;
    std::vector<int> toContent;
  };
  const Stillness& stillness() const;

  int frameCount = 1;
  bool isButton = false;
  std::optional<Rect> touchArea;
  std::optional<Rect> mask;
  std::vector<Track> tracks;
  std::vector<Label> labels;
  std::multimap<int, ClipAction> actions;
  std::vector<Narration> narrations;

 private:
  mutable Stillness _stillness;
};

}  // namespace platform
