// A drawing that builds up in steps, each of which waits for its cue in the words.
#pragma once

#include "kit/Kit.h"

namespace kit::lessons {

/// No picture uses these colours, so `inInk` can exchange them for a pale ground.
namespace chalk {
inline constexpr Color white = 0xFFFFFE;
inline constexpr Color yellow = 0xFFE28B;
inline constexpr Color pale = 0xCFE8DD;
inline constexpr Color pink = 0xFFB3B9;
/// What is put back, as the zeros set aside before a sum and added to its result.
inline constexpr Color blue = 0xA7D9FD;
}  // namespace chalk

/// Chalk turned to ink; nothing when the picture has no chalk in it.
std::optional<Art> inInk(const Art& art);

/// How the marks of one step follow each other.
enum class Pace {
  Quick,
  /// Spread over the step's words, as when counting aloud.
  Spoken
};

struct Mark {
  struct Move {
    int step;
    Point by;
    /// As the step's words end, as a thing is handed over once its owner has been found.
    bool last = false;
    /// When it was sent among the figure's moves: those of a step go in this order.
    int sent = 0;
  };
  /// Around its own origin.
  Art art;
  Point at;
  int step = 0;
  std::optional<int> leavingStep;
  /// One after another, as a sail that is put on its boat then sails away with it.
  std::vector<Move> moves;
  /// Gives each step it names, when it comes, goes or moves, to `renumber`.
  template <typename Renumber>
  void renumberSteps(Renumber renumber) {
    renumber(step);
    if (leavingStep) {
      renumber(*leavingStep);
    }
    for (Move& move : moves) {
      renumber(move.step);
    }
  }
  /// The numbers it writes or shows, so that a story can be held against its words.
  std::string words;
  /// Added by `put`, and so counted.
  bool isThing = false;
  /// How many things it holds as one group, as a loop around them does: a child counts the group
  /// whole, so it shows that number and not every number below it.
  int group = 0;
  /// Stands only until the next mark of its step comes, or the step ends: a finger that goes along
  /// the things as they are counted.
  bool passing = false;

  Rect box() const { return art.bounds().moved(at); }
  /// Where it stands once all its moves are made.
  Point end() const {
    Point position = at;
    for (const Move& move : moves) {
      position = position + move.by;
    }
    return position;
  }
};

class Figure {
 public:
  explicit Figure(Pace firstStep = Pace::Quick) : _steps{firstStep} {}

  /// Begins the next step.
  Figure& next(Pace pace = Pace::Quick);
  /// Adds a picture that is drawn in the figure's own coordinates.
  Figure& draw(const Art& art);
  /// Adds a thing, which `ring` can refer to.
  Figure& put(const Art& art, Point at);
  /// Adds handwriting whose middle is at `at`.
  Figure& write(const std::string& text, Point at, double size, Color color = chalk::white);
  /// Notes what the mark added last writes, in place of its lettering: a blank says nothing, as
  /// for a digit of a number that another mark says.
  Figure& saying(const std::string& words);
  /// Notes that the mark added last holds that many things as one group.
  Figure& holding(int things);
  /// A finger on the thing at `thing`, there until the step's next mark comes. Put one before each
  /// number that a count writes, and the finger goes from thing to thing as the voice counts.
  Figure& pointAt(Point thing);
  /// The numbers that the figure writes or shows before `step`, the size of each group, and those
  /// up to how many things it holds by then: all but what had gone before `since` steps were drawn,
  /// though what went after may have gone again.
  std::vector<std::string> numbersShown(int step, int since = 0) const;
  /// The numbers, signs and words of the marks that stand drawn once the steps before `step` are,
  /// in the order of the marks; "[4]" says that four things stand there to be counted, after a
  /// group's words as after the whole figure's.
  std::vector<std::string> wordsOnScreen(int step) const;
  /// The number of the mark added last, for `send` and `erase`, which act in the present step.
  int latest() const { return static_cast<int>(_marks.size()) - 1; }
  /// Moves in turn go in the order in which they were sent, those of a figure laid in after this
  /// one's. `Moves::last`, the mark goes as the step's words end, and not in turn with the others.
  /// A mark sent again goes on from where the last sending put it.
  enum class Moves { inTurn, last };
  Figure& send(int mark, Point to, Moves when = Moves::inTurn);
  Figure& erase(int mark);
  /// Lays another figure in; its steps follow these.
  Figure& append(const Figure& other, Point offset = {});
  /// Lays another figure in; its steps go with these, one by one.
  Figure& overlay(const Figure& other, Point offset = {});

  /// With one more step, which circles these things, counted from 1 in the order of `put`.
  [[nodiscard]] Figure ring(std::initializer_list<int> things) const;
  [[nodiscard]] Figure ring(int thing) const { return ring({thing}); }
  /// As `ring`, but one ring goes around all of them, as around two numbers that make ten.
  [[nodiscard]] Figure ringTogether(std::initializer_list<int> things) const;
  /// As it looks in the end, in a single step.
  [[nodiscard]] Figure atOnce() const;
  /// With `steps` empty steps before its last, which so comes later.
  [[nodiscard]] Figure lastHeldBy(int steps) const;
  /// With its step `step` drawn together with the one before.
  [[nodiscard]] Figure joined(int step) const;
  /// With one colour of its drawing exchanged for another, as a check's result is written in
  /// white: it works out again what is known, and is no answer.
  [[nodiscard]] Figure recolored(Color from, Color to) const;
  /// Drawn `factor` times as large, as blocks that would be small beside a line of writing.
  [[nodiscard]] Figure scaled(double factor) const;
  /// As it looks in the end.
  Art still() const;

  const std::vector<Mark>& marks() const { return _marks; }
  /// Where its things were put, in the order of `put`.
  const std::vector<Rect>& things() const { return _things; }
  const std::vector<Pace>& steps() const { return _steps; }
  Rect box() const;

 private:
  int step() const { return static_cast<int>(_steps.size()) - 1; }
  /// Lays another figure in, its first step as this one's step `shift`.
  Figure& lay(const Figure& other, Point offset, int shift);

  std::vector<Mark> _marks;
  std::vector<Pace> _steps;
  std::vector<Rect> _things;
  /// How many moves have been sent.
  int _sends = 0;
};

/// One over the other, and one beside the other. The steps of the second follow the first's.
Figure operator/(const Figure& upper, const Figure& lower);
Figure operator|(const Figure& left, const Figure& right);
/// A story's things over its question as "/" lays them, but near enough that the story's card
/// stands behind both, so that the things do not hang in the sky or on the wall of its place.
Figure onCard(const Figure& things, const Figure& asked);
/// One over the other, their steps taken together: the lower's first with the upper's first.
Figure together(const Figure& upper, const Figure& lower);
/// How the right one of two figures side by side comes in.
enum class Comes { stepByStep, withLast, inTurn };
/// One beside the other: their steps taken together or, `withLast`, the right one coming in whole
/// with the left's last step, as the steps of a story's solution come in with it; `inTurn`, the
/// right one step by step from the left's last step on, and the left's last step waiting for the
/// right's last, as a story's working is written out a step at a time before its answer.
Figure beside(const Figure& left, const Figure& right, Comes comes = Comes::stepByStep);
/// As `beside`, the second figure under the first: below a wide picture's question, its working
/// keeps the figure narrow, so that the picture is not drawn small.
Figure under(const Figure& upper, const Figure& lower, Comes comes = Comes::stepByStep);
inline Figure once(const Figure& figure) {
  return figure.atOnce();
}
/// With an empty step in front, so that the figure waits for the first "|".
inline Figure afterCue(const Figure& figure) {
  return Figure().append(figure);
}

/// What `before` shows, which `after` then takes the place of, as a jumble gives way to a sorted
/// row.
Figure replaced(const Figure& before, const Figure& after);

/// The numbers written in a text, in their order: "2.4×3" holds 2.4 and 3.
std::vector<std::string> numbersIn(const std::string& text);

/// Handwriting around the origin.
Art lettering(const std::string& text, double size, Color color = chalk::white);
/// A curved arrow that bulges to its left by `bend`.
Art arrow(Point from, Point to, double bend = 0, Color color = chalk::white);

/// A line of writing, `reckoned`. "|" begins a step; results ("#"), and what stands between two
/// "*", are yellow, but a result on the way ("$") is white; what stands between two "~" is crossed
/// out, as the zeros dropped from "12~0~÷3~0~".
Figure line(const std::string& text, double size = 68);
/// The line with a yellow question mark for each result, which gives way to the results in `step`.
Figure answeredIn(int step, const std::string& text, double size = 68);
/// Smaller lines, one below the other, each beginning a step.
Figure lines(const std::vector<std::string>& texts, double size = 50);
/// Figures written as lines are, one below the other as `lines` sets them.
Figure stacked(const std::vector<Figure>& rows, double size);
/// An equation, "700+900=#", whose result ends in `zeros` zeros that were set aside and are put
/// back: they stand in blue and underlined, the rest of the result in yellow.
Figure zerosPutBack(const std::string& equation, int zeros, double size = 68);
/// A line whose numbers have the zeros at their ends set aside, to be put back on the result:
/// those zeros stand in the same blue and underlined, "200×30=?".
Figure zerosSetAside(const std::string& text, double size = 68);
/// A product worked with its zeros aside, "7×60=420": the zeros at the ends of its factors, and as
/// many at the end of its result, stand in that blue and underlined, the rest of the result in
/// yellow. What stands before a comma, the product of the digits alone ("7×6=42，"), is plain.
Figure zerosSetAsideAndPutBack(const std::string& equation, double size = 68);
/// A line in two steps: a question mark stands for what is yellow, then gives way to it.
Figure ask(const std::string& text);
/// The question alone, "一共*?*串", which the working out, `equation`, takes the place of in the
/// second step: where choosing the sum is what the story teaches, it asks before it tells.
Figure askFirst(const std::string& question, const std::string& equation);

}  // namespace kit::lessons
