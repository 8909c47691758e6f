#include "lessons/Animals.h"

#include <map>

namespace kit::lessons {
namespace {

enum class Tail { None, Bushy, Tufted, Stub, Feathers };

/// The colours of a body that goes with a face of the emoji set, taken from the face itself.
struct Coat {
  Color fur;
  Color belly;
  Color limbs;
  Tail tail = Tail::None;
  /// Where they differ from the arms, as a fox's dark paws.
  std::optional<Color> feet = {};
};

const std::map<std::string, Coat>& coats() {
  static const std::map<std::string, Coat> known{
      {"fox", {0xFF822D, 0xFFDEA7, 0xFF6723, Tail::Bushy, 0x6D4534}},
      {"lion", {0xFFB02E, 0xFFDEA7, 0xE8971F, Tail::Tufted}},
      {"bear", {0xA56953, 0xF3AD61, 0x8C5543, Tail::Stub}},
      {"polar-bear", {0xF4F4F4, 0xFFFFFF, 0xDCDCDC, Tail::Stub}},
      {"koala", {0x9B9B9B, 0xD6D6D6, 0x636363}},
      {"panda", {0xF4F4F4, 0xF4F4F4, 0x433B6B}},
      {"raccoon", {0x9B9B9B, 0xD3D3D3, 0x636363, Tail::Bushy}},
      {"frog", {0x00D26A, 0xFFF478, 0x00B85C}},
      {"chicken", {0xFFFFFF, 0xFFFFFF, 0xFFB02E, Tail::Feathers}},
  };
  return known;
}

// The drawing's own units: the feet stand on y = 0 and the whole is about 250 high.
constexpr Point bodyCentre{0, -64};
constexpr Size bodyRadii{54, 64};
constexpr double headSize = 150;
constexpr Point headCentre{0, -172};

Art limb(Point centre, Size radii, double degrees, Color color) {
  return Art().ellipse({}, radii, color).turned(degrees).moved(centre);
}

Art tail(Tail kind, const Coat& coat) {
  Art art;
  switch (kind) {
    case Tail::None:
      break;
    case Tail::Bushy:
      art.add(limb({70, -52}, {26, 58}, 40, coat.fur));
      art.add(limb({104, -92}, {14, 20}, 40, coat.belly));
      break;
    case Tail::Tufted:
      art.path("M 40 -24 C 84 -20 96 -60 88 -96", stroke(coat.limbs, 8));
      art.circle({88, -100}, 13, coat.limbs.darker(0.35));
      break;
    case Tail::Stub:
      art.circle({48, -30}, 13, coat.limbs);
      break;
    case Tail::Feathers:
      for (const double degrees : {20.0, 42.0, 64.0}) {
        art.add(limb({44, -92}, {14, 40}, degrees, 0xF0F0F0));
      }
      break;
  }
  return art;
}

/// A bird stands on two thin legs with three toes each, and folds its wings at its sides.
Art birdBody(const Coat& coat) {
  const Style outline = Style(coat.fur).outlined(0xD9D9D9, 2);
  Art art;
  for (const double side : {-1.0, 1.0}) {
    const Point ankle{side * 22, -6};
    art.line({side * 22, -30}, ankle, stroke(coat.limbs, 6));
    for (const double toe : {-14.0, 0.0, 14.0}) {
      art.line(ankle, ankle + Point{toe, 6}, stroke(coat.limbs, 5));
    }
  }
  art.ellipse({0, -78}, {60, 60}, outline);
  for (const double side : {-1.0, 1.0}) {
    art.add(Art()
                .ellipse({}, {18, 42}, Style(0xEDEDED).outlined(0xD9D9D9, 2))
                .turned(side * -18)
                .moved({side * 54, -82}));
  }
  return art;
}

/// A beast stands upright on two feet, its arms at its sides.
Art beastBody(const Coat& coat) {
  Art art;
  art.ellipse(bodyCentre, bodyRadii, coat.fur);
  art.ellipse(bodyCentre + Point{0, 8}, {bodyRadii.width * 0.62, bodyRadii.height * 0.68},
              coat.belly);
  for (const double side : {-1.0, 1.0}) {
    art.add(limb({side * 52, -80}, {15, 34}, side * -16, coat.limbs));
    art.ellipse({side * 28, -8}, {25, 13}, coat.feet.value_or(coat.limbs));
  }
  return art;
}

}  // namespace

Art wholeAnimal(const std::string& name, double size) {
  const auto found = coats().find(name);
  if (found == coats().end()) {
    return picture(name, size);
  }
  const Coat& coat = found->second;
  Art art = tail(coat.tail, coat);
  art.add(coat.tail == Tail::Feathers ? birdBody(coat) : beastBody(coat));
  art.add(picture(name, headSize), headCentre);
  // As `picture` leaves a sixteenth of its square free on each side.
  return art.fitted({size * 7 / 8, size * 7 / 8});
}

}  // namespace kit::lessons
