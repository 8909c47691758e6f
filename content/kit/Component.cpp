/*
 * Describes UI components and turns them into the symbols of a package. The chained calls only
 * collect attributes, children, controllers and transitions; `Component::write` later passes them
 * to the `Writer`, going down through the children and the part. `targets` walks the same tree for
 * the areas that take presses and checks that siblings which can show together keep apart.
 * `Package::archive` drives both, checking each item before it writes it.
 */
#include "kit/Component.h"

namespace kit {

Element& Element::named(std::string name) {
  _name = std::move(name);
  return *this;
}

Element& Element::anchored(Anchor horizontal, Anchor vertical) {
  _horizontal = horizontal;
  _vertical = vertical;
  return *this;
}

Element& Element::hidden() {
  _extras.flag("hidden", true);
  return *this;
}

Element& Element::passive() {
  _passive = true;
  return *this;
}

Element& Element::covering() {
  _covering = true;
  return *this;
}

Element& Element::growingUp() {
  _extras.flag("growsUp", true);
  return *this;
}

Element& Element::onPages(std::string controller, std::vector<int> pages) {
  _controller = std::move(controller);
  _pages = std::move(pages);
  return *this;
}

// Shares `_controller` with `onPages`, so the later of the two calls decides the name. A child can
// have pages and choose one only within the same controller.
Element& Element::choosing(std::string controller, int page) {
  _controller = std::move(controller);
  _extras.number("chooses", page, -1);
  return *this;
}

// Two children exclude each other only if they name the same controller, both list pages and no
// page is in both: {0} and {1} do, {0, 1} and {1} do not. An empty list means no limit. A covering
// child on either side also gives false, which spares the pair the overlap check.
bool Element::canShowWith(const Element& other) const {
  const bool onOtherPages = _controller == other._controller && !_pages.empty() &&
                            !other._pages.empty() &&
                            std::ranges::find_first_of(_pages, other._pages) == _pages.end();
  return !onOtherPages && !_covering && !other._covering;
}

std::string Element::write(Writer& writer) const {
  // Indexed by the value of `Anchor`, so the order here has to follow that enumeration.
  constexpr const char* anchors[] = {"", "start", "end", "stretch", "cover"};
  std::string pages;
  for (const int page : _pages) {
    pages += concat(pages.empty() ? "" : ",", page);
  }
  Attributes attributes = _extras;
  // Writing the thing yields the symbol that this child refers to, so a nested component is
  // written before its parent.
  attributes.text("symbol", _thing.write(writer)).text("name", _name).pose(_pose);
  attributes.text("horizontal", anchors[static_cast<int>(_horizontal)]);
  attributes.text("vertical", anchors[static_cast<int>(_vertical)]);
  attributes.flag("passive", _passive).text("controller", _controller).text("pages", pages);
  return attributes.element("child");
}

Component Component::slider(Rect box, double lowest, double highest, double value) {
  Component slider("slider", box);
  slider._attributes.number("lowest", lowest)
      .number("highest", highest, 100)
      .number("value", value, highest);
  return slider;
}

Component Component::comboBox(Rect box, Component dropdown) {
  Component combo("combo", box);
  // Kept as the part and not as a child, so it is written as a symbol of its own and `targets`
  // does not look into it.
  combo._part = std::move(dropdown);
  return combo;
}

Component Component::graph(Rect box, const Style& style, double cornerRadius) {
  Component graph("graph", box);
  graph._attributes.color("fill", style.fill).color("fillBottom", style.fillBottom);
  graph._attributes.color("line", style.line)
      .number("lineWidth", style.lineWidth)
      .number("radius", cornerRadius);
  return graph;
}

Component Component::image(Rect box, Fit fit, std::optional<Art> art, double cornerRadius) {
  constexpr const char* fits[] = {"inside", "fill", "stretch"};
  Component image("image", box);
  image._attributes.text("fit", fits[static_cast<int>(fit)]).number("radius", cornerRadius);
  if (art) {
    image._part = std::move(*art);
  }
  return image;
}

Component Component::list(Rect box, Layout layout, Size gap, std::optional<Component> item) {
  constexpr const char* layouts[] = {"column", "row", "flowHorizontal", "flowVertical", "pages"};
  Component list("list", box);
  list._attributes.text("layout", layouts[static_cast<int>(layout)]);
  list._attributes.number("gapX", gap.width).number("gapY", gap.height);
  if (item) {
    list._part = std::move(*item);
  }
  return list;
}

Element& Component::add(Thing thing, Point at) {
  // The caller goes on configuring the child through this reference. `_elements` is a deque, whose
  // elements stay in place when more are added at the end; in a vector, a kept reference would
  // dangle.
  return _elements.emplace_back(std::move(thing), at);
}

Component& Component::controller(const std::string& name, int firstPage) {
  _controllers += Attributes().text("name", name).number("page", firstPage).element("controller");
  return *this;
}

Component& Component::transition(const std::string& name, const std::string& child,
                                 const std::vector<Keyframe>& keys) {
  // Repeated calls with one name append tracks to the same transition. The map later writes the
  // transitions sorted by name, not in the order of the calls.
  _transitions[name] += Attributes().text("child", child).element("track", writeKeys(keys));
  return *this;
}

Component& Component::solid() {
  _attributes.flag("solid", true);
  return *this;
}

Component& Component::neverPale() {
  _attributes.text("pales", "0");
  return *this;
}

std::string Component::write(Writer& writer) const {
  std::string body = _controllers;
  for (const Element& element : _elements) {
    // Checked only now, so a controller may be declared after the children that use it. The quotes
    // make the search match whole names: "tab" is not found in "tabs".
    if (!element._controller.empty() && !contains(_controllers, '"' + element._controller + '"')) {
      throw BuildError("there is no controller \"", element._controller, '"');
    }
    body += element.write(writer);
  }
  for (const auto& [name, tracks] : _transitions) {
    body += Attributes().text("name", name).element("transition", tracks);
  }
  // A copy, because writing must leave the component as it was.
  Attributes attributes = _attributes;
  // The box written here starts at zero. Where the component stands belongs to the child that
  // holds it, which adds `origin()` to its pose.
  attributes.rect(bounds()).text("symbol", _part ? _part->write(writer) : "");
  return writer.symbol(_kind, attributes, body);
}

std::vector<Target> Component::targets() const {
  // These kinds take presses as a whole, so their box is the one target and their children are not
  // examined.
  if (_kind == "button" || _kind == "combo" || _kind == "slider") {
    return {{"", bounds()}};
  }
  std::vector<std::pair<const Element*, std::vector<Target>>> groups;
  std::vector<Target> all;
  for (const Element& element : _elements) {
    if (element._passive) {
      continue;
    }
    const auto own = element._thing.targets(element._name, element._pose);
    // Compares the child with the siblings before it, so a pair is checked once. Overlaps inside
    // the child were already checked by its own `targets` call.
    for (const auto& [other, others] : groups) {
      if (element.canShowWith(*other)) {
        requireApart(others, own);
      }
    }
    // Covering children skip the comparison, but their targets still go up to the parent and to
    // the size check.
    all.insert(all.end(), own.begin(), own.end());
    groups.emplace_back(&element, own);
  }
  return all;
}

Package& Package::add(std::string name, Thing item) {
  _items.emplace_back(std::move(name), std::move(item));
  return *this;
}

Archive Package::archive() const {
  Writer writer;
  for (const auto& [name, item] : _items) {
    // This call also sets off the overlap checks throughout the item. `smallestTarget` is read
    // here, so a package that needs another limit sets it before asking for the archive.
    requireSize(item.targets(name, {}), smallestTarget);
    writer.offer(name, item.write(writer));
  }
  return writer.finish("package.xml", "package", Attributes().text("name", _name));
}

}  // namespace kit
