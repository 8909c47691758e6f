/*
 * Builds the shared parts of the number practices. Rows are laid out by `columnsOf`, and small
 * clips show a state, such as selected or paired, by their frame. `addListening` fills a movie: it
 * adds the scene and beside it a clip that passes each answer on to the scene's own "reaction".
 */
#include "courses/Numerals.h"

namespace kit::courses {
namespace {

constexpr int numerals = 5;

}  // namespace

Scene numeralKeys(int first) {
  constexpr Rect keyRow{330, 650, 820, 128};
  Scene scene;
  for (int index = 0; const Rect key : columnsOf(keyRow, numerals)) {
    // `index` is raised here, before the name is made from it: with `first` 6 the key "s1" shows 6
    // and "s5" shows 10.
    const std::string numeral = concat(first + index++);
    const Art face = keyFace(key.size(), colors::blue).text(numeral, {0, -4}, 72, colors::white);
    scene.choice(concat('s', index), face, key.centre());
  }
  return scene;
}

Art countBadge(int number) {
  return disc(58, colors::orange, Art().text(concat(number), {}, 34, colors::white, Face::Bold));
}

PracticeMovie& addListening(PracticeMovie& movie, Scene scene) {
  constexpr Point speaker{740, 280};
  constexpr double diameter = 170;
  constexpr int waveLength = 16;
  constexpr int rest = 28;
  const Art face =
      Art()
          .path("M-34 -12H-18L2 -28V28L-18 12H-34Z", Style(colors::ink).outlined(colors::ink, 6))
          .path("M16 -13Q25 0 16 13M28 -25Q45 0 28 25", stroke(colors::ink, 6))
          .moved({0, -22});
  scene.add(
      "listenAgain_btn",
      button(disc(diameter, colors::sun, Art(face).text("再听一遍", {0, 42}, 25, colors::ink))),
      speaker);

  // The waves come first, so that the clip runs from them into its rest.
  constexpr int shift = rest - feedback::normal;
  Timeline effect(feedback::wrongOver + shift);
  // The waves run from 2 to 18 and from 10 to 26, so both are over before the clip stops on 28.
  for (const int start : {2, 10}) {
    const Art wave = Art().circle({}, diameter / 2, stroke(colors::white, 8));
    effect.add(wave, speaker)
        .during(start, start + waveLength)
        .animate(start, start + waveLength, {speaker, 1.7, 1.7, 0, 0}, Ease::Out);
  }
  effect.stopOn(1).label("normal", rest).stopOn(rest);
  for (const auto& [label, first, last] :
       {std::tuple{"right", feedback::right, feedback::rightOver},
        {"wrong", feedback::wrong, feedback::wrongOver}}) {
    effect.label(label, first + shift).label(concat(label, "Over"), last + shift);
    effect.at(first + shift, Step::playFrom(label, "../reaction"));
  }
  // Added without a name, the scene counts its children as the movie's, so "../reaction" finds its
  // clip from `effect`. With `InScene` that clip would have another name.
  movie.add(scene.clip(Feedback::AtTop));
  movie.add("effect", effect).passive();
  return movie;
}

Timeline selectionOutline(Size card) {
  return flipBook({Art(), Art().rect(Rect::around({}, card), stroke(colors::orange, 12), 32)});
}

Timeline pairedTick(Size card) {
  const Art veil = Art().rect(Rect::around({}, card), colors::green.withAlpha(0.25), 34);
  return flipBook({Art(), Art(veil).add(rightMark(60), Point{0, card.height / 2})});
}

void addNumberCards(Scene& scene, int first, Rect row) {
  for (int number = first; const Rect box : columnsOf(row, numerals, 44)) {
    Timeline card(numerals);
    // The cards carry the same numerals and all start on `first`; only the names differ. With
    // `first` 6, "sz7" shows 6 on frame 1 and 10 on frame 5, and its button is "s7" on each frame.
    for (int frame = 1; frame <= numerals; ++frame) {
      const Art face = keyFace(box.size(), colors::blue)
                           .text(concat(first + frame - 1), {0, -4}, 84, colors::white);
      card.add(concat('s', number), button(face)).on(frame);
    }
    card.add("kuang", selectionOutline(box.size())).passive();
    scene.holder(concat("sz", number++), card.stopOn(1), box.centre());
  }
}

}  // namespace kit::courses
