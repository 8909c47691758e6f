// The root of the display list, and the source of pointer and key events. From the bottom up it
// holds the window layer, its own children (movie screens), the overlay (popups) and the device's
// own layer (its soft keyboard).
#pragma once

#include "platform/base/Current.h"
#include "platform/display/Container.h"
#include "platform/display/Picture.h"

namespace platform {

namespace events {
// Sent by the stage.
inline constexpr EventType<> resized{"resized"};
inline constexpr EventType<> activated{"activated"}, deactivated{"deactivated"};
inline constexpr EventType<> pointerLeft{"pointerLeft"};
inline constexpr EventType<> focusChanged{"focusChanged"};
/// A key or a text from the device's keyboard has been handled. Its data is the key code, or 0 for
/// a text.
inline constexpr EventType<> keyHandled{"keyHandled"};
}  // namespace events

/// A text from the device's keyboard while no text input has the focus, for a keyboard of the
/// application's own that stands in for one.
struct TextEvent : Event {
  explicit TextEvent(std::string text) : Event("textTyped"), text(std::move(text)) {}
  std::string text;
  /// Set by the listener that typed it.
  bool taken = false;
};

namespace events {
inline constexpr EventType<TextEvent> textTyped{"textTyped"};
}  // namespace events

enum class Cursor { Arrow, Hand, Text, Hidden };

class Stage final : public Container, public Current<Stage> {
 public:
  static Ptr<Stage> make(Size size);

  Size size() const override { return _size; }
  Rect localBounds() const override { return {{}, _size}; }
  /// Device pixels per stage unit.
  double density() const { return _density; }
  Color color() const { return _color; }
  void setColor(Color color) { _color = color; }
  bool isActive() const { return _active; }
  bool showsStatistics() const { return _showsStatistics; }
  void setShowsStatistics(bool show) { _showsStatistics = show; }

  Container& windowLayer() { return *_windowLayer; }
  /// Stays above every other child of the application's.
  Container& overlay() { return *_overlay; }
  /// What the device itself shows above the application. A press there leaves the focus alone.
  Container& deviceLayer() { return *_deviceLayer; }
  /// Takes off everything but the three layers.
  void removeOwnChildren();
  /// A stage-size picture of `object` as it stands on the stage, on an opaque background.
  Ptr<const Picture> snapshot(const DisplayObject& object, Color background) const;

  Point pointer() const { return _pointer; }
  /// What a press there would meet; the stage itself when nothing else.
  DisplayObject& objectAt(Point position);
  Cursor cursor() const;
  void setPointerHidden(bool hidden) { _pointerHidden = hidden; }
  /// The present press has become a scroll or a drag: its release is no click.
  void cancelClick();
  /// The object follows the pointer at its present distance until `stopDrag`.
  void startDrag(DisplayObject& object);
  void stopDrag() { _dragged.reset(); }
  Ptr<DisplayObject> dragged() const { return _dragged.lock(); }

  /// Keys go to the focus and bubble from there; with none they go to the stage. A change of focus
  /// sends `events::focusChanged`.
  Ptr<DisplayObject> focus() const;
  void setFocus(DisplayObject* object);
  /// The focus, when it is a field that takes typing.
  Ptr<TextField> focusedInput() const;
  void requestSoftKeyboard() const;

  // From the device.
  void resize(Size size, double density = 1);
  void setActive(bool active);
  void movePointer(Point position);
  void pressPointer(Point position);
  void releasePointer(Point position);
  /// Sends `events::wheel` to what lies under the position, whence it bubbles up.
  void turnWheel(Point position, double notches);
  /// The mouse has left the window, or the finger the glass.
  void removePointer();
  void pressKey(int code);
  /// Into the focused input, or else as `events::textTyped`; false when nobody took the text.
  bool typeText(std::string_view text);
  Action onSoftKeyboardRequest;

 private:
  int topIndex() const override {
    return childCount() - (_overlay ? 1 : 0) - (_deviceLayer ? 1 : 0);
  }
  void hover(DisplayObject* object);

  Size _size;
  double _density = 1;
  Color _color = 0xFFFFFF;
  Ptr<Container> _windowLayer;
  Ptr<Container> _overlay;
  Ptr<Container> _deviceLayer;
  Point _pointer;
  Point _dragOffset;
  /// The object under the pointer, then its ancestors as they were.
  std::vector<std::weak_ptr<DisplayObject>> _hovered;
  std::weak_ptr<DisplayObject> _pressed;
  std::weak_ptr<DisplayObject> _dragged;
  std::weak_ptr<DisplayObject> _focus;
  bool _active = true;
  bool _pointerHidden = false;
  bool _showsStatistics = false;
};

}  // namespace platform
