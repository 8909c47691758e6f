// A column problem as it is written: operands, sign, rules, and a box for each digit of the
// working.
#pragma once

#include "app/module_Math/operationModule/shushi/TextBox.h"
#include "app/module_Math/operationModule/shushi/TextNum.h"
#include "app/module_Math/operationModule/shushi/Working.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace app::module_Math::operationModule::shushi {

struct Lettering {
  double _textSize = 0;
  double _textSpacing = 0;
  Color _textColor;
  std::string _textFont;
};

class ColumnDrawing final : public Container {
 public:
  ColumnDrawing(OperationType type, const std::vector<int>& operands, Lettering lettering);

  /// Whether every box holds its digit.
  bool isSolved() const;

 private:
  /// Stacks the operands at the right edge, with the sign before the last; gives the y beneath.
  double stackOperands(const std::string& sign);
  void layOutSum(const std::string& sign);
  void layOutProduct();
  void layOutDivision();
  void addBoxes(std::size_t row, double y);
  void addRule(double fromX, double y);
  double widestOperand() const;
  /// From one digit column to the next.
  double pitch() const { return _lettering._textSpacing + _digitWidth; }

  Lettering _lettering;
  std::vector<AnswerRow> _answerAry;
  /// The boxes of each row, from the units leftwards.
  std::vector<std::vector<TextBox*>> _textBoxAry;
  std::vector<TextNum*> _operands;
  Shape& _lines = add<Shape>();
  double _digitWidth = 0;
  double _right = 0;
};

}  // namespace app::module_Math::operationModule::shushi
