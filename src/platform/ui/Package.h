// UI packages: named components and pictures from one downloaded file.
#pragma once

#include "platform/movie/Symbol.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

/// Everything here throws ContentError when the file is broken or lacks what is asked for.
class Package {
 public:
  /// Registers the package under the name that the file gives, for as long as the pointer is held.
  [[nodiscard]] static Ptr<const Package> add(const std::string& address, std::string_view bytes);

  /// A new component, named after its kind.
  static Ptr<Widget> create(std::string_view package, std::string_view component);
  static bool has(std::string_view package, std::string_view item);
  /// "ui://" + package + "/" + item.
  static Ptr<const Drawable> picture(std::string_view url);

 private:
  static Ptr<const Symbol> find(std::string_view package, std::string_view item);

  std::string _name;
  std::map<std::string, Ptr<const Symbol>, std::less<>> _items;
};

}  // namespace platform::ui
