// Course 35, the money unit yuan: amounts, the prices of models, and banknotes.
#include "courses/Shopping.h"
#include "facts/module_Math/GamemodelUI/courses/course35/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course35::wording;

// Builds three practice movies about money and registers them as one course. In each, a local
// scene lambda first hands the asked amount to a PromptCheck made from the movie's own wording,
// then returns the scene. The scenes stand in a braced list, which C++ evaluates from left to
// right, so the nextNames calls run in scene order and moving a scene moves its prompt too.
PracticeMovie amounts() {
  PromptCheck prompts(wording::practiceA);
  const auto scene = [&](int amount, const std::vector<Purse>& purses) {
    prompts.nextNames(amountText(amount) + "？");
    std::vector<int> totals;
    std::ranges::transform(purses, std::back_inserter(totals), totalOf);
    // The callback ignores the total it is given, since a sum does not tell which coins made it,
    // and takes the purse by position instead. This needs exactly one call for each total, in list
    // order.
    auto next = purses.begin();
    return fourCards(choicesOf(amount, totals, [&](int) { return spread(*next++, 190, 440); }));
  };
  // In the third scene, counted in fen, the purses come to 150, 15, 102 and 105, so the last alone
  // meets the 105 asked.
  return PracticeMovie(Backdrop::Room, wording::practiceA)
      .scenes({scene(yuan, {{jiao}, {fen}, {yuan}, {5 * jiao}}),
               scene(yuan + jiao, {{yuan, fen}, {yuan, jiao}, {jiao, jiao}, {yuan, yuan}}),
               scene(yuan + 5 * fen,
                     {{yuan, 5 * jiao}, {jiao, 5 * fen}, {yuan, 2 * fen}, {yuan, 5 * fen}}),
               scene(yuan + 5 * jiao,
                     {{yuan, 5 * jiao}, {yuan, 5 * fen}, {jiao, 5 * jiao}, {yuan, jiao}})});
}

PracticeMovie models() {
  constexpr int one = yuan;

  constexpr int five = 5 * yuan;
  PromptCheck prompts(wording::practiceB);
  const auto scene = [&](int count, const std::vector<Goods>& goods) {
    prompts.nextNames(amountText(count * yuan));
    return pickByPrice(count * yuan, goods);
  };
  // A price is the sum of its notes: for 8 yuan the sailboat makes 6, the rocket 8 and the
  // helicopter 7. Exactly one model in a scene may reach the count.
  return PracticeMovie(Backdrop::Shop, wording::practiceB)
      .scenes(
          {scene(8, {{"sailboat", {five, one}},
                     {"rocket", {five, one, one, one}},
                     {"helicopter", {five, one, one}}}),
           scene(4, {{"racing-car", {one, one, one, one}},
                     {"bus", {five}},
                     {"tractor", {one, one, one}}}),
           scene(7, {{"ambulance", {five, one}},
                     {"robot", {one, one, one}},
                     {"locomotive", {five, one, one}}}),
           scene(2,
                 {{"fire-engine", {one}}, {"airplane", {one, one}}, {"sauropod", {five, one}}})});
}

PracticeMovie notes() {
  PromptCheck prompts(wording::practiceC);
  const auto scene = [&](int count, const std::vector<int>& offered) {
    prompts.nextNames("是" + amountText(count * yuan));
    // Choices are matched as plain counts of yuan, and only the drawing multiplies by the unit, so
    // count must itself be among the offered values.
    return fourCards(
        choicesOf(count, offered, [](int value) { return banknote(value * yuan, 410); }));
  };
  return PracticeMovie(Backdrop::Street, wording::practiceC)
      .scenes({scene(1, {10, 1, 100, 5}), scene(5, {50, 20, 5, 1}), scene(20, {20, 10, 50, 100}),
               scene(100, {10, 50, 1, 100})});
}

const CourseRecipe course(35, amounts, models, notes);

}  // namespace
}  // namespace kit::courses
