/*
 * Checks the display tree from three sides: which object a press meets and how its events travel,
 * how a text field takes typing, and which pixels the renderer makes. Most tests place coloured
 * boxes, then ask the stage, read the log or paint into a FrameBuffer. Some paint tests compare a
 * buffer kept through many changes with a fresh one or with a plain snapshot, pixel by pixel;
 * others read single pixels at known places or count how often a drawable was asked to paint
 * itself.
 */
#include "platform/base/Text.h"
#include "platform/display/FrameBuffer.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "support/PlatformTest.h"

namespace support {
namespace {

class Display : public PlatformTest {
 protected:
  // The origin of rect becomes the group's position and the fill starts at the group's own zero
  // point, so scale and rotation work about the top left corner, and boxes placed inside count
  // from there. The fill is a child without a name; a press on it is answered by the named group.
  static Container& box(Container& parent, const std::string& name, Rect rect,
                        Color color = 0xFF0000) {
    auto& group = parent.add<Container>();
    group.setName(name);
    group.setPosition(rect.origin());
    group.add<Shape>().fill(Path::rect({{}, rect.size()}), {color});
    return group;
  }
  std::string nameAt(Point point) { return stage.objectAt(point).name(); }
  /// How many pixels of two pictures of one size differ by more than rounding in some colour.
  static int pixelsApart(const Picture& a, const Picture& b) {
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        const auto one = a.pixel(x, y);
        const auto other = b.pixel(x, y);
        const auto differs = [&](int shift) {
          // Each channel is compared by itself: a difference of 8 levels still passes and 9
          // counts. The bits from 24 up are left out of the comparison.
          return std::abs(int(one >> shift & 0xFF) - int(other >> shift & 0xFF)) > 8;
        };
        // A pixel adds 1 at most, however many of its channels differ.
        apart += differs(0) || differs(8) || differs(16);
      }
    }
    return apart;
  }
};

TEST_F(Display, APressMeetsTheDeepestObjectThatTakesInput) {
  box(stage, "beneath", {0, 0, 300, 300});
  Container& outer = box(stage, "outer", {0, 0, 200, 200});
  Container& inner = box(outer, "inner", {0, 0, 100, 100});
  EXPECT_EQ(nameAt({50, 50}), "inner");
  outer.setTouchable(false);
  // outer no longer takes input itself, but its children still do. At 150,150 only its own fill
  // lies, so the press there falls through to beneath.
  EXPECT_EQ(nameAt({50, 50}), "inner");
  EXPECT_EQ(nameAt({150, 150}), "beneath");
  outer.setChildrenTouchable(false);
  // With both switches off, nothing in outer is met. With only its own turned on again, outer
  // answers even where inner lies.
  EXPECT_EQ(nameAt({50, 50}), "beneath");
  outer.setTouchable(true);
  EXPECT_EQ(nameAt({50, 50}), "outer");
  outer.setChildrenTouchable(true);
  inner.setScale(1.5);
  // Scaled by 1.5, inner reaches to 150, while the mask cuts the whole branch off at 140. So
  // 130,130 is within both, and 145,145 is within inner but masked away.
  outer.setMask(Rect{0, 0, 140, 140});
  EXPECT_EQ(nameAt({130, 130}), "inner");
  EXPECT_EQ(nameAt({145, 145}), "beneath");
}

TEST_F(Display, ATouchHoversFirstAndItsClickBubblesUntilStopped) {
  Container& outer = box(stage, "outer", {0, 0, 200, 200});
  Container& inner = box(outer, "inner", {0, 0, 100, 100});
  for (const auto type :
       {events::over, events::move, events::press, events::release, events::click}) {
    inner.on(type, *this, note(std::string(type)));
  }
  outer.on(events::click, *this, [&](PointerEvent& event) {
    note("outer:" + event.object().name())();
    event.stopPropagation();
  });
  stage.on(events::click, *this, note("stage"));
  tap({50, 50});
  // The log is emptied as it is compared, so that the next check sees the drag alone. In the last
  // entry the listener on outer still finds inner as the event's object.
  EXPECT_EQ(std::exchange(log, ""), "over move press release click outer:inner");
  drag({50, 50}, {150, 150});
  // The drag ends at 150,150, outside inner, so inner hears no release and neither box hears a
  // click.
  EXPECT_EQ(log, "move press");
}

TEST_F(Display, TheStageHearsAClickBeforeTheWindowLayerAndPopupsStayOnTop) {
  box(stage.windowLayer(), "window", {0, 0, 200, 200}).on(events::click, *this, note("window"));
  stage.on(events::click, *this, note("stage"));
  tap({50, 50});
  EXPECT_EQ(log, "stage window");
  box(stage.overlay(), "popup", {0, 0, 100, 100});
  // Added after the popup and larger than it, so only the overlay, not the order of adding, can
  // put popup first at 50,50.
  box(stage, "movie", {0, 0, 200, 200});
  EXPECT_EQ(nameAt({50, 50}), "popup");
  EXPECT_EQ(nameAt({150, 150}), "movie");
}

TEST_F(Display, ArrivalIsToldAtOnceAndItsListenerMayReparent) {
  Container& host = box(stage, "host", {0, 0, 10, 10});
  const auto guest = std::make_shared<Container>();
  guest->add<Container>().on(events::addedToStage, *this, note("child"));
  guest->on(events::addedToStage, *this, [&] {
    note("guest")();
    // Moves guest while its arrival is still being told. The child must then hear of it once,
    // neither twice nor not at all.
    host.addChild(guest);
  });
  stage.addChild(guest);
  EXPECT_EQ(log, "guest child");
  EXPECT_EQ(guest->parent(), &host);
}

TEST_F(Display, ADraggedObjectKeepsItsOffsetInAScaledParent) {
  Container& parent = box(stage, "parent", {0, 0, 10, 10});
  parent.setScale(2);
  Container& object = box(parent, "object", {50, 50, 20, 20});
  object.on(events::press, *this, [&] { stage.startDrag(object); });
  drag({110, 110}, {310, 210});
  // The parent's scale of 2 puts object at 100,100 on the stage, so the press at 110,110 is 5,5
  // from its corner in the parent's measure. The drag ends at 155,105 in that measure, and less
  // the offset this is 150,100.
  EXPECT_EQ(object.position(), Point(150, 100));
}

TEST_F(Display, TypingKeepsToTheFieldsLimits) {
  auto& field = stage.add<TextField>("", TextFormat{}, TextBox{.size = {200, 40}});
  field.setEditable(true);
  field.setMaxCharacters(4);
  stage.onSoftKeyboardRequest = note("keyboard");
  tap({20, 20});
  stage.typeText("豆a豆");
  // The caret goes back over the last character, so backspace takes out the a between the two
  // others. Of the next text x is not allowed, 7 and the point fill the field up to its limit of
  // 4, and 8 and 9 find no room. What was typed before the new rule stays.
  stage.pressKey(keys::left);
  stage.pressKey(keys::backspace);
  field.setAllowedCharacters("0-9.");
  stage.typeText("x7.89");
  EXPECT_EQ(field.text(), "豆7.豆");
  field.setPassword(true);
  EXPECT_EQ(field.shownText(), "****");
  EXPECT_EQ(log, "keyboard");
}

TEST_F(Display, RepaintingOnlyTheChangesGivesTheSameImageAsPaintingAfresh) {
  stage.resize({160, 120});
  std::vector<Container*> boxes;
  boxes.reserve(8);
  Random& random = runtime.random;
  for (int index = 0; index < 8; ++index) {
    boxes.push_back(&box(stage, "", {index * 15, index * 10, 50, 40}, random.between(0, 0xFFFFFF)));
  }
  auto& label = stage.add<TextField>("7", TextFormat{.color = 0x00FF00}, TextBox{.size = {60, 30}});
  // Kept through all the steps, so an area that a repaint forgets stays wrong and shows up in the
  // comparison.
  FrameBuffer running;
  for (int step = 0; step < 160; ++step) {
    Container& object = *boxes[random.between(0, 7)];
    const Action changes[] = {
        [&] {
          object.setPosition({random.between(-30, 150), random.between(-30, 110)});
        },
        [&] { stage.addChildAt(share(object), random.between(1, 8)); },
        [&] { object.setVisible(!object.isVisible()); },
        [&] { object.setAlpha(random.between(1, 2) / 2.0); },
        [&] { object.setRotation(random.between(0, 1) * 30); },
        [&] {
          object.setMask(Rect{0, 0, random.between(10, 60), 30});
        },
        [&] {
          object.setHalo(Halo{.color = 0x0000FF, .offset = {3, 3}});
        },
        [&] { object.setTint(random.between(0, 1) ? Tint(0x00FF00) : Tint()); },
        [&] { object.setScale(random.between(2, 4) / 3.0); },
        [&] { label.setText(std::to_string(random.between(0, 99))); },
    };
    // The range has to match the ten entries above, 0 to 9; an entry added there needs a higher
    // bound here.
    changes[random.between(0, 9)]();
    running.paint(stage);
    // A frame later: the step of a change may be drawn from a bitmap of another scale, until the
    // frame after it.
    running.paint(stage);
    // A new buffer has no earlier image to build on, so it gives the picture that running should
    // have reached by its partial repaints.
    FrameBuffer fresh;
    fresh.paint(stage);
    ASSERT_EQ(pixelsApart(*running.picture(), *fresh.picture()), 0) << "step " << step;
  }
  // Nothing has changed since the last paint, and paint reports that by returning false.
  EXPECT_FALSE(running.paint(stage));
}

// The renderer leaves out what it knows to be hidden and copies kept bitmaps; a plain painter of
// every item, back to front, skips nothing. On whole pixels the two must agree, above all where a
// picture lets some of what lies beneath show through.
TEST_F(Display, TheRendererShowsWhatPaintingEveryItemBackToFrontShows) {
  // The view box and the bounds are both 60 by 40, so one unit of a drawing is one pixel at scale
  // 1.
  const auto svg = [](const std::string& body) {
    return readSvg(
        concat(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 40">)", body, "</svg>"),
        {0, 0, 60, 40});
  };
  // The first picture is solid throughout. The next three let the ground show through by way of
  // the fill, the shape or the group. The fifth leaves a column one pixel wide open at its left.
  // The last two are cut to 40 by 40 and differ in the last argument as well as in colour.
  const std::vector<Ptr<const Drawable>> pictures = {
      svg(R"(<rect width="60" height="40" fill="#ff0000"/><circle cx="30" cy="20" r="9"/>)"),
      svg(R"(<rect width="60" height="40" fill="#00ff00" fill-opacity="0.5"/>)"),
      svg(R"(<rect width="60" height="40" fill="#0000ff" opacity="0.5"/>)"),
      svg(R"(<g opacity="0.6"><rect width="60" height="40" fill="#ffff00"/></g>)"),
      svg(R"(<rect x="1" width="59" height="40" fill="#ff00ff"/>)"),
      croppedToFill(svg(R"(<rect width="60" height="40" fill="#00ffff"/>)"), {40, 40}, 10),
      croppedToFill(svg(R"(<rect width="60" height="40" fill="#804000"/>)"), {40, 40}, 0),
  };
  stage.resize({160, 120});
  // The ground is the first child. The moves below insert at index 1 or higher, so it stays
  // beneath everything else.
  box(stage, "", {0, 0, 160, 120}, 0x202020);
  std::vector<DisplayObject*> shown;
  Random& random = runtime.random;
  for (int index = 0; index < 10; ++index) {
    // Ten objects share seven pictures, so the first three pictures are each shown twice.
    auto& object = stage.add<DisplayObject>(pictures[index % pictures.size()]);
    object.setPosition({random.between(-20, 130), random.between(-20, 100)});
    shown.push_back(&object);
  }
  // Small changes beneath large pictures ask whether those hide them.
  std::vector<Container*> specks;
  for (int index = 0; index < 3; ++index) {
    specks.push_back(&box(stage, "", {0, 0, 8, 8}, 0xFFFFFF));
  }
  FrameBuffer running;
  // Gives back the verdict so that the caller can stop at the first bad step. An ASSERT cannot
  // stand in here, since it returns without a value and this lambda returns a bool.
  const auto expectPlain = [&](int step) {
    running.paint(stage);
    const int apart = pixelsApart(*running.picture(), *stage.snapshot(stage, stage.color()));
    EXPECT_EQ(apart, 0) << "step " << step;
    return apart == 0;
  };
  // A picture on a solid ground, faded, over a speck that moves beneath it.
  shown[0]->setPosition({50, 40});
  shown[0]->setAlpha(0.5);
  stage.addChildAt(share(*specks[0]), 1);
  for (const int x : {60, 64}) {
    specks[0]->setPosition({x, 50});
    ASSERT_TRUE(expectPlain(x));
  }
  for (int step = 0; step < 120; ++step) {
    DisplayObject& object = *shown[random.between(0, 9)];
    // Positions are whole numbers and scales are 1 or 2, which keeps edges on whole pixels. A turn
    // or a scale such as 1.5 would bring in edges that the two ways of drawing need not render
    // alike.
    const Action changes[] = {
        [&] {
          object.setPosition({random.between(-20, 130), random.between(-20, 100)});
        },
        [&] { stage.addChildAt(share(object), random.between(1, 10)); },
        [&] { object.setAlpha(random.between(1, 2) / 2.0); },
        [&] {
          object.setTint(random.between(0, 1) ? Tint(Color{0x0080FF, 0.5}) : Tint());
        },
        [&] { object.setScale(random.between(1, 2)); },
        [&] { object.setVisible(!object.isVisible()); },
    };
    changes[random.between(0, 5)]();
    // Settles the object's change first, so that the move of the speck is then a small repaint of
    // its own.
    running.paint(stage);
    Container& speck = *specks[random.between(0, 2)];
    speck.setPosition({random.between(0, 150), random.between(0, 110)});
    stage.addChildAt(share(speck), random.between(1, 13));
    ASSERT_TRUE(expectPlain(step));
  }
}

TEST_F(Display, AKeptBitmapOfATurnedPictureHoldsAllOfIt) {
  stage.resize({160, 120});
  Container& square = box(stage, "", {60, 10, 40, 40});
  square.setRotation(45);
  FrameBuffer frame;
  // The first pass draws the turned square where it is; the second moves it down by one pixel, so
  // that the bitmap kept from the first can serve again.
  for (const Point step : {Point{}, Point{0, 1}}) {
    square.setPosition(square.position() + step);
    frame.paint(stage);
    // Turned about 60,10, the square has its corners near 60,10, 88,38, 60,67 and 32,38. The
    // points tested lie about 3 pixels inside them.
    const auto picture = frame.picture();
    // Just inside its four corners, which stick out of the square that it stood in unturned.
    for (const Point tip : {Point{60, 13}, Point{35, 38}, Point{85, 38}, Point{60, 63}}) {
      const Point at = tip + step;
      EXPECT_EQ(picture->pixel(int(at.x), int(at.y)) & 0xFFFFFF, 0xFF0000U) << at.x << "," << at.y;
    }
  }
}

TEST_F(Display, ALargeChangeIsCopiedInBandsWithEachPartInItsPlace) {
  stage.resize({640, 480});
  box(stage, "", {0, 0, 640, 480}, 0x0000FF);
  Container& square = box(stage, "", {170, 90, 300, 300});
  // Lies over the square both before and after the turn's repaint, so it must not be lost when the
  // area beneath it is redrawn.
  box(stage, "", {300, 300, 40, 40}, 0x00FF00);
  FrameBuffer frame;
  const auto expect = [&](const std::vector<Point>& places, std::uint32_t colour) {
    const auto picture = frame.picture();
    for (const Point at : places) {
      EXPECT_EQ(picture->pixel(int(at.x), int(at.y)) & 0xFFFFFF, colour) << at.x << "," << at.y;
    }
  };
  frame.paint(stage);
  // Either side of where the bands meet, and of the square's edges.
  expect({{171, 91}, {468, 388}, {320, 119}, {320, 120}, {320, 239}, {320, 240}, {320, 360}},
         0xFF0000);
  expect({{168, 200}, {471, 200}, {320, 88}, {320, 391}, {5, 5}, {634, 474}}, 0x0000FF);
  // Turned, it is drawn for a frame from its bitmap through the turn.
  square.setRotation(90);
  frame.paint(stage);
  // A quarter turn about 170,90 lays the square over -130 to 170 across, of which the part from 0
  // shows, and 90 to 390 down. So 172,240 and 100,392 are just off it, while 200,200 and 400,300
  // were red before and must be blue again.
  expect({{20, 100}, {160, 119}, {160, 120}, {20, 380}, {-120 + 170 + 5, 240}}, 0xFF0000);
  expect({{200, 200}, {400, 300}, {172, 240}, {100, 392}}, 0x0000FF);
  expect({{301, 301}, {338, 338}}, 0x00FF00);
}

TEST_F(Display, APictureOnASolidGroundHidesWhatLiesBeneathWithoutItBeingDrawn) {
  // Stands for something costly beneath and counts how often it is painted. The counter is mutable
  // because paint is const, and atomic so that a paint on another thread is counted correctly.
  struct Beneath final : Drawable {
    Beneath() : Drawable(0xBE4EA7) {}
    Rect bounds() const override { return {0, 0, 320, 240}; }
    const void* paintingKey() const override { return this; }
    void paint(QPainter&) const override { ++painted; }
    mutable std::atomic<int> painted = 0;
  };
  struct Case {
    const char* ground;
    bool hides;
  };
  stage.resize({320, 240});
  // Only the first ground covers all 320 by 240 pixels with a solid colour. The second lets half
  // through and the third leaves the last column, 319, open, so with both of them the object
  // beneath has to be painted once.
  for (const auto& [ground, hides] :
       {Case{R"(<rect x="0" y="0" width="320" height="240" fill="#ff0000"/>)", true},
        Case{R"(<rect width="320" height="240" fill="#f00" fill-opacity="0.5"/>)", false},
        Case{R"(<rect x="0" y="0" width="319" height="240" fill="#ff0000"/>)", false}}) {
    Container& layer = stage.add<Container>();
    const auto beneath = std::make_shared<Beneath>();
    layer.add<DisplayObject>(beneath);
    layer.add<DisplayObject>(
        readSvg(concat(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 240">)", ground,
                       R"(<rect x="10" y="10" width="20" height="20" fill="#00ff00"/></svg>)"),
                {0, 0, 320, 240}));
    box(layer, "", {100, 100, 20, 20}, 0x00FF00);
    FrameBuffer frame;
    frame.paint(stage);
    EXPECT_EQ(beneath->painted, hides ? 0 : 1) << ground;
    if (hides) {
      EXPECT_EQ(frame.picture()->pixel(319, 239) & 0xFFFFFF, 0xFF0000U);
    }
    layer.removeFromParent();
  }
}

TEST_F(Display, APictureThatEndsAtTheEdgeOfTheStageIsNotDrawn) {
  struct Counted final : Drawable {
    explicit Counted(std::uint64_t id) : Drawable(id) {}
    Rect bounds() const override { return {0, 0, 100, 100}; }
    const void* paintingKey() const override { return this; }
    void paint(QPainter&) const override { ++painted; }
    mutable std::atomic<int> painted = 0;
  };
  stage.resize({320, 240});
  box(stage, "", {0, 0, 320, 240}, 0x0000FF);
  std::uint64_t id = 0xC0C0;
  // The picture is 100 wide and the stage 320. At 320 and at -100 it merely touches the edge from
  // outside; at 319 and at -99 one column of it is on the stage, which is enough for it to be
  // painted.
  for (const auto& [left, drawn] :
       {std::pair{320.0, false}, {-100.0, false}, {319.0, true}, {-99.0, true}}) {
    const auto picture = std::make_shared<Counted>(++id);
    Container& layer = stage.add<Container>();
    layer.add<DisplayObject>(picture).setPosition({left, 70});
    FrameBuffer frame;
    frame.paint(stage);
    EXPECT_EQ(picture->painted, drawn ? 1 : 0) << left;
    layer.removeFromParent();
  }
}

TEST_F(Display, APictureCutToFillItsFrameShowsItsMiddleAndNothingBeyond) {
  // Red, green and blue stripes, 50, 100 and 50 wide: a square frame shows the green one alone.
  const auto stripes = readSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)"
      R"(<rect width="200" height="100" fill="#ff0000"/><rect x="50" width="100" height="100" )"
      R"(fill="#00ff00"/><rect x="150" width="50" height="100" fill="#0000ff"/></svg>)",
      {0, 0, 200, 100});
  const auto cut = croppedToFill(stripes, {100, 100}, 0);
  EXPECT_TRUE(cut->isOpaque());
  // Same source and same frame: the last argument alone, 8 in place of 0, makes the result no
  // longer opaque.
  EXPECT_FALSE(croppedToFill(stripes, {100, 100}, 8)->isOpaque());
  // On whole pixels the edge is cut exactly; between them it is shared with the ground.
  for (const double left : {30.0, 30.5}) {
    Container& layer = stage.add<Container>();
    layer.add<DisplayObject>(cut).setPosition({left, 20});
    const auto picture = Picture::capture(layer, {200, 150}, {}, 0x000000, 1);
    const auto colour = [&](int x, int y) { return picture->pixel(x, y) & 0xFFFFFF; };
    // The first column wholly covered. For 30.5 the picture spans 30.5 to 130.5, so columns 31 to
    // 129 are pure green, 30 and 130 are shared and not tested, and 29 and 131 are empty. For 30
    // they are 30 to 129, with 29 and 130 empty.
    const int first = static_cast<int>(std::ceil(left));
    for (const int y : {20, 70, 119}) {
      EXPECT_EQ(colour(first, y), 0x00FF00U) << left << ' ' << y;
      EXPECT_EQ(colour(static_cast<int>(left) + 99, y), 0x00FF00U) << left << ' ' << y;
      EXPECT_EQ(colour(static_cast<int>(left) - 1, y), 0U) << left << ' ' << y;
      EXPECT_EQ(colour(first + 100, y), 0U) << left << ' ' << y;
    }
    // Down the page the picture covers rows 20 to 119, so the rows on either side show the bare
    // ground.
    EXPECT_EQ(colour(first + 50, 19), 0U) << left;
    EXPECT_EQ(colour(first + 50, 120), 0U) << left;
    layer.removeFromParent();
  }
}

}  // namespace
}  // namespace support
