/*
 * Lays out one generated row from left to right and puts an input box over the number to be found.
 * The constructor does all the work: it draws the row, picks the hidden place and keeps the tip
 * and answer for the screen. test compares the box with that answer.
 */
#include "app/module_Math/logicModule/RulesItem.h"

#include "app/module_Math/logicModule/Difficulty.h"
#include "platform/base/Text.h"

namespace app::module_Math::logicModule {

namespace {

constexpr double numberPadding = 3.5;
constexpr int longestAnswer = 3;

}  // namespace

RulesItem::RulesItem(const std::string& rule, int max, const std::string& font, double size,
                     Color color, double Spacing) {
  const auto [numbers, tip] = Difficulty::getNumAndTip(rule, max);
  const int hidden = Difficulty::hiddenPosition(numbers);
  _tip = tip;
  _answer = numbers[hidden];

  TextFormat format{.font = font, .size = size, .color = color};
  double x = 0;
  double blankMiddle = 0;
  for (int index = 0; const int number : numbers) {
    auto& field = add<TextField>(concat(number), format);
    const double width = field.textWidth() + numberPadding;
    field.setX(x);
    field.setTouchable(false);
    // The hidden number keeps its field and its width, so the gap has its natural size. The index
    // is compared before it goes up.
    if (index++ == hidden) {
      field.setVisible(false);
      blankMiddle = x + width / 2;
    }
    x += width + Spacing;
  }

  format.align = Align::Centre;
  _input = &add<TextField>(std::string(), format,
                           TextBox{.size = {2 * size, size + 4},
                                   .verticalAlign = VerticalAlign::Middle,
                                   .border = Color{0x4A3728},
                                   .background = Color{0xFFFFFF}});
  _input->setName("input");
  _input->setEditable(true);
  // Three digits are enough for the largest number, 100.
  _input->setMaxCharacters(longestAnswer);
  _input->setAllowedCharacters("0-9");
  // The box is 2 * size wide, so this centres it on the gap: with size 35 and a middle of 200, it
  // spans 165 to 235.
  _input->setX(blankMiddle - size);
}

bool RulesItem::test() const {
  // The comparison is by text, so "07" does not pass for 7.
  return _input->text() == concat(_answer);
}

}  // namespace app::module_Math::logicModule
