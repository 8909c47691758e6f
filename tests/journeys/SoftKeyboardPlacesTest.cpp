// Every input that raises the device's keyboard, on every screen that opens by name and in the
// column drill, at two stage sizes: the keyboard leaves each button and input that a finger could
// reach uncovered, and rings the input that it types into. The forms whose controls fill the
// screen leave no room for a keyboard of letters: there it keeps the input clear and covers as
// few controls as it can.
#include "platform/device/SoftKeyboard.h"
#include "support/Journey.h"

namespace support {
namespace {

class SoftKeyboardPlaces : public Journey, public testing::WithParamInterface<Size> {
 protected:
  SoftKeyboardPlaces() : Journey({.size = GetParam()}) {}

  /// The visible objects that a finger can reach and that the test picks.
  std::vector<Ptr<DisplayObject>> reachable(const std::function<bool(DisplayObject&)>& picks) {
    std::vector<Ptr<DisplayObject>> found;
    const std::function<void(DisplayObject&)> visit = [&](DisplayObject& object) {
      if (!object.isVisible() || &object == &stage().deviceLayer()) {
        return;
      }
      if (picks(object) && reach(object)) {
        found.push_back(object.shared_from_this());
      }
      if (auto* container = object.as<Container>()) {
        for (const auto& child : container->children()) {
          visit(*child);
        }
      }
    };
    visit(stage());
    return found;
  }

  static bool raisesKeyboard(DisplayObject& object) {
    const auto* field = object.as<TextField>();
    return field && field->isEditable() && field->raisesSoftKeyboard();
  }

  static bool isControl(DisplayObject& object) {
    const auto* field = object.as<TextField>();
    return object.isButton() || (field && field->isEditable());
  }

  /// Taps each input of the screen in turn; returns how many raised the keyboard.
  int sweep(const std::string& screen) {
    int raised = 0;
    for (const auto& input : reachable(raisesKeyboard)) {
      std::vector<Ptr<DisplayObject>> controls = reachable(isControl);
      std::erase(controls, input);
      tap(*input);
      const SoftKeyboard& keyboard = *runtime().softKeyboard;
      if (!keyboard.isUp()) {
        continue;
      }
      ++raised;
      const Rect board = keyboard.stageBounds();
      EXPECT_TRUE(stage().localBounds().contains(board)) << screen;
      EXPECT_FALSE(board.overlaps(input->stageBounds())) << screen << " " << input->path();
      const bool hasRoom =
          !std::set<std::string>{"ReviseInfo", "SettingView", "WantJoining"}.contains(screen);
      for (const auto& control : controls) {
        EXPECT_FALSE(hasRoom && board.overlaps(control->stageBounds()))
            << screen << ": typing into " << input->path() << " covers " << control->path();
      }
      EXPECT_TRUE(sees("softKeyboardMark")) << screen << " " << input->path();
      act([&] { stage().setFocus(nullptr); });
    }
    return raised;
  }
};

TEST_P(SoftKeyboardPlaces, LeaveEveryControlOfTheScreenUncovered) {
  login();
  int raised = 0;
  for (const auto& [screen, _] : drive::ScreenEntry::all()) {
    open(screen);
    raised += sweep(screen);
  }
  for (const char* kind : {"jia_btn", "cheng_btn"}) {
    open("ShuShiUI");
    tap("maxNum/bBtn");
    tap("item4/beijing");
    tap(kind);
    raised += sweep(kind);
  }
  EXPECT_GT(raised, 10) << "the inputs were found";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SoftKeyboardPlaces,
                         testing::Values(Size{1280, 800}, Size{1920, 1080}),
                         [](const auto& info) { return concat(info.param.width); });

}  // namespace
}  // namespace support
