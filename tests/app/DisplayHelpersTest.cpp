/*
 * Checks hit testing by pixels, a sheet scrolled by the finger, and a tooltip that follows the
 * pointer, by working the stage as a user would and reading positions back. The hit tests and the
 * sheet sit on a movie of 1280 x 800 units stretched to the size under test, so the same expected
 * numbers must hold at each scale. The tooltip is measured on the plain stage. Steps within a test
 * build on the state that earlier ones left behind.
 */
#include "app/com/component/ToolTip.h"
#include "app/com/utils/utils_math/BitmapHitTestPlus.h"
#include "app/com/utils/utils_math/Scorl.h"
#include "support/PlatformTest.h"

namespace app {
namespace {

Ptr<Shape> shapeOf(const Path& path) {
  auto shape = std::make_shared<Shape>();
  shape->fill(path, {0x3366CC});
  shape->setPartOfParent(false);
  return shape;
}

/// A screen movie, stretched over a stage of the given size.
class OnScreen : public support::PlatformTest, public testing::WithParamInterface<Size> {
 protected:
  OnScreen() {
    stage.resize(GetParam());
    // Width and height scale apart: on 1920 x 1080 the factors are 1.5 and 1.35, which shows up
    // code that assumes one factor for both.
    movie.setScale(GetParam().width / 1280, GetParam().height / 800);
  }

  /// Makes a viewport of 300 x 400 at (100, 100) for a sheet of that height.
  Container& scrollSheet(double height) {
    // The group returned is what moves: its y is 0 at the top of the sheet and turns negative as
    // the sheet is scrolled down.
    scorl.setScorl({100, 100}, shapeOf(Path::rect({0, 0, 600, height})), {300, 400});
    frames(1);
    return scorl.imgContainer->contentGroup();
  }
  // Presses inside the viewport, moves in one leap and lets the time pass, so distance and
  // duration set the speed. The pointer stays down until letGo is called.
  void pull(Point by, Millis duration) {
    const Point from{200, 300};
    act([&] { stage.pressPointer(movie.toStage(from)); });
    act([&] { stage.movePointer(movie.toStage(from + by)); });
    runtime.wait(duration);
  }
  void letGo() {
    act([&] { stage.releasePointer(stage.pointer()); });
  }

  Container& movie = stage.add<Container>();
  Scorl& scorl = movie.add<Scorl>();
};

TEST_P(OnScreen, HitTestGoesByDrawnPixels) {
  // A square of 100 with corners rounded by 50 is a disc of radius 50, so two of them touch when
  // their centres are less than 100 apart.
  const auto ball = shapeOf(Path::rect({-50, -50, 100, 100}, 50));
  const auto other = shapeOf(Path::rect({-50, -50, 100, 100}, 50));
  // Neither shape has been added to the stage yet; that must give false and not fail.
  EXPECT_FALSE(BitmapHitTestPlus::complexHitTestObject(*ball, *other));
  // The two get different parents, so the test has to bring them into common coordinates first.
  movie.add<Container>().addChild(ball);
  movie.addChild(other);
  ball->setPosition({600, 400});
  for (int degrees = 0; degrees < 360; degrees += 15) {
    // 96 and 103 lie close to the limit of 100 on either side. At 45 degrees, 103 puts the centres
    // about 73 apart each way, so the bounding boxes still overlap by 27 while the discs do not.
    for (const double distance : {0, 60, 96, 103, 120}) {
      const double angle = degrees * M_PI / 180;
      other->setPosition(ball->position() + Point{std::cos(angle), std::sin(angle)} * distance);
      EXPECT_EQ(BitmapHitTestPlus::complexHitTestObject(*ball, *other), distance < 100)
          << distance << " at " << degrees;
    }
  }
}

TEST_P(OnScreen, HitTestSeesTheFarCornerOfTheOverlap) {
  // Draws two small squares, one at the given corner and one at (90, 90), with nothing between
  // them. The bounds are large but mostly empty.
  const auto withDotAt = [&](Point corner) {
    auto shape = shapeOf(Path::rect({corner, {10, 10}}));
    shape->fill(Path::rect({90, 90, 10, 10}), {0});
    movie.addChild(shape);
    return shape;
  };
  const auto one = withDotAt({0, 0});
  const auto other = withDotAt({20, 0});
  // The first squares lie apart, at x 0 and x 20, so the only common pixels are those at (90, 90),
  // the far end of the overlap.
  EXPECT_TRUE(BitmapHitTestPlus::complexHitTestObject(*one, *other));
  other->setX(-14);
  other->setY(-14);
  // Shifted by -14, the far square covers 76 to 86 and misses the one at 90 to 100. The bounds
  // still overlap, yet there is no hit.
  EXPECT_FALSE(BitmapHitTestPlus::complexHitTestObject(*one, *other));
}

TEST_P(OnScreen, SheetFollowsTheFingerFlingsAndStopsAtItsEnds) {
  Container& sheet = scrollSheet(1000);
  sheet.on(events::click, *this, note("click"));
  const auto& bar = scorl.child<ScrollBar>("scrollBar");

  pull({-50, -100}, 100);
  // The finger also moved 50 sideways, but the sheet scrolls only up and down.
  EXPECT_EQ(sheet.x(), 0);
  EXPECT_NEAR(sheet.y(), -100, 1e-6);
  EXPECT_TRUE(bar.drawable());
  letGo();
  frames(40);
  EXPECT_NEAR(sheet.y(), -100 - 204, 1e-6) << "20 + 19 + ... + 4";
  EXPECT_FALSE(bar.drawable());
  EXPECT_EQ(log, "") << "a drag is no click";

  pull({0, -150}, 50);
  letGo();
  frames(40);
  // From -304 the pull leads to -454, and the fling would carry on past the end. It stops at -605:
  // viewport height less sheet height, with 5 to spare.
  EXPECT_EQ(sheet.y(), 400 - 1005);

  pull({0, 700}, 5000);
  // While held, the sheet may be pulled past its top: -605 + 700 = 95. The pull lasts 5 seconds,
  // and on release the sheet is back at 0 at once.
  EXPECT_NEAR(sheet.y(), 95, 1e-6);
  letGo();
  EXPECT_EQ(sheet.y(), 0);

  tap(movie.toStage({200, 300}));
  // The viewport ends at y 500. The sheet reaches further down, but what is cut off must not take
  // clicks.
  tap(movie.toStage({200, 520}));
  EXPECT_EQ(log, "click") << "only inside the viewport";

  auto& button = movie.add<Shape>();
  scorl.down(button);
  act([&] { button.dispatch(PointerEvent(events::click, {}, false)); });
  frames(20);
  // The button scrolls without a finger; 49 is what 10 + 9 + ... + 4 adds up to, steps that fall
  // as in the fling above.
  EXPECT_EQ(sheet.y(), -49);
}

// The sheet is shorter than its viewport of 400, so there is nowhere to scroll to and it has to
// return to 0 rather than to its lower end.
TEST_P(OnScreen, ShortSheetSnapsBack) {
  Container& sheet = scrollSheet(350);
  pull({0, -100}, 100);
  letGo();
  frames(1);
  EXPECT_EQ(sheet.y(), 0);
}

// The first size leaves the movie unscaled, the second stretches it unevenly.
INSTANTIATE_TEST_SUITE_P(DisplayHelpers, OnScreen,
                         testing::Values(Size{1280, 800}, Size{1920, 1080}));

using com::component::ToolTip;
using ToolTipTest = support::PlatformTest;

TEST_F(ToolTipTest, FollowsThePointerAndGoesWhenItLeavesTheTarget) {
  const auto target = shapeOf(Path::rect({0, 0, 1280, 600}));
  stage.addChild(target);
  const auto tip = std::make_shared<ToolTip>();
  EXPECT_THROW(tip->align("Left"), std::invalid_argument);
  const auto moveTo = [&](Point position) {
    act([&] { stage.movePointer(position); });
    frames(40);
  };

  // The tip is 200 wide and the pointer stands at x 500, so centred it starts at 400. The other
  // two names shift it by 60 to either side.
  for (const auto& [side, left] : {std::pair{"center", 400}, {"right", 460}, {"left", 340}}) {
    // Only the first pass has content. The same tip is shown again afterwards, so the child count
    // of 1 proves that the old content was taken out.
    const bool hasContent = left == 400;
    moveTo({500, 300});
    tip->align(side);
    act([&] { tip->show(*target, "<b>标题</b>", hasContent ? "内容" : ""); });
    frames(20);
    EXPECT_EQ(tip->alpha(), 1);
    EXPECT_EQ(tip->text("title").text(), "标题");
    EXPECT_EQ(tip->childCount(), hasContent ? 2 : 1);
    EXPECT_NEAR(tip->x(), left, 0.01);
    EXPECT_NEAR(tip->bounds().bottom(), 290, 0.01);
    EXPECT_NEAR(tip->height(), tip->children().back()->bounds().bottom() + 10, 0.01);

    moveTo({1279, 5});
    // At the right edge the tip is held back to 1280 - 200 = 1080, and near the top to y 0,
    // instead of leaving the stage.
    EXPECT_NEAR(tip->x(), 1080, 0.01);
    EXPECT_NEAR(tip->y(), 0, 0.01);
    // The target ends at y 600, so this point lies outside it.
    moveTo({500, 700});
    EXPECT_FALSE(tip->isOnStage());
  }

  moveTo({500, 300});
  tip->delay(300);
  act([&] { tip->show(*target, "标题"); });
  act([&] { stage.movePointer({500, 700}); });
  frames(12);
  EXPECT_EQ(tip->alpha(), 0) << "it was left before it could fade in";

  moveTo({500, 300});
  act([&] { UtilHelp::createToolTip(*target, "标题", "比标题长得多的内容"); });
  const auto& styled = stage.child<ToolTip>("ToolTip");
  // The content is longer than the title and sets the width, with 24 added for the margins.
  EXPECT_NEAR(styled.width(), styled.text("content").textWidth() + 24, 0.01);
}

}  // namespace
}  // namespace app
