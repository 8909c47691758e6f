// The catalogue of all lessons, and the two screens that follow a lesson watched on its own.
#include "screens/generated/Rounds.h"

namespace kit {
namespace {

// Adds the three parts of one lesson's place, named btn, con and s with the slot's number. Slots
// count from 1, four to a row.
void addSlot(Timeline& screen, int slot) {
  constexpr Size thumbnail{256, 200};
  constexpr Point firstCentre{202, 270};
  constexpr Point pitch{292, 250};
  // The division is between integers and comes before the multiplication, so it gives whole rows.
  // Slot 6 is column 1 of row 1, with its centre at (494, 520).
  const Point centre = firstCentre + Point{(slot - 1) % 4 * pitch.x, (slot - 1) / 4 * pitch.y};
  const Rect box = Rect::around(centre, thumbnail);

  // Drawn around the origin, because the centre is given as the place to put it.
  screen.add(concat("btn", slot),
             button(panel(Rect::around({}, thumbnail).grown(9), colors::white, 28)), centre);
  // Empty, and placed by the thumbnail's top left corner and not its centre, so what is put in it
  // counts from that corner: (74, 170) for slot 1.
  screen.add(concat("con", slot), Timeline(), box.origin());
  // Frame 1 is blank and the movie stops there; the play disc is on frame 2 alone, so it shows
  // once the state is sent to that frame.
  Timeline state(2);
  state.stopOn(1).add(disc(52, colors::orange, glyph(Glyph::Play, 24))).on(2);
  screen.add(concat("s", slot), state, {box.right() - 14, box.y + 14});
}

// The fixed frame of a page of eight lessons; the page text and the `con` parts start empty.
Movie catalogue() {
  constexpr Rect pageBox = Rect::around({board.centre().x, 718}, {180, 68});
  constexpr Point toTurner{170, 0};
  Movie screen;
  screen.add(sky().add(hill(470, 50, 0xB9E6A1)).add(hill(660, -30, 0x8ED674)));
  for (int slot = 1; slot <= 8; ++slot) {
    addSlot(screen, slot);
  }
  screen.add(panel(pageBox, colors::cream, pageBox.height / 2));
  // "13/13" is the text that must fit the box, since the empty one here would test nothing.
  screen.add("page_txt", Text("", pageBox, 36, colors::ink).mustFit("13/13"));
  screen.add("s_btn", roundButton(Glyph::Previous, colors::blue), pageBox.centre() - toTurner);
  screen.add("x_btn", roundButton(Glyph::Next, colors::blue), pageBox.centre() + toTurner);
  addTitle(screen, "想听哪一课？点一点就开始！");
  addLeaveButton(screen);
  return screen;
}

// Shared by both closing screens, so that their buttons have the same size and height.
constexpr double endButtonY = 540;
constexpr Size endButtonSize{280, 116};

// The common part of both closing screens; the callers add the buttons. `name` becomes the name of
// the sound file, so each caller needs its own: "review" gives mp3/teachingOver/review.mp3.
Movie lessonEnd(const Art& behind, const std::string& name, const std::string& words) {
  constexpr Rect card{290, 170, 700, 480};
  Movie screen;
  screen.add(behind);
  screen.add(panel(card, colors::cream, 44));
  screen.add(livingMascot(Mood::Cheering, 220), {card.x + 150, card.y + 280});
  screen.add(picture("graduation-cap", 120), {card.x + 460, card.y + 90});
  screen.add(
      Text(shown(words), {card.x + 260, card.y + 150, 400, 130}, 38, colors::ink).wrapping());
  // The line breaks serve the card alone and are taken out for the voice. Marks such as {de0} stay
  // in the spoken words, while the card's text goes through shown().
  screen.add(generated::saying("mp3/teachingOver/" + name + ".mp3", replaceAll(words, "\n", "")));
  return screen;
}

// It has its own backdrop and a single way out, so the one button stands in the middle.
Movie reviewEnd() {
  Movie screen =
      lessonEnd(backdrop(Backdrop::Classroom), "review", "这一课听完啦，\n你学得{de0}真认真！");
  screen.add("exit_btn", labelButton("回到地图", endButtonSize, colors::orange, "house"),
             {board.centre().x, endButtonY});
  return screen;
}

/// It lies over the last picture of the lesson.
Movie catalogueEnd() {
  // The centres lie 320 apart and the buttons are 280 wide, which leaves 40 between them.
  constexpr double spread = 160;
  Movie screen = lessonEnd(Art().rect(board, Color{0x2B2118, 0.55}), "catalogue",
                           "这一课听完啦，\n还想再听一遍吗？");
  screen.add("teachingAgain_btn",
             labelButton("再听一遍", endButtonSize, colors::blue, "counterclockwise-arrows-button"),
             {board.centre().x - spread, endButtonY});
  screen.add("exit_btn", labelButton("选别的课", endButtonSize, colors::orange, "books"),
             {board.centre().x + spread, endButtonY});
  return screen;
}

// The review's ending goes to the taskModule folder, the other two to freeCourses.
const Recipe screens("screens/FreeCourses", [](Site& site) {
  site.movie(moduleRoot + "/freeCourses/freeCourses", catalogue());
  site.movie(moduleRoot + "/freeCourses/teachingOver", catalogueEnd());
  site.movie(moduleRoot + "/taskModule/TeachingOverUI", reviewEnd());
});

}  // namespace
}  // namespace kit
