// The addition table.
#pragma once

#include "app/module_Math/operationModule/koujue/AbstractKouJue.h"

namespace app::module_Math::operationModule::koujue {

// The sum is spoken as one word, without cutting it into tens and units, so a tile may add up to
// 10 at most: 6 and 4 are read as 6, jia, 4, dengyu, 10.
class JiaUI final : public AbstractKouJue {
 public:
  using AbstractKouJue::AbstractKouJue;

 private:
  void AbstractAdd() override {
    addTable("jia", joined({{"dengyu"}, {"jia"}, numberWords(1, 10)}));
  }
  void AbstractShowText() override { writeTiles("+", std::plus()); }
  std::unique_ptr<SoundMerge> getTileSound() override {
    const auto [a, b] = selected();
    return speech({concat(a), "jia", concat(b), "dengyu", concat(a + b)});
  }
};

}  // namespace app::module_Math::operationModule::koujue
