/*
 * Builds a practice in which things lie in rows, some of them belong in a box, and a key confirms
 * the answer. Both forms of `dragIntoBox` start a movie on their kind of backdrop and pass it to
 * `filled`, which lays out the fixed scene and then adds a timeline with one frame for each round.
 * `addRound` fills such a frame and throws when a round offers nothing to tell apart.
 */
#include "courses/Dragging.h"

namespace kit::courses {
namespace {

constexpr Rect confirmBox{1010, 664, 230, 120};

/// The application measures a dragged thing and the box from their origins, so both have theirs in
/// the upper left corner.
Timeline cornered(const Art& art, Size size) {
  // Expects `art` drawn around its own origin; half the size moves it to the middle of the touch
  // area.
  Timeline clip;
  clip.add(art, {size.width / 2, size.height / 2});
  return clip.touchArea({{}, size});
}

void addRound(Timeline& clip, int frame, const DragLayout& layout,
              const std::vector<Draggable>& things) {
  const int count = static_cast<int>(things.size());
  const auto belonging = std::ranges::count(things, true, &Draggable::belongs);
  // An empty round is refused here too, since both counts are then 0.
  if (belonging == 0 || belonging == count) {
    throw BuildError("round ", frame, " leaves nothing to choose");
  }
  // Rounds up: five things at three to a row give (5 + 2) / 3 = 2 rows. A short last row keeps the
  // full number of columns and so fills from the left.
  const auto rows = rowsOf(layout.source, (count + layout.perRow - 1) / layout.perRow, 0);
  for (int index = 0; const auto& [art, belongs] : things) {
    const Rect cell =
        columnsOf(rows[index / layout.perRow], layout.perRow, 0)[index % layout.perRow];
    // Small pictures still get a touch area of at least `choiceSize` each way.
    const Size size{std::max(art.bounds().width, choiceSize),
                    std::max(art.bounds().height, choiceSize)};
    // The numbers run from 1 through both sorts, as in `objR1`, `objW2`, and start again in the
    // next round.
    clip.add(concat("obj", belongs ? 'R' : 'W', ++index), cornered(art.centred(), size),
             Rect::around(cell.centre(), size).origin())
        .on(frame);
  }
}

}  // namespace

Art dragArrow() {
  return glyph(Glyph::Back, 56, colors::orange).mirrored();
}

Art confirmKey(Size size) {
  return keyFace(size, colors::green)
      .add(glyph(Glyph::Check, 54), Point{-size.width * 0.27, -4})
      .text("确定", {size.width * 0.15, -4}, 46, colors::white, Face::Bold);
}

namespace {

PracticeMovie filled(PracticeMovie movie, const DragLayout& layout,
                     const std::vector<std::vector<Draggable>>& rounds) {
  // The box reaches a little beyond its dashes, so that a thing laid on the line is inside.
  const Rect reach = layout.box.grown(30);
  const Art dashes = Art().rect(Rect::around({}, layout.box.size()),
                                Style(0xFFFDF6).outlined(colors::orange, 7).dashed(20), 18);
  Scene scene;
  scene.add(layout.scenery);
  scene.panels = {layout.source, layout.box};
  if (layout.onlooker == Onlooker::Nobody) {
    scene.mascotAt.reset();
  }
  // The dashes keep the size of `layout.box` in the middle of the larger clip, so they land
  // exactly on the box.
  scene.add("kuang", cornered(dashes, reach.size()), reach.origin());
  scene.choice("queding", confirmKey(confirmBox.size()), confirmBox.centre());
  Timeline things(static_cast<int>(rounds.size()));
  for (int frame = 1; const auto& round : rounds) {
    addRound(things, frame++, layout, round);
  }
  // The things are added after the scene, so that they are painted above the box when dragged onto
  // it.
  movie.scene(scene).add("mc", things.stopOn(1));
  return movie;
}

}  // namespace

PracticeMovie dragIntoBox(Backdrop place, const Prompts& prompts, const DragLayout& layout,
                          const std::vector<std::vector<Draggable>>& rounds) {
  return filled(PracticeMovie(place, prompts), layout, rounds);
}

PracticeMovie dragIntoBox(const Art& backdrop, const Prompts& prompts, const DragLayout& layout,
                          const std::vector<std::vector<Draggable>>& rounds) {
  return filled(PracticeMovie(backdrop, prompts), layout, rounds);
}

}  // namespace kit::courses
