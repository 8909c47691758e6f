/*
 * Builds small windows from described components, shows them in a root on a test stage, then taps,
 * drags and turns the wheel as a user would. Tests add children to the shared description first
 * and show it afterwards. Outcomes are read from stage coordinates, controller pages or the log of
 * noted events.
 */
#include "kit/Kit.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Package.h"
#include "platform/ui/Root.h"
#include "support/PlatformTest.h"

namespace support {
namespace {

using kit::Component;
using ui::Anchor;

class Widgets : public PlatformTest {
 protected:
  // Packs the description as it stands, so children added afterwards do not appear. The local
  // pointer ends here; the returned reference relies on the root that shows the window.
  ui::Widget& show(const Component& component) {
    _package = ui::Package::add("t.zip", writeArchive(kit::Package("T", component).archive()));
    const auto window = ui::Package::create("T", "T");
    window->followSize(root);
    root.showWindow(*window);
    return *window;
  }
  void tapOn(const DisplayObject& object) { tap(object.stageBounds().centre()); }

  ui::Root& root = ui::Root::make({1280, 720});
  Component window{kit::windowFrame};

 private:
  Ptr<const ui::Package> _package;
};

TEST_F(Widgets, TheRootCoversTheStageAndChildrenKeepToTheirAnchors) {
  window.add("corner", Component::graph({1180, 620, 100, 100}, 0))
      .anchored(Anchor::End, Anchor::End);
  window.add("middle", Component::graph({540, 260, 200, 200}, 0));
  window.add("band", Component::graph({0, 0, 1280, 50}, 0))
      .anchored(Anchor::Stretch, Anchor::Start);
  const ui::Widget& view = show(window);
  // The stage is 80 taller than the root's 720, so the corner moves from 620 to 700 to stay at the
  // end.
  EXPECT_EQ(view.child("corner").stageBounds(), Rect(1180, 700, 100, 100));
  stage.resize({2400, 1080});
  // The scale is the smaller of 2400 / 1280 = 1.875 and 1080 / 720 = 1.5, so the root is 2400 /
  // 1.5 = 1600 wide. The corner grows to 150 and starts at 2400 - 150 = 2250.
  EXPECT_EQ(root.size(), Size(1600, 720));
  EXPECT_EQ(view.child("corner").stageBounds(), Rect(2250, 930, 150, 150));
  EXPECT_EQ(view.child("middle").stageBounds().centre(), Point(1200, 540));
  EXPECT_EQ(view.child("band").stageBounds(), Rect(0, 0, 2400, 75));
}

TEST_F(Widgets, RadioButtonsTurnAControllerAndATransitionEndsWhereItBegan) {
  window.controller("sex");
  window.add("boy", Component::button({0, 0, 80, 80})).choosing("sex", 0);
  window.add("girl", Component::button({100, 0, 80, 80})).choosing("sex", 1);
  window.add("ribbon", Component::graph({300, 0, 50, 50}, 0)).onPages("sex", {1});
  window.transition("t0", "ribbon", {{1, {}}, {6, {{20, 0}}}, {12, {}}});
  ui::Widget& view = show(window);
  EXPECT_FALSE(view.child("ribbon").isShown());
  tapOn(view.child("girl"));
  EXPECT_TRUE(view.child("ribbon").isShown());
  EXPECT_FALSE(view.button("boy").isSelected());
  view.button("boy").setEnabled(false);
  tapOn(view.child("boy"));
  EXPECT_EQ(view.controller("sex").page(), 1);

  view.playTransition("t0");
  frames(4);
  EXPECT_GT(view.child("ribbon").x(), 310);
  // Started again midway, the transition must not take the displaced ribbon as its origin, or it
  // would end to the right of 300.
  view.playTransition("t0");
  frames(20);
  EXPECT_NEAR(view.child("ribbon").x(), 300, 1e-6);
}

TEST_F(Widgets, PagesTurnBySwipeWithoutAClickAndItemsAreReused) {
  window
      .add("list", Component::list(kit::windowFrame, kit::Layout::Pages, {},
                                   Component::button({0, 0, 9, 9})))
      .stretched();
  auto& list = show(window).child<ui::List>("list");
  const ui::Widget* first = &list.addItemFromPool();
  list.addItemFromPool();
  list.on(ui::List::itemClick, *this,
          [this](ui::ItemEvent& event) { note(concat(event.index))(); });
  for (int swipe = 0; swipe < 2; ++swipe) {
    // The first swipe turns to item 1; the second finds no further page and must settle on it
    // again.
    drag({900, 400}, {600, 400});
    runtime.wait(600);
    EXPECT_EQ(list.itemAt(1)->stageBounds(), Rect(0, 0, 1280, 800));
  }
  tap({600, 400});
  // A lone 1 means that the tap clicked and neither swipe did.
  EXPECT_EQ(log, "1");
  list.returnItemsToPool();
  EXPECT_EQ(&list.addItemFromPool(), first);
  EXPECT_EQ(first->stageBounds().x, 0);
}

TEST_F(Widgets, ALongComboListStaysOnScreenAndScrollsByTouchAndWheel) {
  window.add("combo", kit::widgets::comboBox({100, 600, 240, 64}));
  auto& combo = show(window).child<ui::ComboBox>("combo");
  combo.on(events::changed, *this, [&] { note(combo.title())(); });
  std::vector<std::string> days;
  for (int day = 1; day <= 31; ++day) {
    days.push_back(concat(day));
  }
  combo.setItems(days);
  combo.setSelectedIndex(0);
  tapOn(combo);
  const Rect list = root.popups().child("dropdown/list").stageBounds();
  EXPECT_TRUE(stage.localBounds().contains(list));
  // Forty notches are more than the list is long, so it stops at its last item.
  stage.turnWheel(list.centre(), -40);
  tapOn(root.popups().child("dropdown/list/item30"));
  tapOn(combo);
  // The rectangle dates from the first opening, so the list has to open in the same place each
  // time.
  drag(list.centre(), list.centre() + Point{0, 3000});
  runtime.wait(600);
  tapOn(root.popups().child("dropdown/list/item0"));
  tapOn(combo);
  drag(list.centre(), list.centre() - Point{0, 3000});
  runtime.wait(600);
  stage.turnWheel(list.centre(), 1);
  EXPECT_FALSE(root.popups()
                   .child("dropdown/list")
                   .stageBounds()
                   .contains(root.popups().child("dropdown/list/item30").stageBounds()))
      << "a notch up brings the last item out of view";
  tapOn(root.popups().child("dropdown/list/item28"));
  // Setting index 0 from code raised no event, or the log would begin with another 1.
  EXPECT_EQ(log, "31 1 29");
  EXPECT_EQ(root.popups().childCount(), 0);
  // Index 28 does not exist in a list of one, so nothing stays chosen.
  combo.setItems({"1"});
  EXPECT_EQ(combo.selectedIndex(), -1);
}

TEST_F(Widgets, ASliderFollowsTheFingerBeyondItsEnds) {
  window.add("slider", kit::widgets::slider({100, 100, 456, 64}, 0, 200, 50));
  auto& slider = show(window).child<ui::Slider>("slider");
  slider.on(events::changed, *this, [&] { note(concat(slider.value()))(); });
  // Pressing the centre jumps from 50 to 100. Far past the right end the value stays at 200 and
  // the grip stops 32 short of the edge at 556.
  drag(slider.stageBounds().centre(), {1200, 700});
  EXPECT_EQ(log, "100 200");
  EXPECT_NEAR(slider.child("grip").stageBounds().centre().x, 524, 0.01);
}

}  // namespace
}  // namespace support
