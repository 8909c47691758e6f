// A node of the display list. Parents own their children; a child points back without owning.
#pragma once

#include <typeindex>

#include "platform/base/Changes.h"
#include "platform/base/Events.h"
#include "platform/display/Drawable.h"

namespace platform {

class Container;

/// Shifts every colour towards `color` by its alpha, keeping the outline.
using Tint = std::optional<Color>;

/// A blurred copy of an object's outline beneath it: a glow, or with an offset a shadow.
struct Halo {
  Color color;
  double blur = 8;
  double strength = 1;
  Point offset;
};

class DisplayObject : public EventSource, public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(Ptr<const Drawable> drawable = nullptr);
  ~DisplayObject() override;

  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  /// What the driver calls this kind of object.
  virtual std::string_view kind() const { return "picture"; }
  /// The names from the stage down to this object, joined by "/".
  std::string path() const;

  Container* parent() const { return _parent; }
  bool isOnStage() const;
  bool isWithin(const DisplayObject& ancestor) const;
  void removeFromParent();

  // Pose, in the parent's coordinates. Setting any of it takes the object out of a timeline's
  // hands.
  const Pose& pose() const { return _pose; }
  Point position() const { return _pose.position; }
  double x() const { return _pose.position.x; }
  double y() const { return _pose.position.y; }
  double scaleX() const { return _pose.scaleX; }
  double scaleY() const { return _pose.scaleY; }
  double rotation() const { return _pose.rotation; }
  double alpha() const { return _pose.alpha; }
  void setPose(const Pose& pose) { takePose() = pose; }
  void setPosition(Point position) { takePose().position = position; }
  void setX(double x) { takePose().position.x = x; }
  void setY(double y) { takePose().position.y = y; }
  void setScale(double scale) { setScale(scale, scale); }
  void setScale(double x, double y);
  void setRotation(double degrees) { takePose().rotation = degrees; }
  void setAlpha(double alpha) { takePose().alpha = alpha; }

  /// The extent in the object's own coordinates, hidden children included.
  virtual Rect localBounds() const;
  /// The extent as the parent sees it.
  Rect bounds() const { return _pose.transform().map(localBounds()); }
  Rect stageBounds() const { return stageTransform().map(localBounds()); }
  Rect boundsIn(const DisplayObject& space) const;
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  /// Scales the object to that size; text fields and widgets change their box instead.
  virtual void setSize(Size size);
  virtual Size size() const { return bounds().size(); }
  void setWidth(double width) { setSize({width, size().height}); }
  void setHeight(double height) { setSize({size().width, height}); }

  Transform stageTransform() const;
  Point toStage(Point local) const { return stageTransform().map(local); }
  Point fromStage(Point stagePoint) const { return stageTransform().inverted().map(stagePoint); }

  bool isVisible() const { return _visible; }
  void setVisible(bool visible) { _visible = visible, display::noteChange(); }
  /// Hidden by a controller's page, apart from what code has asked for.
  void setConcealed(bool concealed) { _concealed = concealed, display::noteChange(); }
  bool isShown() const { return _visible && !_concealed; }
  /// Whether it and every parent up to the stage are shown and not wholly faded out.
  bool isSeen() const;

  const Tint& tint() const { return _tint; }
  void setTint(Tint tint) { _tint = tint, display::noteChange(); }
  const std::optional<Halo>& halo() const { return _halo; }
  void setHalo(std::optional<Halo> halo) { _halo = halo, display::noteChange(); }
  virtual Ptr<const Drawable> drawable() const { return _drawable; }
  void setDrawable(Ptr<const Drawable> drawable) {
    _drawable = std::move(drawable);
    display::noteChange();
  }

  /// Off: presses pass through to what lies beneath. A container's children have their own switch.
  bool isTouchable() const { return _touchable; }
  void setTouchable(bool touchable) { _touchable = touchable; }
  /// On: a press on this object counts as a press on its parent, as for plain pictures.
  bool isPartOfParent() const { return _partOfParent; }
  void setPartOfParent(bool part) { _partOfParent = part; }
  bool hasHandCursor() const { return _handCursor; }
  void setHandCursor(bool hand) { _handCursor = hand; }
  /// Whether it sinks while it is pressed.
  virtual bool isButton() const { return false; }
  bool isSunk() const { return _sunk; }
  void setSunk(bool sunk) { _sunk = sunk, display::noteChange(); }

  struct Hit {
    bool isHit = false;
    /// Null when the hit belongs to an ancestor.
    DisplayObject* target = nullptr;
  };
  /// What a press at a point of the object's own coordinates meets.
  virtual Hit hitTest(Point point);
  /// Whether anything shown lies at the point, whatever the input switches say.
  virtual bool covers(Point point) const;

  /// Runs the listeners of this object and, for a bubbling event, of its ancestors.
  void dispatch(Event& event) override;
  using EventSource::dispatch;

  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }
  template <class T>
  bool is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }

  /// The T that code keeps on this object, made on first use. It lives as long as the object.
  template <class T>
  T& attached() {
    if (!findAttached<T>()) {
      _attached.emplace_back(typeid(T), std::make_shared<T>());
    }
    return *findAttached<T>();
  }
  template <class T>
  T* findAttached() const {
    for (const auto& [type, value] : _attached) {
      if (type == typeid(T)) {
        return static_cast<T*>(value.get());
      }
    }
    return nullptr;
  }

  static int liveObjects();

 protected:
  /// The object has come onto the stage or is leaving it; runs before the listeners.
  virtual void onStageChange(bool /*arrived*/) {}

 private:
  friend class Container;
  friend class Clip;
  friend class Stage;
  Pose& takePose();

  std::string _name;
  Container* _parent = nullptr;
  Pose _pose;
  Ptr<const Drawable> _drawable;
  Tint _tint;
  std::optional<Halo> _halo;
  std::vector<std::pair<std::type_index, Ptr<void>>> _attached;
  bool _visible = true;
  bool _concealed = false;
  bool _touchable = true;
  bool _partOfParent = true;
  bool _handCursor = false;
  bool _sunk = false;
  bool _posedByCode = false;
  bool _announced = false;
};

/// A pointer that keeps a display object alive, for one that was found by name.
template <class T>
Ptr<T> share(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

struct PointerEvent : Event {
  PointerEvent(std::string_view type, Point stagePosition, bool bubbles = true)
      : Event(type, {}, bubbles), stagePosition(stagePosition) {}
  /// The deepest object under the pointer that takes input.
  DisplayObject& object() const { return static_cast<DisplayObject&>(*target); }
  /// The object whose listener is running.
  DisplayObject& listened() const { return static_cast<DisplayObject&>(*currentTarget); }

  Point stagePosition;
};

/// A turn of the mouse wheel over the object, in notches: positive away from the user, which
/// brings what lies above into view.
struct WheelEvent : PointerEvent {
  WheelEvent(Point stagePosition, double notches)
      : PointerEvent("wheel", stagePosition), notches(notches) {}
  double notches;
};

struct KeyEvent : Event {
  explicit KeyEvent(int code) : Event("keyDown", {}, true), code(code) {}
  int code;
};

namespace keys {
inline constexpr int backspace = 8, tab = 9, enter = 13, escape = 27, end = 35, home = 36,
                     left = 37, up = 38, right = 39, down = 40, erase = 46;
}

namespace events {
inline constexpr EventType<PointerEvent> press{"press"}, release{"release"}, move{"move"};
inline constexpr EventType<WheelEvent> wheel{"wheel"};
/// Pressed and released on the same object.
inline constexpr EventType<PointerEvent> click{"click"};
/// The object under the pointer has changed; these bubble.
inline constexpr EventType<PointerEvent> over{"over"}, out{"out"};
/// The pointer has entered or left an object together with all its children; these do not bubble.
inline constexpr EventType<PointerEvent> rollOver{"rollOver"}, rollOut{"rollOut"};
/// The object that the stage drags has moved.
inline constexpr EventType<PointerEvent> dragMove{"dragMove"};
inline constexpr EventType<KeyEvent> keyDown{"keyDown"};
inline constexpr EventType<> addedToStage{"addedToStage"}, removedFromStage{"removedFromStage"};
/// The user has changed a text, a choice or a slider.
inline constexpr EventType<> changed{"changed"};
}  // namespace events

}  // namespace platform
