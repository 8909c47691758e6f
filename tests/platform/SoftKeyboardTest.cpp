// The device's soft keyboard: when it comes up and goes down, what its keys type, where it lies.
#include "platform/device/SoftKeyboard.h"
#include "support/PlatformTest.h"

namespace support {
namespace {

using Layout = SoftKeyboard::Layout;

class SoftKeys : public PlatformTest {
 protected:
  // A most of 0 sets no limit on length: fields made without it still take typed characters.
  TextField& input(Rect box, std::string_view allowed = "", int most = 0) {
    auto& field = stage.add<TextField>("", TextFormat{.size = 30}, TextBox{.size = box.size()});
    field.setPosition(box.origin());
    field.setEditable(true);
    field.setAllowedCharacters(allowed);
    field.setMaxCharacters(most);
    return field;
  }
  SoftKeyboard& keyboard() { return *runtime.softKeyboard; }
  void tapOn(const DisplayObject& object) { tap(object.stageBounds().centre()); }
  // Checks that the key is what a finger would meet at its centre before tapping there, so a key
  // covered by something else fails the test. A failed ASSERT leaves only this method, and the
  // calling test goes on.
  void press(std::string_view key) {
    const DisplayObject* found = keyboard().find(key);
    ASSERT_TRUE(found && keyboard().isUp()) << key;
    ASSERT_EQ(&stage.objectAt(found->stageBounds().centre()), found) << key;
    tapOn(*found);
  }
  // The names come in the order of the children, each followed by a space, which is why the
  // expected strings end in one. Children without a name are passed over.
  std::string keyNames() {
    std::string names;
    for (const auto& child : keyboard().children()) {
      names += child->name().empty() ? "" : child->name() + " ";
    }
    return names;
  }
  // Asks for three things at once: the keyboard is up, it lies wholly on the stage, and it does
  // not overlap the field.
  bool keepsClear(const TextField& field) {
    const Rect board = keyboard().stageBounds();
    return keyboard().isUp() && Rect{{}, stage.size()}.contains(board) &&
           !board.overlaps(field.stageBounds());
  }
};

TEST_F(SoftKeys, ComesUpForAPressedInputOrWhenAskedWithTheKeysItsCharactersNeed) {
  auto& label = stage.add<TextField>("3 + 4 =", TextFormat{}, TextBox{.size = {200, 40}});
  tapOn(label);
  stage.requestSoftKeyboard();
  // The label is not editable, so neither pressing it nor asking for the keyboard brings one up.
  EXPECT_FALSE(keyboard().isUp());
  TextField& digits = input({100, 100, 80, 50}, "0-9");
  stage.setFocus(&digits);
  EXPECT_FALSE(keyboard().isUp()) << "the focus alone, given by code, raises nothing";
  stage.requestSoftKeyboard();
  EXPECT_TRUE(keyboard().isUp());
  stage.setFocus(nullptr);
  EXPECT_FALSE(keyboard().isUp());

  struct Case {
    const char* allowed;
    Layout layout;
    const char* keys;
  };
  const Case cases[] = {
      {"0-9", Layout::NumberPad, "1 2 3 4 5 6 7 8 9 delete 0 enter "},
      {"0-9.-", Layout::NumberPad, "1 2 3 . 4 5 6 - 7 8 9 delete 0 enter "},
      {"", Layout::Letters,
       "1 2 3 4 5 6 7 8 9 0 q w e r t y u i o p a s d f g h j k l delete z x c v b n m space "
       "enter "},
      {"A-Z0-9", Layout::Letters,
       "1 2 3 4 5 6 7 8 9 0 Q W E R T Y U I O P A S D F G H J K L delete Z X C V B N M space "
       "enter "},
  };
  for (const Case& test : cases) {
    TextField& field = input({300, 300, 200, 50}, test.allowed);
    tapOn(field);
    EXPECT_TRUE(keyboard().isUp()) << test.allowed;
    EXPECT_EQ(keyboard().layout(), test.layout) << test.allowed;
    EXPECT_EQ(keyNames(), test.keys) << test.allowed;
    // Takes the field away so that the next case, at the same place, starts with a press on an
    // input of its own.
    stage.removeChild(field);
  }
}

TEST_F(SoftKeys, KeysTypeAsAKeyboardWouldWithinTheInputsLimits) {
  TextField& answer = input({100, 100, 120, 50}, "0-9", 3);
  std::vector<int> heard;
  stage.on(events::keyDown, *this, [&](KeyEvent& event) { heard.push_back(event.code); });
  int clicks = 0;
  stage.on(events::click, *this, [&] { ++clicks; });
  tapOn(answer);
  for (const char* key : {"1", "2", "3", "4", "delete", "9"}) {
    press(key);
  }
  // The 4 finds the field full at three characters, delete takes the 3 away, and the 9 fills its
  // place. The refused 4 is still heard as a key press below.
  EXPECT_EQ(answer.text(), "129");
  EXPECT_EQ(heard, (std::vector<int>{'1', '2', '3', '4', keys::backspace, '9'}));
  EXPECT_EQ(stage.focusedInput().get(), &answer) << "keys leave the focus where it is";
  EXPECT_EQ(clicks, 1) << "the application hears the tap on its input, not those on the keys";

  TextField& code = input({100, 300, 300, 50}, "A-Z", 2);
  tapOn(code);
  for (const char* key : {"7", "Q", "space", "W", "E"}) {
    press(key);
  }
  // The 7 and the space are not among the allowed characters, and E comes when both places are
  // taken.
  EXPECT_EQ(code.text(), "QW");
  EXPECT_EQ(answer.text(), "129");
}

TEST_F(SoftKeys, GoesDownOnEnterATapOutsideTheFocusLeavingOrAKeyboardOfOnesOwn) {
  TextField& first = input({100, 100, 120, 50}, "0-9");
  TextField& second = input({100, 600, 120, 50}, "0-9");
  std::vector<int> heard;
  stage.on(events::keyDown, *this, [&](KeyEvent& event) { heard.push_back(event.code); });

  tapOn(first);
  press("enter");
  EXPECT_FALSE(keyboard().isUp());
  EXPECT_EQ(stage.focus(), nullptr);
  EXPECT_EQ(heard, std::vector<int>{keys::enter}) << "a screen may take enter as its answer";

  tapOn(first);
  tapOn(second);
  EXPECT_TRUE(keepsClear(second)) << "a press on another input moves the keyboard to that one";
  press("5");
  EXPECT_EQ(second.text(), "5");
  // This point is on neither input, nor on the keyboard as it lies for the second one.
  tap({640, 400});
  EXPECT_FALSE(keyboard().isUp());

  tapOn(first);
  stage.pressKey(keys::right);
  EXPECT_TRUE(keyboard().isUp()) << "moving about does not say that there is a keyboard";
  // A character key from elsewhere shows that there is a real keyboard, so the soft one goes. The
  // focus stays, and the 7 still arrives in the field.
  stage.pressKey('7');
  stage.typeText("7");
  EXPECT_FALSE(keyboard().isUp());
  EXPECT_EQ(first.text(), "7");
  EXPECT_EQ(stage.focusedInput().get(), &first);

  tapOn(first);
  stage.setFocus(nullptr);
  EXPECT_FALSE(keyboard().isUp()) << "key navigation takes the focus to put the keyboard away";

  tapOn(first);
  stage.removeChild(first);
  // The input was removed without any change of focus by the test; the keyboard is checked after
  // one frame has run.
  frames(1);
  EXPECT_FALSE(keyboard().isUp());
  EXPECT_EQ(keyboard().childCount(), 0) << "a keyboard that is down holds no keys";
}

TEST_F(SoftKeys, LiesClearOfTheInputWithKeysAFingerCanHit) {
  for (const Size size : {Size{1280, 800}, Size{1920, 1080}}) {
    stage.resize(size);
    for (const char* allowed : {"0-9", ""}) {
      for (const double height : {40.0, 100.0}) {
        // Steps of a ninth of the height and a seventh of the width try inputs all over the stage.
        // At 1280 by 800 and a height of 40 this gives 9 rows, the last at about 711, and 7
        // columns, the last at about 1097.
        for (double y = 0; y + height <= size.height; y += size.height / 9) {
          for (double x = 0; x + 120 <= size.width; x += size.width / 7) {
            TextField& field = input({x, y, 120, height}, allowed);
            tapOn(field);
            ASSERT_TRUE(keepsClear(field))
                << size.width << " " << allowed << " at " << x << "," << y << " " << height;
            for (const auto& key : keyboard().children()) {
              // The smaller side counts, so a wide but flat key fails too.
              ASSERT_GE(std::min(key->width(), key->height()), 64) << key->name();
            }
            stage.removeChild(field);
            frames(1);
          }
        }
      }
    }
  }
  TextField& moving = input({100, 100, 120, 50}, "0-9");
  tapOn(moving);
  // Puts the input right where the keyboard lies, so that they overlap until the keyboard moves in
  // the next frame.
  moving.setPosition(keyboard().stageBounds().centre());
  frames(1);
  EXPECT_TRUE(keepsClear(moving)) << "an input that moves is followed";

  // Here there is no room to keep clear of the input, so only its being up is asked for.
  stage.resize({320, 240});
  frames(1);
  EXPECT_TRUE(keyboard().isUp()) << "a stage smaller than the keyboard still has it";
}

}  // namespace
}  // namespace support
