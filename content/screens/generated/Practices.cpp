// The three practices that levels 46 to 101 share: a treasure hunt, a castle gate and a hungry
// panda. They have one layout, a question board over a row of four options.
#include "screens/generated/Rounds.h"

namespace kit::generated {
namespace {

using namespace feedback;

// Leaves room for `questionRoom`, 680 by 290, which question pictures fill around the board's
// centre.
constexpr Rect questionBoard = Rect::around({610, 306}, {720, 316});
constexpr Size optionSize{228, 180};
// Options are drawn around their own origin and moved into place by the movie, so a flight to a
// stage point must first have the option's place subtracted.
constexpr Rect optionBox = Rect::around({}, optionSize);
// The point on the ground where an actor stands; actors are drawn upwards from it, with negative
// y.
constexpr Point actorFeet{1130, 480};
/// An answer keeps clear of its card's rim: a long one such as a quotient with its remainder is
/// made smaller to fit, rather than filling the card from edge to edge.
constexpr Size answerText{168, 120};
constexpr Color wood = 0xB9793F;
constexpr Color gold = 0xFFD766;

// Options count from 1, so their centres are at x 388, 636, 884 and 1132, which leaves 20 between
// cards 228 wide.
constexpr Point optionPlace(int option) {
  return {140 + 248 * option, 672};
}

/// A clip with the feedback's labels that comes to rest by itself when the round ends.
Timeline reaction() {
  // Both endings need their own stop, as a round runs through either the right or the wrong
  // frames.
  return feedbackTimeline().at(rightOver, Step::stopAt(normal)).at(wrongOver, Step::stopAt(normal));
}

Art optionRim(Color color) {
  return Art().rect(optionBox.grown(-5), stroke(color, 14), 27);
}

Timeline optionClip() {
  return reaction().asButton();
}

// Must come first, since what is added later lies above it. The question field starts empty.
Movie stageSet(const Art& place, Color frame) {
  Movie scene;
  scene.add(place);
  scene.add(panel(questionBoard.grown(10), frame, 42).rect(questionBoard, colors::cream, 34));
  scene.add("tm_txt",
            Text("", questionBoard.grown(-24), 88, colors::ink, Face::Bold).mustFit("9999-9999=?"));
  return scene;
}

/// Everything that lies above the scene's own actors and options.
Movie finished(Movie scene, const std::string& name, const std::string& prompt) {
  constexpr Rect counter{1130, 40, 126, 68};
  for (int option = 1; option <= 4; ++option) {
    const Point place = optionPlace(option);
    scene.add(
        concat("da", option, "_txt"),
        Text("", Rect::around(place, answerText), 60, colors::ink, Face::Bold).mustFit("98901"));
    // An empty holder at the centre of each option, above its text. Answer pictures are drawn
    // around their origin and so need no further offset.
    scene.add(concat("con", option), Timeline(), place);
  }
  // A question picture takes the place of this voice, and speaks for itself.
  Timeline holder;
  holder.add(saying("mp3/newCourses/" + name + ".mp3", prompt));
  scene.add("con0", holder, questionBoard.centre());

  Timeline effect = feedbackTimeline();
  addFeedbackMascot(effect, {125, 750});
  addFeedbackMarks(effect, {questionBoard.right() - 10, questionBoard.bottom() - 10});
  scene.add("effect", effect).passive();
  // The voice gets the prompt with its reading marks, such as the one in "钥匙{shi0}"; the title
  // gets it through `shown`.
  addTitle(scene, shown(prompt));
  scene.add(panel(counter, colors::cream, counter.height / 2));
  scene.add("pr_txt", Text("", counter, 36, colors::orange, Face::Bold).mustFit("5/5"));
  addLeaveButton(scene);
  return scene;
}

// The layers make the trick: the treasure is added first, so the box and the lid hide it until it
// rises from behind them.
Timeline treasureChest(const std::string& treasure) {
  constexpr Rect lid{optionBox.x, optionBox.y - 46, optionBox.width, 56};
  const Art lidArt = Art()
                         .rect(lid, wood.darker(0.1), 26)
                         .rect({lid.x + 30, lid.y, 22, lid.height}, gold)
                         .rect({lid.right() - 52, lid.y, 22, lid.height}, gold)
                         .rect(Rect::around({0, lid.bottom() - 20}, {34, 34}), gold, 8)
                         .circle({0, lid.bottom() - 22}, 6, colors::ink);
  // The lower left corner of the lid, at x -114 and y -80, ten below the top edge of the box.
  const Point hinge{lid.x, lid.bottom()};
  Timeline chest = optionClip();
  // Starts to rise four frames after the lid begins to turn, so that it seems to come out of the
  // opening chest.
  chest.add(picture(treasure, 110), {0, optionBox.y + 40})
      .during(right, rightOver)
      .moveBy(right + 4, right + 18, {24, -110}, Ease::OutBack)
      .pulse(right + 24);
  chest.add(Art().rect(optionBox, wood, 20).rect(optionBox.grown(-11), colors::cream, 14));
  // Shifting the art by `-hinge` puts the hinge on the clip's origin, and placing the clip at
  // `hinge` undoes the shift. Without this the lid would turn about the middle of the box.
  chest.add(lidArt.moved(-hinge), hinge).turnTo(right, right + 10, -58, Ease::OutBack);
  chest.at(right + 8, Step::sound(effect(Effect::Sparkle)));
  return chest;
}

Movie treasureHunt() {
  // Without the beach's sun, which would stand behind the round counter in the corner.
  Movie scene = stageSet(bareBackdrop(Backdrop::Beach), colors::blue);
  scene.add(onGround(picture("palm-tree", 170)), {70, 386});
  scene.add(onGround(picture("crab", 110)), actorFeet + Point{-80, 24});
  for (int option = 1; const char* treasure : {"gem-stone", "crown", "coin", "ring"}) {
    scene.add(concat("mc", option), treasureChest(treasure), optionPlace(option));
    ++option;
  }
  return finished(scene, "ap1", "选出正确的答案，打开宝箱吧！");
}

// The origin is the middle of the threshold, so `castleGate` can set its leaves by the same point.
Art castleWall(Size gate) {
  constexpr Color stone = 0xCFC6E8;
  constexpr Rect wall{-120, -250, 240, 250};
  Art art;
  // Three battlements 60 wide, at x -120, -30 and 60. They reach 20 below the top of the wall,
  // which is drawn later and hides their feet.
  for (const double x : {wall.x, -30.0, wall.right() - 60}) {
    art.rect({x, wall.y - 30, 60, 50}, stone, 6);
  }
  art.line({0, wall.y - 30}, {0, wall.y - 92}, stroke(colors::ink, 5))
      .polygon({{2, wall.y - 92}, {58, wall.y - 76}, {2, wall.y - 60}}, colors::red)
      .rect(wall, stone, 8);
  for (const Point brick : {Point{-104, -228}, {56, -236}, {-24, -222}, {76, -196}}) {
    art.rect({brick, {36, 18}}, stone.darker(0.12), 5);
  }
  return art.rect({-gate.width / 2 - 8, -gate.height - 8, gate.width + 16, gate.height + 8},
                  Style(gold.lighter(0.4)).outlined(stone.darker(0.25), 8), 14);
}

Timeline castleGate() {
  constexpr Size gate{156, 176};
  const Art leaf = Art()
                       .rect({0, -gate.height, gate.width / 2, gate.height},
                             Style(wood).outlined(wood.darker(), 4), 6)
                       .circle({gate.width / 2 - 16, -gate.height / 2}, 8, gold);
  Timeline castle = reaction();
  castle.add(castleWall(gate));
  // Added before the leaves, which therefore hide it until they open. The hop waits until frame
  // `right + 28`, two after the gate has finished opening.
  castle.add(picture("unicorn", 130), {0, -76}).during(right, rightOver).hop(right + 28, 18);
  // One leaf serves for both sides. It reaches right from its hinge, and a scale of -1 mirrors it,
  // so the hinges are at x -78 and 78 and the leaves meet in the middle.
  for (const double side : {1.0, -1.0}) {
    const Point hinge{-side * gate.width / 2, 0};
    castle.add(leaf, hinge)
        .scaled(side, 1)
        .animate(right + 14, right + 26, Pose{hinge, side * 0.12, 1});
  }
  castle.at(right + 14, Step::sound(effect(Effect::Whoosh)));
  return castle;
}

// `toGate` is measured from the tag's own origin, not from the stage.
Timeline keyTag(Color color, Point toGate) {
  const Art key = picture("key", 92);
  const Point hook{0, optionBox.y - 34};
  Timeline tag = optionClip();
  tag.add(panel(optionBox, color, 30).rect(optionBox.grown(-10), colors::cream, 22));
  // The key is added three times, once for each state, so that the flight and the sway cannot
  // disturb the key at rest.
  tag.add(key, hook).on(normal);
  // The move is relative, hence the subtraction of `hook`. The key arrives at `right + 14`, the
  // frame in which `castleGate` starts to open, so the two numbers have to change together.
  tag.add(key, hook)
      .during(right, right + 20)
      .moveBy(right, right + 14, toGate - hook)
      .fadeTo(right + 14, right + 20, 0);
  tag.add(key, hook).from(wrong).sway(wrong, 24, 24);
  tag.add(optionRim(colors::green)).during(right, rightOver);
  tag.add(optionRim(colors::red)).from(wrong);
  return tag;
}

Movie castle() {
  Movie scene = stageSet(backdrop(Backdrop::Meadow), colors::purple);
  // Added before the options, so that the flying key passes in front of the castle.
  scene.add("men_mc", castleGate(), actorFeet + Point{0, 20}).passive();
  for (int option = 1;
       const Color color : {colors::blue, colors::sun, colors::purple, colors::orange}) {
    // Worked out before the call below, which also increments `option`; the order in which
    // arguments are evaluated is not fixed.
    const Point place = optionPlace(option);
    // Turns the gate's stage point, 1130 and 410, into the tag's coordinates: for option 1, at 388
    // and 672, the way is 742 and -262.
    scene.add(concat("mc", option++), keyTag(color, actorFeet - Point{0, 70} - place), place);
  }
  return finished(scene, "ap2", "选对钥匙{shi0}，打开城堡的大门吧！");
}

// Frames from the right answer until the biscuit is in the bowl. The panda, the bowl and the
// biscuit all time themselves by it.
constexpr int landing = 16;

Timeline panda() {
  constexpr Color fur = 0x3B3A45;
  const Art body = Art()
                       .ellipse({0, -84}, {92, 88}, fur)
                       .ellipse({0, -70}, {64, 66}, colors::white)
                       .ellipse({-76, -14}, {34, 24}, fur)
                       .ellipse({76, -14}, {34, 24}, fur);
  const Point head{0, -210};
  Timeline clip = reaction();
  clip.add(groundShadow(210).add(body));
  // The head is separate from the body so that it can chew, with two pulses from the landing on,
  // or sway after a wrong answer.
  clip.add(picture("panda", 190), head)
      .pulse(right + landing, 1.1, 10)
      .pulse(right + landing + 12, 1.1, 10)
      .sway(wrong + 6, 10, 30);
  for (const double side : {-1.0, 1.0}) {
    clip.add(picture("red-heart", 48), head + Point{side * 92, -50})
        .popIn(right + landing + 4)
        .moveBy(right + landing + 14, rightOver, {0, -30})
        .until(rightOver);
  }
  clip.add(picture("droplet", 44), head + Point{96, -30}).fadeIn(wrong + 6);
  return clip;
}

Art biscuit() {
  constexpr Color crust = 0xE9B465;
  Art art = panel(optionBox, crust, 44).rect(optionBox.grown(-10), 0xFFF1CF, 36);
  for (const double x : {optionBox.x + 26, optionBox.right() - 26}) {
    for (const double y : {optionBox.y + 26, optionBox.bottom() - 26}) {
      art.circle({x, y}, 4, crust);
    }
  }
  return art;
}

Timeline bowl() {
  const Art dish = Art()
                       .path("M-84 -58H84Q80 0 30 6H-30Q-80 0 -84 -58Z", colors::red)
                       .rect({-90, -66, 180, 16}, colors::white, 8)
                       .circle({0, -24}, 12, colors::sun);
  Timeline clip = reaction();
  // Takes over from the flying biscuit in the frame where that one ends. The scale of 0.42, the
  // turn of -12 and the height of 72 above the bowl's place must match `biscuitOption` and
  // `hungryPanda`, or the biscuit would jump.
  clip.add(biscuit().scaled(0.42).turned(-12), {0, -72}).during(right + landing, rightOver);
  // Added after the biscuit, so the dish covers its lower part.
  clip.add(dish).pulse(right + landing, 1.12).shake(wrong + 6, 6);
  clip.at(right + landing, Step::sound(effect(Effect::Pop)));
  return clip;
}

// `toBowl` is relative to the option's own centre, like `toGate` in `keyTag`.
Timeline biscuitOption(Point toBowl) {
  Timeline clip = optionClip();
  clip.add(biscuit()).on(normal);
  clip.add(biscuit())
      .during(right, right + landing)
      .animate(right, right + landing, Pose{toBowl, 0.42, 0.42, -12});
  // Shakes in its place first; from `wrong + 12` it drops 120, shrinking and turning.
  clip.add(biscuit())
      .from(wrong)
      .shake(wrong, 8, 12)
      .animate(wrong + 12, wrong + 30, Pose{{0, 120}, 0.6, 0.6, 30, 0}, Ease::In);
  return clip;
}

Movie hungryPanda() {
  constexpr Point bowlPlace = actorFeet + Point{0, 44};
  Movie scene = stageSet(backdrop(Backdrop::BambooGrove), colors::green);
  scene.add("mm_mc", panda(), actorFeet).passive();
  for (int option = 1; option <= 4; ++option) {
    const Point place = optionPlace(option);
    // Aims 72 above the bowl's place, where `bowl` shows its own biscuit: from option 1 that is
    // 742 across and 220 up.
    scene.add(concat("mc", option), biscuitOption(bowlPlace - Point{0, 72} - place), place);
  }
  // Comes after the options, so that the arriving biscuit goes behind the dish and not over it.
  scene.add("w_mc", bowl(), bowlPlace).passive();
  return finished(scene, "ap3", "把答案正确的饼干喂给熊猫吧！");
}

const Recipe practices("generated/practices", [](Site& site) {
  site.movie(moduleRoot + "/newCourses/ap1", treasureHunt());
  site.movie(moduleRoot + "/newCourses/ap2", castle());
  site.movie(moduleRoot + "/newCourses/ap3", hungryPanda());
});

}  // namespace
}  // namespace kit::generated
