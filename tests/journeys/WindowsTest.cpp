// What all windows share: key navigation, popups, and the way out of a package that fails.
#include "app/com/utils/GUI.h"
#include "app/com/utils/PopTip.h"
#include "app/core/UIEvent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Root.h"
#include "support/AccountJourney.h"

namespace support {
namespace {

using app::PopTip;
using app::core::KeyManager;
using app::core::KeyObj;

class Windows : public AccountJourney, public Owner {
 protected:
  /// The control under the topmost focus frame, or "-".
  std::string framed() {
    if (!sees("focusFrame")) {
      return "-";
    }
    // The frame is matched with a named sibling of the very same bounds; without one it is taken
    // to lie inside the control, and the parent's name is given.
    const DisplayObject& frame = get("focusFrame");
    for (const auto& sibling : frame.parent()->children()) {
      if (sibling.get() != &frame && sibling->bounds() == frame.bounds() &&
          !sibling->name().empty()) {
        return sibling->name();
      }
    }
    return frame.parent()->name();
  }
  /// What is framed after each key.
  std::string walk(std::initializer_list<int> codes) {
    std::string stops;
    for (const int code : codes) {
      key(code);
      stops += concat(stops.empty() ? "" : " ", framed());
    }
    return stops;
  }
  // Answers are added to one text, as "a:yes " or "a:no ", so their order and number show too. The
  // popup is returned so that a test can show it a second time.
  Ptr<PopTip> ask(const std::string& body, int seconds = 0,
                  const char* style = PopTip::POPTYPE_CONFIRM_CANCEL) {
    auto popup = PopTip::make(
        *this, [this, body] { answers += body + ":yes "; },
        [this, body] { answers += body + ":no "; });
    act([&] { popup->Show(body, "", seconds, style); });
    return popup;
  }

  std::string answers;
};

TEST_F(Windows, TheFrameRunsRoundTheStartScreenBothWaysThroughAnEmptyStop) {
  using namespace keys;
  // Up and left go back; tab, right and down go forward. Between Btn_WeiXin at the end and
  // Btn_Visition at the start lies one stop where nothing is framed.
  EXPECT_EQ(walk({enter, up, up, left}), "- - Btn_WeiXin Btn_Forget");
  EXPECT_EQ(walk({tab, right, down, tab}), "Btn_WeiXin - Btn_Visition Btn_Login");
}

TEST_F(Windows, OnlyTheTopmostWindowOrAPopupHearsKeysAndEscapePressesTheFirstControl) {
  using namespace keys;
  walk({tab, tab, enter});
  EXPECT_EQ(walk({tab, tab, tab, tab, tab, tab}),
            "Btn_Close Input_Login Input_Pwd Btn_Login Btn_ForgetPwd Btn_WeiXin");
  ask("a");
  // Escape presses Btn_Yes, the popup's first control, although Btn_No is framed. The window below
  // then has its frame back on Btn_WeiXin, and the next two escapes press Btn_Close and the start
  // screen's first control, which opens RandomLogin.
  EXPECT_EQ(walk({tab, tab, escape}), "Btn_Yes Btn_No Btn_WeiXin");
  EXPECT_EQ(answers, "a:yes ");
  key(escape);
  EXPECT_FALSE(sees("LoginUI"));
  EXPECT_EQ(framed(), "Btn_Login");
  key(escape);
  EXPECT_TRUE(sees("RandomLogin"));
}

TEST_F(Windows, KeysEnterAndLeaveAListAndADeviceInputAndShortcutsComeFirst) {
  using namespace keys;
  closeAll();
  auto& form = ui::Root::current().add<ui::Widget>();
  auto& list = form.add<ui::List>(ui::List::Layout::Column, Size{}, nullptr);
  list.setName("list");
  list.setDesignSize({100, 100});
  for (const char* name : {"first", "second"}) {
    const auto item = std::make_shared<ui::Button>();
    item->setName(name);
    item->setDesignSize({100, 80});
    item->on(events::click, *this, [this, name] { answers += name; });
    list.addItem(item);
  }
  auto& input = form.add<TextField>("", TextFormat{}, TextBox{.size = {200, 50}});
  input.setName("input");
  input.setEditable(true);
  KeyManager manager(form);
  manager.Shortcuts(list, KeyObj::Type_List_UP_DOWN);
  manager.Shortcuts(input, KeyObj::Type_INPUT);

  // Down enters the list at its first item, up and down stop at its ends, and Enter clicks the
  // framed item. Right leaves the list for the input, where Enter gives the focus and a second
  // Enter takes it away.
  EXPECT_EQ(walk({tab, down, up, down, down, enter, right, enter}),
            "list first first second second second input input");
  EXPECT_EQ(answers, "second");
  EXPECT_TRUE(stage().focusedInput());
  EXPECT_TRUE(sees("softKeyboard/q")) << "the device raises its keyboard when it is asked";
  EXPECT_EQ(walk({enter}), "-");
  EXPECT_FALSE(stage().focusedInput());
  EXPECT_FALSE(sees("softKeyboard"));
  // The shortcut takes the tab key before the navigation does, so nothing gets framed.
  manager.ShortcutsCall(tab, [this] { answers = "shortcut"; });
  EXPECT_EQ(walk({tab}), "-");
  EXPECT_EQ(answers, "shortcut");
}

TEST_F(Windows, APopupsCountdownEndsInNoAndASecondShowChangesOnlyItsBody) {
  const auto popup = ask("a", 3);
  std::string shown;
  for (int second = 0; second < 4; ++second) {
    // The repeated call passes a title and 9 seconds, and neither may take effect: the title would
    // show up in the joined text.
    act([&] { popup->Show("changed", "ignored", 9); });
    shown += text("timetext") + text("poptip/title");
    EXPECT_EQ(text("poptip/content"), "changed");
    wait(1000);
  }
  // Read before each wait, the count shows 3 at the start and after one second, then 2 and 1; the
  // fourth second ends it with the answer no.
  EXPECT_EQ(shown, "3321");
  EXPECT_EQ(answers, "a:no ");
  EXPECT_FALSE(sees("poptip"));
}

TEST_F(Windows, PopupsStackWithTheirOwnSoundsAndAnswersAndShieldTheWindow) {
  heard();
  ask("a");
  ask("b", 0, PopTip::POPTYPE_RIGTH_CLOSE);
  EXPECT_THAT(heard(), testing::Contains("/lib/qb/Poptip.mp3").Times(2));
  EXPECT_FALSE(reach(get("Btn_Visition")));
  tap("Btn_No");
  tap("Btn_Yes");
  EXPECT_EQ(answers, "b:no a:yes ");
  sent();
  // An unknown style brings up no popup and sends one hBug request instead.
  ask("c", 0, "Unknown");
  EXPECT_FALSE(sees("poptip"));
  EXPECT_EQ(countSent("hBug"), 1);
}

/// A window that writes down what happens to it.
class Probe final : public app::GUI {
 public:
  Probe() : GUI("RandomLogin.zip", "RandomLogin") {}

  std::string log;

 private:
  void onInit() override {
    GUI::onInit();
    log += "init ";
  }
  void onShown() override { log += "shown "; }
  void onHide() override { log += "hidden "; }
};

TEST_F(Windows, AWindowIsBuiltOnceAndGoesWithoutItsHideHook) {
  // The pointer keeps the window alive, so its log can be read after dispose().
  Ptr<Probe> probe;
  std::string disposed;
  act([&] {
    probe = app::showWindow<Probe>();
    probe->on(app::core::UIEvent::UI_Hide, *this, [&] { probe->log += "EVENT_UI_HIDE "; });
    // A copy of the log at the moment of disposal; that it equals the final log shows that nothing
    // is logged after this event.
    probe->on(app::core::UIEvent::UI_Dispose, *this, [&] { disposed = probe->log; });
  });
  act([&] { probe->hide(); });
  act([&] { probe->show(); });
  EXPECT_EQ(probe->log, "init shown hidden EVENT_UI_HIDE shown ");
  EXPECT_EQ(countSent("RandomLogin.zip"), 1);
  act([&] { probe->dispose(); });
  EXPECT_EQ(disposed, probe->log);
  // Disposing of a shown window raises UI_Hide but does not call onHide(), so the log gains the
  // event and no second "hidden".
  EXPECT_EQ(probe->log, "init shown hidden EVENT_UI_HIDE shown EVENT_UI_HIDE ");
  EXPECT_FALSE(sees("RandomLogin"));
}

TEST_F(Windows, OneWhosePackageFailsSaysSoAndLeavesWhatLayBeneathOrANewStartScreen) {
  fail(".zip");
  tap("Btn_Login");
  EXPECT_THAT(dismiss(), HasSubstr(noConnection));
  EXPECT_EQ(stats().screens, 1);
  EXPECT_TRUE(reach(get("Btn_Login")));

  // Here no window is left beneath the failed one, so a new start screen has to come; the login
  // window above had the old one to fall back on.
  open("LoadApk");
  EXPECT_THAT(dismiss(), HasSubstr(noConnection));
  EXPECT_TRUE(reach(get("Btn_Login"))) << "a new start screen, from its kept package";
  fail("");
  tap("Btn_Login");
  EXPECT_TRUE(sees("Input_Login"));
  EXPECT_EQ(stats().screens, 2);
  EXPECT_THAT(problems(), testing::Each(HasSubstr("did not come")));
}

}  // namespace
}  // namespace support
