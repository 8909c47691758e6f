// A row of the number-pattern puzzle, with a box to type into in place of one of its numbers.
#pragma once

#include "facts/Namespaces.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace app::module_Math::logicModule {

class RulesItem final : public Container {
 public:
  RulesItem(const std::string& rule, int max, const std::string& font = "黑体", double size = 35,
            Color color = 0x000000, double Spacing = 50);

  /// Whether the box holds exactly the answer's digits.
  bool test() const;
  const std::string& tip() const { return _tip; }
  unsigned answer() const { return _answer; }

 private:
  TextField* _input = nullptr;
  unsigned _answer = 0;
  std::string _tip;
};

}  // namespace app::module_Math::logicModule
