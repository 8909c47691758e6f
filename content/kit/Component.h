// The components of UI packages. Unlike a picture, a component has its origin in its top left
// corner.
#pragma once

#include "kit/Timeline.h"
#include "platform/ui/Controls.h"
#include "platform/ui/List.h"

namespace kit {

using ui::Anchor;
using Fit = ui::Image::Fit;
using Layout = ui::List::Layout;

/// Windows are drawn for this size. On a 16:10 screen they are 1280 x 800, and on a very wide one
/// wider: children stay centred unless they are anchored.
inline constexpr Rect windowFrame{0, 0, 1280, 720};

/// One child of a component.
class Element {
 public:
  Element(Thing thing, Point at) : _thing(std::move(thing)), _pose{at + _thing.origin()} {}

  Element& named(std::string name);
  Element& anchored(Anchor horizontal, Anchor vertical);
  /// Grows with its parent both ways.
  Element& stretched() { return anchored(Anchor::Stretch, Anchor::Stretch); }
  /// Until code shows it.
  Element& hidden();
  /// Presses pass through it.
  Element& passive();
  /// It lies over other buttons on purpose: no overlap check.
  Element& covering();
  /// When code changes its height, its lower edge stays.
  Element& growingUp();
  /// It shows only on these pages of the parent's controller.
  Element& onPages(std::string controller, std::vector<int> pages);
  /// A radio button: a click turns the parent's controller to the page, where it is selected.
  Element& choosing(std::string controller, int page);

 private:
  friend class Component;
  std::string write(Writer& writer) const;
  bool canShowWith(const Element& other) const;

  Thing _thing;
  Pose _pose;
  std::string _name;
  std::string _controller;
  std::vector<int> _pages;
  Anchor _horizontal = Anchor::Centre;
  Anchor _vertical = Anchor::Centre;
  bool _passive = false;
  bool _covering = false;
  Attributes _extras;
};

/// Each kind takes a box: its size, and where it stands when it is added without a position.
class Component : public Source {
 public:
  explicit Component(Rect box) : Component("component", box) {}
  /// Selected, it shows page 1 of its controller "selected", if it has one.
  static Component button(Rect box) { return {"button", box}; }
  /// Sets the width of its child "bar".
  static Component progressBar(Rect box) { return {"progress", box}; }
  /// Also moves its child "grip" to the end of "bar".
  static Component slider(Rect box, double lowest, double highest, double value);
  /// Shows its choice in its child "title". `dropdown` is at its greatest height and holds a list
  /// "list" of buttons with a "title"; both are stretched to the combo box's width.
  static Component comboBox(Rect box, Component dropdown);
  /// A rounded rectangle that stays sharp at any size.
  static Component graph(Rect box, const Style& style, double cornerRadius = 0);
  /// A picture in a box. Without one, it is a place for a picture that code loads.
  static Component image(Rect box, Fit fit, std::optional<Art> art = {}, double cornerRadius = 0);
  static Component list(Rect box, Layout layout, Size gap = {}, std::optional<Component> item = {});

  /// Later children lie on top. Pictures and clips may stand in a component too.
  Element& add(Thing thing, Point at = {});
  Element& add(std::string name, Thing thing, Point at = {}) {
    return add(std::move(thing), at).named(std::move(name));
  }
  Component& controller(const std::string& name, int firstPage = 0);
  /// Adds a track to a transition. Its poses are offsets from where the child rests.
  Component& transition(const std::string& name, const std::string& child,
                        const std::vector<Keyframe>& keys);
  /// Takes presses all over its box.
  Component& solid();
  /// When disabled it is not made pale: it shows that state by a controller's page.
  Component& neverPale();

  std::string write(Writer& writer) const override;
  Rect bounds() const override { return {{}, _box.size()}; }
  Point origin() const override { return _box.origin(); }
  std::vector<Target> targets() const override;

 private:
  Component(std::string kind, Rect box) : _kind(std::move(kind)), _box(box) {}

  std::string _kind;
  Rect _box;
  Attributes _attributes;
  /// The picture of an image, the item of a list, the drop-down of a combo box.
  std::optional<Thing> _part;
  std::string _controllers;
  std::map<std::string, std::string> _transitions;
  std::deque<Element> _elements;
};

/// A UI package file: the components and pictures that code asks for by name.
class Package {
 public:
  explicit Package(std::string name) : _name(std::move(name)) {}
  /// A package that holds one component of the package's own name.
  Package(const std::string& name, Component component) : _name(name) {
    add(name, std::move(component));
  }

  Package& add(std::string name, Thing item);
  Archive archive() const;

  /// No button or input may be smaller than this, either way.
  double smallestTarget = 64;

 private:
  std::string _name;
  std::vector<std::pair<std::string, Thing>> _items;
};

}  // namespace kit
