/*
 * Reads a package file into a map of exported symbols and finds them by package and item name. The
 * registry holds weak pointers, so a lookup locks each entry it visits and passes over packages
 * that nobody holds any more.
 */
#include "platform/ui/Package.h"

#include <ranges>

#include "platform/base/Text.h"
#include "platform/ui/WidgetSymbol.h"

namespace platform::ui {
namespace {

struct Registry {
  std::vector<std::weak_ptr<const Package>> packages;
};

}  // namespace

Ptr<const Package> Package::add(const std::string& address, std::string_view bytes) {
  SymbolReader reader(address, bytes, "package.xml");
  auto package = std::make_shared<Package>();
  package->_name = reader.root().attribute("name").value();
  for (const XmlNode node : reader.root().children()) {
    if (std::string_view(node.name()) == "export") {
      package->_items[node.attribute("name").value()] = reader.symbol(node);
    } else if (!reader.read(node)) {
      reader.define(node, readWidgetSymbol(reader, node));
    }
  }
  // Reached only when the whole file has been read, so an exception on the way leaves the registry
  // as it was. Expired entries are swept out here.
  auto& packages = perRun<Registry>().packages;
  std::erase_if(packages, [](const auto& entry) { return entry.expired(); });
  packages.push_back(package);
  return package;
}

// Newest first: a window's successor may register the same package before the window has gone.
Ptr<const Symbol> Package::find(std::string_view package, std::string_view item) {
  for (const auto& entry : perRun<Registry>().packages | std::views::reverse) {
    if (const auto registered = entry.lock(); registered && registered->_name == package) {
      const auto found = registered->_items.find(item);
      // The newest live package of that name decides alone: an item it lacks is not sought in an
      // older one.
      return found == registered->_items.end() ? nullptr : found->second;
    }
  }
  return nullptr;
}

bool Package::has(std::string_view package, std::string_view item) {
  return find(package, item) != nullptr;
}

Ptr<Widget> Package::create(std::string_view package, std::string_view component) {
  const auto symbol = find(package, component);
  // An item whose object is no Widget fails the cast and ends in the same error as a missing one.
  auto widget = symbol ? std::dynamic_pointer_cast<Widget>(symbol->make()) : nullptr;
  if (!widget) {
    throw ContentError(concat("the package \"", package, "\" has no component \"", component, '"'));
  }
  widget->setName(std::string(component));
  return widget;
}

Ptr<const Drawable> Package::picture(std::string_view url) {
  const auto parts = split(url, '/');
  // For package "shop" and item "coin" the parts are "ui:", "", "shop" and "coin", hence four with
  // the names at 2 and 3.
  const auto symbol =
      url.starts_with("ui://") && parts.size() == 4 ? find(parts[2], parts[3]) : nullptr;
  if (!symbol || !symbol->drawable()) {
    throw ContentError(concat("there is no picture ", url));
  }
  return symbol->drawable();
}

}  // namespace platform::ui
