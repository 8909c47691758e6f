// Practices whose sums the application makes up: a sign for the question, and answer slots.
#pragma once

#include "courses/Exhibits.h"

namespace kit::courses {

/// The middle of the question.
inline constexpr Point questionPlace{755, 262};

struct SumLook {
  /// Around the origin, with room for a question of 480 x 130.
  Art sign;
  Color signLetters;
  /// One for each slot, around the place of its number.
  std::vector<Art> slots;
  Color slotLetters;
  double slotsY = 580;
};

Point slotPlace(const SumLook& look, int number);
/// A board on two posts.
Art signpost(Color board);

/// The field "tm_txt", without its sign.
void addQuestion(Timeline& clip, const SumLook& look);
/// The sign, and the slots "d1", "d2", ..., each with a button and the field "txt".
Scene slotScene(const SumLook& look);
/// All at the top level.
PracticeMovie plainSums(Backdrop place, const Prompts& prompts, const SumLook& look);

/// Someone who leaps onto the right slot.
struct Leaper {
  Art art;
  Point start;
  /// Where it lands, from the slot's number.
  Point perch;
};
enum class QuestionField { AtTop, InFeedbackClip };
/// The clip "effects". Each frame bears the name of one of the `answerSlots`, and holds a feedback
/// clip with the slots.
PracticeMovie leapingSums(Backdrop place, const Prompts& prompts, const SumLook& look,
                          const Leaper& leaper, const std::array<int, 4>& answerSlots,
                          QuestionField field = QuestionField::AtTop);
/// The same over a picture of its own, such as a backdrop without its props.
PracticeMovie leapingSums(const Art& place, const Prompts& prompts, const SumLook& look,
                          const Leaper& leaper, const std::array<int, 4>& answerSlots,
                          QuestionField field = QuestionField::AtTop);

}  // namespace kit::courses
