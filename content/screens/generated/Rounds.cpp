/*
 * Turns rounds into the picture movie of a level and builds answer choices and narrated clips for
 * the code that describes them. `writeRounds` passes each round to `roundClip`, which checks the
 * answers, puts the right one first, notes the words on screen and fits the pictures into their
 * rooms. The clip names carry the order: `mc1` is the question, `mc2` the right answer, and `mc3`
 * to `mc5` the wrong ones.
 */
#include "screens/generated/Rounds.h"

namespace kit::generated {
namespace {

constexpr double questionHeight = 56;

/// Centred, and made smaller only where it must be.
Art within(const Art& art, Size room) {
  const Rect extent = art.bounds();
  return extent.width > room.width || extent.height > room.height ? art.fitted(room)
                                                                  : art.centred();
}

Timeline questionPicture(const Round& round, const std::string& recording) {
  const Rect room = Rect::around({}, questionRoom);
  Timeline clip = saying(recording, round.question);
  clip.add(
      Text(shown(round.question), {room.origin(), {room.width, questionHeight}}, 34, colors::ink));
  // The text takes the top 56 of the 290, and 8 more stay free, which leaves 226 for the figure.
  // Moving it down by 28 centres it in what is left, with a gap of 4 above and below.
  clip.add(within(round.figure, {room.width, room.height - questionHeight - 8}),
           {0, questionHeight / 2});
  return clip;
}

Timeline roundClip(Round round, const std::string& recording) {
  // Reorders the round's own copy and returns the wrong answers, which keep their order behind the
  // right one.
  const auto wrong = std::ranges::stable_partition(round.choices, &Choice::isRight);
  if (round.choices.size() != 4 || wrong.size() != 3) {
    throw BuildError(recording, ": a round needs one right and three wrong answers");
  }
  // The question stands over its picture, and the answers beneath, as it is read out.
  std::vector<std::string> words = wordsIn(shown(round.question));
  for (const std::string& text : round.figure.texts()) {
    std::ranges::copy(wordsIn(text), std::back_inserter(words));
  }
  for (const Choice& choice : round.choices) {
    for (const std::string& text : choice.picture.texts()) {
      std::ranges::copy(wordsIn(text), std::back_inserter(words));
    }
  }
  noteScreen(recording, round.question, words);
  Timeline clip;
  clip.add("mc1", questionPicture(round, recording));
  for (int number = 2; const Choice& choice : round.choices) {
    clip.add(concat("mc", number++), within(choice.picture, answerRoom));
  }
  return clip;
}

}  // namespace

std::vector<Choice> numberChoices(int answer, const std::string& unit, std::vector<int> mistakes) {
  mistakes.insert(mistakes.end(), {answer + 1, answer - 1, answer + 2, answer + 3});
  std::vector<int> numbers{answer};
  for (const int mistake : mistakes) {
    // Skips negative numbers and repeats. For an answer of 0 the additions still give 1, 2 and 3,
    // so any answer from 0 up gets its three mistakes. An answer of 15 with the mistake 16 gets
    // 16, 14 and 17.
    if (numbers.size() < 4 && mistake >= 0 && std::ranges::count(numbers, mistake) == 0) {
      numbers.push_back(mistake);
    }
  }
  const auto draw = [&](int number) {
    return Art()
        .text(concat(number), {0, -26}, 72, colors::ink, Face::Bold)
        .text(unit, {0, 36}, 30, colors::ink);
  };
  return choicesOf(numbers, draw, [&](int number) { return number == answer; });
}

void writeRounds(Site& site, int level, const std::vector<Round>& rounds) {
  if (rounds.size() != 15) {
    throw BuildError("level ", level, " needs fifteen rounds");
  }
  Movie movie;
  for (int number = 1; const Round& round : rounds) {
    // Rounds count from 1, both in the movie and in the recording's name, such as
    // "mp3/st/99_1.mp3".
    movie.offer("getMC", number, roundClip(round, concat("mp3/st/", level, '_', number, ".mp3")));
    ++number;
  }
  site.movie(concat(libraryRoot, "/swf/st/", level), movie);
}

Timeline saying(const std::string& recording, const std::string& words) {
  Timeline clip;
  const int over = clip.narrate(2, narration(recording, words));
  // Ends the clip with the recording and stops there, as a clip that looped would speak again.
  return clip.setFrames(over).stopOn(over);
}

}  // namespace kit::generated
