#include "app/com/utils/PopTip.h"
#include "app/com/utils/utils_math/SoundMerge.h"
#include "app/core/Math_core/AbstractIndeGUI.h"
#include "kit/Kit.h"
#include "support/Journey.h"

namespace app {
namespace {

using com::event::UIEvent;
using core::Math_core::AbstractGUI;
using core::Math_core::AbstractIndeGUI;

/// Opens a screen base's operations to the test. Its movie is the kit's counting sample.
template <class Base>
struct Open : Base {
  using Base::Base;
  void AbstractAdd() override {
    this->_loader->LibAdd(GlobalConfig().LibRemotePage + "/lib/samples/counting.movie",
                          {Mark::UI_ID});
  }
  using Base::_ui, Base::addEvent, Base::bitmapUI, Base::controlCheckBox, Base::controlRadioBox;
  using Base::exit, Base::getCheckBox, Base::getRadioBox;
};
using Screen = Open<AbstractGUI>;
struct Module : Open<AbstractIndeGUI> {
  using AbstractIndeGUI::moduleComplete;
  std::any overData() override { return 75; }
};

class MovieScreens : public support::Journey, public Owner {
 protected:
  MovieScreens() { closeAll(); }
  template <class T, class... Arguments>
  Ptr<T> shown(Arguments... arguments) {
    auto screen = launch<T>(arguments...);
    wait(500);
    return screen;
  }
};

TEST_F(MovieScreens, AChildScreenFillsTheStageAndGivesItsParentBackAlsoAfterAFailure) {
  resize({1920, 1080});
  const auto parent = shown<Screen>();
  EXPECT_EQ(parent->_ui->pose(), (Pose{{}, 1.5, 1.35}));
  const auto child = shown<Screen>(parent->_ui);
  EXPECT_FALSE(parent->_ui->isOnStage());
  child->addEvent(*child->_ui, events::click, [&] { child->_ui->child("nothing"); });
  resize({640, 400});
  tap("btn5");
  EXPECT_TRUE(child->hasEnded());
  EXPECT_EQ(parent->_ui->pose(), (Pose{{}, 0.5, 0.5}));
  EXPECT_TRUE(parent->_ui->isOnStage());
  tap("poptip/Btn_No");

  fail("counting");
  shown<Screen>(parent->_ui);
  tap("poptip/Btn_No");
  tap("btn1");
  EXPECT_EQ(problems().size(), 2U);
  EXPECT_EQ(stats().screens, 1);
}

TEST_F(MovieScreens, AFrozenScreenLooksAsItDidOnAnyStage) {
  resize({1000, 480});
  const auto screen = shown<Screen>();
  const auto before = picture();
  act([&] { screen->bitmapUI(); });
  const auto after = picture();
  int different = 0;
  for (int at = 0; at < 1000 * 480; at += 7) {
    const auto blue = [at](const Picture& shot) {
      return int(shot.pixel(at % 1000, at / 1000) & 0xFF);
    };
    different += std::abs(blue(*before) - blue(*after)) > 80;
  }
  EXPECT_FALSE(sees("btn1"));
  EXPECT_LT(different, 300) << "only edges may differ, by the half pixel that cached pictures snap";
}

TEST_F(MovieScreens, AModuleReportsItsArrivalResultAndExit) {
  std::string log;
  const auto module = launch<Module>();
  for (const auto type :
       {UIEvent::MODULE_INTO_STAGE, UIEvent::MODULE_COMPLETE, UIEvent::MODULE_EXIT}) {
    module->on(type, *this, [&](Event& event) {
      log += concat(event.type,
                    event.data.has_value() ? concat('=', std::any_cast<int>(event.data)) : "", ' ');
    });
  }
  act([&] { module->moduleComplete(); });
  EXPECT_TRUE(sees("snapshot"));
  act([&] { module->again(); });
  act([&] { module->exit(); });
  EXPECT_EQ(log, "0x0006 0x0008=75 0x0006 0x0007 ");
}

TEST_F(MovieScreens, RadioAndCheckGroupsKeepTheirRules) {
  kit::Movie panel;
  const kit::Art box = kit::Art().rect({0, 0, 80, 80}, 0);
  for (int index = 0; index < 3; ++index) {
    panel.add(concat("radio_", index, "_3"), kit::flipBook({box, box}), {index * 100, 0});
    panel.add(concat("check_", index, "_3"), kit::flipBook({box, box}), {index * 100, 100});
  }
  const auto screen = shown<Screen>();
  const auto clips = Movie::read("panel", writeArchive(panel.archive()));
  screen->_ui->addChild(clips);
  screen->controlRadioBox(*clips, "radio", -1, 3);
  screen->controlRadioBox(*clips, "radio", 1, 3);
  EXPECT_FALSE(screen->getRadioBox("radio"));
  screen->controlCheckBox(*clips, "check", 3, true, {2, 2});
  for (const char* name :
       {"radio_0_3", "radio_2_3", "radio_2_3", "check_2_3", "check_0_3", "check_2_3"}) {
    tap(name);
  }
  EXPECT_EQ(screen->getRadioBox("radio"), &clips->clip("radio_2_3"));
  EXPECT_EQ(clips->clip("radio_0_3").frame(), 1);
  EXPECT_EQ(screen->getCheckBox("check"), std::vector{share(clips->clip("check_0_3"))});
}

TEST_F(MovieScreens, ASoundQueueSpeaksInOrderAndResumesWhereItWasStopped) {
  const auto tone = [](const char* name) {
    return Sound::decode(name, encodeMp3(kit::glide(400, 300, 0.5)));
  };
  const Millis start = runtime().loop.now();
  std::vector<Millis> ends;
  const auto noteEnd = [&] { ends.push_back(runtime().loop.now() - start); };
  SoundMerge words(*this, {tone("a"), nullptr, tone("b")}, {}, noteEnd);
  heard();
  words.play();
  wait(520);
  words.stop();
  wait(480);
  words.play();
  wait(2000);
  EXPECT_THAT(heard(), testing::ElementsAre("a", "a", "b"));

  words.reset();
  words.play();
  SoundUnit prompt(tone("c"), *this, noteEnd, Interruption::CountsAsFinished);
  prompt.play();
  background();
  wait(3000);
  EXPECT_THAT(ends, testing::ElementsAre(1000 + 500 + 40 + 40 + 500 + 40, 3000));
}

}  // namespace
}  // namespace app
