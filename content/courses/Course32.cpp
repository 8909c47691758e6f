// Course 32, adding and taking away within 20: planets, ice floes and lanterns.
#include "courses/Sums.h"
#include "facts/module_Math/GamemodelUI/courses/course32/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course32::wording;

// Draws planets, ice floes and lanterns as answers to sums, each set with a board in a matching
// style. Shapes are stacked from back to front around the origin, then passed in a look to
// leapingSums or plainSums. The number of pictures in a look varies: three planets, four floes and
// two lanterns.
Art planet(Color color) {
  // The turn comes before the circles are added and so tilts the ring alone. The second circle is
  // smaller and shifted by -7 both ways, which leaves a dark crescent about 20 wide at the lower
  // right and almost nothing opposite.
  return Art()
      .ellipse({}, {138, 44}, stroke(color.lighter(0.55), 12))
      .turned(-16)
      .circle({}, 96, color.darker(0.14))
      .circle({-7, -7}, 86, color)
      .circle({-52, -50}, 12, color.lighter(0.3))
      .circle({40, 62}, 9, color.lighter(0.3));
}

PracticeMovie planets() {
  const Art screen =
      Art().rect(Rect::around({}, {570, 180}), Style(0x15154A).outlined(0x7FE3F5, 10), 40);
  // Bare, since the answers are ringed planets and the backdrop's own one would pass for another.
  return leapingSums(bareBackdrop(Backdrop::Space), wording::practices,
                     {screen,
                      0xBFF6FF,
                      {planet(colors::orange), planet(colors::blue), planet(colors::green)},
                      colors::white,
                      550},
                     {picture("flying-saucer", 130), {755, 724}, {0, -124}}, {3, 1, 2, 1});
}

PracticeMovie iceFloes() {
  // The pale blue polygon reaches down to 78 and the white one laid over it to 56; the strip
  // between them forms the floe's front edge.
  const Art floe =
      Art()
          .ellipse({0, 34}, {116, 68}, 0x7FCBF0)
          .polygon({{-100, 0}, {100, 0}, {100, 34}, {56, 78}, {-60, 78}, {-100, 34}}, 0xBFE3FB)
          .polygon({{-100, -20},
                    {-52, -62},
                    {58, -62},
                    {100, -16},
                    {98, 16},
                    {56, 56},
                    {-60, 56},
                    {-100, 16}},
                   Style(colors::white).outlined(0xBFE3FB, 4));
  return leapingSums(Backdrop::Snow, wording::practices,
                     {signpost(0xEAF6FF), 0x1F5F99, {floe, floe, floe, floe}, 0x1F5F99, 560},
                     {picture("penguin", 130), {755, 724}, {0, -104}}, {3, 1, 4, 2},
                     QuestionField::InFeedbackClip);
}

PracticeMovie lanterns() {
  constexpr Color gold = 0xFFD666;
  // The cord runs the full length and is added before the frame and the shades, so it shows above
  // and below them but not across.
  const Art lantern = Art()
                          .line({0, -196}, {0, 170}, stroke(gold, 5))
                          .circle({}, 150, gold.withAlpha(0.16))
                          .rect({-54, -112, 108, 224}, gold, 12)
                          .ellipse({}, {130, 98}, 0xE5484D)
                          .ellipse({}, {88, 98}, Style(colors::red).outlined(0xD13C43, 3))
                          .rect({-12, 136, 24, 62}, 0xE5484D, 8);
  // The paper ends at 310 on either side and the rods begin at 306, so they must follow the paper
  // to cover its edges.
  const Art scroll =
      Art()
          .rect(Rect::around({}, {620, 180}), Style(colors::cream).outlined(0xE5484D, 12), 8)
          .rect({-336, -108, 30, 216}, gold, 15)
          .rect({306, -108, 30, 216}, gold, 15);
  return plainSums(Backdrop::Night, wording::practices,
                   {scroll, colors::ink, {lantern, lantern}, colors::white, 550});
}

const CourseRecipe course(32, planets, iceFloes, lanterns);

}  // namespace
}  // namespace kit::courses
