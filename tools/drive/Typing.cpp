/*
 * Works forms and their keyboard either by taps or by keys alone. fillIn opens the keyboard
 * through operate and passes the text to typeOnKeyboard, which sends every character through
 * pressOnKeyboard. With keys, operate follows the focus frame, while steerTo counts its steps from
 * the first key.
 */
#include "drive/Typing.h"

#include "platform/base/Text.h"

namespace drive {
namespace {

constexpr Millis slideTime = 550;

void repeatKey(Driver& driver, int code, int times) {
  for (int count = 0; count < times; ++count) {
    driver.key(code);
  }
}

void steerTo(Driver& driver, const DisplayObject& key) {
  const Container& row = *key.parent();
  // May be too large but not too small, or the count of steps to the right would start from the
  // wrong key.
  constexpr int longestRow = 10;
  // The highlight stops at the edges, so this takes it to the first key from anywhere.
  repeatKey(driver, keys::up, row.parent()->childCount());
  repeatKey(driver, keys::left, longestRow);
  // For the fifth key of the third row this makes two steps down and four to the right.
  repeatKey(driver, keys::down, row.parent()->indexOf(row));
  repeatKey(driver, keys::right, row.indexOf(key));
}

bool offers(Driver& driver, const std::string& key) {
  return driver.sees("keyboard/" + key);
}

bool isFramed(Driver& driver, const DisplayObject& control) {
  return std::ranges::any_of(driver.findAll("focusFrame"), [&](const DisplayObject* frame) {
    return frame->parent() == control.parent() && frame->bounds() == control.bounds();
  });
}

}  // namespace

void operate(Driver& driver, std::string_view control, Means means) {
  if (means == Means::Taps) {
    driver.tap(control);
    return;
  }
  constexpr int mostStops = 20;
  // Looks before each press, so a control that is framed already needs none, and gives up after
  // 20.
  for (int stops = 0; !isFramed(driver, driver.get(control)); ++stops) {
    if (stops == mostStops) {
      throw DriveError(concat("the keys do not lead to \"", control, '"'));
    }
    driver.key(keys::down);
  }
  driver.key(keys::enter);
}

void pressOnKeyboard(Driver& driver, const std::string& key, Means means) {
  if (means == Means::Taps) {
    driver.tap("keyboard/" + key);
  } else {
    steerTo(driver, driver.get("keyboard/" + key));
    driver.key(keys::enter);
  }
  driver.wait(1);
}

void typeOnKeyboard(Driver& driver, const std::string& text, Means means) {
  const auto press = [&](const std::string& key) { pressOnKeyboard(driver, key, means); };
  driver.wait(slideTime);
  // Counts characters, not bytes: "豆豆" takes two presses.
  for (int left = characterCount(driver.text("keyboard/targetField")); left > 0; --left) {
    press("{del}");
  }
  for (const char32_t character : decodeUtf8(text)) {
    const std::string key = character == ' ' ? "{space}" : encodeUtf8({&character, 1});
    // The order matters: a capital may need "ABC" first to bring back the letters and "{shift}"
    // after it. Each is pressed only while the character is not on offer.
    for (const char* layoutKey : {"ABC", "{shift}", "?123"}) {
      if (!offers(driver, key) && offers(driver, layoutKey)) {
        press(layoutKey);
      }
    }
    press(key);
  }
  press("enter");
  driver.wait(slideTime);
}

void fillIn(Driver& driver, std::string_view input, const std::string& text, Means means) {
  operate(driver, input, means);
  typeOnKeyboard(driver, text, means);
}

}  // namespace drive
