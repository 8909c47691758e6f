/*
 * Grows the formula from its answer: each node picks an operator, chooses two operands that give
 * its answer, and passes them to child nodes as their answers. `Place` carries the text to the
 * left down the tree, because a node after "-" or "÷" must take brackets or write the opposite
 * operator. A node therefore sets its operator, brackets and `_constraint` before it builds its
 * children, which read them. `getFormula` then only joins the text.
 */
#include "facts/com/utils/MixedFormula.h"

#include "facts/com/utils/UtilRandom.h"
#include "platform/base/Text.h"

namespace app::com::utils {
namespace {

using UtilHelp::getRounded;

constexpr int largestFactor = 9;

bool coin() {
  return getRounded(1) == 1;
}

template <class T>
T pick(std::vector<T> list) {
  return UtilHelp::takeRandom(list);
}

/// One of the numbers from 1 to 9, and not above `maxNum`, that `fits`. 1 always does.
template <class Test>
int pickFactor(int maxNum, Test fits) {
  // Starting with 1 keeps the list from being empty, which `takeRandom` needs.
  std::vector<int> factors{1};
  for (int factor = 2; factor <= std::min(largestFactor, maxNum); ++factor) {
    if (fits(factor)) {
      factors.push_back(factor);
    }
  }
  return pick(std::move(factors));
}

}  // namespace

bool MixedFormula::Place::isUnder(std::string_view sign) const {
  return constraintNode && constraintNode->_operator == sign;
}

// Asks the parent, not the node before the text, since a sum on the left needs brackets too:
// (2+3)×4.
bool MixedFormula::Place::parentMultiplies() const {
  return parentNode && (parentNode->_operator == POER_MULT || parentNode->_operator == POER_DIVI);
}

// `Place` keeps a reference to `options`, so the tree must be finished before this constructor
// returns.
MixedFormula::MixedFormula(Options options, int answer, int stepNum) : _answer(answer) {
  options.maxNum = std::max(options.maxNum, 1);
  split({options}, std::max(stepNum, 1));
}

MixedFormula::MixedFormula(const Place& place, int answer, int stepNum) : _answer(answer) {
  split(place, stepNum);
}

std::string MixedFormula::getFormula() const {
  const std::string text = concat(_leftNode ? _leftNode->getFormula() : concat(_leftNum), _operator,
                                  _rightNode ? _rightNode->getFormula() : concat(_rightNum));
  return _thisBrackets ? concat('(', text, ')') : text;
}

void MixedFormula::split(Place place, int stepNum) {
  const std::string chosen = getOperator(place.options, stepNum);
  const bool prefersBrackets = coin() && place.options.brackets;
  if (chosen == POER_PLUS) {
    createPlus(place, prefersBrackets);
  } else if (chosen == POER_MINUS) {
    createMinus(place, prefersBrackets);
  } else if (chosen == POER_MULT) {
    createMult(place, prefersBrackets);
  } else {
    createDivi(place, prefersBrackets);
  }

  const int remaining = stepNum - 1;
  if (remaining == 0) {
    return;
  }
  // With 3 operators remaining, the left side gets 1 or 2 and the right side the rest.
  const int leftSteps = coin() ? remaining / 2 : (remaining + 1) / 2;
  const int rightSteps = remaining - leftSteps;
  if (leftSteps > 0) {
    // The left operand begins this node's text, so it stands behind the same sign as the node
    // itself, unless an opening bracket comes between.
    const Place left{place.options, _thisBrackets ? nullptr : place.constraintNode, this};
    _leftNode.reset(new MixedFormula(left, _leftNum, leftSteps));
  }
  if (rightSteps > 0) {
    _rightNode.reset(new MixedFormula(Place{place.options, this, this}, _rightNum, rightSteps));
  }
}

std::string MixedFormula::getOperator(const Options& options, int stepNum) {
  // Without brackets a sum cannot be a factor, so "×" and "÷" wait for the last split.
  std::vector<std::string> allowed = options.jjOpers;
  // With no "+" or "-" allowed, no sum can arise, so "×" and "÷" may come at every split.
  if (options.brackets || stepNum == 1 || allowed.empty()) {
    allowed.insert(allowed.end(), options.ccOpers.begin(), options.ccOpers.end());
  }
  return pick(std::move(allowed));
}

void MixedFormula::createPlus(const Place& place, bool prefersBrackets) {
  _leftNum = getRounded(_answer);
  _rightNum = _answer - _leftNum;
  _operator = POER_PLUS;
  _thisBrackets = place.parentMultiplies() || (place.isUnder(POER_MINUS) && prefersBrackets);
  if (place.isUnder(POER_MINUS) && !_thisBrackets) {
    // a-(x+y) is a-x-y.
    _operator = POER_MINUS;
    // 20-(9+4) is written 20-9-4, so the right side may take away at most 20-9 = 11.
    _constraint = place.constraint() - _leftNum;
  }
}

void MixedFormula::createMinus(const Place& place, bool prefersBrackets) {
  _thisBrackets = place.parentMultiplies() || (place.isUnder(POER_MINUS) && prefersBrackets);
  if (!place.isUnder(POER_MINUS) || _thisBrackets) {
    _operator = POER_MINUS;
    // Starting at `_answer` keeps the right operand from going below 0.
    _leftNum = getRounded(place.options.maxNum, _answer);
    _constraint = _leftNum;
  } else if (place.options.jjOpers.size() == 1) {
    // The swap would write a "+", which is not allowed.
    createPlus(place, prefersBrackets);
    // Both operands are set by now; going on would overwrite the right one with a wrong
    // difference.
    return;
  } else {
    // a-(x-y) is a-x+y, where x must not exceed a.
    _operator = POER_PLUS;
    // For 20-13, 13 may become 18-5, written 20-18+5. An x above 20 would make the partial result
    // negative.
    _leftNum = getRounded(place.constraint(), _answer);
  }
  _rightNum = _leftNum - _answer;
}

void MixedFormula::createMult(const Place& place, bool prefersBrackets) {
  // An answer of 13 leaves only 1×13, while 0 accepts every factor.
  _leftNum = pickFactor(place.options.maxNum, [&](int factor) { return _answer % factor == 0; });
  _rightNum = _answer / _leftNum;
  _operator = POER_MULT;
  _thisBrackets = place.isUnder(POER_DIVI) && prefersBrackets;
  if (place.isUnder(POER_DIVI) && !_thisBrackets) {
    // a÷(x×y) is a÷x÷y.
    _operator = POER_DIVI;
    // 24÷(2×3) is written 24÷2÷3, so the right side must divide 12.
    _constraint = place.constraint() / _leftNum;
  }
}

void MixedFormula::createDivi(const Place& place, bool prefersBrackets) {
  const int maxNum = place.options.maxNum;
  _thisBrackets = place.isUnder(POER_DIVI) && prefersBrackets;
  if (!place.isUnder(POER_DIVI) || _thisBrackets) {
    _operator = POER_DIVI;
    // The factor is at least 1, so no divisor is ever 0.
    _rightNum = pickFactor(maxNum, [&](int factor) { return _answer * factor <= maxNum; });
    _constraint = _answer * _rightNum;
  } else if (place.options.ccOpers.size() == 1) {
    // The swap would write a "×", which is not allowed.
    createMult(place, prefersBrackets);
    return;
  } else {
    // a÷(x÷y) is a÷x×y, where x must divide a.
    const int dividend = place.constraint();
    // Every number divides 0, but a limit of 0 would leave only the factor 1.
    const int limit = dividend == 0 ? maxNum : dividend;
    _operator = POER_MULT;
    // For 24÷3 the factors 1, 2, 4 and 8 fit if `maxNum` allows them; 2 gives 24÷6×2.
    _rightNum = pickFactor(maxNum, [&](int factor) {
      return _answer * factor <= limit && dividend % (_answer * factor) == 0;
    });
  }
  _leftNum = _answer * _rightNum;
}

}  // namespace app::com::utils
