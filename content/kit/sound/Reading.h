// From a sentence as it is shown to the syllables that are spoken.
#pragma once

#include <vector>

#include "kit/ContentFolder.h"

namespace kit {

struct Syllable {
  /// Pinyin without its tone, with "v" for ü.
  std::string sound;
  /// 1 to 4 as it is spoken here; 0 is the neutral tone.
  int tone = 0;
  /// Seconds of silence after it.
  double pause = 0;
  /// It begins a word; within a word the syllables run into one another.
  bool startsWord = true;
  /// It carries a number, which the voice gives a little weight.
  bool isStressed = false;
  /// It belongs to a sentence that asks, whose end the voice raises.
  bool asks = false;
};

/// A sentence may state a reading after a character: "请数{shu3}苹果". This is it without those.
std::string shown(std::string_view sentence);
/// Numbers and signs written out in characters: "12+3=?" is "十二加三等于几？".
std::string writtenOut(std::string_view sentence);
/// Throws BuildError for a character that cannot be read.
std::vector<Syllable> syllablesOf(std::string_view sentence);
/// "shu3 yi5 shu3": each syllable with its tone, 5 for the neutral one.
std::string pinyinOf(const std::vector<Syllable>& syllables);
/// "zhuang" is "ㄓㄨㄤ".
std::string zhuyinOf(std::string_view pinyin);

/// Every character with several readings that has been read so far, with its reading and
/// neighbours.
std::string polyphonesRead();

}  // namespace kit
