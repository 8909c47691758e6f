#include "platform/ui/WidgetSymbol.h"

#include "platform/base/Text.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/List.h"

namespace platform::ui {
namespace {

using Reader = SymbolReader;
using Factory = std::function<Ptr<Widget>()>;
constexpr int mostPages = 1000;

struct Element {
  Ptr<const Symbol> symbol;
  std::string name;
  Pose pose;
  Tint tint;
  Anchor horizontal, vertical;
  bool hidden, passive, growsUp;
  std::string controller;
  std::vector<int> pages;
  std::optional<int> choosesPage;
};

Anchor anchorOf(XmlNode node, const char* axis) {
  return static_cast<Anchor>(
      Reader::choice(node, axis, {"centre", "start", "end", "stretch", "cover"}));
}

Element readElement(const Reader& reader, XmlNode node) {
  Element element{reader.symbol(node),
                  node.attribute("name").value(),
                  Reader::pose(node),
                  Reader::color(node, "tint"),
                  anchorOf(node, "horizontal"),
                  anchorOf(node, "vertical"),
                  node.attribute("hidden").as_bool(),
                  node.attribute("passive").as_bool(),
                  node.attribute("growsUp").as_bool(),
                  node.attribute("controller").value()};
  for (const std::string& page : split(node.attribute("pages").value(), ',')) {
    if (const auto number = parseInteger(page)) {
      element.pages.push_back(*number);
    }
  }
  if (node.attribute("chooses")) {
    element.choosesPage = Reader::integer(node, "chooses", 0, 0, mostPages);
  }
  return element;
}

void addElement(Widget& parent, const Element& element) {
  const Ptr<DisplayObject> child = element.symbol->make();
  child->setName(element.name);
  child->setPose(element.pose);
  child->setTint(element.tint);
  child->setVisible(!element.hidden);
  child->setPartOfParent(element.name.empty() && !child->isButton());
  if (element.passive) {
    child->setTouchable(false);
  }
  if (auto* container = child->as<Container>(); container && element.passive) {
    container->setChildrenTouchable(false);
  }
  if (auto* widget = child->as<Widget>()) {
    widget->setGrowsUp(element.growsUp);
  }
  parent.addChild(child);
  parent.anchor(*child, element.horizontal, element.vertical);
  if (!element.pages.empty()) {
    parent.controller(element.controller).showOnPages(*child, element.pages);
  }
  if (auto* button = child->as<Button>(); button && element.choosesPage) {
    button->choosePage(parent.controller(element.controller), *element.choosesPage);
  }
}

struct WidgetSymbol final : Symbol {
  Ptr<DisplayObject> make() const override {
    const Ptr<Widget> widget = factory();
    widget->setDesignSize(size);
    widget->setPalesWhenDisabled(pales);
    if (solid) {
      widget->setSolid(true);
    }
    for (const auto& [name, page] : controllers) {
      widget->addController(name).setPage(page);
    }
    for (const auto& element : elements) {
      addElement(*widget, element);
    }
    for (const auto& transition : transitions) {
      widget->addTransition(transition);
    }
    widget->onBuilt();
    if (auto* bar = widget->as<ProgressBar>()) {
      bar->setRange(lowest, highest);
      bar->setValue(value);
    }
    return widget;
  }

  Factory factory;
  Size size;
  bool solid, pales;
  double lowest, highest, value;
  std::vector<std::pair<std::string, int>> controllers;
  std::vector<Element> elements;
  std::vector<Transition> transitions;
};

template <class T, class... Arguments>
Factory maker(Arguments... arguments) {
  return [=] { return std::make_shared<T>(arguments...); };
}

Factory readGraph(XmlNode node) {
  const auto line = Reader::color(node, "line");
  return maker<Graph>(
      Fill{Reader::color(node, "fill").value_or(Color{0, 0}), Reader::color(node, "fillBottom")},
      line ? std::optional(Stroke{*line, Reader::number(node, "lineWidth", 1)}) : std::nullopt,
      Reader::number(node, "radius"));
}

Factory readImage(const Reader& reader, XmlNode node) {
  const auto fit =
      static_cast<Image::Fit>(Reader::choice(node, "fit", {"inside", "fill", "stretch"}));
  const auto picture = node.attribute("symbol") ? reader.symbol(node)->drawable() : nullptr;
  return [fit, picture, radius = Reader::number(node, "radius")] {
    auto image = std::make_shared<Image>(fit, radius);
    image->setPicture(picture);
    return image;
  };
}

Factory readFactory(const Reader& reader, XmlNode node) {
  const std::string_view element = node.name();
  if (element == "graph") {
    return readGraph(node);
  }
  if (element == "image") {
    return readImage(reader, node);
  }
  if (element == "list") {
    const auto layout = static_cast<List::Layout>(Reader::choice(
        node, "layout", {"column", "row", "flowHorizontal", "flowVertical", "pages"}));
    return maker<List>(layout, Size{Reader::number(node, "gapX"), Reader::number(node, "gapY")},
                       node.attribute("symbol") ? reader.symbol(node) : nullptr);
  }
  if (element == "combo") {
    return maker<ComboBox>(reader.symbol(node));
  }
  const std::map<std::string_view, Factory> plain{{"component", maker<Widget>()},
                                                  {"button", maker<Button>()},
                                                  {"progress", maker<ProgressBar>()},
                                                  {"slider", maker<Slider>()}};
  if (!plain.contains(element)) {
    throw ContentError(concat("a package cannot hold <", element, ">"));
  }
  return plain.at(element);
}

Transition readTransition(XmlNode node) {
  Transition transition{node.attribute("name").value()};
  for (const XmlNode track : node.children("track")) {
    transition.tracks.push_back({track.attribute("child").value(), Reader::keys(track)});
    if (transition.tracks.back().keys.empty()) {
      throw ContentError("a transition's track has no keys");
    }
  }
  return transition;
}

}  // namespace

Ptr<const Symbol> readWidgetSymbol(const SymbolReader& reader, XmlNode node) {
  auto symbol = std::make_shared<WidgetSymbol>();
  symbol->factory = readFactory(reader, node);
  if (node.attribute("symbol")) {
    Reader::include(*symbol, *reader.symbol(node));
  }
  symbol->size = Reader::rect(node).size();
  symbol->solid = node.attribute("solid").as_bool();
  symbol->pales = node.attribute("pales").as_bool(true);
  symbol->lowest = Reader::number(node, "lowest");
  symbol->highest = Reader::number(node, "highest", 100);
  symbol->value = Reader::number(node, "value", symbol->highest);
  for (const XmlNode part : node.children("controller")) {
    symbol->controllers.emplace_back(part.attribute("name").value(),
                                     Reader::integer(part, "page", 0, 0, mostPages));
  }
  for (const XmlNode part : node.children("child")) {
    Reader::include(*symbol, *symbol->elements.emplace_back(readElement(reader, part)).symbol);
  }
  for (const XmlNode part : node.children("transition")) {
    symbol->transitions.push_back(readTransition(part));
  }
  return symbol;
}

}  // namespace platform::ui
