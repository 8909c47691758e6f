/*
 * Draws the six backdrops of the map and pairs each with its road colours and the names of its
 * pictures. `landscape` picks one by page and draws only that one. Every land is painted from far
 * to near: the sky first, then what stands on the horizon, then hills that hide its lower edge,
 * and small marks strewn on the ground. Most of the code depends on this order, because each layer
 * covers the rough ends of the one before.
 */
#include "windows/MapLandscapes.h"

#include "kit/Kit.h"

namespace kit::menu {
namespace {

constexpr double horizon = 232;
/// The top of the sky lies behind the buttons; this much of it is free.
constexpr Point leftSky{520, 160};
constexpr Point rightSky{890, 130};

Art skyDownToHorizon(Color top, Color bottom) {
  // The lower colour fills the whole board first and is also where the gradient ends, so there is
  // no seam at the horizon and no bare spot beneath.
  return Art().rect(board, bottom).rect({0, 0, board.width, horizon}, gradient(top, bottom));
}

/// Copies of a small mark, strewn over the area.
Art strewn(const Art& mark, Rect area, int count) {
  // The seed is the count, so a drawing does not change from one build to the next. Equal counts
  // over an equal area also put their marks in the same places.
  Random random(count);
  Art art;
  for (int index = 0; index < count; ++index) {
    // Each mark has a strip of its own, so that they spread evenly instead of bunching: of 10, the
    // one with index 3 falls between 0.3 and 0.4 of the width. The draws for x, y and size stand
    // in separate statements, which fixes their order.
    const double x = area.x + (index + random.fraction()) * area.width / count;
    const double y = area.y + random.fraction() * area.height;
    const double size = 0.6 + random.fraction() * 0.6;
    art.add(mark, Pose{{x, y}, size, size});
  }
  return art;
}

Art onTheGround(const Art& mark) {
  return strewn(mark, {0, 300, board.width, 480}, 36);
}

Art tuft(Color color) {
  // The blades rise from y 0, so a tuft is placed by its foot.
  return Art().path("M-9 0L-12 -9M0 0V-13M9 0L12 -9", stroke(color, 4));
}

Art ripple(Color color) {
  // `T` mirrors the control point, so the second half dips as far as the first one rises.
  return Art().path("M-22 0Q-11 -9 0 0T22 0", stroke(color, 4));
}

Art meadow() {
  Art art = skyDownToHorizon(0x8FD6FF, 0xBFE6FF);
  art.add(cloud(88), leftSky).add(cloud(70), rightSky);
  art.add(hill(206, 40, 0xBDE8A4)).add(hill(262, -16, 0x95D878));
  // The last hill comes after the tufts, so it covers those that fall in the foreground.
  return art.add(onTheGround(tuft(0x7FCB66))).add(hill(716, 14, 0x86D06B));
}

Art beach() {
  Art art = skyDownToHorizon(0x7FD2FF, 0xE9F8FF).add(cloud(76), rightSky - Point{0, 24});
  // The sea starts at 158, above the common horizon, and runs on to 298 so that the sand can cover
  // its lower part. The ripples keep to 176 to 202, above the sand.
  art.rect({0, 158, board.width, 140}, 0x4DBCEB);
  art.add(strewn(ripple(0xB5E6F8), {0, 176, board.width, 26}, 10));
  art.add(picture("sailboat", 64), leftSky).add(picture("spouting-whale", 58), {860, 176});
  // The white hill lies 14 higher than the sand and shows as a line of foam. The last two hills
  // repeat this at the front, between sand and water.
  art.add(hill(222, 10, colors::white)).add(hill(236, 10, 0xFCE3A5));
  art.add(onTheGround(Art().circle({}, 4, 0xEFCD84)));
  return art.add(hill(690, 14, colors::white)).add(hill(704, 14, 0x7FD3F2));
}

Art autumnForest() {
  constexpr Color crowns[] = {0xF7B955, 0xF29A5B, 0xFAD06E, 0xEE8566};
  Art art = skyDownToHorizon(0xB5E3F2, 0xFFF3D6).add(cloud(70), rightSky - Point{0, 30});
  for (int index = 0; index < 19; ++index) {
    // The remainder is taken before the factor 9, so the heights go 196, 187, 178 and repeat every
    // three trees. With four colours the pattern recurs only after twelve.
    const Point crown{index * 72, 196 - index * 7 % 3 * 9};
    art.circle(crown, 46, crowns[index % 4]).circle(crown + Point{36, 34}, 34, 0xE9A14E);
  }
  art.add(hill(238, 8, 0xD3DC78)).add(hill(716, -14, 0xC4CF68));
  const Art leaf = Art().path("M-10 4Q-6 -9 10 -5Q6 9 -10 4Z", 0xEBB04F);
  return art.add(onTheGround(leaf));
}

Art desert() {
  Art art = skyDownToHorizon(0xFFC98B, 0xFFF3D6);
  art.circle(rightSky, 54, 0xFFE9A8).circle(rightSky, 40, colors::sun);
  for (const auto& [x, height] : {std::pair{400, 70}, {486, 96}}) {
    const Point tip{x, horizon - height};
    // Half as wide at the base as twice its height: the first pyramid has its tip at 400, 162 and
    // its base from 330 to 470. The second polygon shades its right side, and the larger pyramid
    // comes later and stands in front.
    art.polygon({tip, {x + height, horizon}, {x - height, horizon}}, 0xEDB56A);
    art.polygon({tip, {x + height, horizon}, {x + height / 4, horizon}}, 0xDB9C52);
  }
  art.add(hill(212, 24, 0xFAD897)).add(hill(256, -16, 0xF5C377)).add(hill(716, 18, 0xEDB565));
  return art.add(onTheGround(ripple(0xE9B160)));
}

Art snowfield() {
  Art art = skyDownToHorizon(0x8EC5F2, 0xDCEEFC);
  for (int index = 0; index < 9; ++index) {
    // The tips step through 142, 170 and 156. The mountains are 260 wide but only 150 apart, so
    // they overlap into a chain.
    const Point tip{40 + index * 150, 142 + index * 5 % 3 * 14};
    art.polygon({tip, tip + Point{130, 130}, tip + Point{-130, 130}}, 0xA5C3E6);
    // The cap's upper edges fall 36 for 36, the same slope as the mountain's sides, so it fits the
    // tip exactly.
    art.add(Art().path("M0 0L36 36L16 30L0 44L-16 30L-36 36Z", colors::white), tip);
  }
  art.add(strewn(Art().circle({}, 3.5, colors::white), {0, 0, board.width, 220}, 60));
  art.add(hill(234, 12, 0xE4EFFA)).add(hill(266, -14, 0xF6FAFF)).add(hill(716, 16, 0xDFECF9));
  return art.add(onTheGround(Art().path("M-18 0Q0 -12 18 0", stroke(0xD5E5F6, 4))));
}

Art moon() {
  Art art = skyDownToHorizon(0x23235E, 0x5B48A8);
  // The stars come before the planets, which would otherwise have stars showing on them.
  art.add(strewn(Art().circle({}, 2.4, 0xFFF3C4), {0, 0, board.width, 220}, 70));
  art.add(picture("ringed-planet", 84), rightSky);
  art.add(picture("globe-showing-asia-australia", 60), leftSky);
  art.add(hill(218, 20, 0x7565C4)).add(hill(258, -14, 0x8F80DA)).add(hill(716, 16, 0x8171CE));
  return art.add(onTheGround(Art().ellipse({}, {20, 7}, 0x7D6DCB)));
}

}  // namespace

// The values are given by position, in the order of the fields of `Landscape`. The goal, left,
// right and animal are all strings, so a swap would still compile and show the wrong picture.
Landscape landscape(int page) {
  // clang-format off
  switch (page) {
    case 0:
      return {"青青草地", meadow(), 0xFCE3A5, 0xE6C27A, "house-with-garden", "deciduous-tree",
              "evergreen-tree", "rabbit", {"mushroom", "tulip", "blossom", "sunflower", "lady-beetle"}};
    case 1:
      return {"阳光海滩", beach(), 0xFFF8E7, 0xE6C27A, "hut", "palm-tree",
              "umbrella-on-ground", "turtle", {"crab", "spiral-shell", "coral", "ring-buoy", "coconut"}};
    case 2:
      return {"金色森林", autumnForest(), 0xFBE9C4, 0xCFA566, "tent", "evergreen-tree",
              "deer", "hedgehog", {"chipmunk", "maple-leaf", "chestnut", "mushroom", "fallen-leaf"}};
    case 3:
      return {"神秘沙漠", desert(), 0xFFF1CC, 0xD99B55, "castle", "cactus",
              "palm-tree", "two-hump-camel", {"amphora", "cactus", "rock", "lizard", "gem-stone"}};
    case 4:
      return {"冰雪王国", snowfield(), 0xBFE3FA, 0x8FC3EA, "house", "evergreen-tree",
              "snowman-without-snow", "penguin", {"seal", "ice", "sled", "snowflake", "wrapped-gift"}};
    // Serves page 5 and also any number outside 0 to 4, so a page beyond the last still gets a
    // land.
    default:
      return {"梦幻星球", moon(), 0xE3DAFF, 0x6A5ABB, "trophy", "rocket",
              "satellite-antenna", "flying-saucer", {"robot", "glowing-star", "gem-stone", "telescope", "comet"}};
  }
  // clang-format on
}

}  // namespace kit::menu
