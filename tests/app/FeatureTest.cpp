// The drag and the connect interaction, on a sheet that is scaled unevenly and moved.
#include "app/module_Math/GamemodelUI/feature/ConnectFeature.h"
#include "app/module_Math/GamemodelUI/feature/DragFeature.h"
#include "support/PlatformTest.h"

namespace {

using namespace platform;
using namespace app::module_Math::GamemodelUI::feature;

class FeatureTest : public support::PlatformTest {
 protected:
  FeatureTest() { sheet.setPose({{30, 20}, 1.5, 1.35}); }

  // The box is in the sheet's coordinates. The clip gets two frames because a feature shows a
  // chosen clip by its second frame, and a touch area so that it can be hit without any drawing.
  Ptr<Clip> place(Rect box) {
    const auto symbol = std::make_shared<ClipSymbol>();
    symbol->frameCount = 2;
    symbol->touchArea = Rect{{}, box.size()};
    auto clip = std::static_pointer_cast<Clip>(symbol->make());
    clip->setPosition(box.origin());
    sheet.addChild(clip);
    return clip;
  }
  void click(const Ptr<Clip>& clip) { tap(clip->stageBounds().centre()); }
  /// In one leap, so that the pointer outruns the object.
  void carry(const Ptr<Clip>& clip, Point corner) {
    // The pointer takes the object 10 units in from its corner. The same offset is added at the
    // goal, so the corner itself lands on the given point.
    const Point grip{10, 10};
    drag(sheet.toStage(clip->position() + grip), sheet.toStage(corner + grip));
  }

  Container& sheet = stage.add<Container>();
};

class DragFeatureTest : public FeatureTest {
 protected:
  // Later clips lie above earlier ones, so the box has to be placed before the objects that are
  // dropped on it.
  const Ptr<Clip> box = place({300, 100, 200, 200});
  const Ptr<Clip> wanted = place({20, 20, 60, 60});
  const Ptr<Clip> stranger = place({20, 120, 60, 60});
  // The flag says whether the object belongs in the box. The result is right only when wanted is
  // inside and stranger is not.
  const std::vector<DragFeature::Object> objects{{wanted, true}, {stranger, false}};
};

TEST_F(DragFeatureTest, OnlyWhatLiesWhollyInTheBoxCounts) {
  const DragFeature feature(objects, *box);
  // The box covers 300 to 500 by 100 to 300 and the object is 60 wide, so the last corner that
  // fits is (440, 240). With 441 the object would end at 501, and with y 99 it starts one unit too
  // high.
  for (const auto& [corner, isInside] : {std::pair{Point{300, 100}, true},
                                         {{441, 240}, false},
                                         {{440, 240}, true},
                                         {{320, 99}, false}}) {
    carry(wanted, corner);
    EXPECT_EQ(feature.getResult(), isInside) << corner.x << ' ' << corner.y;
    EXPECT_EQ(wanted->alpha(), isInside ? 0.5 : 1);
    // An object that does not fit goes back to where it began, (20, 20).
    EXPECT_LT((wanted->position() - (isInside ? corner : Point{20, 20})).length(), 1e-6);
  }
  carry(wanted, {310, 110});
  // A press and release without a move must leave the object in the box.
  click(wanted);
  EXPECT_TRUE(feature.getResult());
  // The stranger would end at (480, 280), inside the box, which spoils the result although wanted
  // is still in place. Taking it out puts the result right again.
  carry(stranger, {420, 220});
  EXPECT_FALSE(feature.getResult());
  carry(stranger, {100, 300});
  EXPECT_TRUE(feature.getResult());
}

TEST_F(DragFeatureTest, AReleaseOnSomethingAboveTheObjectEndsTheDrag) {
  const DragFeature feature(objects, *box);
  // Placed after the objects, this clip covers them, so the release falls on it and not on the
  // object being dragged.
  place({300, 100, 200, 200});
  carry(wanted, {350, 150});
  EXPECT_TRUE(feature.getResult());
  EXPECT_EQ(stage.dragged(), nullptr);
}

TEST_F(DragFeatureTest, CrossingTheBoundsEndsTheDragWhereItLastWas) {
  const DragFeature feature(objects, *box, sheet.stageTransform().map(Rect{0, 0, 520, 400}));
  act([&] {
    stage.pressPointer(sheet.toStage({20, 20}) + Point{1, 1});
    // At 430 the object ends at 490, within the bounds of 520. At 470 it would end at 530, so the
    // drag stops although the pointer itself is still inside; the last move must then do nothing.
    stage.movePointer(sheet.toStage({430, 200}));
    stage.movePointer(sheet.toStage({470, 200}));
    stage.movePointer(sheet.toStage({100, 200}));
  });
  // No release is needed: the object stays at about (430, 200), which lies in the box, and counts
  // from there.
  EXPECT_TRUE(feature.getResult());
  EXPECT_NEAR(wanted->x(), 430, 1);
}

TEST_F(DragFeatureTest, AClearedOneIsDeafAndTheNextStartsClean) {
  DragFeature first(objects, *box);
  carry(wanted, {350, 150});
  // From here on the first feature takes no input, so the carry that follows must not change its
  // result.
  first.cleared();
  carry(wanted, {100, 300});
  EXPECT_TRUE(first.getResult());

  const DragFeature second(objects, *box);
  // The same clips are used again; they have to be back at their start, with nothing counted as
  // inside.
  EXPECT_EQ(wanted->position(), Point(20, 20));
  click(wanted);
  EXPECT_FALSE(second.getResult());
}

TEST_F(FeatureTest, ConnectsRevokesAndStartsClean) {
  std::vector<ConnectFeature::Row> rows;
  for (const int y : {20, 120}) {
    rows.push_back({place({0, y, 40, 40}), place({60, y, 80, 60}), place({300, y, 80, 60})});
  }
  // The feature adds to and removes from this list, and the list is handed on to the next feature.
  // It is declared first so that it outlives the feature.
  ConnectFeature::Lines lines;
  std::optional<ConnectFeature> feature;
  const auto start = [&] { feature.emplace(rows, sheet, ConnectFeature::LineStyle{2, 0}, lines); };
  const auto result = [&] {
    return std::pair{feature->getResult()[0].isRight, feature->getResult()[1].isRight};
  };
  start();

  // Choosing another left clip replaces the choice: the first goes back to frame 1 and only the
  // second shows frame 2.
  click(rows[1].left);
  click(rows[0].left);
  EXPECT_EQ(rows[1].left->frame(), 1);
  EXPECT_EQ(rows[0].left->frame(), 2);
  click(rows[1].right);
  click(rows[1].right);  // Joined, so it takes no presses.
  // Here the right clip is pressed before the left one. Either order makes a connection, and both
  // rows are now joined crosswise, so neither is right.
  click(rows[0].right);
  click(rows[1].left);
  EXPECT_EQ(result(), std::pair(false, false));
  ASSERT_EQ(lines.size(), 2U);
  const auto [first, second] = std::pair{lines[0], lines[1]};
  // (220, 100) is halfway between (140, 50), the right edge of the middle clip in the first row,
  // and (300, 150), the left edge of the last clip in the second.
  EXPECT_LT((first->bounds().centre() - Point{220, 100}).length(), 0.01);

  tap(rows[0].revoke->stageBounds().centre());
  // Revoking the first row removes only the line that began at its left clip. The test keeps its
  // own pointer to that line, so its parent can still be checked.
  EXPECT_THAT(lines, testing::ElementsAre(second));
  EXPECT_EQ(first->parent(), nullptr);
  tap(rows[1].revoke->stageBounds().centre());
  // With both lines revoked the clips take presses again, and joining the second row to itself
  // makes that row right alone.
  click(rows[1].right);
  click(rows[1].left);
  EXPECT_EQ(result(), std::pair(false, true));

  feature->cleared();
  click(rows[0].left);
  // After cleared a press no longer selects, so the clip stays on frame 1.
  EXPECT_EQ(rows[0].left->frame(), 1);
  start();
  EXPECT_EQ(result(), std::pair(false, false));
  // The new feature empties the list it was given, so no lines of the former round remain.
  EXPECT_THAT(lines, testing::IsEmpty());
}

}  // namespace
