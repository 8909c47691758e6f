// A random formula with a given value, such as 18-(7+6) or 12+3×4-5. Every number in it is whole
// and within the options' limit, no partial result is negative, and every division is exact.
//
//   const MixedFormula::Options options{.maxNum = 20, .jjOpers = {"+", "-"}};
//   MixedFormula(options, 7, 2).getFormula();  // "20-9-4"
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "facts/Namespaces.h"

namespace app::com::utils {

/// One node of a tree: an operator whose operands are numbers or further nodes. The tree grows from
/// the answer downwards, in one pass.
class MixedFormula {
 public:
  static constexpr const char* POER_PLUS = "+";
  static constexpr const char* POER_MINUS = "-";
  static constexpr const char* POER_MULT = "×";
  static constexpr const char* POER_DIVI = "÷";

  /// The two lists together hold at least one operator.
  struct Options {
    /// The largest number that may be written.
    int maxNum = 1;
    /// The allowed operators among "+" and "-", and among "×" and "÷".
    std::vector<std::string> jjOpers;
    std::vector<std::string> ccOpers;
    bool brackets = false;
  };

  /// `answer` lies from 0 to the largest number; `stepNum` is the number of operators.
  MixedFormula(Options options, int answer, int stepNum);

  std::string getFormula() const;
  int answer() const { return _answer; }

 private:
  /// What a node has to know of the text around it, while it is built.
  struct Place {
    const Options& options;
    /// The node whose operator stands directly before this node's text.
    const MixedFormula* constraintNode = nullptr;
    const MixedFormula* parentNode = nullptr;

    bool isUnder(std::string_view sign) const;
    bool parentMultiplies() const;
    int constraint() const { return constraintNode->_constraint; }
  };

  MixedFormula(const Place& place, int answer, int stepNum);
  void split(Place place, int stepNum);
  static std::string getOperator(const Options& options, int stepNum);
  // `prefersBrackets` is the coin between brackets and swapped operators, where both would do.
  void createPlus(const Place& place, bool prefersBrackets);
  void createMinus(const Place& place, bool prefersBrackets);
  void createMult(const Place& place, bool prefersBrackets);
  void createDivi(const Place& place, bool prefersBrackets);

  int _answer;
  /// As written: after a "-" or a "÷" it may be the opposite of the operation that the node does.
  std::string _operator;
  int _leftNum = 0;
  int _rightNum = 0;
  std::unique_ptr<MixedFormula> _leftNode;
  std::unique_ptr<MixedFormula> _rightNode;
  /// The most that the text after a "-" may take away; what the text after a "÷" must divide.
  int _constraint = 0;
  bool _thisBrackets = false;
};

}  // namespace app::com::utils
