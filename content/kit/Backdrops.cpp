/*
 * Paints a backdrop as a `Place`, which gathers in one pass the full picture, the same picture
 * without its props, and the props' names and boxes. `placeOf` picks the painter by the
 * enumerator's value, and `backdrop`, `bareBackdrop` and `propsOf` each paint the place afresh and
 * keep one part of it, trimmed to the board. Layers stack from back to front, so the order of the
 * `add` and `prop` calls decides what covers what. `picturesIn` runs the same painting with a list
 * lent to the thread, into which `decoration` writes its names.
 */
#include "kit/Backdrops.h"

#include "kit/Theme.h"
#include "platform/base/Random.h"

namespace kit {
namespace {

constexpr double floorLine = 420;
/// A scene leaves two places free, and the props keep to them: the corner right of the prompt, for
/// what is in the sky, and the column left of the play area above 豆豆's sprout. The corner is
/// narrow, so that what is in it keeps clear of the lesson's caption banner too.
constexpr Point skyCorner{1220, 74};
constexpr double skyCornerSize = 104;
constexpr Color wood = 0xD99B55;

/// A backdrop's picture, and the things on it that stand out from sky, ground and walls.
struct Place {
  Art art;
  std::vector<Prop> props;
  // Has the layers of `art` without the props. Both stay in step only because `add` writes to both
  // and `prop` to `art` alone, so a painter has to choose between the two calls for whatever it
  // draws.
  Art bare;

  Place& add(const Art& layer) {
    art.add(layer);
    bare.add(layer);
    return *this;
  }
  // The box is taken as drawn and may reach past the board; `propsOf` trims it. Names may repeat,
  // as the two shelves of the shop do.
  Place& prop(std::string name, const Art& thing) {
    props.push_back({std::move(name), thing.bounds()});
    art.add(thing);
    return *this;
  }
};

/// While `picturesIn` paints a backdrop, the names of the pictures drawn in it.
thread_local std::vector<std::string>* pictureNames = nullptr;

// Pictures that should be listed by `picturesIn` have to come through here. The moon in `night`
// calls `picture` directly and so stays off the list.
Art decoration(const std::string& name, double size) {
  if (pictureNames != nullptr) {
    pictureNames->push_back(name);
  }
  return picture(name, size);
}

Art standingAt(const std::string& name, double size, Point at) {
  return onGround(decoration(name, size)).moved(at);
}

/// One cloud, over the left column: one over the play area would peep out behind the cards.
Place fairSky(Color top = 0x8FD6FF, Color bottom = 0xDDF3FB) {
  Place place;
  place.add(sky(top, bottom)).prop("cloud", cloud(124).moved({152, 196}));
  return place;
}

// Drawn in board coordinates, so it needs no `moved`. The pale halo has radius 52 and reaches from
// x 1168 to 1272; the disc on it has radius 38.48.
Art sun() {
  return Art()
      .circle(skyCorner, skyCornerSize / 2, 0xFFE9A8)
      .circle(skyCorner, skyCornerSize * 0.37, colors::sun);
}

Art ripples(const std::vector<Point>& places, Color color) {
  Art art;
  for (const Point at : places) {
    // A crest and then a trough, 58 wide around the origin: `T` mirrors the control point (-15,
    // -12) to (15, 12).
    art.add(Art().path("M-29 0Q-15 -12 0 0T29 0", stroke(color, 5)), at);
  }
  return art;
}

Art specks(Rect area, int count, Color color) {
  // The count feeds the generator too, so changing how many specks there are also moves the ones
  // that were there.
  Random random(count);
  Art art;
  for (int index = 0; index < count; ++index) {
    // Braces evaluate from left to right, so x takes the first draw and y the second. Function
    // arguments would leave that order open, and the pattern could differ between compilers.
    const Point at{area.x + random.fraction() * area.width,
                   area.y + random.fraction() * area.height};
    art.circle(at, 1.5 + random.fraction() * 1.8, color);
  }
  return art;
}

Place grassland() {
  Place place = fairSky();
  place.add(hill(320, 46, 0xBDE8A4).add(hill(410, -34, 0x95D878)).add(hill(706, 16, 0x7CCB62)));
  return place;
}

Art window(Rect box) {
  const Point middle = box.centre();
  return Art()
      .rect(box, gradient(0x8FD6FF, 0xDDF3FB).outlined(colors::white, 12), 14)
      .line({middle.x, box.y}, {middle.x, box.bottom()}, stroke(colors::white, 8))
      .line({box.x, middle.y}, {box.right(), middle.y}, stroke(colors::white, 8));
}

Place beach() {
  Place place = fairSky(0x8FD6FF, 0xFFFFFF);
  // The water reaches down to y 462, well below the shoreline, so that no sky shows between it and
  // the wavy sand painted over it.
  place.prop("sun", sun()).add(Art().rect({0, 262, 1280, 200}, 0x4DBCEB));
  place.add(ripples({{118, 300}, {548, 292}, {788, 312}, {1038, 296}}, 0xB5E6F8));
  place.prop("sailboat", decoration("sailboat", 76).moved({206, 282}));
  // The white hill lies 19 higher than the sand in front of it, so a strip of about that height
  // stays visible as surf.
  place.add(hill(345, 22, colors::white)).add(hill(364, 20, 0xFCE3A5)).add(hill(626, 16, 0xF6D386));
  return place.prop("palm tree", standingAt("palm-tree", 170, {70, 386}));
}

Place meadow() {
  Place place = grassland();
  return place.prop("tree", standingAt("deciduous-tree", 150, {86, 372}))
      .prop("fir", standingAt("evergreen-tree", 104, {206, 352}));
}

Place forest() {
  Art art = sky(0xBFE9DB, 0xF0FBE6);
  // Crowns of radius 104 stand 120 apart from x -10 to 1310, so neighbours overlap and run off
  // both sides. Their centres cycle through y 330, 296 and 262.
  for (int index = 0; index < 12; ++index) {
    art.circle({index * 120 - 10, 330 - index % 3 * 34}, 104, index % 2 == 0 ? 0xA6DDA0 : 0x97D494);
  }
  art.add(hill(390, 22, 0x84CC72)).add(hill(690, -20, 0x6FBE62));
  Place place;
  return place.add(art)
      .prop("fir", standingAt("evergreen-tree", 230, {70, 388}))
      .prop("tree", standingAt("deciduous-tree", 150, {202, 372}));
}

Place bambooGrove() {
  Art art = sky(0xCDEFD8, 0xF4FCE8);
  // Canes stand only near the two sides, which leaves the middle of the board calm.
  for (const double x : {24, 98, 176, 1112, 1186, 1256}) {
    const Color color = static_cast<int>(x) % 4 == 0 ? 0x8FD08A : 0xAEDFA2;
    // Pieces 99 high in steps of 104 leave a gap of 5 as a joint. The start lies above the board
    // and depends on x, so that joints do not line up: x 24 starts at -76 and x 98 at -72. The
    // last piece begins above the floor line and ends below it, where the hills painted later
    // cover it.
    for (double y = std::fmod(x, 70) - 100; y < floorLine; y += 104) {
      art.rect({x - 15, y, 30, 99}, color, 9);
    }
    // Leaves hang at different heights: x 24 gives y 194 and x 98 gives y 268.
    art.add(Art().path("M0 0Q34 -34 76 -26Q44 6 0 0Z", color),
            Pose{{x, 170 + std::fmod(x, 130)}, x < 640 ? 1.0 : -1.0});
  }
  Place place;
  return place.add(
      art.add(hill(396, 18, 0xA9D987)).add(hill(470, -18, 0xDDC590)).add(hill(700, 14, 0xD0B47A)));
}

Place pond() {
  Art art = hill(290, 36, 0xBDE8A4).add(hill(350, -20, 0x95D878));
  // The sand is 22 wider and 18 higher than the water on it, which leaves a bank around the pond.
  art.ellipse({790, 610}, {570, 236}, 0xE9E2B0)
      .ellipse({790, 610}, {548, 218}, gradient(0x8EDAF5, 0x62C3EE));
  art.add(ripples({{540, 462}, {980, 446}, {1190, 640}, {520, 760}}, 0xC3ECFA));
  Place place = fairSky();
  return place.add(art)
      .prop("tree", standingAt("deciduous-tree", 150, {86, 360}))
      .prop("sheaf of rice", standingAt("sheaf-of-rice", 84, {208, 372}));
}

Place farm() {
  Place place = fairSky();
  place.prop("sun", sun());
  // Held back until the house is in, because the near hill and the fence have to cover the house's
  // foot.
  Art land = hill(400, 10, 0xA5DB7C);
  for (const double y : {362, 390}) {
    land.rect({0, y, 1280, 10}, 0xF3E2BE);
  }
  // Posts come after the rails and so lie over them. They run from x 14 to 1230, the last step
  // below the board's width.
  for (double x = 14; x < board.width; x += 64) {
    land.rect({x, 342, 18, 76}, 0xFFF3D6, 8);
  }
  // On the far hill, behind the fence.
  place.add(hill(310, -36, 0xCBE9A0))
      .prop("house", standingAt("house-with-garden", 130, {132, 330}));
  return place.add(land.add(hill(700, -14, 0x8FCE68)));
}

Place snow() {
  Art art = sky(0xA9D4F5, 0xE6F3FD).add(specks({0, 0, 1280, 340}, 46, colors::white));
  art.add(hill(320, 50, 0xD2E6F7)).add(hill(410, -28, 0xF6FAFF)).add(hill(700, 16, 0xE4EFFA));
  Place place;
  return place.add(art)
      .prop("fir", standingAt("evergreen-tree", 160, {80, 380}))
      .prop("snowman", standingAt("snowman-without-snow", 110, {206, 384}));
}

Place desert() {
  Place place;
  place.add(sky(0xFFD9A0, 0xFFF6DF)).prop("sun", sun());
  place.add(hill(320, 54, 0xF7D08A).add(hill(412, -36, 0xFCE3A5)).add(hill(700, 20, 0xF3CD82)));
  return place.prop("cactus", standingAt("cactus", 150, {100, 386}));
}

Place night() {
  Place place;
  place.add(sky(0x2B3273, 0x7A72C2).add(specks({0, 0, 1280, 330}, 54, 0xFFF3C4)));
  // Every night picture has its moon, so one in a window there adds nothing to look for.
  place.prop("moon", picture("crescent-moon", skyCornerSize).moved(skyCorner));
  return place.add(
      hill(350, 44, 0x47599A).add(hill(424, -26, 0x4C7F8C)).add(hill(704, 16, 0x41707E)));
}

Place space() {
  Place place;
  place.add(sky(0x23235E, 0x5B48A8).add(specks(board, 110, Color{0xFFFFFF, 0.7})));
  place.prop("planet", decoration("ringed-planet", skyCornerSize).moved(skyCorner));
  // In the middle the ground reaches up to 900 - 480 = 420, the height from which scenes stand
  // things on it.
  Art ground = Art().ellipse({640, 900}, {1100, 480}, 0x8677D1);
  // A crater is a hollow with a lit far rim, so that it does not read as the shadow of something
  // missing.
  for (const auto& [middle, size] :
       {std::pair{Point{1130, 700}, Size{84, 24}}, {{300, 762}, {64, 17}}}) {
    // The dark hollow is smaller than the lit ellipse and sits 3 lower, so the rim is 8 thick at
    // the far edge and 2 at the near one.
    ground.ellipse(middle, {size.width + 6, size.height + 5}, 0xA497E4)
        .ellipse(middle + Point{0, 3}, {size.width, size.height}, 0x6E5FBA);
  }
  return place.add(ground);
}

Place sea() {
  Art art = sky(0x86DDF2, 0x3FA5DF);
  // The shafts of light lean to the right and end at y 660, where the sand painted afterwards
  // hides much of their cut edges.
  for (const double x : {180, 560, 930}) {
    art.polygon({{x, 0}, {x + 130, 0}, {x + 290, 660}, {x + 60, 660}},
                colors::white.withAlpha(0.08));
  }
  // Roots lie at y 714, 680 and 690, and the sand comes later, so the weeds seem to grow out of
  // it.
  for (const double x : {34, 1200, 1250}) {
    art.add(Art().path("M0 0Q-30 -50 0 -100T0 -200", stroke(0x3DBB98, 18)),
            Point{x, 680 + std::fmod(x, 40)});
  }
  Place place;
  return place.add(art.add(hill(660, 24, 0xFCE3A5)).add(hill(744, -12, 0xF3D48E)));
}

Place openSky() {
  Place place = fairSky();
  place.prop("sun", sun());
  Art clouds;
  // Centres lie at y 800 or 826, so only the upper parts of the circles show, with tops at 672 and
  // 698. Steps of 186 are less than the diameter of 256, which leaves no gaps.
  for (int index = 0; index < 8; ++index) {
    clouds.circle({index * 186, 800 + index % 2 * 26}, 128, colors::white);
  }
  return place.add(clouds);
}

Place room() {
  Place place;
  place.add(indoors(0xFFEFD0, 0xEBC08A)).prop("window", window({50, 170, 170, 170}));
  return place.add(Art().ellipse({700, 620}, {470, 130}, 0xF6DDB4));
}

Place classroom() {
  Place place;
  place.add(indoors(0xE4F4E4, 0xE8C895));
  return place.prop("blackboard",
                    Art()
                        .rect({40, 170, 190, 160}, Style(colors::blackboard).outlined(wood, 12), 10)
                        .path("M76 220Q100 200 124 220T172 220M76 272H150", stroke(0x9CC7B5, 5)));
}

Place shop() {
  Art art = indoors(0xFFF1DC, 0xF1D2A4);
  constexpr double stripe = 80;
  // Sixteen stripes fill the width. They start at y -60, so the rounded upper ends are off the
  // board and only the round lower ends, down to y 150, show as an awning.
  for (int index = 0; index < board.width / stripe; ++index) {
    art.rect({index * stripe, -60, stripe, 210}, index % 2 == 0 ? 0xFFB3A7 : 0xFFFFFF, stripe / 2);
  }
  Place place;
  place.add(art);
  // The basket and the bags are placed at these same two heights, so moving a shelf means moving
  // what stands on it.
  for (const double y : {246, 346}) {
    place.prop("shelf", Art().rect({-20, y, 230, 14}, wood, 7));
  }
  return place.prop("basket", decoration("basket", 76).standing().moved({66, 246}))
      .prop("shopping bags", decoration("shopping-bags", 76).standing().moved({150, 346}));
}

Place street() {
  constexpr Color walls[] = {0xFBD9C4, 0xD9E3FA, 0xFCEBB8, 0xD5EEDC, 0xE9DDF8};
  Art art;
  for (int index = 0; index < 9; ++index) {
    // Houses are 8 apart and run off both sides. The remainder staggers the roofs: 226, 263, 230,
    // 267 and so on. The lowest edge is at least 446, so the pavement from y 400 hides the uneven
    // feet.
    const Rect house{index * 146 - 10, 226 + index * 37 % 70, 138, 220};
    art.rect(house, walls[index % 5], 12);
    // Two columns 54 apart and two rows 48 apart: pane 3 is in the right column of the lower row.
    for (int pane = 0; pane < 4; ++pane) {
      art.rect({house.x + 26 + pane % 2 * 54, house.y + 24 + pane / 2 * 48, 32, 30},
               colors::white.withAlpha(0.7), 6);
    }
  }
  art.rect({0, 400, 1280, 400}, 0xEFE6D6)
      .rect({0, 668, 1280, 14}, 0xD9CDB8)
      .rect({0, 682, 1280, 118}, 0xAAB2BF);
  // No cloud: a town plan lays its compass rose over that corner.
  Place place;
  return place.add(sky()).add(art.line({20, 746}, {1280, 746}, stroke(0xE4E8EE, 8).dashed(70)));
}

Place placeOf(Backdrop place) {
  // In the order of `Backdrop`.
  constexpr Place (*painters[])() = {beach, meadow,    forest, bambooGrove, pond, farm,
                                     snow,  desert,    night,  space,       sea,  openSky,
                                     room,  classroom, shop,   street};
  // The enumerator's value is the index, so `Backdrop::Pond`, 4, runs `pond`. A new place needs
  // its painter at the same position as its enumerator, since the compiler does not compare the
  // two lists.
  return painters[static_cast<int>(place)]();
}

}  // namespace

Art sky(Color top, Color bottom) {
  return Art().rect(board, gradient(top, bottom));
}

Art hill(double y, double rise, Color color) {
  // `S` mirrors the previous control point, which keeps the wave smooth at x 620. With y 320 and
  // rise 46 the edge passes y 331.5 at the left, about 335.3 at x 620 and 308.5 at the right. A
  // negative rise turns the wave upside down, so alternating signs keep stacked hills from running
  // parallel.
  return Art().path(
      concat("M0 ", y + rise / 4, "C200 ", y - rise * 1.6, " 380 ", y + rise * 1.2, " 620 ",
             y + rise / 3, "S1000 ", y - rise * 1.8, " 1280 ", y - rise / 4, "V800H0Z"),
      color);
}

Art cloud(double width, Color color) {
  // Unscaled, the shapes reach from x -54 to 52, which is the 106 that `width` is divided by. The
  // origin is therefore slightly right of the middle.
  return Art()
      .circle({2, -10}, 29, color)
      .circle({-30, 8}, 24, color)
      .rect({-50, 0, 100, 32}, color, 16)
      .circle({32, 12}, 20, color)
      .scaled(width / 106);
}

Art indoors(Color wall, Color floor) {
  Art art =
      Art().rect(board, wall).rect({0, floorLine, board.width, board.height - floorLine}, floor);
  // The boards widen towards the viewer: 80, 90, 100 and then 110 down to the lower edge.
  for (const double y : {500, 590, 690}) {
    art.rect({0, y, board.width, 3}, floor.darker(0.05));
  }
  // Overlaps the floor by 2, so that wall and floor do not meet in a bare seam.
  return art.rect({0, floorLine - 20, board.width, 22}, floor.lighter(0.55));
}

std::vector<std::string> picturesIn(Backdrop place) {
  std::vector<std::string> names;
  // The pointer is local to the thread, so backdrops painted on other threads at the same time do
  // not mix their names in.
  pictureNames = &names;
  // Painted only for its side effect. Names arrive in painting order and repeats stay: the pond
  // gives "deciduous-tree" and then "sheaf-of-rice".
  backdrop(place);
  // `names` is about to leave this function, so later pictures on this thread must not find the
  // pointer still set.
  pictureNames = nullptr;
  return names;
}

Art backdrop(Backdrop place) {
  return placeOf(place).art.cropped(board);
}

Art bareBackdrop(Backdrop place) {
  return placeOf(place).bare.cropped(board);
}

std::vector<Prop> propsOf(Backdrop place) {
  std::vector<Prop> props = placeOf(place).props;
  for (Prop& prop : props) {
    // A shelf drawn from x -20 with width 230 becomes one from x 0 with width 210, so callers
    // compare only what can be seen.
    prop.box = prop.box.intersected(board);
  }
  return props;
}

}  // namespace kit
