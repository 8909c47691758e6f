/*
 * Builds the tables of keys for the five layouts. `light` and `dark` make pieces of a row, `+`
 * joins them, and `layoutNamed` hands out the finished rows, which the panel turns into keys and
 * also searches for a character.
 */
#include "app/ui/controls/vkb/KeyBoardTypes.h"

#include <map>

#include "platform/base/Text.h"

namespace app::controls::vkb {
namespace {

using namespace functionKeys;

constexpr int keyHeight = 60;
constexpr int characterWidth = 70;
// Every key of a pad row has this height, as the panel spaces its rows by the height of the first
// key.
constexpr int padSide = 100;

KeyRow light(std::string_view characters, int width = characterWidth, int height = keyHeight) {
  KeyRow row;
  // One key for each code point, not each byte: "√" takes three bytes in UTF-8 and gives one key.
  for (const char32_t character : platform::decodeUtf8(characters)) {
    row.push_back({platform::encodeUtf8({&character, 1}), width, height, KeyKind::Light});
  }
  return row;
}

KeyRow dark(const char* text, int width = 80, int height = keyHeight) {
  return {{text, width, height, KeyKind::Dark}};
}

KeyRow operator+(KeyRow left, const KeyRow& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

KeyRow bottomRow(const char* layoutKey, const char* sign = "/") {
  return dark(layoutKey, 100) + dark(sign, characterWidth) + dark(space, 315) +
         dark(".", characterWidth) + dark(enter, 150);
}

std::vector<KeyRow> alphabet(const char* top, const char* middle, const char* bottom) {
  return {light(top), light(middle), dark(shift) + light(bottom) + dark(erase), bottomRow(digits)};
}

}  // namespace

const std::vector<KeyRow>& layoutNamed(const std::string& name) {
  // Built on the first call and kept until the program ends, so the returned references stay
  // valid.
  static const std::map<std::string, std::vector<KeyRow>> layouts{
      {KeyBoardTypes::ALPHABETS_LOWER, alphabet("qwertyuiop", "asdfghjkl", "zxcvbnm")},
      {KeyBoardTypes::ALPHABETS_UPPER, alphabet("QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM")},
      {KeyBoardTypes::NUMERIC,
       {light("1234567890"), light("@#$%*-+()"), dark(tab) + light("!\"':;,?") + dark(erase),
        bottomRow(letters)}},
      {KeyBoardTypes::NUMERIC_ALT,
       {light("~`|•√π÷x{}"), dark(tab) + light("₤#€°^_=[]"),
        dark(signs) + light("™®©¶/<>") + dark(erase), bottomRow(letters, ",")}},
      {KeyBoardTypes::NUMBER_PAD,
       {light("1234", padSide, padSide),
        light("567", padSide, padSide) + dark(erase, padSide, padSide),
        light("890", padSide, padSide) + dark(enter, padSide, padSide)}},
  };
  return layouts.at(name);
}

}  // namespace app::controls::vkb
