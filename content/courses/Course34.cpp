// Course 34, the money unit jiao: taking out savings, prices, and a till.
#include "courses/Shopping.h"
#include "facts/module_Math/GamemodelUI/courses/course34/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course34::wording;

// Builds three practices with sums in jiao: taking coins out of a piggy bank, choosing by price,
// and typing a price on a till. Rounds are written as small counts, and inJiao multiplies them by
// the unit before coins are drawn or amounts compared. It works on its own copy, so the caller's
// counts stay as they were. The till also uses the bare counts, as names for its articles.
Purse inJiao(Purse counts) {
  for (int& count : counts) {
    count *= jiao;
  }
  return counts;
}

PracticeMovie spending() {
  constexpr Point pig{530, 390};
  constexpr Rect tray{906, 220, 330, 380};
  const Art scenery =
      piggyBank(670, 0xFFC9A8).moved(pig).add(dragArrow(), Point{tray.x - 44, pig.y + 60});
  PromptCheck prompts(wording::practiceA);
  // The amount and the purse are scaled alike; if one were left as a count, the coins would no
  // longer match the amount asked for.
  const auto round = [&](int count, const Purse& purse) {
    prompts.nextNames(amountText(count * jiao));
    return payment(count * jiao, inJiao(purse));
  };
  return dragIntoBox(Backdrop::Meadow, wording::practiceA,
                     {scenery, Rect::around(pig + Point{36, 20}, {400, 260}), 2, tray},
                     {round(1, {5, 2, 1, 5}), round(5, {1, 2, 1, 5}), round(2, {5, 2, 5, 1}),
                      round(3, {1, 5, 5, 2})});
}

PracticeMovie prices() {
  PromptCheck prompts(wording::practiceB);
  // The goods are taken by value because the loop rewrites their prices in place.
  const auto scene = [&](int count, std::vector<Goods> goods) {
    prompts.nextNames(amountText(count * jiao));
    for (Goods& item : goods) {
      item.price = inJiao(item.price);
    }
    return pickByPrice(count * jiao, goods);
  };
  return PracticeMovie(Backdrop::Street, wording::practiceB)
      .scenes({scene(5, {{"red-apple", {2}}, {"pear", {1, 1}}, {"banana", {5}}}),
               scene(8, {{"shortcake", {5, 1, 2}}, {"doughnut", {5, 1}}, {"bread", {5, 2}}}),
               scene(6, {{"carrot", {1, 1}}, {"ear-of-corn", {5, 1}}, {"tomato", {5, 1, 1}}}),
               scene(7, {{"notebook", {5, 1}}, {"paintbrush", {2, 1}}, {"scissors", {5, 2}}})});
}

PracticeMovie till() {
  constexpr Rect stall{270, 170, 410, 590};
  constexpr Rect machine{710, 156, 540, 620};
  constexpr Rect display{730, 176, 500, 110};
  constexpr Rect keys{730, 306, 500, 452};
  Scene scene;
  scene.add(panel(stall)
                .add(panel(machine, 0xDDE3EE))
                .rect(display, Style(colors::white).outlined(0x9AA7B8, 5), 20)
                .add(lettering("角", 56), display.centre() + Point{70, 4}));
  scene.panels = {stall, machine};
  // The number's box sits 20 left of the centre and the unit 70 right of it, so the two do not
  // overlap.
  scene.add("xs_txt", Text("0", Rect::around(display.centre() - Point{20, 0}, {110, 104}), 84,
                           colors::red, Face::Bold));
  const auto rows = rowsOf(keys, 4, 8);
  for (int digit = 0; digit <= 9; ++digit) {
    // Puts 1 first and 0 last: digit 1 gets place 0, 9 gets 8 and 0 gets 9. Place 9 is row 9 / 4 =
    // 2, column 9 % 4 = 1.
    const int place = (digit + 9) % 10;
    const Rect key = columnsOf(rows[place / 4], 4, 8)[place % 4];
    scene.holder(concat("btn", digit), labelButton(concat(digit), key.size(), colors::blue),
                 key.centre());
  }
  // The digits end halfway along the third row, so the clear key takes its right half, as wide as
  // two digit keys with the gap between them.
  const Rect clear = columnsOf(rows[2], 2, 8)[1];
  scene.holder("quxiao", labelButton("清除", clear.size(), colors::orange), clear.centre());
  scene.holder("queding", button(confirmKey({300, rows[3].height})), rows[3].centre());

  const Goods goods[] = {{"soft-ice-cream", {5, 1}},
                         {"kite", {5, 1, 2}},
                         {"lollipop", {2, 1}},
                         {"beverage-box", {5, 2, 2}}};
  // One frame for each article, so the length must grow with the list of goods.
  Timeline shelf(4);
  for (int frame = 1; const auto& [pictureName, price] : goods) {
    constexpr Rect tray{stall.x + 20, stall.y + 280, stall.width - 40, 290};
    const Art offer =
        Art()
            .add(picture(pictureName, 220), Point{stall.centre().x, stall.y + 136})
            .rect(tray, 0xFFE7A8, 24)
            .add(lozenge("价钱", {110, 40}, colors::orange), Point{tray.centre().x, tray.y})
            .add(spread(inJiao(price), 134, tray.width), tray.centre() + Point{0, 8});
    // The label is the total in counts, before inJiao: the ice cream's {5, 1} gives "6" and the
    // kite's {5, 1, 2} gives "8". All four totals are single digits, like the keys.
    shelf.label(concat(totalOf(price)), frame).add(offer).on(frame);
    ++frame;
  }
  scene.add("mc", shelf.stopOn(1));
  return PracticeMovie(Backdrop::Shop, wording::practiceC).scene(scene);
}

const CourseRecipe course(34, spending, prices, till);

}  // namespace
}  // namespace kit::courses
