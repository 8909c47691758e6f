// Course 33, the money unit fen: saving coins, prices, and counting savings.
#include "courses/Shopping.h"
#include "facts/module_Math/GamemodelUI/courses/course33/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course33::wording;

// Builds three practices with coins: paying an amount into a piggy bank, finding the article with
// a given price, and adding up savings. Amounts are plain numbers and a purse is a list of coin
// values, so a sum of coins can be compared with an amount directly. In the first two practices
// the amount shown in the prompt is also the one passed on to build the round.
PracticeMovie saving() {
  constexpr Rect tray{262, 270, 300, 320};
  constexpr Point pig{930, 400};
  const Art scenery =
      panel(tray).add(piggyBank(650), pig).add(dragArrow(), Point{tray.right(), tray.centre().y});
  PromptCheck prompts(wording::practiceA);
  // Every purse must hold coins that make up the amount. For 6 the purse {5, 2, 1, 2} offers just
  // one way, 5 + 1.
  const auto round = [&](int amount, const Purse& purse) {
    prompts.nextNames(amountText(amount));
    return payment(amount, purse);
  };
  return dragIntoBox(Backdrop::Street, wording::practiceA,
                     {scenery, tray.grown(-10), 2, Rect::around(pig + Point{36, 6}, {360, 260})},
                     {round(1, {5, 1, 2, 2}), round(2, {1, 5, 2, 5}), round(3, {2, 5, 5, 1}),
                      round(6, {5, 2, 1, 2})});
}

PracticeMovie prices() {
  PromptCheck prompts(wording::practiceB);
  // One article's coins must add up to the amount: for 5 the peach does, while the strawberry
  // costs 2 and the cherries 2 + 1 = 3.
  const auto scene = [&](int amount, const std::vector<Goods>& goods) {
    prompts.nextNames(amountText(amount));
    return pickByPrice(amount, goods);
  };
  return PracticeMovie(Backdrop::Shop, wording::practiceB)
      .scenes({scene(1, {{"lollipop", {5}}, {"candy", {1}}, {"cookie", {2}}}),
               scene(2, {{"balloon", {2}}, {"ribbon", {5}}, {"pushpin", {1}}}),
               scene(5, {{"strawberry", {2}}, {"cherries", {2, 1}}, {"peach", {5}}}),
               scene(6, {{"pencil", {5, 1}}, {"crayon", {2, 2}}, {"straight-ruler", {5, 2}}})});
}

PracticeMovie savings() {
  const auto scene = [](const Purse& coins, const std::vector<int>& offered) {
    const Point pig = exhibitArea.centre() - Point{0, 50};
    // The white ellipse goes over the pig at 0.7 opacity and under the coins, so that they stand
    // out from it.
    const Art exhibit = Art()
                            .add(piggyBank(620, 0xA9DDF5), pig)
                            .add(onGround(picture("pig", 190).mirrored()), Point{330, 770})
                            .ellipse(pig + Point{36, 14}, {186, 144}, Color{0xFFFFFF, 0.7})
                            .add(spread(coins, 130, 250), pig + Point{36, 14});
    const auto label = [](int amount) { return priceTag(amount, 230); };
    // The total is computed from the coins, so the offered amounts have to include it: {2, 1, 1}
    // makes 4, which is in {3, 4, 5}.
    return besideExhibit(exhibit, choicesOf(totalOf(coins), offered, label));
  };
  return PracticeMovie(Backdrop::Farm, wording::practiceC)
      .scenes({scene({2, 1, 1}, {3, 4, 5}), scene({5, 2}, {7, 2, 6}), scene({2, 2, 1}, {3, 6, 5}),
               scene({5, 2, 1, 1}, {8, 9, 4})});
}

const CourseRecipe course(33, saving, prices, savings);

}  // namespace
}  // namespace kit::courses
