// The device's own keyboard on the glass, for a machine that may have no other. The stage asks for
// it when a text input takes the focus from a press, or when the application wants it raised. It
// types into the focused input as a physical keyboard would, so the input's limits hold, and lies
// where it leaves that input in sight. Typing on a physical keyboard takes it down, as a tablet
// does.
#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {

class SoftKeyboard final : public Container {
 public:
  /// A number pad for an input that takes digits and no letters; letters for any other.
  enum class Layout { NumberPad, Letters };

  /// Puts a keyboard on the stage's device layer and answers the stage's requests with it.
  static Ptr<SoftKeyboard> install(Stage& stage);
  explicit SoftKeyboard(Stage& stage);
  std::string_view kind() const override { return "keyboard"; }

  bool isUp() const { return isVisible(); }
  Layout layout() const { return _layout; }
  /// Comes up for the stage's focused input; does nothing when there is none.
  void show();
  /// Goes down; the focus stays where it is.
  void hide();

 private:
  void build(const Ptr<TextField>& input);
  void addKey(const std::string& name, Rect box, int style);
  void typeKey(const std::string& name);
  /// Keeps up with the input: it may have moved, lost the focus or left the stage.
  void follow();
  /// Where it leaves the input and the screen's controls clear; marks the input.
  void place();
  /// One who types on a keyboard of their own needs this one no longer.
  void onKeyHandled(Event& event);

  Stage& _stage;
  Ptr<Shape> _markShape = std::make_shared<Shape>();
  Shape& _mark = *_markShape;
  std::weak_ptr<TextField> _input;
  Layout _layout = Layout::Letters;
  Rect _inputBox;
  Size _stageSize;
  Size _panel;
  /// Set while the keyboard's own keys are being handled.
  bool _typing = false;
};

}  // namespace platform
