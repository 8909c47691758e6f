// The on-screen keyboard of the account screens. It slides up over the stage and writes every key
// into its field at once; meanwhile the windows take neither touches nor keys.
#pragma once

#include "app/ui/controls/vkb/KeyBoardUI.h"
#include "platform/display/Stage.h"

namespace app::controls {

using vkb::KeyBoardTypes;

class VirtualKeyBoard : public EventSource {
 public:
  /// Sent when it starts to slide out.
  static constexpr EventType<> close{"close"};

  struct Target {
    TextField& field;
    /// The caption.
    std::string fieldName;
    /// One of `KeyBoardTypes`.
    std::string keyboardType;
  };

  static VirtualKeyBoard& getInstance();
  VirtualKeyBoard();

  void init(Stage& stage) { _stage = &stage; }
  /// Binds the field and shows the keyboard; ignored until an earlier showing has slid out. The
  /// field's own limits do not bind what is typed.
  void target(const Target& target);
  void show();
  void hide();
  void VKBoardResize();

 private:
  void onUpdate(const vkb::KeyBoardEvent& event);
  void onMouseClick(const PointerEvent& event);
  void holdInput(bool held);
  void onRemoved();
  void slideTo(double top, double alpha, Action done = {});

  std::weak_ptr<DisplayObject> targetField;
  std::string referenceText;
  Ptr<vkb::KeyBoardUI> keyboard = std::make_shared<vkb::KeyBoardUI>();
  /// From `show` until the slide-out has ended.
  bool isActive = false;
  bool _holdsInput = false;
  Stage* _stage = &Stage::current();
  Scope _listening{*this};
  Scope _sliding{*this};
};

}  // namespace app::controls
