/*
 * Builds practices with an empty question field over a sign and numbered slots whose text fields
 * start out empty. slotPlace gives the position of a slot and also the landing place of the
 * leaper, so the two agree. plainSums puts everything at the top level, while leapingSums builds a
 * fresh set of slots for each answer inside the clip "effects".
 */
#include "courses/Sums.h"

namespace kit::courses {
namespace {

Timeline slot(const Art& face, Color letters) {
  Timeline clip;
  clip.add("btn", choiceButton(face));
  clip.add("txt", Text("", Rect::around({}, {130, 110}), 84, letters, Face::Bold).mustFit("20"));
  return clip;
}

}  // namespace

Point slotPlace(const SumLook& look, int number) {
  // Slots are counted from 1, so 0 or a number beyond the last slot makes at() throw.
  const auto columns = columnsOf(playArea, static_cast<int>(look.slots.size()), 0);
  return {columns.at(number - 1).centre().x, look.slotsY};
}

Art signpost(Color board) {
  constexpr Color wood = 0xB9814A;
  // The board comes after the posts and hides a little more than their upper half: it reaches down
  // to 95, they to 180.
  return Art()
      .rect({-200, 0, 26, 180}, wood.darker(), 8)
      .rect({174, 0, 26, 180}, wood.darker(), 8)
      .rect(Rect::around({}, {560, 190}), Style(board).outlined(wood, 16), 24);
}

void addQuestion(Timeline& clip, const SumLook& look) {
  const Rect box = Rect::around(questionPlace, {480, 130});
  clip.add("tm_txt", Text("", box, 96, look.signLetters, Face::Bold).mustFit("10+10=?"));
}

Scene slotScene(const SumLook& look) {
  Scene scene;
  scene.add(look.sign, questionPlace);
  for (int number = 1; const Art& face : look.slots) {
    scene.holder(concat('d', number), slot(face, look.slotLetters), slotPlace(look, number));
    ++number;
  }
  return scene;
}

PracticeMovie plainSums(Backdrop place, const Prompts& prompts, const SumLook& look) {
  Scene scene = slotScene(look);
  addQuestion(scene, look);
  return PracticeMovie(place, prompts, Voicing::WholeCourse).scene(scene);
}

PracticeMovie leapingSums(Backdrop place, const Prompts& prompts, const SumLook& look,
                          const Leaper& leaper, const std::array<int, 4>& answerSlots,
                          QuestionField field) {
  return leapingSums(backdrop(place), prompts, look, leaper, answerSlots, field);
}

PracticeMovie leapingSums(const Art& place, const Prompts& prompts, const SumLook& look,
                          const Leaper& leaper, const std::array<int, 4>& answerSlots,
                          QuestionField field) {
  Timeline effects(static_cast<int>(answerSlots.size()));
  // Frames follow the order of `answerSlots`, and the label names the slot: {3, 1, 2, 4} makes
  // frame 1 bear the name "d3". The slots are built anew for each frame, since this movie has none
  // at its top level.
  for (int frame = 1; const int answer : answerSlots) {
    Scene scene = slotScene(look);
    if (field == QuestionField::InFeedbackClip) {
      addQuestion(scene, look);
    }
    addTraveller(scene, leaper.art, leaper.start, slotPlace(look, answer) + leaper.perch);
    Timeline effect = feedbackFor("reaction");
    effect.add(scene.clip(Feedback::AtTop));
    effects.label(concat('d', answer), frame).add("effect", effect).on(frame);
    ++frame;
  }
  PracticeMovie movie(place, prompts, Voicing::WholeCourse);
  movie.add("effects", effects.stopOn(1));
  if (field == QuestionField::AtTop) {
    addQuestion(movie, look);
  }
  return movie;
}

}  // namespace kit::courses
