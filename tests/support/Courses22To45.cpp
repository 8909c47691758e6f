// How each practice of courses 22 to 45 is answered.
#include "platform/base/Text.h"
#include "support/PracticePlayer.h"

namespace support {
namespace {

/// Works the question out. The slots must all differ, and none may exceed the limit.
Solver bySum(int limit, std::size_t slotCount = 3) {
  return [=](Turn& turn) {
    const std::string question = turn.driver.text("tm_txt");
    const int first = std::stoi(question);
    // The sign is kept in the second number, so one addition serves both operators: "7-3=?" gives
    // 7 and -3, hence 4.
    const int result = first + std::stoi(question.substr(question.find_first_of("+-")));
    // Keyed by number, so two slots with the same number fall together and the count no longer
    // matches `slotCount`. The order of the keys also puts the smallest first and the largest last
    // for the check below.
    std::map<int, std::string> slots;
    for (DisplayObject* field : turn.driver.findAll("txt")) {
      slots[std::stoi(field->as<TextField>()->text())] = field->parent()->name() + "/btn";
    }
    // The result must be among the slots and every slot within 0 to `limit`, which bounds the
    // result as well. With limit 5, "3+4=?" is refused whether or not a slot holds 7.
    if (!question.ends_with("=?") || first > limit || slots.size() != slotCount ||
        !slots.contains(result) || slots.begin()->first < 0 || slots.rbegin()->first > limit) {
      throw drive::DriveError(concat('"', question, "\" or its slots are unsound"));
    }
    // The buttons run from the smallest number to the largest and include the right one, so the
    // two sides in Turn::choose are the smaller and the larger numbers.
    const auto buttons = slots | std::views::values;
    turn.choose(slots[result], {buttons.begin(), buttons.end()});
  };
}

/// Drags what belongs into the box; for a wrong answer, one thing more.
void byDragging(Turn& turn) {
  drive::Driver& driver = turn.driver;
  const Point box = driver.get("kuang").stageBounds().centre();
  bool addsStranger = !turn.wantsRight;
  const auto things = driver.get<Clip>("mc").children();
  for (const auto& thing : things) {
    // An 'R' as the fourth character marks what belongs. The flag is tested second, so things that
    // belong do not use it up; the first stranger does, and later strangers stay where they are.
    if (thing->name().at(3) == 'R' || std::exchange(addsStranger, false)) {
      driver.drag(driver.reach(*thing).value(), box, 100);
    }
  }
  // The answer counts only once it is confirmed, so this comes after the last drag.
  driver.tap("queding");
}

// The clip's label is the price in digits. The only wrong choice is one less, so a price of 6 is
// answered wrongly with "btn5", whichever side is asked for.
void byKeypad(Turn& turn) {
  const int price = std::stoi(turn.driver.get<Clip>("mc").label());
  turn.choose(concat("btn", price), {concat("btn", price - 1)});
  turn.driver.tap("queding");
}

}  // namespace

// Solvers and round counts both stand in stage order: course 29 has five rounds in its first
// practice and four in the other two. Course 32 passes its own slot counts, four and two, because
// bySum expects three.
std::vector<PlayableCourse> courses22To45() {
  const Solver pick = byRightButton;
  const Solver days = byWord({{"昨天", "btn1"}, {"今天", "btn2"}, {"明天", "btn3"}});
  const Solver compass =
      byWord({{"北", "bei_btn"}, {"南", "nan_btn"}, {"西", "xi_btn"}, {"东", "dong_btn"}});
  const Solver distance = byWords("近", "远");
  const Solver rows = byWord({{"1行", "btn0"}, {"2行", "btn1"}, {"3行", "btn2"}, {"4行", "btn3"}});
  const Solver corners =
      byWord({{"直", "btn0"}, {"5个", "btn1"}, {"3个", "btn2"}, {"1个", "btn3"}});
  const Solver lines = byWord({{"1路", "btn0"}, {"2路", "btn1"}, {"3路", "btn2"}, {"4路", "btn3"}});
  return {
      {22, {pick, pick, pick}},
      {23, {pick, pick, pick}},
      {24, {pick, pick, pick}},
      {25, {pick, days, days}},
      {26, {pick, pick, pick}, {5, 5, 5}},
      {27, {pick, compass, compass}},
      {28, {distance, distance, distance}},
      {29, {byNumber, byNumber, byNumber}, {5, 4, 4}},
      {30, {bySum(5), bySum(5), bySum(5)}},
      {31, {bySum(10), bySum(10), bySum(10)}},
      {32, {bySum(20), bySum(20, 4), bySum(20, 2)}},
      {33, {byDragging, pick, pick}},
      {34, {byDragging, pick, byKeypad}},
      {35, {pick, pick, pick}},
      {36, {byDragging, byDragging, byDragging}},
      {37, {pick, pick, pick}},
      {38, {pick, pick, pick}},
      {39, {pick, pick, pick}},
      {40, {pick, pick, pick}},
      {41, {pick, pick, pick}},
      {42, {pick, pick, pick}},
      {43, {pick, pick, pick}},
      {44, {pick, rows, rows}},
      {45, {pick, corners, lines}},
  };
}

}  // namespace support
