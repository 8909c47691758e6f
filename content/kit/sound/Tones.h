// How the tones of a sentence change in speech: 一 and 不, the neutral tone and third-tone sandhi.
#pragma once

#include <vector>

#include "kit/ContentFolder.h"

namespace kit {

/// What a number counts: before these a lone 2 is said 两, and 一 changes its tone.
inline constexpr std::u32string_view measureWords =
    U"个只本支朵条块张辆颗棵根把杯盒包袋份组行排列层次步格元角分天周年岁位名种件串盘篮箱筐捆堆双"
    U"对圈段片米厘斤艘架头匹座间台瓶碗顶枚面边倍遍套升壶桶粒节页道队群幅部扇副趟克毫顷亩人点秒";

/// One character of a sentence whose numbers have been written out.
struct Character {
  char32_t glyph = 0;
  /// The reading that the sentence states for it, such as "shu3", or empty.
  std::string stated;
  bool isFromDigits = false;
  /// Pinyin without the tone; empty for a sign or a mark.
  std::string sound;
  /// As the dictionary gives it, and as it is spoken; 0 is the neutral tone.
  int tone = 0;
  int spokenTone = 0;
  /// The word that it belongs to, counted from 0, its place in it and the word's length.
  int word = 0;
  int inWord = 0;
  int wordLength = 1;
  std::string partOfSpeech;
  bool isStressed = false;
};

/// Sets `spokenTone` and `isStressed` of every character from the readings and the words. A
/// stated reading is the tone before sandhi.
void applyToneRules(std::vector<Character>& characters);

}  // namespace kit
