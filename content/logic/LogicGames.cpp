/*
 * Builds the parts from which a logic game puts its screen together. A game starts from
 * playScreen, grows a board for each level out of emptyBoard, and hands the finished screen to
 * writeGame. Boards with two or more choices ask rightPlaces beforehand where the right one goes
 * on each frame. The game number ties the steps together: it selects the rounds, the spoken
 * instruction, the folder and the music, so one game must pass the same number throughout.
 */
#include "logic/LogicGames.h"

#include "platform/base/Random.h"

namespace kit::logic {
namespace {

void addCounter(Timeline& screen, const std::string& name, const std::string& text,
                const std::string& icon, Rect box, double size) {
  // The top 62 of the box belong to the icon, and the text gets what is left: 54 of a height of
  // 116.
  constexpr double iconRoom = 62;
  screen.add(panel(box, colors::cream, 26).add(picture(icon, 50), {box.centre().x, box.y + 36}));
  screen.add(name, Text(text, {box.x, box.y + iconRoom, box.width, box.height - iconRoom}, size,
                        colors::ink, Face::Bold));
}

}  // namespace

Movie playScreen(const Art& place) {
  Movie screen;
  screen.add(place);
  addLeaveButton(screen);
  addCounter(screen, "time_txt", "00:00:00", "alarm-clock", {18, 150, 156, 116}, 28);
  addCounter(screen, "score_txt", "0分", "star", {18, 286, 156, 116}, 36);
  return screen;
}

Timeline emptyBoard(int game, const std::string& instruction) {
  Timeline voice;
  const int end = voice.narrate(
      8, narration(concat(libraryRoot, "/mp3/logicGames/instruction", game, ".mp3"), instruction));
  // The clip is made as long as the speech and halts on its last frame, so the instruction does
  // not start over.
  voice.setFrames(end).stopOn(end);

  Timeline clip(factsOf(game).rounds);
  addTitle(clip, instruction);
  clip.add(voice);
  return clip.stopOn(1);
}

Timeline feedbackAt(Point marks) {
  Timeline clip = feedbackTimeline();
  addFeedbackMascot(clip, {98, 740}, 190);
  addFeedbackMarks(clip, marks);
  return clip;
}

void addBoards(Movie& screen, const std::vector<Timeline>& boards, Point marks) {
  Timeline holder;
  // Names follow the order of the vector: the first board becomes mc1, the next mc2.
  for (int level = 1; const Timeline& clip : boards) {
    holder.add(concat("mc", level++), clip).covering();
  }
  screen.add("mc", holder);
  screen.add("effect", feedbackAt(marks)).passive();
}

Timeline choiceCard(const Art& face, Size size) {
  // The box is centred on the origin, so callers place a card by its middle. The white area is 10
  // smaller on each side, which leaves the blue rim.
  const Rect box = Rect::around({}, size);
  return button(panel(box, colors::blue).rect(box.grown(-10), colors::white, 26).add(face));
}

std::vector<int> rightPlaces(int frames, int places) {
  std::vector<int> order;
  for (int frame = 0; frame < frames; ++frame) {
    // The values go round evenly and only their order is drawn. Ten frames with three places give
    // 0 four times and 1 and 2 three times each. The upper bound equals the current length, so a
    // value may also land at the end.
    order.insert(order.begin() + Random::current().between(0, frame), frame % places);
  }
  return order;
}

void writeGame(Site& site, int game, const Movie& screen, const Tune& tune) {
  site.movie(moduleRoot + factsOf(game).folder() + "/logicGame", screen);
  site.sound(concat(libraryRoot, "/mp3/logicGames/bgm", game, ".mp3"), music(tune));
}

}  // namespace kit::logic
