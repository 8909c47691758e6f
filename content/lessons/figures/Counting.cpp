#include "lessons/figures/Counting.h"

#include "lessons/Reckoning.h"

namespace kit::lessons {
namespace {

constexpr double cell = 84;
constexpr double thingSize = 72;
constexpr int frameColumns = 5;
constexpr double besideFrame = cell * 6;

Point inGrid(int index, int perRow, Size pitch = {cell, cell}) {
  return {index % perRow * pitch.width, index / perRow * pitch.height};
}

Art tenFrame() {
  Art art;
  for (int index = 0; index < 10; ++index) {
    art.rect(Rect::around(inGrid(index, frameColumns), {cell, cell}), stroke(chalk::pale, 3));
  }
  return art;
}

Art numberCard(const std::string& text, Color color) {
  return keyFace({92, 108}, color).text(text, {0, -2}, 58, colors::white, Face::Bold);
}

/// A round plate, or an oval one for a short row, that holds `count` things, and where each of
/// them lies.
struct Plate {
  explicit Plate(int count, Holder holding = Holder::plate)
      : holder(holding),
        columns(count <= 4 ? 2 : 3),
        load{columns * pitch, std::max(1, (count + columns - 1) / columns) * pitch},
        size{load.width * rimFactor + 2 * rim, load.height * rimFactor + 2 * rim} {}
  Art art() const {
    if (holder == Holder::box) {
      // An open carton seen from above: its walls round a darker floor.
      return Art()
          .rect(Rect::around({}, size), Style(0xE2B878).outlined(0xB8864A, 4), 8)
          .rect(Rect::around({}, load).grown(4), Style(0xC99A5B), 4);
    }
    if (holder == Holder::tray) {
      // A wooden serving tray with a raised edge.
      return Art()
          .add(Art().rect(Rect::around({0, 6}, size), Style(0x3A2A1C), 14).faded(0.18))
          .rect(Rect::around({}, size), Style(0xB9783F).outlined(0x8A5428, 4), 14)
          .rect(Rect::around({}, size).grown(-rim), Style(0xCF9156), 8);
    }
    const Size radii{size.width / 2, size.height / 2};
    const Size well{radii.width - rim, radii.height - rim};
    return Art()
        .add(Art().ellipse({0, 6}, radii, Style(0x3A2A1C)).faded(0.18))
        .ellipse({}, radii, Style(0xFFFFFF).outlined(0xC8BFB2, 3))
        .ellipse({}, well, Style(0xF3EEE6).outlined(0xE2DACD, 2));
  }
  Point place(int index) const {
    return inGrid(index, columns, {pitch, pitch}) +
           Point{(pitch - load.width) / 2, (pitch - load.height) / 2};
  }
  Point centre(int plate) const { return {plate * (size.width + 20), 0}; }

  static constexpr double pitch = 56;
  /// Round things overhang the well a little at its corners, as fruit piled on a plate does.
  static constexpr double rimFactor = 1.12;
  static constexpr double rim = 10;
  Holder holder;
  int columns;
  Size load;
  Size size;
};

/// One, ten, a hundred or a thousand little cubes, hanging from the origin.
Art placeBlock(int place) {
  constexpr double unit = 11;
  // A ten is ten ones joined, so both wear one colour, and neither that of a result or a ring.
  constexpr Color tones[] = {blockTone, blockTone, colors::blue, colors::purple};
  const Color tone = tones[place];
  const int columns = place < 2 ? 1 : 10;
  const int rows = place < 1 ? 1 : 10;
  const double width = place < 2 ? 18 : unit;
  const double height = place < 1 ? 18 : unit;
  const Rect face{0, 0, columns * width, rows * height};
  Art art;
  if (place == 3) {
    const Point depth{20, -20};
    const Point corner{face.width, 0};
    const Point foot{face.width, face.height};
    art.polygon({{}, depth, corner + depth, corner}, tone.lighter());
    art.polygon({corner, corner + depth, foot + depth, foot}, tone.darker());
  }
  art.rect(face, Style(tone).outlined(tone.darker(0.3), 2));
  for (int index = 1; index < rows; ++index) {
    art.line({0, index * height}, {face.width, index * height}, stroke(tone.darker(0.3), 1));
  }
  for (int index = 1; index < columns; ++index) {
    art.line({index * width, 0}, {index * width, face.height}, stroke(tone.darker(0.3), 1));
  }
  return art;
}

}  // namespace

Art crossing(Point at, Color color) {
  const Point half{cell * 0.36, -cell * 0.36};
  return Art()
      .line(at - half, at + half, stroke(colors::white, 12))
      .line(at - half, at + half, stroke(color, 7));
}

Figure row(const std::vector<Item>& items) {
  constexpr double gap = 44;
  Figure figure;
  double x = 0;
  for (const Item& item : items) {
    Art art = item.art.standing();
    if (!item.label.empty()) {
      art.add(lettering(item.label, 42), Point{0, 40});
    }
    const Rect box = art.bounds();
    (x > 0 ? figure.next() : figure)
        .put(art.centred(), {x + box.width / 2, box.centre().y})
        .saying(concat(item.label, ' ', item.numbers));
    x += box.width + gap;
  }
  return figure;
}

Figure lineUp(const std::vector<Item>& items) {
  return once(row(items));
}

Figure things(const std::string& name, int count, int perRow) {
  return things(picture(name, thingSize + 8), count, perRow);
}

Figure things(const Art& thing, int count, int perRow) {
  // A thing wider or taller than a cell, as a lorry, keeps apart from the next, to be counted.
  constexpr double apart = 12;
  const Rect bounds = thing.bounds();
  const Size pitch{std::max(cell, bounds.width + apart), std::max(cell, bounds.height + apart)};
  Figure figure;
  for (int index = 0; index < count; ++index) {
    figure.put(thing, inGrid(index, perRow, pitch));
  }
  return figure;
}

Figure counted(const std::string& name, int count, int perRow) {
  constexpr Size pitch{104, 156};
  Figure figure;
  for (int index = 0; index < count; ++index) {
    figure.put(picture(name, 96), inGrid(index, perRow, pitch));
  }
  figure.next(Pace::Spoken);
  for (int index = 0; index < count; ++index) {
    figure.pointAt(inGrid(index, perRow, pitch));
    figure.write(concat(index + 1), inGrid(index, perRow, pitch) + Point{0, 76}, 50,
                 index + 1 == count ? chalk::yellow : chalk::white);
  }
  return figure;
}

Figure ranked(const std::vector<std::string>& names) {
  constexpr double pitch = 112;
  const int count = static_cast<int>(names.size());
  Figure figure;
  figure.draw(arrow({-40, -80}, {pitch * 1.5, -80}));
  for (int index = 0; index < count; ++index) {
    figure.put(picture(names[index], 92), {index * pitch, 0});
  }
  figure.next(Pace::Spoken);
  for (int index = 0; index < count; ++index) {
    figure.pointAt({index * pitch, 0});
    figure.write(concat("第", index + 1), {index * pitch, 88}, 40);
  }
  return figure;
}

Figure towers(const std::string& name, int first, int last) {
  constexpr double size = 54;
  Figure figure(Pace::Spoken);
  for (int number = first; number <= last; ++number) {
    Art tower = lettering(concat(number), 72, chalk::white);
    for (int index = 0; index < number; ++index) {
      const double x = number <= 5 ? 0 : (index / 5 - 0.5) * size;
      const Point at{x, -72 - index % 5 * size};
      tower.add(picture(name, size), at);
      // The one added to the tower of one fewer, which a row that begins after 1 does not show.
      if (index == number - 1 && number > 1) {
        tower.circle(at, size * 0.58, stroke(chalk::pale, 3));
      }
    }
    figure.put(tower.centred(), tower.bounds().centre() + Point{(number - first) * 170, 0});
  }
  return figure;
}

Figure cards(const std::vector<int>& numbers) {
  Figure figure(Pace::Spoken);
  for (int index = 0; const int number : numbers) {
    figure.put(
        number < 0 ? numberCard("?", colors::orange) : numberCard(concat(number), colors::blue),
        {118 * index++, 0});
    figure.saying(number < 0 ? "" : concat(number));
  }
  return figure;
}

Figure paired(const std::string& name, int count) {
  constexpr double pitch = 120;
  Figure figure;
  for (int index = 0; index < count; ++index) {
    figure.put(picture(name, thingSize + 8), {index / 2 * pitch, index % 2 * cell});
  }
  figure.next(Pace::Spoken);
  for (int pair = 0; pair < count / 2; ++pair) {
    figure.draw(Art().rect(Rect::around({pair * pitch, cell / 2}, {100, cell * 2 + 22}),
                           stroke(chalk::white, 4), 40));
  }
  if (count % 2 == 1) {
    // The one left over, which has no partner, ringed apart in a pale dashed line, as it is no
    // mistake.
    figure.draw(
        Art().circle({count / 2 * pitch, 0}, cell / 2 + 6, stroke(chalk::pale, 4).dashed(10)));
  }
  return figure;
}

Figure matched(const std::vector<std::string>& upper, const std::vector<std::string>& lower) {
  constexpr Size pitch{130, 190};
  Figure figure;
  for (int index = 0; const std::string& name : upper) {
    figure.put(picture(name, 100), {pitch.width * index++, 0});
  }
  figure.next();
  for (int index = 0; const std::string& name : lower) {
    figure.put(picture(name, 100), {pitch.width * index++, pitch.height});
  }
  figure.next(Pace::Spoken);
  for (std::size_t index = 0; index < std::min(upper.size(), lower.size()); ++index) {
    const double x = pitch.width * static_cast<double>(index);
    figure.draw(Art().line({x, 60}, {x, pitch.height - 60}, stroke(chalk::white, 6)));
  }
  return figure;
}

Figure matched(const std::string& upper, int upperCount, const std::string& lower, int lowerCount) {
  return matched(std::vector(upperCount, upper), std::vector(lowerCount, lower));
}

Figure looped(const Figure& members, const std::string& name, Color color) {
  const Rect loop = members.box().grown(24);
  Art art = members.still().rect(loop, stroke(chalk::pale, 4), 50);
  if (!name.empty()) {
    art.add(lettering(name, 44, color), Point{loop.centre().x, loop.bottom() + 40});
  }
  // The loop says what its members write, and holds their things as one group: it shows how many
  // they are, but not the smaller numbers that only counting some of them would give.
  std::string words = name;
  int held = 0;
  // Kept by name: the marks belong to it, and a temporary would be gone before the loop reads them.
  const Figure together = members.atOnce();
  for (const Mark& mark : together.marks()) {
    if (!mark.words.empty()) {
      words += concat(' ', mark.words);
    }
    for (const std::string& text :
         mark.words.empty() ? mark.art.texts() : std::vector<std::string>{}) {
      words += concat(' ', text);
    }
    held += mark.isThing ? 1 : 0;
  }
  return Figure().put(art.centred(), {}).saying(words).holding(held);
}

Figure changing(const std::string& name, int count, const std::vector<int>& changes) {
  constexpr double gapBetweenLots = 30;
  int total = count;
  for (const int change : changes) {
    total += std::max(change, 0);
  }
  // Each lot is a block of its own, two rows high when there are many.
  const int rows = total > 7 ? 2 : 1;
  Figure figure;
  std::vector<Point> present;
  double left = 0;
  const auto bring = [&](int number) {
    for (int index = 0; index < number; ++index) {
      present.emplace_back(left + index / rows * cell, index % rows * cell);
      figure.put(picture(name, thingSize + 6), present.back());
    }
    left += (number + rows - 1) / rows * cell + gapBetweenLots;
  };
  bring(count);
  // A second taking away is crossed out in a colour of its own, so that both lots stay apart.
  const Color takings[] = {colors::red, colors::purple};
  int taking = 0;
  for (const int change : changes) {
    figure.next();
    if (change > 0) {
      bring(change);
    }
    for (int taken = 0; taken < -change; ++taken) {
      figure.draw(crossing(present.back(), takings[std::min(taking, 1)]));
      present.pop_back();
    }
    taking += change < 0 ? 1 : 0;
  }
  return figure;
}

Figure goingAway(const std::string& name, int count, int gone) {
  constexpr double journey = cell * 5;
  Figure figure;
  for (int index = 0; index < count; ++index) {
    figure.put(picture(name, thingSize + 6), {index * cell, 0});
  }
  figure.next();
  for (int index = count - 1; index >= count - gone; --index) {
    figure.send(index, {index * cell + journey, 0}).erase(index);
  }
  // Their places stay, empty, so that the child sees that none is left.
  for (int index = count - gone; index < count; ++index) {
    figure.draw(Art().rect(Rect::around({index * cell, 0}, {thingSize, thingSize}),
                           stroke(chalk::pale, 4).dashed(12), 18));
  }
  return figure;
}

Figure bond(int whole, int part) {
  constexpr Point branch{62, 140};
  Figure figure;
  figure.write(concat(whole), {}, 68).next();
  for (const int side : {-1, 1}) {
    figure.draw(Art().line({side * 12, 42}, {side * (branch.x - 10), branch.y - 42},
                           stroke(chalk::pale, 4)));
    figure.write(concat(side < 0 ? part : whole - part), {side * branch.x, branch.y}, 68);
  }
  return figure;
}

Figure makeTen(const std::string& name, const std::string& otherName, int first, int second) {
  const int lent = 10 - first;
  const int left = second - lent;
  if (lent < 1 || left < 1 || second > frameColumns) {
    throw BuildError("making ten of ", first, '+', second, " needs one row beside the frame");
  }
  const auto outside = [&](int index) {
    return inGrid(index, frameColumns) + Point{besideFrame, 0};
  };
  Figure figure;
  figure.draw(tenFrame());
  for (int index = 0; index < first; ++index) {
    figure.put(picture(name, thingSize), inGrid(index, frameColumns));
  }
  const int firstOutside = figure.latest() + 1;
  for (int index = 0; index < second; ++index) {
    figure.put(picture(otherName, thingSize), outside(index));
  }
  // The second number parts into what fills the frame and what is left.
  figure.next();
  for (const auto& [from, count] : {std::pair{0, lent}, {lent, left}}) {
    const double start = outside(from).x - cell * 0.4;
    const double end = outside(from + count - 1).x + cell * 0.4;
    const double y = cell * 0.55;
    figure.draw(Art().polyline({{start, y - 12}, {start, y}, {end, y}, {end, y - 12}},
                               stroke(chalk::pale, 4)));
    figure.write(concat(count), {(start + end) / 2, y + 34}, 48);
  }
  figure.next();
  for (int index = 0; index < lent; ++index) {
    figure.send(firstOutside + index, inGrid(first + index, frameColumns));
    figure.draw(Art().circle(outside(index), 29, stroke(chalk::pale, 3).dashed(9)));
  }
  figure.draw(arrow(outside(0) + Point{-34, 26}, {cell * 4.65, cell}, 16));
  const Figure sums =
      lines({concat(first, '+', lent, "=$"), concat(first, '+', second, "=10+", left, "=#")}, 60);
  // The sum asked for stands from the start, beside the things; as the second number parts, its
  // two parts are written on branches under it, as the book writes making ten.
  constexpr double size = 60;
  Figure asked = line(concat(first, '+', second, "=?"), size);
  const Rect upToSecond = line(concat(first, '+', second), size).box();
  const double under = upToSecond.right() - line(concat(second), size).box().width / 2;
  const double top = asked.box().bottom() + 8;
  constexpr Point branch{34, 46};
  asked.next();
  for (const auto& [side, part] : {std::pair{-1, lent}, {1, left}}) {
    asked.draw(Art().line({under, top}, {under + side * branch.x, top + branch.y},
                          stroke(chalk::pale, 4)));
    asked.write(concat(part), {under + side * branch.x * 1.3, top + branch.y + 30}, 44);
  }
  return together(beside(figure, asked), afterCue(afterCue(sums)));
}

Figure breakTen(const std::string& name, int whole, int taken) {
  Figure figure;
  figure.draw(tenFrame());
  for (int index = 0; index < whole; ++index) {
    figure.put(picture(name, thingSize), inGrid(index % 10, frameColumns) +
                                             Point{index < 10 ? 0 : besideFrame - cell / 2, 0});
  }
  figure.next();
  for (int index = 0; index < taken; ++index) {
    figure.draw(crossing(inGrid(index, frameColumns)));
  }
  // Taken from the ten as it is crossed out; then what is left of the ten joins the rest.
  const Figure sums = lines({concat("10-", taken, "=$"),
                             concat(whole, '-', taken, '=', 10 - taken, '+', whole - 10, "=#")},
                            60);
  // The ten is broken off the whole before anything is taken: the split is written from the start.
  const Figure asked =
      once(lines({concat(whole, '-', taken, "=?"), concat(whole, "=10+", whole - 10)}, 60));
  return together(beside(figure, asked), afterCue(sums));
}

Figure inFrame(const std::string& name, int count, const std::string& otherName, int otherCount) {
  Figure figure;
  figure.draw(tenFrame());
  for (int index = 0; index < count; ++index) {
    figure.put(picture(name, thingSize), inGrid(index, frameColumns));
  }
  figure.next();
  for (int index = 0; index < otherCount; ++index) {
    figure.put(picture(otherName, thingSize), inGrid(index, frameColumns) + Point{besideFrame, 0});
  }
  return figure;
}

Figure numberLine(int first, int last, int start, const std::vector<int>& hops, int unit,
                  std::optional<int> marked, const std::string& eachHop) {
  constexpr double hopLabelSize = 34;
  constexpr double hopLabelRise = 58;
  const double pitch = std::min(120.0, 900.0 * unit / (last - first));
  const auto at = [&](int number) { return Point{(number - first) * pitch / unit, 0}; };
  Art axis = arrow(at(first) - Point{30, 0}, at(last) + Point{50, 0}, 0, chalk::pale);
  for (int number = first; number <= last; number += unit) {
    axis.line(at(number) - Point{0, 10}, at(number) + Point{0, 10}, stroke(chalk::pale, 4));
    axis.add(lettering(concat(number), last < 100 ? 44 : 34), at(number) + Point{0, 48});
  }
  Figure figure;
  figure.draw(axis);
  if (marked) {
    // A number between the marks, such as the dividend that the hops must not pass.
    figure.draw(
        Art().line(at(*marked) - Point{0, 30}, at(*marked) + Point{0, 14}, stroke(chalk::pink, 5)));
    figure.write(concat(*marked), at(*marked) - Point{0, 58}, last < 100 ? 44 : 38, chalk::pink);
  }
  if (!hops.empty()) {
    figure.draw(Art().circle(at(start), 11, chalk::white));
  }
  constexpr double firstLift = 18;
  constexpr double liftBetweenRuns = 44;
  // A run goes over the line only as high as it must to clear the runs before it that cover the
  // same stretch: one that hops back over the way it came goes above it, one that goes on from
  // where the last ended stays down on the line with it.
  struct Run {
    int low;
    int high;
    double lift;
  };
  std::vector<Run> runs;
  for (const int& hop : hops) {
    const int low = std::min(start, start + hop);
    const int high = std::max(start, start + hop);
    double lift = firstLift;
    for (const Run& run : runs) {
      lift = low < run.high && run.low < high ? std::max(lift, run.lift + liftBetweenRuns) : lift;
    }
    runs.push_back({low, high, lift});
    const int stride = hop > 0 ? unit : -unit;
    // Where there are several runs, only the last one ends on the result: the places on the way
    // are steps, in white, and the end is the answers' yellow whichever way the last run goes.
    const bool isLast = &hop == &hops.back();
    const bool several = hops.size() > 1;
    const Color forward = several && !isLast ? chalk::white : chalk::yellow;
    const Color color = hop > 0 ? forward : chalk::pink;
    const Color end = !several ? color : (isLast ? chalk::yellow : chalk::white);
    const Point up{0, -lift};
    figure.next(Pace::Spoken);
    for (int from = start, counted = 1; from != start + hop; from += stride, ++counted) {
      figure.draw(arrow(at(from) + up, at(from + stride) + up, hop > 0 ? 26 : -26, color));
      if (!eachHop.empty()) {
        const Point over = (at(from) + at(from + stride)) * 0.5 + up - Point{0, hopLabelRise};
        figure.write(concat(counted, eachHop), over, hopLabelSize, chalk::white);
      }
    }
    start += hop;
    figure.draw(Art().circle(at(start), 13, end));
  }
  return figure;
}

namespace {

struct PlacedBlock {
  /// 0 for a one, up to 3 for a thousand.
  int place;
  Point at;
};

/// Where `blocks` lays each block of the number, the thousands first.
std::vector<PlacedBlock> blockPlaces(int number) {
  constexpr double pitches[] = {23, 26, 120, 142};
  std::vector<PlacedBlock> places;
  double x = 0;
  for (int place = 3, size = 1000; place >= 0; --place, size /= 10) {
    const int count = number / size % 10;
    for (int index = 0; index < count; ++index) {
      places.push_back({place, place == 0
                                   ? Point{x + index / 5 * pitches[0], 92 - index % 5 * pitches[0]}
                                   : Point{x + index * pitches[place], 0}});
    }
    x += count == 0 ? 0 : (place == 0 ? 2 : count) * pitches[place] + 12;
  }
  return places;
}

}  // namespace

Figure blocks(int number) {
  Figure figure;
  for (const auto& [place, at] : blockPlaces(number)) {
    figure.draw(placeBlock(place).moved(at));
  }
  return figure.write(concat(number), {figure.box().centre().x, 152}, 50);
}

Figure gathered(int first, int second, Sum sum) {
  for (int size = 1; size <= std::max(first, second); size *= 10) {
    if (first / size % 10 + second / size % 10 >= 10) {
      throw BuildError(first, " and ", second,
                       " make ten of a place, which gathering does not show");
    }
  }
  Figure figure = blocks(first);
  const int firstLabel = figure.latest();
  const double offset = figure.box().right() + 80;
  const int secondFrom = figure.latest() + 1;
  figure.append(blocks(second), {offset, 0});
  const int secondLabel = figure.latest();
  figure.next();
  // Each block takes the next free place of its kind in the sum's layout: the first number's
  // blocks first, and then the second's.
  const std::vector<PlacedBlock> targets = blockPlaces(first + second);
  std::vector<int> used(4, 0);
  const auto sendOn = [&](const std::vector<PlacedBlock>& from, int firstMark) {
    for (int index = 0; index < std::ssize(from); ++index) {
      const int place = from[index].place;
      int seen = 0;
      for (const PlacedBlock& target : targets) {
        if (target.place == place && seen++ == used[place]) {
          figure.send(firstMark + index, placeBlock(place).bounds().moved(target.at).centre());
          break;
        }
      }
      ++used[place];
    }
  };
  sendOn(blockPlaces(first), 0);
  sendOn(blockPlaces(second), secondFrom);
  figure.erase(firstLabel).erase(secondLabel);
  if (sum == Sum::asked) {
    return figure;
  }
  Rect all;
  for (const auto& [place, at] : targets) {
    all = all.united(placeBlock(place).bounds().moved(at));
  }
  return figure.write(concat(first + second), {all.centre().x, 152}, 50);
}

Figure tensMakingHundreds(int tens) {
  constexpr double pitch = 26;
  constexpr double gapAfterTen = 24;
  const auto rodAt = [&](int index) { return Point{index * pitch + index / 10 * gapAfterTen, 0}; };
  Figure figure;
  for (int index = 0; index < tens; ++index) {
    figure.draw(placeBlock(1).moved(rodAt(index)));
  }
  figure.next();
  const Rect rod = placeBlock(1).bounds();
  const auto span = [&](int from, int to) {
    return rod.moved(rodAt(from)).united(rod.moved(rodAt(to - 1))).grown(7);
  };
  std::string sum;
  for (int from = 0; from < tens; from += 10) {
    const int to = std::min(tens, from + 10);
    const Rect box = span(from, to);
    const int value = (to - from) * 10;
    if (to - from == 10) {
      figure.draw(Art().rect(box, stroke(chalk::pale, 4), 12));
    }
    figure.write(concat(value), {box.centre().x, box.bottom() + 36}, 44);
    sum += concat(sum.empty() ? "" : "+", value);
  }
  // The sum is a step on the way to the product, which alone is written as the answer.
  const Figure total = line(concat(sum, "=$"), 50);
  return figure.append(total, {figure.box().centre().x - total.box().centre().x,
                               figure.box().bottom() + 40 - total.box().y});
}

Figure hundredBrokenUp(int hundreds) {
  constexpr double flatPitch = 120;
  constexpr double rodPitch = 26;
  constexpr double onePitch = 23;
  constexpr double gap = 24;
  Figure figure;
  for (int index = 0; index < hundreds - 1; ++index) {
    figure.draw(placeBlock(2).moved({index * flatPitch, 0}));
  }
  const double rodsFrom = (hundreds - 1) * flatPitch + gap;
  for (int index = 0; index < 10; ++index) {
    figure.draw(placeBlock(1).moved({rodsFrom + index * rodPitch, 0}));
  }
  const int lastRod = figure.latest();
  figure.next();
  figure.erase(lastRod);
  const double onesFrom = rodsFrom + 9 * rodPitch + gap;
  for (int index = 0; index < 10; ++index) {
    figure.draw(placeBlock(0).moved({onesFrom + index / 5 * onePitch, 92 - index % 5 * onePitch}));
  }
  return figure;
}

Figure thousandsMakingTenThousand(int thousands) {
  constexpr double scale = 0.5;
  constexpr double pitch = 72;
  constexpr int perRow = 5;
  constexpr double gapAfterTen = 60;
  const Art cube = placeBlock(3).scaled(scale);
  // Each ten in two rows of five, as a ten frame holds them.
  const auto cubeAt = [&](int index) {
    const int within = index % 10;
    return Point{index / 10 * (perRow * pitch + gapAfterTen) + within % perRow * pitch,
                 within / perRow * pitch};
  };
  Figure figure;
  for (int index = 0; index < thousands; ++index) {
    figure.draw(cube.moved(cubeAt(index)));
  }
  figure.next();
  const Rect one = cube.bounds();
  const auto span = [&](int from, int to) {
    Rect box = one.moved(cubeAt(from));
    for (int index = from + 1; index < to; ++index) {
      box = box.united(one.moved(cubeAt(index)));
    }
    return box.grown(8);
  };
  const Rect ten = span(0, std::min(thousands, 10));
  figure.draw(Art().rect(ten, stroke(chalk::pale, 4), 12));
  figure.write("1万", {ten.centre().x, ten.bottom() + 34}, 44);
  if (thousands > 10) {
    const Rect rest = span(10, thousands);
    figure.write(concat(thousands - 10, "个千"), {rest.centre().x, ten.bottom() + 34}, 44);
  }
  return figure;
}

namespace {

/// A slash over one block that keeps off its neighbours: blocks of a place stand only a few pixels
/// apart, so each slash keeps within its block's width, and a rod's crosses only its middle, twice
/// as steep as a cube's.
Art strikeOut(const Rect& block, int place) {
  const double rise = place == 1 ? block.width : block.height / 2;
  const Point middle = block.centre();
  const Point from{block.x, middle.y + rise};
  const Point to{block.right(), middle.y - rise};
  const double width = place < 2 ? 8 : 10;
  return Art()
      .line(from, to, stroke(colors::white, width))
      .line(from, to, stroke(colors::red, width - 4));
}

}  // namespace

Figure takeAway(int number, int taken) {
  Figure figure = blocks(number);
  figure.next();
  const std::vector<PlacedBlock> places = blockPlaces(number);
  for (int place = 0, size = 1; place <= 3; ++place, size *= 10) {
    int left = taken / size % 10;
    if (left > number / size % 10) {
      throw BuildError(number, " has too few blocks of ", size, " to take ", taken, " away");
    }
    // The last ones of each place go, so that those that stay lie together.
    for (auto block = places.rbegin(); block != places.rend() && left > 0; ++block) {
      if (block->place == place) {
        figure.draw(strikeOut(placeBlock(place).bounds().moved(block->at), place));
        --left;
      }
    }
  }
  return figure;
}

namespace {

constexpr double gapBetweenParts = 60;

/// Where the blocks of `number` lie, laid out from `origin`.
Rect blocksBox(const std::vector<PlacedBlock>& blocks) {
  Rect box;
  for (const auto& [place, at] : blocks) {
    box = box.united(placeBlock(place).bounds().moved(at));
  }
  return box;
}

/// Sends the block that `blocks` drew as `mark` to lie as a block of `place` at `at`.
void sendBlock(Figure& figure, int mark, int place, Point at) {
  figure.send(mark, placeBlock(place).bounds().moved(at).centre());
}

/// Where to lay out each of `count` boxes like `box`, which lies so from its origin, in a row
/// centred on `middle` with their tops at `top`.
std::vector<Point> inRow(Rect box, int count, double middle, double top) {
  const double width = count * box.width + (count - 1) * gapBetweenParts;
  std::vector<Point> origins;
  for (int index = 0; index < count; ++index) {
    origins.push_back(
        {middle - width / 2 + index * (box.width + gapBetweenParts) - box.x, top - box.y});
  }
  return origins;
}

}  // namespace

Figure sharedBlocks(int number, int parts) {
  const int share = number / parts;
  for (int size = 1; size <= number; size *= 10) {
    if (number / size % 10 % parts != 0) {
      throw BuildError(number, " cannot be shared into ", parts, " parts place by place");
    }
  }
  Figure figure = blocks(number);
  const int label = figure.latest();
  const std::vector<PlacedBlock> from = blockPlaces(number);
  const std::vector<PlacedBlock> to = blockPlaces(share);
  const Rect part = blocksBox(to);
  const Rect above = figure.box();
  const std::vector<Point> origins =
      inRow(part, parts, above.centre().x, above.bottom() + gapBetweenParts);
  for (const Point origin : origins) {
    figure.draw(Art().rect(part.moved(origin).grown(14), stroke(chalk::pale, 3).dashed(10), 14));
  }
  bool dealing = false;
  for (int place = 3; place >= 0; --place) {
    std::vector<Point> places;
    for (const PlacedBlock& block : to) {
      if (block.place == place) {
        places.push_back(block.at);
      }
    }
    if (places.empty()) {
      continue;
    }
    // The blocks of a place go out in turn, as many to each part.
    figure.next(Pace::Spoken);
    if (!dealing) {
      // Once blocks leave, what stays above is no longer the whole number.
      figure.erase(label);
      dealing = true;
    }
    for (int mark = 0, dealt = 0; mark < std::ssize(from); ++mark) {
      if (from[mark].place == place) {
        const int each = static_cast<int>(places.size());
        sendBlock(figure, mark, place, origins[dealt / each] + places[dealt % each]);
        ++dealt;
      }
    }
  }
  figure.next();
  for (const Point origin : origins) {
    const Rect box = part.moved(origin);
    figure.write(concat(share), {box.centre().x, box.bottom() + 50}, 50, chalk::yellow);
  }
  return figure;
}

Figure piled(int number, int size) {
  if (number % 10 != 0 || number >= 100 || size % 10 != 0 || number % size != 0) {
    throw BuildError(number, " is not piled in tens of ", size);
  }
  Figure figure = blocks(number);
  const int label = figure.latest();
  const std::vector<PlacedBlock> pile = blockPlaces(size);
  const Rect rods = blocksBox(blockPlaces(number));
  // The piles part where the rods lie, so that the rods stay large on the board.
  const std::vector<Point> origins = inRow(blocksBox(pile), number / size, rods.centre().x, rods.y);
  for (int index = 0; index < std::ssize(origins); ++index) {
    // A pile moves as one, so that its number does not come before its rods.
    figure.next();
    if (index == 0) {
      figure.erase(label);
    }
    for (int rod = 0; rod < std::ssize(pile); ++rod) {
      sendBlock(figure, index * std::ssize(pile) + rod, 1, origins[index] + pile[rod].at);
    }
    const Rect box = blocksBox(pile).moved(origins[index]);
    figure.write(concat(size), {box.centre().x, box.bottom() + 50}, 50);
  }
  return figure;
}

Figure groups(const std::string& name, int plates, int each, Holder holder) {
  const Plate plate(each, holder);
  Art full = plate.art();
  for (int index = 0; index < each; ++index) {
    full.add(picture(name, Plate::pitch), plate.place(index));
  }
  Figure figure;
  for (int index = 0; index < plates; ++index) {
    figure.put(full, plate.centre(index)).saying(concat(each));
  }
  return figure.saying(concat(' ', plates * each));
}

namespace {

// Long rows of plates or of things would shrink the whole figure, so both wrap.
constexpr int platesPerRow = 4;

/// Where plate `index` of `plate`'s size stands among those that `shared` sets out.
Point plateCentre(const Plate& plate, int index) {
  return {index % platesPerRow * (plate.size.width + 20),
          index / platesPerRow * (plate.size.height + 20)};
}

/// `shared`, onto holders of `plate`'s size.
Figure sharedOnto(const std::string& name, int count, int plates, const Plate& plate) {
  constexpr int thingsPerRow = 14;
  constexpr double thingPitch = 52;
  // A heap no wider than the row of plates under it, in rows of about the same length, so that
  // a long single row does not make the whole figure small.
  const double platesWidth =
      plateCentre(plate, std::min(plates, platesPerRow) - 1).x + plate.size.width;
  const int widest = std::clamp(static_cast<int>(platesWidth / thingPitch), 4, thingsPerRow);
  const int heapRows = (count + widest - 1) / widest;
  const int heapColumns = (count + heapRows - 1) / heapRows;
  const Point middle{plateCentre(plate, std::min(plates, platesPerRow) - 1).x / 2,
                     -plate.size.height / 2 - 44 - (heapRows - 1) * thingPitch};
  Figure figure;
  for (int index = 0; index < plates; ++index) {
    figure.draw(plate.art().moved(plateCentre(plate, index)));
  }
  for (int index = 0; index < count; ++index) {
    const Point place{(index % heapColumns - (heapColumns - 1) / 2.0) * thingPitch,
                      index / heapColumns * thingPitch};
    figure.put(picture(name, Plate::pitch), middle + place);
  }
  figure.next(Pace::Spoken);
  for (int index = 0; index < count - count % plates; ++index) {
    figure.send(plates + index, plateCentre(plate, index % plates) + plate.place(index / plates));
  }
  return figure;
}

}  // namespace

Figure shared(const std::string& name, int count, int plates, Holder holder) {
  return sharedOnto(name, count, plates, Plate(count / plates, holder));
}

Figure sharedThenAdded(const std::string& name, int count, int plates, int more) {
  const int each = count / plates;
  // Every plate has room for what the first one comes to hold, so that the added things lie on it.
  const Plate plate(each + more);
  Figure figure = sharedOnto(name, count, plates, plate);
  figure.next();
  const Point first = plateCentre(plate, 0);
  const double left = first.x - plate.size.width / 2 - Plate::pitch * 0.8;
  for (int index = 0; index < more; ++index) {
    const Point beside{left, first.y + (index - (more - 1) / 2.0) * Plate::pitch};
    figure.put(picture(name, Plate::pitch), beside);
    figure.send(figure.latest(), first + plate.place(each + index), Figure::Moves::last);
  }
  return figure;
}

namespace {

/// The row of the times table of `number` for `factor`: the product and its rhyme. The rhyme, which
/// the child reads aloud, is the brighter; neither is yellow, which the board keeps for answers.
Art timesTableRow(int factor, int number) {
  const int perColumn = number <= 6 ? 3 : (number + 1) / 2;
  const Point at{(factor - 1) / perColumn * 540, (factor - 1) % perColumn * 72};
  const std::string product = spaced(concat(factor, "×", number, '=', factor * number));
  return Art()
      .text(product, at, 42, chalk::pale, Face::Handwriting, Align::Left)
      .text(shown(rhyme(factor, number)), at + Point{250, 0}, 44, chalk::white, Face::Handwriting,
            Align::Left);
}

}  // namespace

Figure timesTable(int number, int firstRows) {
  Figure figure(Pace::Spoken);
  for (int factor = 1; factor <= number; ++factor) {
    if (factor == firstRows + 1) {
      figure.next(Pace::Spoken);
    }
    figure.draw(timesTableRow(factor, number));
  }
  return figure;
}

Figure timesTableRinged(int number, int asked, int firstRows) {
  Figure figure = timesTable(number, firstRows);
  figure.next();
  figure.draw(
      Art().rect(timesTableRow(asked, number).bounds().grown(11), stroke(colors::orange, 5), 20));
  return figure;
}

Figure rhymes(int first, int last) {
  Figure figure(Pace::Spoken);
  for (int number = first, row = 0; number <= last; ++number) {
    for (int factor = 1; factor <= number; ++factor) {
      figure.write(shown(rhyme(factor, number)), {0, 76 * row++}, 54);
    }
  }
  return figure;
}

}  // namespace kit::lessons
