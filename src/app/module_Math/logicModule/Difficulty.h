// The rules behind the rows of the number-pattern puzzle.
#pragma once

#include <string>
#include <vector>

namespace app::module_Math::logicModule::Difficulty {

inline const std::vector<std::string> diff1Rules{"D1R1", "D1R2", "D1R3"};
inline const std::vector<std::string> diff2Rules{"D2R1", "D2R2", "D2R3", "D2R4", "D2R5"};

struct Row {
  std::vector<int> numbers;
  /// The rule in words.
  std::string tip;
};

/// A row of numbers from 0 to `max`, which is 20 or 100.
Row getNumAndTip(const std::string& rule, int max);
/// Draws the place to blank out, among those that leave only one answer.
int hiddenPosition(const std::vector<int>& numbers);

}  // namespace app::module_Math::logicModule::Difficulty
