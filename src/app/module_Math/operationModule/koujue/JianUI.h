// The subtraction table.
#pragma once

#include "app/module_Math/operationModule/koujue/AbstractKouJue.h"

namespace app::module_Math::operationModule::koujue {

class JianUI final : public AbstractKouJue {
 public:
  using AbstractKouJue::AbstractKouJue;

 private:
  // The numbers start at 0 here, because 5 - 5 speaks "0" as its result. Nothing below 0 is
  // queued, so a tile's first operand must not be the smaller one.
  void AbstractAdd() override {
    addTable("jian", joined({{"dengyu"}, {"jian"}, numberWords(0, 10)}));
  }
  void AbstractShowText() override { writeTiles("-", std::minus()); }
  std::unique_ptr<SoundMerge> getTileSound() override {
    const auto [a, b] = selected();
    return speech({concat(a), "jian", concat(b), "dengyu", concat(a - b)});
  }
};

}  // namespace app::module_Math::operationModule::koujue
