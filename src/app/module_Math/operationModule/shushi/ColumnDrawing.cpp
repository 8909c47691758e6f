/*
 * Draws a calculation in columns, with a box for each digit that is to be filled in. The rows to
 * fill are worked out first; the layout for the type of operation then places the operands, the
 * rules and the boxes. Rules end at _right and boxes are counted leftwards from it, so each layout
 * sets it before it draws them. isSolved() pairs rows of boxes with rows of answers by index, so
 * the layouts must add the rows in order.
 */
#include "app/module_Math/operationModule/shushi/ColumnDrawing.h"

#include <algorithm>

#include "platform/base/Text.h"

namespace app::module_Math::operationModule::shushi {

namespace {

/// Between two rows, and on each side of a rule.
constexpr double gap = 10;
constexpr Stroke pen{0x000000, 1};

int digitCount(int number) {
  // A 0 counts as one digit, so a row with the value 0 still gets a box.
  return characterCount(concat(number));
}

}  // namespace

ColumnDrawing::ColumnDrawing(OperationType type, const std::vector<int>& operands,
                             Lettering lettering)
    : _lettering(std::move(lettering)), _answerAry(workOut(type, operands)) {
  setName("timu");
  const auto& [size, spacing, color, font] = _lettering;
  for (const int operand : operands) {
    auto& text = add<TextNum>(size, spacing, concat(operand), color, font);
    text.setName(concat("operand", _operands.size()));
    _operands.push_back(&text);
  }
  // From the text and not from its box, whose slack would add up from column to column.
  _digitWidth = _operands[0]->textWidth() / digitCount(operands[0]) - spacing;
  if (type == OperationType::TYPE_CHENG) {
    layOutProduct();
  } else if (type == OperationType::TYPE_CHU) {
    layOutDivision();
  } else {
    layOutSum(type == OperationType::TYPE_JIA ? "+" : "-");
  }
}

bool ColumnDrawing::isSolved() const {
  for (std::size_t row = 0; row < _answerAry.size(); ++row) {
    std::string typed;
    for (const TextBox* box : _textBoxAry[row]) {
      // The boxes run from the units leftwards, so each text goes in front: 5, 2, 1 becomes "125".
      // An empty box adds nothing.
      typed.insert(0, box->text());
    }
    if (typed != concat(_answerAry[row].value)) {
      return false;
    }
  }
  return true;
}

double ColumnDrawing::widestOperand() const {
  return std::max(_operands.front()->width(), _operands.back()->width());
}

// Aligns the operands at _right and returns the height at which the rule below them belongs.
double ColumnDrawing::stackOperands(const std::string& sign) {
  double y = 0;
  for (TextNum* operand : _operands) {
    operand->setPosition({_right - operand->width(), y});
    y += operand->height() + gap;
  }
  auto& text = add<TextNum>(_lettering._textSize, 0, sign);
  text.setName("sign");
  text.setPosition({_right - widestOperand() - pitch(), _operands.back()->y()});
  return y;
}

void ColumnDrawing::layOutSum(const std::string& sign) {
  _right = widestOperand() + 3 * _lettering._textSpacing;
  const double y = stackOperands(sign);
  addRule(0, y);
  addBoxes(0, y + gap);
}

void ColumnDrawing::layOutProduct() {
  const double spacing = _lettering._textSpacing;
  // The last row is the total: 325 takes three pitches, and the drawing must be wide enough for it
  // even where the operands are narrower.
  const double totalWidth = std::floor(digitCount(_answerAry.back().value) * pitch());
  _right = std::max(widestOperand(), totalWidth) + spacing;
  double y = stackOperands("×");
  addRule(_right - (widestOperand() + spacing + 2 * _digitWidth), y);
  y += gap;
  for (std::size_t row = 0; row < _answerAry.size(); ++row) {
    // A product with a single row has nothing to add up and gets no second rule.
    if (row > 0 && row + 1 == _answerAry.size()) {
      addRule(0, y);
      y += gap;
    }
    addBoxes(row, y);
    y += _lettering._textSize + gap;
  }
}

void ColumnDrawing::layOutDivision() {
  TextNum& dividend = *_operands[0];
  TextNum& divisor = *_operands[1];
  const double rowHeight = _lettering._textSize + gap;
  const double left = divisor.width() - _lettering._textSpacing / 2;
  _right = dividend.width() + divisor.width();
  addBoxes(0, 0);

  double y = rowHeight;
  const double foot = y + rowHeight;
  addRule(left, y);
  // The bracket's curve bends a third of the way down: with rows of 40 it starts at 40, has its
  // control point at about 53 and ends at 80, 5 units to the left.
  _lines.stroke(Path().moveTo({left, y}).curveTo({left, foot * 2 / 3}, {left - 5, foot}), pen);
  y += gap;
  divisor.setPosition({0, y});
  dividend.setPosition({divisor.width(), y});
  y += rowHeight;
  for (std::size_t row = 1; row < _answerAry.size(); ++row) {
    addBoxes(row, y);
    y += rowHeight;
    // The rows below the quotient go in pairs: the rule comes under rows 1, 3 and so on, and the
    // even row after it stands below the line.
    if (row % 2 == 1) {
      addRule(left, y);
      y += gap;
    }
  }
}

void ColumnDrawing::addBoxes(std::size_t row, double y) {
  const auto [value, shift] = _answerAry[row];
  const double size = _lettering._textSize;
  // Appends whatever `row` is, which is why the rows must come in order from 0.
  auto& boxes = _textBoxAry.emplace_back();
  for (int place = 1; place <= digitCount(value); ++place) {
    // Centres the box on its digit, `shift` places further left. With _right 200, pitch 40, digits
    // 16 wide and a box of 30, the units without a shift start at 200 - 40 - 15 + 8 = 153; the
    // middle of both box and digit is 168.
    auto& box =
        add<TextBox>(_right - (place + shift) * pitch() - size / 2 + _digitWidth / 2, y, size);
    box.setName(concat("box", row, '_', place));
    boxes.push_back(&box);
  }
}

void ColumnDrawing::addRule(double fromX, double y) {
  _lines.stroke(Path::line({fromX, y}, {_right, y}), pen);
}

}  // namespace app::module_Math::operationModule::shushi
