// Figures of measures, places, time and money. Each comment lists the figure's steps.
#pragma once

#include "kit/figures/Calendar.h"
#include "kit/figures/Clock.h"
#include "kit/figures/Compass.h"
#include "kit/figures/Money.h"
#include "lessons/figures/Counting.h"

namespace kit::lessons {

/// When the words beside things set against one line come.
enum class Naming {
  /// Each with its thing, a step for each.
  withEach,
  /// All the things at once, set against the line before any is named; then a word at each step,
  /// as two things are first aligned and only then compared.
  afterAll,
};
/// One under the other with their left ends on a dashed line.
Figure fromOneLine(const std::vector<Item>& items, Naming naming = Naming::withEach);
/// It sinks under the heavier picture, which is on the left.
/// `sizes` are those of the heavier and of the lighter, so that one animal keeps its size on two
/// seesaws.
Art seesaw(const std::string& heavier, const std::string& lighter, Size sizes = {140, 100});

struct Placed {
  Art art;
  Point at;
  /// Written to the right of it.
  std::string label = {};
};
/// Pictures, each with its middle at its place: a step for each.
Figure placed(const std::vector<Placed>& pictures);
/// A path from `from`, at the size given, to each picture, which lies that many paces away: a step
/// for each.
Figure distances(const Art& from, const std::vector<std::pair<Item, int>>& goals);
/// What is in the middle; then its neighbours to the north, south, west and east, a step for each.
Figure neighbours(const std::string& middle, const std::array<std::string, 4>& around);
/// 豆豆 on a grid with a compass; the squares that he passes, counted as a finger goes along them;
/// a gem on the last.
Figure gridWalk(Direction direction, int squares);
enum class Finding {
  StepByStep,
  /// As the answer to a question, so that nothing of it shows before.
  AtOnce
};
/// The table with its headings; the column; the row; a ring where they meet. Found at once, the
/// column, the row and the ring come in one step.
Figure rowAndColumn(const std::vector<std::vector<std::string>>& pictures, int row, int column,
                    Finding finding = Finding::StepByStep);
/// Two floors of four numbered rooms below the ground; the floor; a ring around the room.
Figure cellar(int floor, int room);
/// What shows where a road begins: 豆豆 standing there; only the word 起点, where he stands beside
/// it already; or 起点 under its start and 终点 under its goal, for words that name both ends.
enum class RouteStart { Walker, Marked, BothEndsMarked };
/// A road that takes one stretch for each of the letters U, D, L and R; its bends, counted as a
/// finger goes along them.
Figure route(const std::string& stretches, const std::string& goal, Color color = colors::sun,
             RouteStart start = RouteStart::Walker);

/// The month; then a step that rings each of the days.
/// The first `given` of the days are what the child is told, not what she finds: they are ringed
/// in blue, and the others in the answers' orange.
Figure month(int year, int number, const std::vector<int>& days = {}, int given = 0);
/// The twelve months with their days, one by one: one step.
Figure year(int number);
/// The days from Monday on, each over its picture if there are any, one by one: one step.
Figure week(const std::vector<std::string>& pictures = {});
/// The clock over its time in figures: one step.
Figure clockAt(int hour, int minute = 0);
/// A coin for each amount under one yuan and a note for each other: one step.
Figure money(const std::vector<int>& amounts);
/// A sum as it is paid: its notes fanned out, the coins in a row before them, about `width` wide.
Art cash(const std::vector<int>& amounts, double width = 200);
/// A picture, `size` across, over its price tag.
Item priced(const std::string& name, int amount, double size = 140);

}  // namespace kit::lessons
