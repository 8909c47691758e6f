/*
 * Builds chalk drawings as a list of marks, each holding the numbers of the steps in which it
 * comes, leaves or moves. Adding, sending and erasing act in the step begun last, so the order of
 * calls sets what is seen when, and notes such as words or a group go to the newest mark. Figures
 * are combined through `lay`, which shifts places and renumbers steps, at offsets that the layout
 * functions take from the figures' boxes. Written lines are cut into styled runs by `forEachRun`,
 * and `runAt` draws them. Vertical coordinates grow downwards.
 */
#include "lessons/Figure.h"

#include "lessons/Reckoning.h"

namespace kit::lessons {
namespace {

constexpr double gapBetweenRows = 30;
constexpr double gapBetweenColumns = 80;

// Measured at size 100 and scaled, so widths grow in exact proportion to `size`: a text 250 wide
// at 100 is 170 wide at 68. An empty text gives 0.
double widthOf(const std::string& text, double size) {
  // Between two bars, since blanks at the ends would not count.
  const TextFormat format = formatOf(100, {}, Face::Handwriting);
  return (measureText("|" + text + "|", format).width - measureText("||", format).width) * size /
         100;
}

/// How a run of a line is written: in the answers' yellow, struck out, or stressed.
struct RunStyle {
  bool isYellow = false;
  bool isStruck = false;
  /// Underlined in the chalk's own colour, as a teacher stresses a word of a rule.
  bool isStressed = false;
};

/// Calls `take` with each run of a line between its "|", "*", "~" and "^", what stood before the
/// run, and how it is written.
void forEachRun(const std::string& text, double size,
                const std::function<void(char before, const std::string&, Point, RunStyle)>& take) {
  // Cut only after it has been worked out and spaced, so the places of the runs are those of the
  // finished writing and not of `text`.
  const std::string all = spaced(shown(reckoned(text, "……")));
  double x = 0;
  RunStyle style;
  // `<=` lets a text that ends on a sign give one last empty run, "a|" giving "a" and "". After
  // the last run `from` is one past the size, which ends the loop.
  for (std::size_t from = 0; from <= all.size();) {
    const std::size_t end = std::min(all.size(), all.find_first_of("|*~^", from));
    const std::string run = all.substr(from, end - from);
    const char before = from == 0 ? ' ' : all[from - 1];
    // `!=` flips a flag when its own sign stood before the run and leaves it otherwise. In "a*b*c"
    // yellow goes off, on, off. A "|" flips nothing, so a style carries on across a step.
    style.isYellow = style.isYellow != (before == '*');
    style.isStruck = style.isStruck != (before == '~');
    style.isStressed = style.isStressed != (before == '^');
    take(before, run, {x, 0}, style);
    // Only the run's own width is added, so the signs between runs take up no room.
    x += widthOf(run, size);
    from = end + 1;
  }
}

Art runAt(const std::string& run, Point left, double size, RunStyle style) {
  // For a run of blanks alone the search finds nothing, and `min` turns that into the run's
  // length. The leading blanks are then skipped by width, so that an underline or slash begins at
  // the first visible sign.
  const std::size_t blanks = std::min(run.size(), run.find_first_not_of(' '));
  const Point start = left + Point{widthOf(run.substr(0, blanks), size), 0};
  const Color color = style.isYellow ? chalk::yellow : chalk::white;
  Art art = Art().text(run.substr(blanks), start, size, color, Face::Handwriting, Align::Left);
  if (style.isStressed && blanks < run.size()) {
    const double width = widthOf(run.substr(blanks), size);
    art.line(start + Point{size * 0.04, size * 0.55},
             start + Point{width - size * 0.04, size * 0.55}, stroke(color, 3));
  }
  if (style.isStruck && blanks < run.size()) {
    // A slash through each sign, as a teacher crosses out what is dropped.
    const double width = widthOf(run.substr(blanks), size);
    // Rises from lower left to upper right across the whole run, so "~00~" gets one long slash,
    // while "~0~~0~" gives each zero its own.
    art.line(start + Point{width * 0.05, size * 0.34}, start + Point{width * 0.95, -size * 0.34},
             stroke(chalk::pink, 5));
  }
  return art;
}

}  // namespace

std::vector<std::string> numbersIn(const std::string& text) {
  std::vector<std::string> numbers;
  const auto isDigit = [](char sign) { return sign >= '0' && sign <= '9'; };
  for (std::size_t at = 0; at < text.size();) {
    if (!isDigit(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    // A point belongs to the number only with a digit on both sides: "3." gives "3", and ".5"
    // gives "5".
    while (end < text.size() && (isDigit(text[end]) || (text[end] == '.' && end + 1 < text.size() &&
                                                        isDigit(text[end + 1])))) {
      ++end;
    }
    numbers.push_back(text.substr(at, end - at));
    at = end;
  }
  return numbers;
}

std::optional<Art> inInk(const Art& art) {
  // The codes are the chalk colours as they are searched for in the SVG text, so a chalk colour
  // changed in the header must be changed here too.
  static const std::tuple<const char*, Color, Color> exchanges[] = {
      {"#fffffe", chalk::white, colors::ink},
      {"#ffe28b", chalk::yellow, 0xE8690F},
      {"#cfe8dd", chalk::pale, 0x8C7660},
      {"#ffb3b9", chalk::pink, colors::red},
      {"#a7d9fd", chalk::blue, colors::blue}};
  const std::string svg = art.svg();
  std::optional<Art> inked;
  for (const auto& [code, from, to] : exchanges) {
    if (contains(svg, code)) {
      // The first exchange starts from `art` and later ones from the result so far. The search
      // stays on the SVG of the untouched art, so an exchanged colour cannot set off another
      // exchange.
      inked = inked.value_or(art).recolored(from, to);
    }
  }
  return inked;
}

Figure& Figure::next(Pace pace) {
  _steps.push_back(pace);
  return *this;
}

// Splits the art into a centred copy and the place of its centre, which leaves it where it was
// drawn. Empty art adds no mark, so `latest` and `saying` then still mean the mark before it.
Figure& Figure::draw(const Art& art) {
  if (!art.isEmpty()) {
    _marks.push_back({art.centred(), art.bounds().centre(), step()});
  }
  return *this;
}

Figure& Figure::put(const Art& art, Point at) {
  Mark& thing = _marks.emplace_back(Mark{art, at, step()});
  thing.isThing = true;
  // The box is noted where the thing is put. A later `send` does not change it, so `ring` circles
  // this place.
  _things.push_back(thing.box());
  return *this;
}

Figure& Figure::write(const std::string& text, Point at, double size, Color color) {
  _marks.push_back({lettering(text, size, color), at, step()});
  return saying(text);
}

Figure& Figure::saying(const std::string& words) {
  // Blank words draw no mark, and say nothing either.
  if (!_marks.empty()) {
    // Words are joined on with no gap: "12" and then "3" on the same mark read as 123.
    _marks.back().words += words;
  }
  return *this;
}

Figure& Figure::holding(int things) {
  if (!_marks.empty()) {
    _marks.back().group = things;
  }
  return *this;
}

Figure& Figure::pointAt(Point thing) {
  constexpr double size = 62;
  const Point touching{size * 0.45, -size * 0.5};
  Mark& finger = _marks.emplace_back(
      Mark{picture("backhand-index-pointing-down", size), thing + touching, step()});
  // Marks the finger as passing, which keeps it out of `atOnce` and so out of `still`.
  finger.passing = true;
  return *this;
}

std::vector<std::string> Figure::numbersShown(int step, int since) const {
  std::vector<std::string> numbers;
  int things = 0;
  for (const Mark& mark : _marks) {
    // `step` itself is not included. A mark that leaves in step 2 still counts for `since` 2 but
    // not for 3, and with `since` 0 nothing that has left is passed over.
    if (mark.step >= step || (mark.leavingStep && *mark.leavingStep < since)) {
      continue;
    }
    for (const std::string& number : numbersIn(mark.words)) {
      numbers.push_back(number);
    }
    for (const std::string& text : mark.art.texts()) {
      std::ranges::copy(numbersIn(text), std::back_inserter(numbers));
    }
    if (mark.group > 0) {
      numbers.push_back(concat(mark.group));
    }
    things += mark.isThing ? 1 : 0;
  }
  // A child who counts the things, all or some of them, sees every number up to theirs.
  for (int number = 1; number <= things; ++number) {
    numbers.push_back(concat(number));
  }
  return numbers;
}

std::vector<std::string> Figure::wordsOnScreen(int step) const {
  std::vector<std::string> words;
  int things = 0;
  for (const Mark& mark : _marks) {
    // A mark that leaves in step 3 is still listed for `step` 3, as only the steps before it are
    // drawn by then, and is gone for `step` 4.
    if (mark.step >= step || (mark.leavingStep && *mark.leavingStep < step)) {
      continue;
    }
    // What a mark is said to show reads better than its lettering: the digits of a written method
    // stand apart, and a row of them reads as one number.
    if (!mark.words.empty()) {
      std::ranges::copy(wordsIn(mark.words), std::back_inserter(words));
    }
    for (const std::string& text :
         mark.words.empty() ? mark.art.texts() : std::vector<std::string>{}) {
      std::ranges::copy(wordsIn(text), std::back_inserter(words));
    }
    if (mark.group > 0) {
      words.push_back(concat('[', mark.group, ']'));
    }
    things += mark.isThing ? 1 : 0;
  }
  if (things > 0) {
    words.push_back(concat('[', things, ']'));
  }
  return words;
}

Figure& Figure::send(int mark, Point to, Moves when) {
  Mark& moving = _marks.at(mark);
  // Stored as a difference from where the earlier moves end: sent to 100 and then to 150 from 0, a
  // mark moves by 100 and by 50. This lets `lay` shift a whole figure through `at` alone. A mark
  // number out of range, such as `latest` of an empty figure, throws.
  moving.moves.push_back({step(), to - moving.end(), when == Moves::last, _sends++});
  return *this;
}

Figure& Figure::erase(int mark) {
  _marks.at(mark).leavingStep = step();
  return *this;
}

Figure& Figure::append(const Figure& other, Point offset) {
  // The shift is the count of steps so far, so the other's first step falls just after this
  // figure's last.
  return lay(other, offset, static_cast<int>(_steps.size()));
}

Figure& Figure::overlay(const Figure& other, Point offset) {
  return lay(other, offset, 0);
}

// `shift` may be at most the number of steps here, or the paces would no longer line up with the
// marks' steps. `other` must be a different object from this one, since its marks are read while
// `_marks` grows.
Figure& Figure::lay(const Figure& other, Point offset, int shift) {
  for (Mark mark : other._marks) {
    mark.at = mark.at + offset;
    mark.renumberSteps([&](int& at) { at += shift; });
    for (Mark::Move& move : mark.moves) {
      // Raised by the moves already sent here, so the other's follow in their own order: after 2
      // sends, its 0, 1, 2 become 2, 3, 4. `_sends` must stay unchanged until the loop is done.
      move.sent += _sends;
    }
    _marks.push_back(std::move(mark));
  }
  _sends += other._sends;
  for (const Rect thing : other._things) {
    _things.push_back(thing.moved(offset));
  }
  for (std::size_t step = 0; step < other._steps.size(); ++step) {
    const std::size_t at = step + static_cast<std::size_t>(shift);
    if (at < _steps.size()) {
      // Where two steps fall together, the step is spoken if either of them was. Steps beyond this
      // figure's end are added with their own pace.
      _steps[at] = other._steps[step] == Pace::Spoken ? Pace::Spoken : _steps[at];
    } else {
      _steps.push_back(other._steps[step]);
    }
  }
  return *this;
}

Figure Figure::ring(std::initializer_list<int> things) const {
  Figure ringed = *this;
  ringed.next();
  for (const int thing : things) {
    // `things` counts from 1, so 0 or a number past the last thing throws. Each ring is a mark of
    // its own, and is not itself counted as a thing.
    ringed.draw(Art().rect(_things.at(thing - 1).grown(11), stroke(colors::orange, 7), 24));
  }
  return ringed;
}

Figure Figure::ringTogether(std::initializer_list<int> things) const {
  Rect around;
  for (const int thing : things) {
    around = around.united(_things.at(thing - 1));
  }
  Figure ringed = *this;
  ringed.next().draw(Art().rect(around.grown(11), stroke(colors::orange, 7), 24));
  return ringed;
}

Figure Figure::atOnce() const {
  Figure whole;
  // Kept whole, even for things whose marks have gone, so that the numbers given to `ring` mean
  // the same as before.
  whole._things = _things;
  for (const Mark& mark : _marks) {
    if (!mark.leavingStep && !mark.passing) {
      // Set down at the end of its moves, in step 0, with no leaving step and no moves left.
      // Words, thing and group go along, so the numbers it shows still hold.
      whole._marks.push_back(
          {mark.art, mark.end(), 0, {}, {}, mark.words, mark.isThing, mark.group});
    }
  }
  return whole;
}

Figure Figure::lastHeldBy(int steps) const {
  Figure held = *this;
  const int last = step();
  // With 3 steps held by 2, what happens in step 2 goes to step 4, and steps 2 and 3 are empty.
  // The last step's pace moves along with it, as the new ones are inserted before it.
  const auto later = [&](int& at) { at += at >= last ? steps : 0; };
  for (Mark& mark : held._marks) {
    mark.renumberSteps(later);
  }
  held._steps.insert(held._steps.begin() + last, static_cast<std::size_t>(steps), Pace::Quick);
  return held;
}

// `step` must be at least 1 and a step of this figure. Joining step 2 of four turns 2 into 1 and 3
// into 2, and the joined step keeps the pace of the earlier one.
Figure Figure::joined(int step) const {
  Figure joining = *this;
  const auto earlier = [&](int& at) { at -= at >= step ? 1 : 0; };
  for (Mark& mark : joining._marks) {
    mark.renumberSteps(earlier);
  }
  joining._steps.erase(joining._steps.begin() + step);
  return joining;
}

Figure Figure::recolored(Color from, Color to) const {
  Figure changed = *this;
  for (Mark& mark : changed._marks) {
    if (mark.art.uses(from)) {
      mark.art = mark.art.recolored(from, to);
    }
  }
  return changed;
}

Figure Figure::scaled(double factor) const {
  Figure larger = *this;
  for (Mark& mark : larger._marks) {
    mark.art = mark.art.scaled(factor);
    // Places and moves are scaled about the figure's origin by the same factor as the art, so each
    // mark still ends in the same relation to the others. The things' boxes follow, so that a ring
    // drawn later fits.
    mark.at = mark.at * factor;
    for (Mark::Move& move : mark.moves) {
      move.by = move.by * factor;
    }
  }
  for (Rect& thing : larger._things) {
    thing = {thing.origin() * factor, Size{thing.width * factor, thing.height * factor}};
  }
  return larger;
}

Art Figure::still() const {
  Art art;
  const Figure whole = atOnce();
  for (const Mark& mark : whole._marks) {
    art.add(mark.art, mark.at);
  }
  return art;
}

// Covers each place where a mark stops, and marks that are later erased, so a layout built on it
// leaves room for all the steps and not just for the final look.
Rect Figure::box() const {
  Rect all;
  for (const Mark& mark : _marks) {
    Rect box = mark.box();
    all = all.united(box);
    for (const Mark::Move& move : mark.moves) {
      // The box goes on from move to move, since each `by` counts from the stop before.
      box = box.moved(move.by);
      all = all.united(box);
    }
  }
  return all;
}

// Subtracting `second.y` brings the lower figure's top, wherever its origin lies, to the gap below
// the upper one. With a bottom at 40 and a top at -35, the offset is 105 and the new top 70. In
// C++ "/" binds tighter than "|", so `a | b / c` sets b over c beside a.
Figure operator/(const Figure& upper, const Figure& lower) {
  const Rect first = upper.box();
  const Rect second = lower.box();
  return Figure(upper).append(
      lower, {first.centre().x - second.centre().x, first.bottom() + gapBetweenRows - second.y});
}

Figure onCard(const Figure& things, const Figure& asked) {
  constexpr double gap = 12;
  const Rect upper = things.box();
  const Rect lower = asked.box();
  return Figure(things).append(
      asked, {upper.centre().x - lower.centre().x, upper.bottom() + gap - lower.y});
}

Figure together(const Figure& upper, const Figure& lower) {
  const Rect first = upper.box();
  const Rect second = lower.box();
  return Figure(upper).overlay(
      lower, {first.centre().x - second.centre().x, first.bottom() + gapBetweenRows - second.y});
}

// The things of `before` stay in the list, so `ring` counts those of `after` on from them.
Figure replaced(const Figure& before, const Figure& after) {
  Figure figure = before;
  const int steps = static_cast<int>(before.steps().size());
  figure.next();
  // What `before` has already taken away stays gone, and is not kept on until now.
  for (int mark = 0; mark <= before.latest(); ++mark) {
    if (!figure.marks()[static_cast<std::size_t>(mark)].leavingStep) {
      figure.erase(mark);
    }
  }
  // Empty steps, so that `after` comes in the step in which `before` goes.
  Figure waiting;
  // `waiting` begins with one step, so it ends up with as many as `before`. If `before` has steps
  // 0 and 1, both the erasing and the first step of `after` fall in step 2.
  for (int step = 1; step < steps; ++step) {
    waiting.next();
  }
  return figure.overlay(waiting.append(after), before.box().centre() - after.box().centre());
}

namespace {

/// The second figure laid over the first at `offset`, coming in as `comes` says.
Figure joinedAs(const Figure& first, const Figure& second, Comes comes, Point offset) {
  Figure coming = second;
  if (comes != Comes::stepByStep) {
    coming = Figure();
    // Together with the step a new figure has, this makes one step fewer than `first` has. For a
    // `first` of three steps, `second` then begins in step 2, its last.
    for (std::size_t step = 2; step < first.steps().size(); ++step) {
      coming.next();
    }
    coming.append(comes == Comes::withLast ? second.atOnce() : second);
  }
  // Holds the last step of `first` back until that of `second`: with three steps and two, the last
  // of `first` moves from 2 to 3, while `second` runs through 2 and 3.
  const int waiting = comes == Comes::inTurn ? static_cast<int>(second.steps().size()) - 1 : 0;
  return first.lastHeldBy(waiting).overlay(coming, offset);
}

}  // namespace

Figure beside(const Figure& left, const Figure& right, Comes comes) {
  const Rect first = left.box();
  const Rect second = right.box();
  return joinedAs(
      left, right, comes,
      {first.right() + gapBetweenColumns - second.x, first.centre().y - second.centre().y});
}

Figure under(const Figure& upper, const Figure& lower, Comes comes) {
  const Rect first = upper.box();
  const Rect second = lower.box();
  return joinedAs(
      upper, lower, comes,
      {first.centre().x - second.centre().x, first.bottom() + gapBetweenRows - second.y});
}

Figure answeredIn(int step, const std::string& text, double size) {
  Figure question = line(replaceAll(replaceAll(text, "#", "*?*"), "%", "*?*"), size);
  // A question without "|" has one step, so it ends with `step` steps and the answer comes in the
  // step numbered `step`, counted from 0. Any value below 1 acts as 1.
  for (int wait = 1; wait < step; ++wait) {
    question.next();
  }
  return replaced(question, line(text, size));
}

Figure operator|(const Figure& left, const Figure& right) {
  const Rect first = left.box();
  const Rect second = right.box();
  return Figure(left).append(
      right, {first.right() + gapBetweenColumns - second.x, first.centre().y - second.centre().y});
}

Art lettering(const std::string& text, double size, Color color) {
  return Art().text(text, {}, size, color, Face::Handwriting);
}

Art arrow(Point from, Point to, double bend, Color color) {
  constexpr double barb = 17;
  // `from` and `to` must differ, as this divides by the distance between them.
  const Point along = (to - from) * (1 / (to - from).length());
  // The middle of a quadratic curve lies halfway between the chord and the control point, hence
  // twice the bend. From (0, 0) to (100, 0) with bend 20, the control point is (50, -40) and the
  // curve passes through (50, -20).
  const Point control = (from + to) * 0.5 + Point{along.y, -along.x} * (2 * bend);
  // Taken from the control point, which gives the curve's direction at its tip, so the barbs sit
  // straight on a bent arrow too.
  const Point back = (control - to) * (barb / (control - to).length());
  const Point across = Point{back.y, -back.x} * 0.65;
  return Art()
      .path(concat('M', decimal(from.x), ' ', decimal(from.y), 'Q', decimal(control.x), ' ',
                   decimal(control.y), ' ', decimal(to.x), ' ', decimal(to.y)),
            stroke(color, 5))
      .polyline({to + back + across, to, to + back - across}, stroke(color, 5));
}

Figure line(const std::string& text, double size) {
  Figure figure;
  if (contains(text, "~")) {
    // One mark, which says what is written whole: "12~0~÷3~0~" shows 120 and 30.
    if (contains(text, "#") || contains(text, "%") || contains(text, "|")) {
      throw BuildError("\"", text, "\" crosses signs out, and so cannot work out a result");
    }
    Art art;
    forEachRun(text, size, [&](char, const std::string& run, Point at, RunStyle style) {
      // Added without an offset, since `runAt` has already set the run in its place on the line.
      art.add(runAt(run, at, size, style));
    });
    return figure.draw(art).saying(spaced(shown(
        replaceAll(reckoned(replaceAll(replaceAll(text, "~", ""), "*", ""), "……"), "^", ""))));
  }
  // Each run is drawn as its own mark, so a "|" can bring it in its own step: "700+900|=1600"
  // takes two. A "|" at the very start leaves only an empty run in the first step.
  forEachRun(text, size, [&](char before, const std::string& run, Point at, RunStyle style) {
    style.isStruck = false;
    (before == '|' ? figure.next() : figure).draw(runAt(run, at, size, style)).saying(run);
  });
  return figure;
}

// `texts` must hold at least one line. Row 2 at size 50 stands 155 below the first.
Figure lines(const std::vector<std::string>& texts, double size) {
  Figure figure = line(texts.front(), size);
  for (std::size_t index = 1; index < texts.size(); ++index) {
    figure.append(line(texts[index], size), {0, size * 1.55 * static_cast<double>(index)});
  }
  return figure;
}

Figure stacked(const std::vector<Figure>& rows, double size) {
  Figure figure = rows.front();
  for (std::size_t index = 1; index < rows.size(); ++index) {
    // Rows are spaced from origin to origin, whatever their height, so each must be drawn about
    // its own origin as `line` does. `rows` must not be empty.
    figure.append(rows[index], {0, size * 1.55 * static_cast<double>(index)});
  }
  return figure;
}

namespace {

/// Zeros in blue from `at` in a line, underlined as a teacher marks them.
Art markedZeros(const std::string& zeros, double at, double size) {
  const double width = widthOf(zeros, size);
  return Art()
      .text(zeros, {at, 0}, size, chalk::blue, Face::Handwriting, Align::Left)
      .line({at + size * 0.04, size * 0.5}, {at + width - size * 0.04, size * 0.5},
            stroke(chalk::blue, 4));
}

}  // namespace

Figure zerosPutBack(const std::string& equation, int zeros, double size) {
  const std::string all =
      spaced(shown(replaceAll(replaceAll(reckoned(equation, "……"), "*", ""), "^", "")));
  const std::string back(static_cast<std::size_t>(zeros), '0');
  const std::size_t equals = all.rfind('=');
  if (zeros < 1 || equals == std::string::npos || !all.ends_with(back) ||
      all.size() - equals <= back.size() + 1) {
    throw BuildError("the result of \"", equation, "\" has not ", zeros, " zeros to put back");
  }
  const std::string before = all.substr(0, equals + 1);
  const std::string kept = all.substr(equals + 1, all.size() - equals - 1 - back.size());
  const double keptAt = widthOf(before, size);
  const double backAt = keptAt + widthOf(kept, size);
  const Art art = Art()
                      .add(runAt(before, {}, size, {}))
                      .add(runAt(kept, {keptAt, 0}, size, {.isYellow = true}))
                      .add(markedZeros(back, backAt, size));
  return Figure().draw(art).saying(all);
}

namespace {

/// The text with the zeros at the ends of its numbers in blue and underlined, from `left`.
Art zerosMarkedIn(const std::string& all, double size, double left = 0) {
  const auto isDigit = [](char sign) { return sign >= '0' && sign <= '9'; };
  Art art;
  std::size_t written = 0;
  // Writes in plain chalk what has not been written yet, up to `end`. Its place comes from the
  // width of all that stands before it, which keeps it in line with the marked zeros.
  const auto writeUpTo = [&](std::size_t end) {
    art.add(runAt(all.substr(written, end - written),
                  {left + widthOf(all.substr(0, written), size), 0}, size, {}));
    written = end;
  };
  for (std::size_t at = 0; at < all.size();) {
    if (!isDigit(all[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < all.size() && isDigit(all[end])) {
      ++end;
    }
    std::size_t zeros = end;
    // The first digit is never set aside, so a lone "0" stays plain, while "200" gives up two
    // zeros.
    while (zeros > at + 1 && all[zeros - 1] == '0') {
      --zeros;
    }
    if (zeros < end) {
      writeUpTo(zeros);
      art.add(markedZeros(all.substr(zeros, end - zeros),
                          left + widthOf(all.substr(0, zeros), size), size));
      // Moves past the blue zeros, or the next plain piece would write them again.
      written = end;
    }
    at = end;
  }
  writeUpTo(all.size());
  return art;
}

}  // namespace

Figure zerosSetAside(const std::string& text, double size) {
  const std::string all = spaced(shown(text));
  return Figure().draw(zerosMarkedIn(all, size)).saying(all);
}

Figure zerosSetAsideAndPutBack(const std::string& equation, double size) {
  const std::string all =
      spaced(shown(replaceAll(replaceAll(reckoned(equation, "……"), "*", ""), "^", "")));
  const std::size_t equals = all.rfind('=');
  if (equals == std::string::npos) {
    throw BuildError("\"", equation, "\" has no result to put the zeros back on");
  }
  // What stands before the last comma, the sum worked without the zeros, is written plain.
  const std::string comma = "，";
  const std::size_t split = all.rfind(comma, equals);
  // Skips the comma by its length in bytes, as it takes more than one in UTF-8.
  const std::size_t from = split == std::string::npos ? 0 : split + comma.size();
  const std::string lead = all.substr(0, from);
  const std::string worked = all.substr(from, equals + 1 - from);
  std::size_t aside = 0;
  for (const std::string& number : numbersIn(worked)) {
    // Counts the zeros at the number's end: 300 gives 2 - 0 = 2, and 7 gives 0. A number of zeros
    // alone finds no other digit, and `min` makes it count as none.
    aside += number.size() - 1 - std::min(number.size() - 1, number.find_last_not_of('0'));
  }
  const std::string result = all.substr(equals + 1);
  // An empty result, or one of zeros alone, finds nothing, and adding 1 wraps that round to 0,
  // which the check below refuses.
  const std::size_t kept = result.find_last_not_of('0') + 1;
  if (aside == 0 || kept == 0 || result.size() - kept < aside) {
    throw BuildError("the result of \"", equation,
                     "\" has not the zeros of its numbers to put back");
  }
  // A zero beyond those put back comes from the product of the digits before them.
  const std::size_t back = result.size() - aside;
  const double workedAt = widthOf(lead, size);
  const double resultAt = widthOf(all.substr(0, equals + 1), size);
  const Art art = Art()
                      .add(runAt(lead, {}, size, {}))
                      .add(zerosMarkedIn(worked, size, workedAt))
                      .add(runAt(result.substr(0, back), {resultAt, 0}, size, {.isYellow = true}))
                      .add(markedZeros(result.substr(back),
                                       resultAt + widthOf(result.substr(0, back), size), size));
  return Figure().draw(art).saying(all);
}

Figure ask(const std::string& text) {
  constexpr double size = 68;
  Figure figure;
  std::vector<std::pair<int, Art>> answers;
  // A "|" only ends a run here and begins no step, so the figure has two steps whatever the text
  // holds.
  forEachRun(text, size, [&](char, const std::string& run, Point at, RunStyle style) {
    const bool isYellow = style.isYellow;
    style.isStruck = false;
    const Art art = runAt(run, at, size, style);
    if (isYellow) {
      // A quotient with its remainder is two things to find, so it asks twice.
      const bool twoParts = run.find("……") != std::string::npos;
      figure.write(twoParts ? "?……?" : "?", {art.bounds().centre().x, 0}, size, chalk::yellow);
      // The mark's number is kept right after `write`, while it is still the latest, so that the
      // second step can erase this very question mark.
      answers.emplace_back(figure.latest(), art);
    } else {
      figure.draw(art);
    }
  });
  figure.next();
  for (const auto& [question, answer] : answers) {
    // Runs after `next`, so the question goes and its answer comes in the same step. The answer
    // was laid out with the whole line, so nothing beside it shifts.
    figure.erase(question).draw(answer);
  }
  return figure;
}

Figure askFirst(const std::string& question, const std::string& equation) {
  // `replaced` centres the equation on the question, so the two may differ in length.
  return replaced(line(question), line(equation));
}

}  // namespace kit::lessons
