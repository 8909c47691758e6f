// Pictures for a story's card where one picture would not do: many things together, things going
// in or out, a way travelled, and the places that hold them.
#pragma once

#include "lessons/figures/Counting.h"

namespace kit::lessons {

/// How the members of a crowd are set out.
enum class Spread {
  /// In rows on the ground, the back rows higher and smaller, as people or trees.
  standing,
  /// In a loose cloud, as a swarm.
  flying,
};
/// `count` of the pictures, taken in turn, close together: a crowd, a wood, a swarm or a pile. A
/// child sees many, not one with a number.
Art crowd(const std::vector<std::string>& names, int count, Spread spread = Spread::standing);
enum class Facing { front, left, right };
/// A crowd of men and women, standing or walking to one side.
Art people(int count, Facing facing = Facing::front);

/// Whether a load goes into its place or comes out of it.
enum class Way { in, out };
/// The place small on the left, the load on the right and a broad arrow between them: one that
/// points from the load to the place for what goes in, and the other way for what comes out, so
/// that 装上 and 卸下, 上来 and 下去, 运来 and 运走 differ at a glance.
Art going(const Art& place, const Art& load, Way way);

/// Sacks of rice, two on the floor for each one on them.
Art sacks(int count);
/// Little crowds side by side, as the groups of a class.
Art teams(int count, int each);
/// A shed of the street seen from the front: its walls, a pitched roof and a dark open door, with
/// its middle at the foot of its front. Walls and roof are each a fill and an edge.
struct Shed {
  Color wall;
  Color wallEdge;
  Color roof;
  Color roofEdge;
  double roofHeight;
  Rect door;
};
Art shed(const Shed& shed);
/// A shed with a wide open door and sacks inside.
Art warehouse();
/// Three tiers of seats under a roof, every one of them taken.
Art grandstand();

/// A part of a way: its share of the whole way, what is written over it, and whether it is behind
/// the traveller, drawn solid, or still ahead, dashed.
struct Leg {
  double share;
  std::string label;
  bool isDone = true;
};
struct Journey {
  std::vector<Leg> legs;
  /// What stands at the end of the way.
  std::string goal;
  /// Who travels it, standing where the last leg done ends.
  std::string traveller;
  /// Written under a brace that spans the whole way; nothing, no brace.
  std::string whole = {};
  /// A climb up a mountain's side rather than a road on the flat.
  bool climbs = false;
  /// On a climb, written beside an upright arrow that stands right of the mountain from the level
  /// of its foot to that of its top, as a height is measured; nothing, no arrow.
  std::string height = {};
};
/// The way as a road, or a path up a mountain, with its legs; its words beneath. The numbers in
/// the labels are those the item shows.
Item journey(const Journey& way, std::string word = {});

}  // namespace kit::lessons
