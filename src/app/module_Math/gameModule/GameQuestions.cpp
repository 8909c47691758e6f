/*
 * Turns the name of a difficulty into a random question. Each generator settles on one operation
 * through either and lets Arithmetic draw the numbers. A name that fits neither operation on offer
 * is no error: it leaves the choice to chance.
 */
#include "app/module_Math/gameModule/GameQuestions.h"

#include "facts/com/utils/Arithmetic.h"
#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::gameModule {
namespace {

/// The difficulty when it is one of the two operations, else either with even odds.
std::string_view either(std::string_view difficulty, std::string_view first,
                        std::string_view second) {
  if (difficulty == first || difficulty == second) {
    return difficulty;
  }
  return UtilHelp::getRand(1) == 0 ? first : second;
}

}  // namespace

GeneratedQuestion mixedQuestion(std::string_view difficulty) {
  // A longer name that merely begins with "cheng" also goes to tableQuestion, which then draws one
  // of its two operations.
  if (difficulty.starts_with("cheng") || difficulty == "chu") {
    return tableQuestion(difficulty);
  }
  if (difficulty.starts_with("jia")) {
    return either(difficulty, "jia", "jian") == "jia" ? Arithmetic::fun1(50)
                                                      : Arithmetic::fun2(100);
  }
  // The two ends come up half as often.
  constexpr std::string_view operations[] = {"chu", "jia", "jian", "cheng"};
  // The recursion is one step deep, since each of the four names is caught by a branch above.
  return mixedQuestion(operations[UtilHelp::getRounded(3)]);
}

GeneratedQuestion tableQuestion(std::string_view difficulty) {
  return either(difficulty, "cheng", "chu") == "cheng" ? Arithmetic::fun3(9) : Arithmetic::fun4(9);
}

GeneratedQuestion gapQuestion(std::string_view difficulty) {
  GeneratedQuestion question;
  // An answer of 0 is drawn again, as it would break the lower bound of 1 that the header
  // promises.
  do {
    question = either(difficulty, "jia", "jian") == "jia" ? Arithmetic::fun1(9, 1)
                                                          : Arithmetic::fun2(18, 1);
  } while (question.answer() == 0);
  return question;
}

std::string askedText(const GeneratedQuestion& question) {
  return question.text() + "=?";
}

}  // namespace app::module_Math::gameModule
