// A display object with children, the last of which lies on top.
#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

class Clip;
class TextField;

class Container : public DisplayObject {
 public:
  Container() { setPartOfParent(false); }
  ~Container() override;
  std::string_view kind() const override { return "group"; }

  const std::vector<Ptr<DisplayObject>>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  /// -1 for an object that is no child.
  int indexOf(const DisplayObject& child) const;

  /// Puts the child on top, taking it from its former parent.
  void addChild(Ptr<DisplayObject> child) { addChildAt(std::move(child), childCount()); }
  void addChild(DisplayObject& child) { addChild(child.shared_from_this()); }
  void addChildAt(Ptr<DisplayObject> child, int index);
  /// Makes a T and puts it on top.
  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    const auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    addChild(child);
    return *child;
  }
  /// Does nothing for an object that is no child. The child lives at least until the event is over.
  void removeChild(DisplayObject& child);
  void removeChildren();

  /// The object at a path of names joined by "/"; null when there is none. Groups without a name
  /// are looked through.
  DisplayObject* find(std::string_view path) const;
  template <class T>
  T* find(std::string_view path) const {
    return dynamic_cast<T*>(find(path));
  }
  /// The checked look-up: throws ContentError when there is no T at the path. The reference is good
  /// for this event; `share` it to keep it.
  template <class T = DisplayObject>
  T& child(std::string_view path) const {
    T* found = find<T>(path);
    if (!found) {
      throwMissing(path);
    }
    return *found;
  }
  Clip& clip(std::string_view path) const;
  TextField& text(std::string_view path) const;

  /// Off: the container is one object, and a press on any child is a press on it.
  bool areChildrenTouchable() const { return _childrenTouchable; }
  void setChildrenTouchable(bool touchable) { _childrenTouchable = touchable; }
  /// Both switches at once: off, nothing in it takes input.
  void setInput(bool on);
  /// A rectangle that takes presses although nothing is drawn in it, and counts to the bounds.
  void setTouchArea(std::optional<Rect> area) { _touchArea = area; }
  /// Only what lies inside the mask is shown and can be touched.
  const std::optional<Rect>& mask() const { return _mask; }
  void setMask(std::optional<Rect> mask) { _mask = mask, display::noteChange(); }

  Rect localBounds() const override;
  Hit hitTest(Point point) override;
  bool covers(Point point) const override;

 protected:
  virtual DisplayObject* findChild(std::string_view name) const;
  /// The highest index that a child may take.
  virtual int topIndex() const { return childCount(); }
  void unlink(DisplayObject& child);

 private:
  [[noreturn]] void throwMissing(std::string_view path) const;
  bool coversItself(Point point) const;
  static void announce(DisplayObject& object);

  std::vector<Ptr<DisplayObject>> _children;
  std::optional<Rect> _mask;
  std::optional<Rect> _touchArea;
  bool _childrenTouchable = true;
};

}  // namespace platform
