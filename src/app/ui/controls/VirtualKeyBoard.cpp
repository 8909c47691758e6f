/*
 * Shows the on-screen keyboard for one text field at a time and copies each key into that field.
 * `target` binds the field, `show` slides the panel up and takes input from the windows, and
 * `onUpdate` edits the text until Enter or a tap above the panel calls `hide`. `isActive` falls
 * only once the panel has left the stage, so the next `target` has to wait for that.
 */
#include "app/ui/controls/VirtualKeyBoard.h"

#include <utility>

#include "app/core/KeyManager.h"
#include "platform/base/Text.h"
#include "platform/ui/Root.h"

namespace app::controls {
namespace {

constexpr Timing slide{500, Ease::OutQuart};
/// How far below the stage the panel ends up.
constexpr double overshoot = 50;

std::string edited(const std::string& text, const std::string& key) {
  if (key == vkb::functionKeys::erase) {
    return withoutLastCharacter(text);
  }
  if (key == vkb::functionKeys::space) {
    return text + ' ';
  }
  return key == vkb::functionKeys::tab ? text + '\t' : text + key;
}

}  // namespace

VirtualKeyBoard& VirtualKeyBoard::getInstance() {
  return perRun<VirtualKeyBoard>();
}

VirtualKeyBoard::VirtualKeyBoard() {
  keyboard->on(vkb::KeyBoardEvent::UPDATE, *this, &VirtualKeyBoard::onUpdate);
  keyboard->on(events::removedFromStage, *this, &VirtualKeyBoard::onRemoved);
}

void VirtualKeyBoard::target(const Target& target) {
  if (isActive) {
    return;
  }
  // Held weakly, so the keyboard does not keep a field alive; `onUpdate` skips one that has gone.
  targetField = target.field.weak_from_this();
  referenceText = target.field.text();
  keyboard->inputArea.fieldName.setText(target.fieldName);
  keyboard->inputArea.targetField.setPassword(target.field.isPassword());
  keyboard->inputArea.targetField.setText(referenceText);
  keyboard->build(target.keyboardType);
  show();
}

void VirtualKeyBoard::show() {
  _stage->addChild(keyboard);
  keyboard->build();
  // The height is known only after the build. On a stage 1280 high, a panel of 510 starts at 1280
  // and slides to 770.
  keyboard->setY(_stage->size().height);
  keyboard->setAlpha(0);
  slideTo(_stage->size().height - keyboard->height(), 1);
  isActive = true;
  holdInput(true);
}

void VirtualKeyBoard::hide() {
  // Taking the panel off the stage leads to `onRemoved`, which clears `isActive`.
  slideTo(_stage->size().height + overshoot, 0, [this] { keyboard->removeFromParent(); });
  raise(close);
  holdInput(false);
}

void VirtualKeyBoard::VKBoardResize() {
  keyboard->build();
  // A slide under way is heading for the old edge.
  _sliding.reset();
  keyboard->setAlpha(1);
  keyboard->setY(_stage->size().height + (isActive ? -keyboard->height() : overshoot));
}

void VirtualKeyBoard::onUpdate(const vkb::KeyBoardEvent& event) {
  if (event.character == vkb::functionKeys::enter) {
    hide();
    return;
  }
  // The copy here is what counts: the whole field is overwritten with it, so a change made to the
  // field from elsewhere is lost at the next key.
  referenceText = edited(referenceText, event.character);
  keyboard->inputArea.targetField.setText(referenceText);
  if (const auto field = targetField.lock()) {
    field->as<TextField>()->setText(referenceText);
  }
}

void VirtualKeyBoard::onMouseClick(const PointerEvent& event) {
  if (event.stagePosition.y < keyboard->y()) {
    hide();
  }
}

void VirtualKeyBoard::holdInput(bool held) {
  // `hide` and then `onRemoved` both release the input; the second call stops here.
  if (std::exchange(_holdsInput, held) == held) {
    return;
  }
  ui::Root::current().setInput(!held);
  core::KeyManager::Enable() = !held;
  // On its way out the panel passes over the window's buttons: a tap there must not type.
  keyboard->setInput(held);
  _listening.reset();
  if (held) {
    _stage->on(events::resized, _listening, [this] { VKBoardResize(); });
    _stage->on(events::keyDown, _listening, [this](KeyEvent& event) { keyboard->KeyEvent(event); });
    // A character from a physical keyboard types through the key of its own, as that key would.
    _stage->on(events::textTyped, _listening, [this](TextEvent& event) {
      for (const char32_t character : decodeUtf8(event.text)) {
        if (character >= U' ' || character == U'\t') {
          // `typeCharacter` stands first so that it runs for each character, even once the event
          // is taken.
          event.taken = keyboard->typeCharacter(encodeUtf8({&character, 1})) || event.taken;
        }
      }
    });
    _stage->on(events::click, _listening, [this](PointerEvent& event) { onMouseClick(event); });
  }
}

void VirtualKeyBoard::onRemoved() {
  _sliding.reset();
  isActive = false;
  holdInput(false);
}

void VirtualKeyBoard::slideTo(double top, double alpha, Action done) {
  _sliding.reset();
  tweenPose(_sliding, slide, *keyboard, {.position = {0, top}, .alpha = alpha}, std::move(done));
}

}  // namespace app::controls
