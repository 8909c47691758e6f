// The division table.
#pragma once

#include "app/module_Math/operationModule/koujue/AbstractKouJue.h"

namespace app::module_Math::operationModule::koujue {

// An operand is one character of the tile's name and at most 10, so with a divisor from 1 up no
// quotient needs a word beyond "10".
class ChuUI final : public AbstractKouJue {
 public:
  using AbstractKouJue::AbstractKouJue;

 private:
  void AbstractAdd() override {
    addTable("chu", joined({{"dengyu"}, {"chuyi"}, numberWords(1, 10)}));
  }
  void AbstractShowText() override { writeTiles("÷", quotient); }
  std::unique_ptr<SoundMerge> getTileSound() override {
    const auto [a, b] = selected();
    return speech({concat(a), "chuyi", concat(b), "dengyu", concat(quotient(a, b))});
  }

  static int quotient(int a, int b) {
    if (b == 0) {
      throw ContentError("a tile divides by zero");
    }
    // Drops what is left over: 7 and 2 would give 3, so tiles need exact divisions.
    return a / b;
  }
};

}  // namespace app::module_Math::operationModule::koujue
