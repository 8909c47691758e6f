// A drop-down over a combo clip of a drill's movie. The chosen value is the clip's "tTxt".
#pragma once

#include "facts/Namespaces.h"
#include "platform/movie/Movie.h"

namespace app::module_Math::operationModule {

class Menu {
 public:
  struct Choices {
    /// The value shown at first.
    std::string title;
    std::vector<std::string> data;
  };

  /// The entries come from `movie`. The drop-down works for as long as `screen` lives.
  Menu(Owner& screen, const Movie& movie, Clip& combox, const Choices& obj)
      : _movie(movie), _listeners(screen) {
    initMenu(combox, obj);
  }

  void initMenu(Clip& combox, const Choices& obj);
  /// Removes every listener, the one on the stage included.
  void clear();

 private:
  void addItem(const std::string& text);
  void toggle();
  void setOpen(bool open);

  const Movie& _movie;
  Ptr<Clip> _combox;
  std::vector<Ptr<Clip>> itemArr;
  Scope _listeners;
};

/// The choice of a number range: "20以内", "50以内", ...
Menu::Choices rangeChoices(const std::vector<int>& ranges);
int chosenRange(const Clip& combox);

}  // namespace app::module_Math::operationModule
