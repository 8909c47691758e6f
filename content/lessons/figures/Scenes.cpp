#include "lessons/figures/Scenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kit::lessons {
namespace {

/// A small, even scatter, the same on every build: a crowd set out on a grid looks like a drill.
double jitter(int index, double amount) {
  return (((index * 37 + 11) % 13) / 6.0 - 1) * amount;
}

Art standingCrowd(const std::vector<std::string>& names, int count) {
  constexpr double size = 92;
  constexpr double pitch = size * 0.5;
  const int rows = count <= 4 ? 1 : count <= 12 ? 2 : 3;
  const int perRow = (count + rows - 1) / rows;
  Art art;
  // The back row first, so that those in front stand before it.
  for (int row = rows - 1; row >= 0; --row) {
    const double scale = std::pow(0.86, row);
    const int inRow = row == rows - 1 ? count - perRow * (rows - 1) : perRow;
    for (int place = 0; place < inRow; ++place) {
      const int index = row * perRow + place;
      const std::string& name = names[static_cast<std::size_t>(index) % names.size()];
      const Point at{
          (place - (inRow - 1) / 2.0 + (row % 2) * 0.5) * pitch * scale + jitter(index, 6),
          -row * size * 0.34 + jitter(index + 5, 3)};
      art.add(picture(name, size * scale).standing(), at);
    }
  }
  return art;
}

Art flyingCrowd(const std::vector<std::string>& names, int count) {
  // Round a spiral at the golden angle, which fills a disc evenly without rows.
  const double golden = std::numbers::pi * (3 - std::sqrt(5.0));
  Art art;
  for (int index = 0; index < count; ++index) {
    const double radius = 30 * std::sqrt(index + 0.5);
    const double angle = index * golden;
    const std::string& name = names[static_cast<std::size_t>(index) % names.size()];
    const Art one = picture(name, 50 + jitter(index, 8));
    art.add(index % 3 == 1 ? one.mirrored() : one,
            Point{radius * std::cos(angle) * 1.4, radius * std::sin(angle)});
  }
  return art;
}

/// A broad arrow from `from` to `to`, along the x axis.
Art broadArrow(double from, double to, Color color) {
  constexpr double shaft = 14;
  constexpr double head = 30;
  const double sense = to > from ? 1 : -1;
  const double neck = to - sense * head;
  return Art().polygon({{from, -shaft / 2},
                        {neck, -shaft / 2},
                        {neck, -head / 2 - 4},
                        {to, 0},
                        {neck, head / 2 + 4},
                        {neck, shaft / 2},
                        {from, shaft / 2}},
                       Style(color).outlined(color.darker(0.2), 2));
}

/// A curly brace under a span of `width` from the origin, its point `depth` below.
Art brace(double width, double depth, Color color) {
  const double middle = width / 2;
  return Art().path(
      concat("M0 0Q0 ", decimal(depth / 2), ' ', decimal(depth), ' ', decimal(depth / 2), 'L',
             decimal(middle - depth), ' ', decimal(depth / 2), 'Q', decimal(middle), ' ',
             decimal(depth / 2), ' ', decimal(middle), ' ', decimal(depth), 'Q', decimal(middle),
             ' ', decimal(depth / 2), ' ', decimal(middle + depth), ' ', decimal(depth / 2), 'L',
             decimal(width - depth / 2), ' ', decimal(depth / 2), 'Q', decimal(width), ' ',
             decimal(depth / 2), ' ', decimal(width), " 0"),
      stroke(color, 3));
}

}  // namespace

Art crowd(const std::vector<std::string>& names, int count, Spread spread) {
  return spread == Spread::flying ? flyingCrowd(names, count) : standingCrowd(names, count);
}

Art people(int count, Facing facing) {
  if (facing == Facing::front) {
    return crowd({"man-standing", "woman-standing-light", "person-standing-medium",
                  "woman-standing", "man-standing-light", "person-standing-medium-light"},
                 count);
  }
  const Art walking =
      crowd({"man-walking-facing-right", "woman-walking-facing-right-light",
             "person-walking-facing-right-medium", "woman-walking-facing-right",
             "man-walking-facing-right-light", "person-walking-facing-right-medium-light"},
            count);
  return facing == Facing::right ? walking : walking.mirrored();
}

Art going(const Art& place, const Art& load, Way way) {
  constexpr double placeSize = 104;
  constexpr double loadSize = 124;
  constexpr double gap = 12;
  constexpr double arrowLength = 52;
  // A long place, as a bus, a ship or a lorry, keeps its height and may be wider.
  const Art small = place.fitted({placeSize * 1.7, placeSize});
  const Art carried = load.fitted({loadSize, loadSize});
  const double arrowFrom = small.bounds().right() + gap;
  const double arrowTo = arrowFrom + arrowLength;
  const Point loadAt{arrowTo + gap + loadSize / 2, 0};
  Art art;
  art.add(small);
  art.add(carried, loadAt);
  // Orange, the colour that says "go on, leave", for what comes out; blue for what goes in.
  if (way == Way::out) {
    art.add(broadArrow(arrowFrom, arrowTo, colors::orange));
  } else {
    art.add(broadArrow(arrowTo, arrowFrom, colors::blue));
  }
  return art;
}

Art sacks(int count) {
  const Style sack = Style(0xF1E3C0).outlined(0xC2A878, 2);
  Art art;
  for (int index = 0; index < count; ++index) {
    // Two on the floor for each one on top of them.
    const int row = index % 3 == 2 ? 1 : 0;
    const Point at{(index / 3 * 2 + index % 3 - row * 1.5) * 48 + jitter(index, 3), -row * 36};
    art.rect(Rect::around(at, {52, 40}), sack, 14);
    art.line(at + Point{-14, -20}, at + Point{14, -20}, stroke(0xC2A878, 4));
  }
  return art;
}

Art teams(int count, int each) {
  // Children's heads close together, a gap between one group and the next.
  const std::vector<std::string> children{"girl",       "boy-light", "child-medium",
                                          "girl-light", "boy",       "child"};
  constexpr double size = 60;
  constexpr double teamGap = 40;
  Art art;
  int index = 0;
  double x = 0;
  for (int team = 0; team < count; ++team) {
    Art group;
    for (int member = each - 1; member >= 0; --member, ++index) {
      const double across = (member - (each - 1) / 2.0) * size * 0.5;
      const double back = member % 2 == 0 ? 0 : -size * 0.3;
      group.add(
          picture(children[static_cast<std::size_t>(index) % children.size()], size).standing(),
          Point{across, back});
    }
    const Rect box = group.bounds();
    art.add(group, Point{x - box.x, 0});
    x += box.width + teamGap;
  }
  return art;
}

Art shed(const Shed& shed) {
  constexpr double width = 230;
  constexpr double height = 120;
  constexpr double eaves = 14;
  Art art;
  art.rect({-width / 2, -height, width, height}, Style(shed.wall).outlined(shed.wallEdge, 3));
  art.polygon(
      {{-width / 2 - eaves, -height}, {0, -height - shed.roofHeight}, {width / 2 + eaves, -height}},
      Style(shed.roof).outlined(shed.roofEdge, 3));
  art.rect(shed.door, Style(0x5C4A3D));
  return art;
}

Art warehouse() {
  const Rect door{-62, -96, 124, 96};
  Art art = shed({0xC9D3DC, 0x8E9BA8, 0xD2694B, 0xA34E36, 56, door});
  // The rolled-up shutter over the door.
  art.rect({door.x - 4, door.y - 14, door.width + 8, 14}, Style(0xAFBAC4).outlined(0x8E9BA8, 2));
  // Sacks of rice stacked inside.
  art.add(sacks(3), Point{-24, -26});
  return art;
}

Art grandstand() {
  constexpr double width = 300;
  constexpr double tier = 44;
  constexpr int tiers = 3;
  Art art;
  // The roof on its posts, behind the back row.
  const double top = -tiers * tier - 70;
  art.line({-width / 2 + 16, 0}, {-width / 2 + 16, top}, stroke(0x8E9BA8, 8));
  art.line({width / 2 - 16, 0}, {width / 2 - 16, top}, stroke(0x8E9BA8, 8));
  art.polygon({{-width / 2 - 10, top + 12},
               {width / 2 + 10, top + 12},
               {width / 2 - 6, top - 8},
               {-width / 2 + 6, top - 8}},
              Style(0x3FA9F5).outlined(0x2F86C4, 2));
  const std::vector<std::string> spectators{"man",           "girl",  "woman-light", "boy",
                                            "person-medium", "woman", "man-light",   "child"};
  for (int row = tiers - 1; row >= 0; --row) {
    const double floor = -row * tier;
    const double inset = row * 10;
    const int seats = 10 - row;
    for (int seat = 0; seat < seats; ++seat) {
      const int index = row * 10 + seat;
      const double x = -width / 2 + inset + 18 + seat * (width - 2 * inset - 36) / (seats - 1);
      art.add(
          picture(spectators[static_cast<std::size_t>(index) % spectators.size()], 40).standing(),
          Point{x + jitter(index, 2), floor - tier + 14});
    }
    art.rect({-width / 2 + inset, floor - tier + 10, width - 2 * inset, tier - 10},
             Style(0xD5DCE3).outlined(0x9AA6B2, 2));
  }
  return art;
}

Item journey(const Journey& way, std::string word) {
  constexpr double length = 520;
  constexpr double rise = 210;
  // Two legs done one after the other are told apart by their colour.
  const std::array<Color, 2> doneTones{0x2F86C4, 0x3FA34D};
  const Color aheadTone = 0x8C7660;
  const Point end = way.climbs ? Point{length * 0.62, -rise} : Point{length, 0};
  Art art;
  if (way.climbs) {
    // The mountain whose left side the path goes up, its top white with snow.
    const Point foot{length * 0.95, 0};
    art.polygon({{-20, 0}, end, foot}, Style(0x8FA3B8).outlined(0x6E8298, 3));
    const double cap = 0.28;
    const Point left = end + (Point{-20, 0} - end) * cap;
    const Point right = end + (foot - end) * cap;
    art.polygon({left, end, right, (left + right) * 0.5 + Point{0, 14}}, Style(colors::white));
  } else {
    art.add(Art().rect({-10, 4, length + 20, 26}, Style(0xE9D9B4), 13));
  }
  std::vector<std::string> numbers;
  // Written last, over the traveller and the mountain.
  Art labels;
  Point from{};
  Point reached{};
  for (std::size_t index = 0; index < way.legs.size(); ++index) {
    const Leg& leg = way.legs[index];
    const Color doneTone = doneTones[index % doneTones.size()];
    const Point to = from + end * leg.share;
    Style style = stroke(leg.isDone ? doneTone : aheadTone, leg.isDone ? 8 : 5);
    art.line(from, to, leg.isDone ? style : style.dashed(14));
    art.circle(to, 6, Style(leg.isDone ? doneTone : aheadTone));
    const Point middle = (from + to) * 0.5;
    const Art label = lettering(leg.label, 44, leg.isDone ? chalk::white : chalk::pale);
    // Under the road, clear of the traveller; up a slope, what is done in the sky to the left of
    // the path, and what is still ahead in the sky right of the top, where the mountain's grey
    // does not stand behind it.
    const double aside = label.bounds().width / 2 + 30;
    const Point labelAt = !way.climbs  ? middle + Point{0, 62}
                          : leg.isDone ? middle + Point{-aside - 6, -24}
                                       : end + Point{aside + 24, 36};
    labels.add(label, labelAt);
    for (const std::string& number : numbersIn(leg.label)) {
      numbers.push_back(number);
    }
    if (leg.isDone) {
      reached = to;
    }
    from = to;
  }
  art.circle({}, 8, Style(doneTones[0]));
  // On a road, one who has come to its end stands before the goal rather than on it.
  const bool arrived = !way.climbs && (end - reached).length() < 1;
  const Art goal = picture(way.goal, 120).standing();
  // A flag on a summit stands on its pole, which is at its left edge, not on its middle.
  const double planted = goal.bounds().width * 0.42;
  art.add(goal, end + Point{way.climbs ? planted : arrived ? 70.0 : 40.0, 0});
  if (!way.traveller.empty()) {
    art.add(picture(way.traveller, 120).standing(), reached + Point{arrived ? -40.0 : 0.0, -6});
  }
  art.add(labels);
  if (!way.whole.empty()) {
    const double below = way.climbs ? 0 : 100;
    art.add(brace(end.x, 22, chalk::pale), Point{0, below});
    art.add(lettering(way.whole, 44), Point{end.x / 2, below + 54});
    for (const std::string& number : numbersIn(way.whole)) {
      numbers.push_back(number);
    }
  }
  if (way.climbs && !way.height.empty()) {
    // Dashed guides from the top and the foot out to the arrow, so that it reads as the height
    // straight up, not as the length of the slope. It stands clear of what is written right of
    // the top.
    constexpr double gap = 30;
    constexpr double head = 14;
    const double x = std::max(length * 0.95, labels.bounds().right()) + gap;
    const Style guide = stroke(chalk::pale, 3).dashed(10);
    art.line(end, {x + head, end.y}, guide);
    art.line({length * 0.95, 0}, {x + head, 0}, guide);
    const Style shaft = stroke(chalk::white, 4);
    art.line({x, end.y}, {x, 0}, shaft);
    for (const double y : {end.y, 0.0}) {
      const double toward = y < 0 ? head : -head;
      art.line({x, y}, {x - head * 0.7, y + toward}, shaft);
      art.line({x, y}, {x + head * 0.7, y + toward}, shaft);
    }
    const Art label = lettering(way.height, 44);
    art.add(label, Point{x + label.bounds().width / 2 + 20, end.y / 2});
    for (const std::string& number : numbersIn(way.height)) {
      numbers.push_back(number);
    }
  }
  std::string said;
  for (const std::string& number : numbers) {
    said += (said.empty() ? "" : " ") + number;
  }
  return Item(art, std::move(word), said);
}

}  // namespace kit::lessons
