// The multiplication table, which is read as the rhyme that children learn.
#pragma once

#include "app/module_Math/operationModule/koujue/AbstractKouJue.h"

namespace app::module_Math::operationModule::koujue {

class ChengUI final : public AbstractKouJue {
 public:
  using AbstractKouJue::AbstractKouJue;

 private:
  void AbstractAdd() override { addTable("cheng", joined({{"de"}, numberWords(1, 80)})); }
  void AbstractShowText() override { writeTiles("×", std::multiplies()); }
  std::unique_ptr<SoundMerge> getTileSound() override {
    const auto [a, b] = selected();
    // 二三得六, 二五一十, 三四十二.
    const Words lead = a * b < 10 ? Words{"de"} : a * b == 10 ? Words{"1"} : Words();
    return speech(joined({{concat(a), concat(b)}, lead, cuttingNumSound(a * b)}));
  }
};

}  // namespace app::module_Math::operationModule::koujue
