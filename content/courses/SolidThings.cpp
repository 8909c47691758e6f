/*
 * Draws solids, bare or dressed up as everyday things, and builds scenes in which one of them is
 * to be picked. A drawing is built up part by part, and later parts cover earlier ones, so the
 * order of the calls matters. Parts on a block are placed by shares of a face or by offsets from
 * the middle of the front. The art travels together with its Solid, and the scene makers compare
 * that value, not the picture.
 */
#include "courses/SolidThings.h"

#include "kit/figures/Clock.h"

namespace kit::courses {

Art bareSolid(Solid solid, Color color) {
  switch (solid) {
    case Solid::Cube:
      return Block::cube(156).art(color);
    case Solid::Cuboid:
      return Block{{224, 112}, 120}.art(color);
    case Solid::Sphere:
      return sphere(200, color);
    case Solid::Cylinder:
      // Moving the body up makes the origin fall lower on its front. The cone goes up by more, 46,
      // so that the origin lies where it is wider, and the pyramid also moves 22 to the right.
      return cylinder({150, 230}, color).moved({0, -20});
    case Solid::Cone:
      return cone({210, 240}, color).moved({0, -46});
    case Solid::Pyramid:
      return pyramid({240, 220}, color).moved({22, -50});
  }
  throw BuildError("there is no such solid");
}

Scene pickSolid(Solid wanted, const std::vector<Solid>& solids,
                const std::function<Art(Solid)>& draw, Rect area) {
  return pick(wanted, solids, draw, Display::Ground, area);
}

Scene pickSolid(Solid wanted, const std::vector<SolidThing>& things) {
  std::vector<Solid> solids;
  std::ranges::transform(things, std::back_inserter(solids), &SolidThing::solid);
  // pick draws in the order of the list, so the iterator stays level with `solids`. The Solid
  // passed in could not tell two things of the same kind apart.
  auto next = things.begin();
  return pick(wanted, solids, [&](Solid) { return onGround(next++->art); });
}

namespace things {
namespace {

// Shared by the cube things below. Its front reaches 85 from the origin each way, which the fixed
// coordinates further down count on, so a change of edge means going over them too.
const Block cube = Block::cube(170);
constexpr Color steel = 0x7D8794;

/// Lines that run over the front and the top, and over the top and the side, at these shares.
Art bands(const Block& block, const std::vector<double>& shares, const Style& style) {
  Art art;
  for (const double at : shares) {
    // Shares run downward on the front and the side, and from front to back on the top. The first
    // line climbs the front from its lower edge and crosses the top to the back; the second
    // crosses the top from left to right and drops down the side to its foot.
    art.polyline({block.onFront(at, 1), block.onTop(at, 0), block.onTop(at, 1)}, style)
        .polyline({block.onTop(0, at), block.onTop(1, at), block.onSide(at, 1)}, style);
  }
  return art;
}

/// Light and shade that make a flat disc look round.
Art bulging(const Art& flat) {
  // The shade's path has this radius written into it: its ends lie at 74, close to 105 divided by
  // the root of 2, so the two have to change together. The outer arc follows the rim round the
  // lower right, and the flatter one of 128 cuts the shade down to a crescent.
  constexpr double radius = 105;
  return flat.fitted({2 * radius, 2 * radius})
      .path("M74 -74A105 105 0 1 1 -74 74A128 128 0 0 0 74 -74Z", Color{0x000000, 0.2})
      .add(Art().ellipse({}, {26, 15}, Color{0xFFFFFF, 0.55}).turned(-42), Point{-46, -52});
}

}  // namespace

SolidThing die() {
  Art art = cube.art(0xFDFDFD, colors::white, 0xD9DEE6);
  for (const Point pip :
       {Point{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}}) {
    art.circle(cube.onFront(pip.x, pip.y), 15, 0x2B6CB0);
  }
  for (const double at : {0.25, 0.5, 0.75}) {
    art.ellipse(cube.onSide(at, at), {7, 13}, 0x2B6CB0);
  }
  return {Solid::Cube, art.ellipse(cube.onTop(0.5, 0.5), {22, 11}, colors::red)};
}

SolidThing puzzleCube() {
  const Style seam = stroke(colors::ink, 5);
  // The shares 0 and 1 draw the outer edges, and the two between them cut a face into three. bands
  // leaves out the lines that run level round the front and the side, so the loop adds those.
  const std::vector<double> shares{0, 1 / 3.0, 2 / 3.0, 1};
  Art art = cube.art(colors::red, colors::sun, colors::blue).add(bands(cube, shares, seam));
  for (const double at : shares) {
    art.polyline({cube.onFront(0, at), cube.onFront(1, at), cube.onSide(1, at)}, seam);
  }
  return {Solid::Cube, art};
}

SolidThing giftBox() {
  const Art bow = Art().path("M0 0C-64 -56 -70 8 0 0C70 8 64 -56 0 0Z",
                             Style(colors::sun).outlined(0xE0A020, 4));
  // The two ribbons at 0.5 cross in the middle of the top, and the bow's path begins at its knot,
  // so the knot lands right on the crossing.
  return {Solid::Cube, cube.art(colors::purple)
                           .add(bands(cube, {0.5}, stroke(colors::sun, 16)))
                           .add(bow, cube.onTop(0.5, 0.5))};
}

SolidThing toyBlock() {
  return {Solid::Cube, cube.art(0xEBC08A)
                           .rect({-68, -68, 136, 136}, colors::green, 12)
                           .add(lettering("3", 110, colors::white))};
}

SolidThing tissueBox() {
  const Point slit = cube.onTop(0.5, 0.5);
  const Art tissue = Art().path("M-30 0L-44 -52Q-16 -42 0 -70Q20 -48 46 -56L30 0Z",
                                Style(colors::white).outlined(colors::grey, 3));
  return {Solid::Cube, cube.art(0xFFA9BE)
                           .add(picture("blossom", 100))
                           .ellipse(slit, {44, 11}, 0xA8566B)
                           .add(tissue, slit)};
}

SolidThing cubeClock() {
  return {Solid::Cube, cube.art(colors::blue).add(clockFace({10, 10}, 148, colors::white))};
}

SolidThing storageBox() {
  return {Solid::Cube,
          cube.art(colors::sun)
              .polyline({cube.onFront(0, 0.2), cube.onFront(1, 0.2), cube.onSide(1, 0.2)},
                        stroke(0xB9861C, 4))
              .rect({-30, -36, 60, 16}, 0x8A6414, 8)
              .add(picture("socks", 84), Point{0, 32})};
}

SolidThing planter() {
  const Point soil = cube.onTop(0.5, 0.5);
  return {Solid::Cube, cube.art(0xE08A5B)
                           .polygon({cube.onTop(0.1, 0.15), cube.onTop(0.9, 0.15),
                                     cube.onTop(0.9, 0.85), cube.onTop(0.1, 0.85)},
                                    0x6B4226)
                           .add(picture("tulip", 96).standing(), soil)
                           .path("M-64 0Q-42 -26 -21 0T21 0T64 0", stroke(colors::cream, 8))};
}

SolidThing brick() {
  const Block block{{216, 70}, 130};
  Art art = block.art(0xD9694A);
  for (const double at : {0.22, 0.5, 0.78}) {
    art.ellipse(block.onTop(at, 0.5), {20, 10}, 0x8A3B27);
  }
  return {Solid::Cuboid, art};
}

SolidThing milkCarton() {
  const Block block{{120, 220}, 100};
  const Point hole = block.onTop(0.7, 0.5);
  return {Solid::Cuboid, block.art(0xEAF6FF, colors::white, 0x8FCFF5)
                             .rect({-58, 44, 116, 64}, colors::blue)
                             .add(lettering("牛奶", 40, colors::white), Point{0, 76})
                             .add(picture("cow-face", 100), Point{0, -30})
                             .polyline({hole, hole + Point{0, -34}, hole + Point{26, -46}},
                                       stroke(colors::red, 8))};
}

SolidThing book() {
  const Block block{{150, 230}, 110};
  Art art = block.art(colors::red, colors::cream, 0xEFE2C2);
  for (const double at : {0.25, 0.5, 0.75}) {
    art.polyline({block.onTop(0.03, at), block.onTop(1, at), block.onSide(at, 1)},
                 stroke(0xCDBB92, 2));
  }
  return {Solid::Cuboid, art.line({-58, -112}, {-58, 112}, stroke(0xC94A47, 5))
                             .add(lettering("字典", 46, colors::cream), Point{8, -56})
                             .add(picture("owl", 90), Point{8, 40})};
}

SolidThing fridge() {
  // The front is 126 by 250 around the origin, so the seam at -30 runs from edge to edge and
  // leaves 95 above it and 155 below, with a handle for either part.
  return {Solid::Cuboid, Block{{126, 250}, 120}
                             .art(0xA9DDD0)
                             .path("M-63 -30H63", stroke(0x6A958A, 4))
                             .path("M-44 -84V-50M-44 -10V44", stroke(steel, 8))
                             .add(picture("snowflake", 52), Point{14, -76})};
}

SolidThing microwave() {
  return {Solid::Cuboid, Block{{220, 120}, 120}
                             .art(0xE4E8EE)
                             .rect({-96, -44, 140, 88}, 0x4A5568, 10)
                             .add(picture("poultry-leg", 64), Point{-26, 0})
                             .circle({78, -22}, 14, colors::orange)
                             .circle({78, 22}, 14, steel)};
}

SolidThing suitcase() {
  const Block block{{226, 132}, 90};
  return {Solid::Cuboid,
          block.art(0xC98A4B)
              .path("M-66 -62V62M66 -62V62", stroke(0x7A4B2E, 12))
              .add(Art().path("M-34 0V-30H34V0", stroke(0x7A4B2E, 11)), block.onTop(0.5, 0.5))
              .add(picture("star", 64))};
}

SolidThing can() {
  return {Solid::Cylinder, cylinder({140, 220}, colors::red)
                               .ellipse({0, -89}, {64, 18}, 0xD9DEE6)
                               .ellipse({0, -87}, {18, 6}, stroke(steel, 4))
                               .circle({0, 16}, 50, colors::cream)
                               .add(picture("strawberry", 76), Point{0, 16})};
}

SolidThing drum() {
  // The lacing follows the round body: its upper ends are at -44 by the sides and -26 nearer the
  // middle, and its lower points go down to 76 and 86. A drum of another size needs new points.
  return {
      Solid::Cylinder,
      cylinder({220, 180}, colors::orange)
          .polyline({{-104, -44}, {-70, 76}, {-36, -26}, {0, 86}, {36, -26}, {70, 76}, {104, -44}},
                    stroke(colors::cream, 5))
          .ellipse({0, -57}, {106, 30}, colors::cream)
          .line({10, -62}, {84, -130}, stroke(0xA9713C, 9))
          .circle({10, -62}, 12, colors::red)};
}

SolidThing mug() {
  // The handle is drawn first, so the body, which reaches 75 to either side, hides its inner part
  // and the handle seems to grow out of it.
  return {Solid::Cylinder, Art()
                               .ellipse({80, 6}, {42, 46}, stroke(0x3BA55A, 18))
                               .add(cylinder({150, 200}, colors::green))
                               .ellipse({0, -77}, {64, 16}, 0x8A5A33)
                               .add(picture("bear", 76), Point{0, 20})};
}

SolidThing candle() {
  return {Solid::Cylinder, cylinder({120, 200}, 0xFFD98A)
                               .line({0, -84}, {0, -110}, stroke(colors::ink, 5))
                               .add(picture("fire", 62), Point{0, -132})};
}

SolidThing partyHat() {
  Art art = cone({190, 240}, colors::blue).circle({0, -120}, 16, colors::red);
  for (const Point dot : {Point{-4, -36}, {-28, 26}, {26, 20}, {-52, 78}, {2, 84}, {54, 76}}) {
    art.circle(dot, 11, colors::sun);
  }
  return {Solid::Cone, art};
}

SolidThing trafficCone() {
  // Both edges of a stripe sag in the middle, as a ring round the cone would, and the stripes
  // widen downward with it: from 30 to 42 and from 56 to 69 on either side.
  return {Solid::Cone, cone({180, 250}, colors::orange)
                           .path("M-30 -50Q0 -38 30 -50L42 -20Q0 -2 -42 -20Z", colors::white)
                           .path("M-56 15Q0 40 56 15L69 47Q0 78 -69 47Z", colors::white)};
}

SolidThing ball(const std::string& pictureName) {
  return {Solid::Sphere, bulging(picture(pictureName, 200))};
}

SolidThing watermelon() {
  Art art = Art().circle({}, 100, 0x6CCB5F);
  // A quadratic curve with both ends at 0 gets half as far out as its control point, so 160 gives
  // a stripe 80 from the middle at its widest, inside the radius of 100.
  for (const double bow : {-160, -58, 58, 160}) {
    art.path(concat("M0 -93Q", bow, " 0 0 93"), stroke(0x2F8A3D, 13));
  }
  return {Solid::Sphere, bulging(art)};
}

SolidThing globeLamp() {
  return {Solid::Sphere, Art()
                             .rect({-56, 80, 112, 40}, 0xB9814A, 12)
                             .add(sphere(196, 0xFFE27A))
                             .path("M56 110Q100 124 112 92", stroke(steel, 4))};
}

}  // namespace things

}  // namespace kit::courses
