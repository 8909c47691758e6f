// The places in which things happen. Each fills the 1280 x 800 board and is calm: its few props
// keep to the corner right of the prompt and to the column above 豆豆, which scenes leave free, and
// from y 420 down there is ground to stand things on.
#pragma once

#include "kit/Art.h"

namespace kit {

enum class Backdrop {
  Beach,
  Meadow,
  Forest,
  BambooGrove,
  Pond,
  Farm,
  Snow,
  Desert,
  Night,
  Space,
  Sea,
  Sky,
  Room,
  Classroom,
  Shop,
  Street,
};

Art backdrop(Backdrop place);
/// The names of the pictures that stand in the backdrop, such as its trees.
std::vector<std::string> picturesIn(Backdrop place);

/// A thing of a backdrop that stands out from its sky, ground or walls, such as the sun or a tree.
struct Prop {
  std::string name;
  Rect box;
};
/// On the board, back to front. A scene's panel or 豆豆 in front of one cuts it in a way that reads
/// as a mistake.
std::vector<Prop> propsOf(Backdrop place);
/// Without its props, for a scene in which 豆豆 stands where they would.
Art bareBackdrop(Backdrop place);

// Layers, for making further places.
Art sky(Color top = 0x8FD6FF, Color bottom = 0xDDF3FB);
/// Ground from a gentle wave at height `y` down to the board's lower edge; `rise` may be negative.
Art hill(double y, double rise, Color color);
/// Around the origin.
Art cloud(double width, Color color = 0xFFFFFF);
/// A wall, and a floor from y 420.
Art indoors(Color wall, Color floor);

}  // namespace kit
