// The lands that the road of the menu's map leads through, one to a page.
#pragma once

#include "kit/Art.h"

namespace kit::menu {

struct Landscape {
  std::string name;
  /// Fills the board; from y 240 down it is ground.
  Art backdrop;
  Color road;
  Color roadEdge;
  // Names of pictures.
  /// Where the road ends.
  std::string goal;
  /// Something tall to the left of the road, and something to its right.
  std::string left;
  std::string right;
  std::string animal;
  /// What lies about between the road's bends.
  std::vector<std::string> scattered;
};

/// `page` counts from 0.
Landscape landscape(int page);

}  // namespace kit::menu
