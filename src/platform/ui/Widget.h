// A component of a UI package: a container with a box of its own, whose children keep to their
// anchors when the box changes.
#pragma once

#include <deque>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace platform::ui {

class Button;
class Widget;

/// What a child keeps to, along one axis. `Cover` scales it evenly until it fills the parent.
enum class Anchor { Centre, Start, End, Stretch, Cover };

/// A named state of a widget. Each page shows some of its children.
class Controller : public EventSource {
 public:
  explicit Controller(std::string name) : _name(std::move(name)) {}
  const std::string& name() const { return _name; }
  int page() const { return _page; }
  /// Sends `events::changed` when the page is another.
  void setPage(int page);
  void showOnPages(DisplayObject& child, std::vector<int> pages);

 private:
  std::string _name;
  int _page = 0;
  std::vector<std::pair<Ptr<DisplayObject>, std::vector<int>>> _children;
};

/// A named animation of some children. Its poses are offsets from where each child rests.
struct Transition {
  struct Track {
    std::string child;
    std::vector<Keyframe> keys;
  };
  std::string name;
  std::vector<Track> tracks;
};

class Widget : public Container {
 public:
  std::string_view kind() const override { return "component"; }

  Size size() const override { return _size; }
  /// Sends `events::resized`.
  void setSize(Size size) override;
  Rect localBounds() const override { return {{}, _size}; }
  /// The size that the package gave it.
  Size designSize() const { return _designSize; }
  void setDesignSize(Size size);
  /// Takes the other's size, now and whenever that changes.
  void followSize(Widget& other);
  void anchor(DisplayObject& child, Anchor horizontal, Anchor vertical);
  /// A change of height moves the top edge, not the bottom one.
  void setGrowsUp(bool growsUp) { _growsUp = growsUp; }
  /// A solid widget takes presses all over its box, also where nothing is drawn.
  void setSolid(bool solid);

  /// A disabled widget takes no input, and is pale unless its package shows that state itself.
  bool isEnabled() const { return _enabled; }
  void setEnabled(bool enabled);
  void setPalesWhenDisabled(bool pales) { _pales = pales; }
  /// A draggable widget follows the pointer and sends `events::dragMove`.
  void setDraggable(bool draggable);
  /// Sends the click that a tap would.
  void click();

  // Checked look-ups; they throw ContentError.
  Button& button(std::string_view path) const;
  Widget& widget(std::string_view path) const { return child<Widget>(path); }
  Controller& controller(std::string_view name);
  void playTransition(std::string_view name);

  Controller* findController(std::string_view name);
  Controller& addController(std::string name) { return _controllers.emplace_back(std::move(name)); }
  void addTransition(Transition transition) { _transitions.push_back(std::move(transition)); }

  /// The text of the child "title", as buttons, labels and combo boxes have one.
  std::string title() const;
  void setTitle(std::string title);

  /// Takes it off its parent for good and silences its callbacks.
  virtual void dispose();
  void abandon() override { dispose(); }
  Hit hitTest(Point point) override { return _enabled ? Container::hitTest(point) : Hit{}; }

  /// Runs once the package has given it all its children.
  virtual void onBuilt() {}

 protected:
  virtual void onResize() {}

 private:
  struct Anchored {
    Ptr<DisplayObject> child;
    Anchor horizontal;
    Anchor vertical;
  };
  void moveAnchored(Size before);
  void endTransition();

  Size _size;
  Size _designSize;
  std::vector<Anchored> _anchored;
  std::deque<Controller> _controllers;
  std::vector<Transition> _transitions;
  /// The offset that the running transition has given each of its children.
  std::vector<std::pair<Ptr<DisplayObject>, Pose>> _displaced;
  Scope _transition{*this};
  Scope _dragging{*this};
  bool _enabled = true;
  bool _pales = true;
  bool _solid = false;
  bool _growsUp = false;
};

}  // namespace platform::ui
