// The hub of the drills, and the sounds that several of them use.
#include "drills/Pieces.h"

namespace kit::drills {
namespace {

// The two halves lie 76 to either side of the origin, so a note has to be narrow enough not to run
// into the picture, which is 130 in size.
Art withNote(const std::string& pictureName, const Art& note) {
  return Art().add(picture(pictureName, 130), {-76, 0}).add(note, {76, 0});
}

Art fourSigns() {
  Art art;
  for (int index = 0; const Operation& operation : operations) {
    art.add(sign(operation.sign, 48, operation.color), cellOf(index++, 4, 2, {}, {64, 64}));
  }
  return art;
}

// The rows are 1.35 times the text size apart, 40.5 for size 30. Centring the finished block lets
// callers treat the origin as its middle, however many rows it has.
Art lines(const std::vector<std::string>& texts, double size, Align align = Align::Centre) {
  Art art;
  for (int row = 0; const std::string& text : texts) {
    art.text(text, {0, row++ * size * 1.35}, size, colors::ink, Face::Plain, align);
  }
  return art.centred();
}

// The rule is drawn after lines has centred the text, so its y of 24 counts from the middle of the
// block and falls between the second number and the sum.
Art columnSum() {
  return lines({"2 5", "+ 1 3", "3 8"}, 36, Align::Right)
      .line({-52, 24}, {52, 24}, stroke(colors::ink, 3));
}

Movie hub() {
  const std::tuple<const char*, const char*, Art> entries[] = {
      {"liangongfang_btn", "练功房", withNote("martial-arts-uniform", picture("memo", 110))},
      {"zhinengchuti_btn", "智能出题", withNote("robot", fourSigns())},
      {"yuyinkousuan_btn", "语音口算", withNote("headphone", lines({"7 + 3", "= ?"}, 44))},
      {"koujue_btn", "口诀表",
       withNote("open-book", lines({"一一得一", "一二得二", "二二得四"}, 30))},
      {"shushi_btn", "竖式计算", withNote("pencil", columnSum())},
      {"guilv_btn", "找规律", withNote("puzzle-piece", lines({"2  4", "6  ?"}, 48))},
  };
  Movie movie;
  movie.add(backdrop(Backdrop::Meadow));
  addTitle(movie, "计算练习");
  addLeaveButton(movie);
  movie.add(livingMascot(Mood::Pointing, 190), {88, 740}).passive();
  for (int index = 0; const auto& [name, title, face] : entries) {
    // The index is used for the colour and for the place within one call. The order in which
    // arguments are worked out is not fixed, so it goes up in a statement of its own afterwards.
    movie.add(name, card(title, face, {336, 276}, rainbowAt(index)),
              cellOf(index, 6, 3, {712, 456}, {360, 310}));
    ++index;
  }
  return movie;
}

const Recipe recipe("drills/hub", [](Site& site) {
  site.movie(moviePath("operationModule"), hub());
  site.sound(soundPath("xiaoguo1"), effect(Effect::Sparkle));
  site.sound(soundPath("right"), effect(Effect::Right));
  site.sound(soundPath("wrong"), effect(Effect::Wrong));
});

}  // namespace
}  // namespace kit::drills
