/*
 * Turns a Chinese sentence into the syllables to be spoken, and syllables into pinyin and zhuyin.
 * syllablesOf runs its steps in a fixed order: numbers and signs are written out as characters,
 * readings stated in braces are taken off, the dictionary gives words and tones, mendWords
 * corrects the words, and applyToneRules follows before syllables are built. A character keeps its
 * index through lookUp and mendWords, so text rebuilt from the glyphs can be searched by position.
 * A glyph that cannot be read throws BuildError. Readings marked with a star are also collected
 * for polyphonesRead.
 */
#include "kit/sound/Reading.h"

#include <map>
#include <mutex>
#include <set>

#include "kit/BuildRun.h"
#include "kit/sound/Dictionary.h"
#include "kit/sound/Tones.h"

namespace kit {
namespace {

// The index is the value, so 零 must stay first.
constexpr std::u32string_view digits = U"零一二三四五六七八九";

bool isAmong(char32_t character, std::u32string_view set) {
  return set.find(character) != std::u32string_view::npos;
}

/// How each character of several readings was read, with the words around it where it was.
struct PolyphonesRead {
  // Held wherever `contexts` is touched: while lookUp adds to it and while polyphonesRead lists
  // it.
  std::mutex mutex;
  // From a character and its reading, as "行 hang2", to the snippets it was read in; a snippet met
  // twice is kept once.
  std::map<std::string, std::set<std::string>> contexts;
};

// Splits at the largest unit that fits and recurses on both sides of it. `number` must not be
// negative. `leads` is true while nothing has been said before this part: 12 is 十二, but the 10 in
// 110 is not leading, which gives 一百一十.
std::u32string wholeNumber(long number, bool leads = true) {
  static const std::pair<long, char32_t> units[] = {
      {100'000'000, U'亿'}, {10'000, U'万'}, {1000, U'千'}, {100, U'百'}, {10, U'十'}};
  for (const auto& [size, name] : units) {
    if (number >= size) {
      const long count = number / size;
      const long rest = number % size;
      // 2 becomes 两 before 千, 万 and 亿 only: 2000 is 两千, 200 is 二百. The count may itself be above
      // nine, as in 100000: 10 times 10000, so 十万.
      const std::u32string head = size == 10 && count == 1 && leads ? U""
                                  : size >= 1000 && count == 2      ? U"两"
                                                                    : wholeNumber(count, leads);
      // A skipped place is said once as 零: 1005 leaves 5, less than 1000 / 10, so 一千零五; 1500
      // leaves 500 and has none. With nothing left the recursion must stop here, or 100 would end
      // in a spoken 零.
      return head + name +
             (rest == 0 ? U"" : (rest < size / 10 ? U"零" : U"") + wholeNumber(rest, false));
    }
  }
  return {digits[number]};
}

// Takes ASCII digits only, since each is turned into an index by subtracting '0'. Zeros are kept,
// as a decimal part or a year needs.
std::u32string digitByDigit(std::u32string number) {
  for (char32_t& digit : number) {
    digit = digits[digit - '0'];
  }
  return number;
}

/// Reads the number that `text` begins with, and takes it off.
std::u32string takeNumber(std::u32string_view& text, std::u32string_view before) {
  // Where the text is digits to its end, the search gives npos and substr takes all of it.
  const auto takeDigits = [&] {
    std::u32string run(text.substr(0, text.find_first_not_of(U"0123456789")));
    text.remove_prefix(run.size());
    return run;
  };
  // A sign belongs to the number only if a digit follows, so the full stop in "共3." stays in the
  // text and still makes a pause.
  const auto takeSign = [&](char32_t sign) {
    const bool follows = text.size() > 1 && text[0] == sign && isAmong(text[1], U"0123456789");
    text.remove_prefix(follows);
    return follows;
  };
  const auto valueOf = [](const std::u32string& run) {
    return wholeNumber(std::stol(encodeUtf8(run)));
  };
  const std::u32string whole = takeDigits();
  if (takeSign('.')) {
    // 3.14 becomes 三点一四: the whole part is read as a value, the rest digit by digit.
    return valueOf(whole) + U'点' + digitByDigit(takeDigits());
  }
  if (takeSign('/')) {
    // The denominator is spoken first: 3/4 becomes 四分之三.
    return valueOf(takeDigits()) + U"分之" + valueOf(whole);
  }
  // Looks past spaces without taking them off, so "2 个" is read like "2个". The min covers a text
  // that ends here or holds nothing but spaces.
  const std::u32string_view rest = text.substr(std::min(text.size(), text.find_first_not_of(U' ')));
  // Four digits before 年 are a year, 2024年 being 二零二四年; with fewer, as in 10年, the value is read.
  if (whole.size() == 4 && rest.starts_with(U'年')) {
    return digitByDigit(whole);
  }
  const bool counts = !rest.empty() && (isAmong(rest[0], measureWords) ||
                                        rest.starts_with(U"小时") || rest.starts_with(U"分钟") ||
                                        rest.starts_with(U"平方") || rest.starts_with(U"立方"));
  // A floor below ground is named, not counted: 地下2层.
  const bool names = before.ends_with(U'第') || before.ends_with(U"地下");
  // Only a lone 2 changes: 2个 is 两个, while 12个 stays 十二个 and 第2个 stays 第二个.
  return whole == U"2" && counts && !names ? U"两" : valueOf(whole);
}

/// The sentence with numbers and signs written out, and for each character whether it came from
/// a number in digits.
std::pair<std::u32string, std::vector<bool>> writtenOutMarked(std::string_view sentence) {
  static const std::map<char32_t, std::u32string> signs{
      {'+', U"加"},      {'-', U"减"},   {U'−', U"减"},  {U'×', U"乘"},
      {U'÷', U"除以"},   {'=', U"等于"}, {'>', U"大于"}, {'<', U"小于"},
      {U'≈', U"约等于"}, {U'°', U"度"},  {' ', U""},     {'\n', U""}};
  // The unknown in "3+4=?" gets a word of its own, giving 三加四等于几？. The question mark is kept
  // because syllablesOf needs it to mark the syllables as asking.
  const std::u32string all =
      decodeUtf8(replaceAll(replaceAll(std::string(sentence), "=?", "=几？"), "= ?", "=几？"));
  std::u32string result;
  std::vector<bool> fromDigits;
  const auto append = [&](std::u32string_view part, bool isNumber) {
    result += part;
    // Only the newly added characters take `isNumber`, which keeps the flags parallel to `result`.
    fromDigits.resize(result.size(), isNumber);
  };
  for (std::u32string_view text = all; !text.empty();) {
    if (text[0] >= '0' && text[0] <= '9') {
      append(takeNumber(text, result), true);
    } else if (text[0] == '{') {
      // A stated reading is copied whole, braces included, so the tone digit in 行{hang2} is not
      // read as a number. Without a closing brace it runs to the end of the text.
      const std::u32string_view reading =
          text.substr(0, std::min(text.find('}'), text.size() - 1) + 1);
      append(reading, false);
      text.remove_prefix(reading.size());
    } else {
      append(signs.contains(text[0]) ? signs.at(text[0]) : std::u32string{text[0]}, false);
      text.remove_prefix(1);
    }
  }
  return {result, fromDigits};
}

// 0.5 ends a sentence and 0.25 a clause; 0 means the character is no pause sign. syllablesOf
// relies on 0.5 to find where a sentence starts.
double pauseAt(char32_t character) {
  return isAmong(character, U"。！？!?.") ? 0.5 : isAmong(character, U"，、；：,;:…—") ? 0.25 : 0;
}

/// The characters of a written-out sentence, without the readings stated for some of them.
std::vector<Character> takeApart(std::u32string_view text, const std::vector<bool>& fromDigits) {
  std::vector<Character> characters;
  // Points into the last character while inside braces. Nothing is pushed until the closing brace
  // resets it, so the vector cannot move it.
  std::string* stated = nullptr;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t glyph = text[at];
    if (glyph == '{' && !characters.empty()) {
      stated = &characters.back().stated;
    } else if (glyph == '}') {
      stated = nullptr;
    } else if (stated != nullptr) {
      *stated += static_cast<char>(glyph);
    } else {
      // `at` counts the braces and readings too, as `fromDigits` does; the index in `characters`
      // falls behind it after the first reading.
      characters.push_back({.glyph = glyph, .isFromDigits = fromDigits[at]});
    }
  }
  return characters;
}

/// Fills in each character's reading and word from the dictionary.
void lookUp(std::vector<Character>& characters, std::string_view sentence) {
  std::u32string text;
  for (const Character& character : characters) {
    text += character.glyph;
  }
  std::size_t at = 0;
  int wordNumber = 0;
  // Words come back in text order with one reading per character, so `at` walks both lists
  // together. Any difference in length throws, as later readings would land on the wrong
  // characters.
  for (const DictionaryWord& word : wordsOf(text)) {
    for (std::size_t index = 0; index < word.readings.size(); ++index, ++at) {
      if (at >= characters.size()) {
        throw BuildError("the dictionary program read more than \"", sentence, '"');
      }
      Character& character = characters[at];
      character.word = wordNumber;
      character.inWord = static_cast<int>(index);
      character.wordLength = static_cast<int>(word.readings.size());
      character.partOfSpeech = word.partOfSpeech;
      // A reading stated in the sentence wins over the dictionary's.
      std::string reading = character.stated.empty() ? word.readings[index] : character.stated;
      // The star must go before the tone is looked for, since the tone digit has to be last.
      if (reading.ends_with('*')) {
        reading.pop_back();
        if (PolyphonesRead* const read = recordOfRun<PolyphonesRead>()) {
          // The snippet runs from two characters before to two after, less at the ends of the
          // text.
          const std::size_t from = at - std::min<std::size_t>(at, 2);
          const std::scoped_lock lock(read->mutex);
          read->contexts[encodeUtf8(text.substr(at, 1)) + ' ' + reading].insert(
              encodeUtf8(text.substr(from, at + 3 - from)));
        }
      }
      // Tone 5 and tone 0 are both the neutral tone, held as 0. A reading without a tone digit
      // leaves `sound` empty, by which syllablesOf tells signs from syllables.
      if (reading.size() > 1 && reading.back() >= '0' && reading.back() <= '5') {
        character.sound = reading.substr(0, reading.size() - 1);
        character.tone = (reading.back() - '0') % 5;
        character.spokenTone = character.tone;
      }
    }
    ++wordNumber;
  }
  if (at != characters.size()) {
    throw BuildError("the dictionary program read less than \"", sentence, '"');
  }
}

/// Gives the characters new words from `from` to `to`, one for each of `parts`: the number of
/// characters and the part of speech. The words after them are counted on.
void recut(std::vector<Character>& characters, std::size_t from,
           const std::vector<std::pair<std::size_t, std::string>>& parts) {
  // Word numbers rise by one from word to word, so the new parts go on from the word before.
  int word = from == 0 ? 0 : characters[from - 1].word + 1;
  std::size_t at = from;
  for (const auto& [length, partOfSpeech] : parts) {
    for (std::size_t index = 0; index < length; ++index, ++at) {
      characters[at].word = word;
      characters[at].inWord = static_cast<int>(index);
      characters[at].wordLength = static_cast<int>(length);
      characters[at].partOfSpeech = partOfSpeech;
    }
    ++word;
  }
  // The words behind keep their cuts and only get new numbers. With words 0 1 2 3 of one character
  // each, joining the middle two gives 0 1 1 2. Starting `before` at -1 makes the first of them
  // count as new.
  for (int last = at > 0 ? characters[at - 1].word : 0, before = -1; at < characters.size(); ++at) {
    const int old = characters[at].word;
    if (old != before) {
      ++last;
      before = old;
    }
    characters[at].word = last;
  }
}

/// Where the segmentation library is wrong for us, each part with its part of speech.
const std::vector<std::vector<std::pair<std::u32string_view, std::string_view>>> mends{
    {{U"六", "m"}, {U"合起来", "v"}},
};

/// The character after the word that `at` belongs to.
std::size_t wordEnd(const std::vector<Character>& characters, std::size_t at) {
  // For the second character of a three-character word at index 5, this is 5 + 3 - 1 = 7; the word
  // covers 4 to 6.
  return at + characters[at].wordLength - characters[at].inWord;
}

/// Mends the words of the segmentation library: a number in digits, with its decimal point and
/// its measure word or unit, is one word; so are the places of a digit, 个位 as 十位; and the
/// phrases of `mends` are cut as they say.
void mendWords(std::vector<Character>& characters) {
  const auto isMeasure = [&](std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to; ++at) {
      if (!isAmong(characters[at].glyph, measureWords)) {
        return false;
      }
    }
    return from < to;
  };
  for (std::size_t at = 0; at < characters.size();) {
    if (!characters[at].isFromDigits || characters[at].inWord != 0) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < characters.size() && characters[end].isFromDigits) {
      ++end;
    }
    // The last word of the number may carry its unit, as 八元; or the unit is a word of its own.
    const std::size_t last = wordEnd(characters, end - 1);
    // A last word that runs past the digits is taken in whole, but only if all it adds are measure
    // words.
    if (last > end && isMeasure(end, last)) {
      end = last;
    } else if (last == end && end < characters.size() &&
               (characters[end].partOfSpeech == "q" || isMeasure(end, wordEnd(characters, end)))) {
      end = wordEnd(characters, end);
    }
    // A number that is already one word is left alone. The new word must also end where another
    // begins, because recut does not adjust the place in the word of what follows.
    if (wordEnd(characters, at) < end &&
        (end == characters.size() || characters[end].inWord == 0)) {
      recut(characters, at, {{end - at, "m"}});
    }
    at = std::max(end, at + 1);
  }
  for (std::size_t at = 0; at + 1 < characters.size(); ++at) {
    if (characters[at].glyph == U'个' && characters[at + 1].glyph == U'位' &&
        characters[at].wordLength == 1 && characters[at + 1].wordLength == 1) {
      recut(characters, at, {{2, "m"}});
    }
  }
  std::u32string text;
  for (const Character& character : characters) {
    text += character.glyph;
  }
  for (const auto& mend : mends) {
    std::u32string whole;
    for (const auto& [part, partOfSpeech] : mend) {
      whole += part;
    }
    // recut changes no glyphs, so positions found in `text` stay right from one mend to the next.
    // Running last, these cuts override the joins made above.
    for (auto found = text.find(whole); found != std::u32string::npos;
         found = text.find(whole, found + 1)) {
      std::vector<std::pair<std::size_t, std::string>> parts;
      for (const auto& [part, partOfSpeech] : mend) {
        parts.emplace_back(part.size(), partOfSpeech);
      }
      recut(characters, found, parts);
    }
  }
}

}  // namespace

// Drops the readings in braces and leaves numbers and signs as they were typed.
std::string shown(std::string_view sentence) {
  std::u32string text;
  bool inBraces = false;
  for (const char32_t character : decodeUtf8(sentence)) {
    if (character == '{' || character == '}') {
      inBraces = character == '{';
    } else if (!inBraces) {
      text += character;
    }
  }
  return encodeUtf8(text);
}

// Readings stated in braces are still in the result, unlike in `shown`.
std::string writtenOut(std::string_view sentence) {
  return encodeUtf8(writtenOutMarked(sentence).first);
}

std::vector<Syllable> syllablesOf(std::string_view sentence) {
  const auto [text, fromDigits] = writtenOutMarked(sentence);
  std::vector<Character> characters = takeApart(text, fromDigits);
  lookUp(characters, sentence);
  mendWords(characters);
  applyToneRules(characters);
  std::vector<Syllable> syllables;
  int lastWord = -1;
  std::size_t sentenceStart = 0;
  for (std::size_t at = 0; at < characters.size(); ++at) {
    const Character& character = characters[at];
    // 儿 after a word is no syllable of its own but colours the one before: 哪儿 is "nar".
    if (character.glyph == U'儿' && character.spokenTone == 0 && at > 0 &&
        !characters[at - 1].sound.empty() && characters[at - 1].sound != "er" &&
        !syllables.empty()) {
      syllables.back().sound += 'r';
      continue;
    }
    if (!character.sound.empty()) {
      // The fourth value is true where a word begins: at a new word number, at the very first
      // syllable, and after a pause even inside one word.
      syllables.push_back(
          {character.sound, character.spokenTone, 0,
           character.word != lastWord || syllables.empty() || syllables.back().pause > 0,
           character.isStressed});
      lastWord = character.word;
    } else if (pauseAt(character.glyph) > 0 && !syllables.empty()) {
      // Of several signs in a row the longest pause counts.
      syllables.back().pause = std::max(syllables.back().pause, pauseAt(character.glyph));
      if (isAmong(character.glyph, U"？?")) {
        // Marks back to the last sentence end, so in 三加四，等于几？ the part before the comma asks too.
        // This has to come before `sentenceStart` moves on, or the range would be empty.
        for (std::size_t index = sentenceStart; index < syllables.size(); ++index) {
          syllables[index].asks = true;
        }
      }
      sentenceStart = pauseAt(character.glyph) >= 0.5 ? syllables.size() : sentenceStart;
    } else if (!isAmong(character.glyph, U"“”‘’\"（）()《》「」")) {
      throw BuildError("the voice cannot read \"", encodeUtf8(std::u32string{character.glyph}),
                       "\" in \"", sentence, '"');
    }
  }
  if (syllables.empty()) {
    throw BuildError("there is nothing to say in \"", sentence, '"');
  }
  // The closing sign leaves no pause behind the last syllable.
  syllables.back().pause = 0;
  return syllables;
}

std::string pinyinOf(const std::vector<Syllable>& syllables) {
  std::string pinyin;
  for (const Syllable& syllable : syllables) {
    // The neutral tone, held as 0, is written 5 again, as in "ma5".
    pinyin +=
        concat(pinyin.empty() ? "" : " ", syllable.sound, syllable.tone == 0 ? 5 : syllable.tone);
  }
  return pinyin;
}

// Takes one syllable without its tone digit, respells it so that each sound shows, then cuts it
// into initial, medial and final. What is left must be in `finals`, so "nar" with its added r
// throws.
std::string zhuyinOf(std::string_view pinyin) {
  using Table = std::vector<std::pair<std::string_view, std::string_view>>;
  // The first match wins, so zh, ch and sh must stand before z, c and s.
  static const Table initials{
      {"zh", "ㄓ"}, {"ch", "ㄔ"}, {"sh", "ㄕ"}, {"b", "ㄅ"}, {"p", "ㄆ"}, {"m", "ㄇ"}, {"f", "ㄈ"},
      {"d", "ㄉ"},  {"t", "ㄊ"},  {"n", "ㄋ"},  {"l", "ㄌ"}, {"g", "ㄍ"}, {"k", "ㄎ"}, {"h", "ㄏ"},
      {"j", "ㄐ"},  {"q", "ㄑ"},  {"x", "ㄒ"},  {"r", "ㄖ"}, {"z", "ㄗ"}, {"c", "ㄘ"}, {"s", "ㄙ"}};
  // Spellings that hide a sound, each with the letters that show it.
  static const Table spellings{{"yu", "v"},    {"yi", "i"},    {"y", "i"},       {"wu", "u"},
                               {"w", "u"},     {"ju", "jv"},   {"qu", "qv"},     {"xu", "xv"},
                               {"lue", "lve"}, {"nue", "nve"}, {"iong", "veng"}, {"ong", "ueng"},
                               {"iu", "iou"},  {"ui", "uei"},  {"un", "uen"},    {"in", "ien"},
                               {"vn", "ven"}};
  static const std::map<std::string_view, std::string_view> medials{
      {"i", "ㄧ"}, {"u", "ㄨ"}, {"v", "ㄩ"}};
  static const std::map<std::string_view, std::string_view> finals{
      {"", ""},      {"a", "ㄚ"},   {"o", "ㄛ"},  {"e", "ㄜ"},  {"ai", "ㄞ"},
      {"ei", "ㄟ"},  {"ao", "ㄠ"},  {"ou", "ㄡ"}, {"an", "ㄢ"}, {"en", "ㄣ"},
      {"ang", "ㄤ"}, {"eng", "ㄥ"}, {"er", "ㄦ"}};

  std::string rest(pinyin);
  for (const auto& [hidden, plain] : spellings) {
    // Applied in order, each to the result of the last: "jun" becomes "jvn" by ju, then "jven" by
    // vn, and so ㄐㄩㄣ. If un came before ju, the result would differ; likewise yu must precede y,
    // and iong precede ong.
    rest = replaceFirst(rest, hidden, plain);
  }
  std::string zhuyin;
  const auto initial =
      std::ranges::find_if(initials, [&](auto entry) { return rest.starts_with(entry.first); });
  if (initial != initials.end()) {
    zhuyin = initial->second;
    rest.erase(0, initial->first.size());
    // After these initials the i is not written: "shi" is ㄕ alone, while "ji" goes on to ㄐㄧ.
    if (rest == "i" && contains("zcsr", initial->first.substr(0, 1))) {
      return zhuyin;
    }
  }
  if (const auto medial = medials.find(std::string_view(rest).substr(0, 1));
      medial != medials.end()) {
    zhuyin += medial->second;
    rest.erase(0, 1);
    // An e after a medial is another vowel than an e alone: "jie" is ㄐㄧㄝ, "ge" is ㄍㄜ.
    if (rest == "e") {
      return zhuyin + "ㄝ";
    }
  }
  if (!finals.contains(rest)) {
    throw BuildError('"', pinyin, "\" is no syllable");
  }
  return concat(zhuyin, finals.at(rest));
}

std::string polyphonesRead() {
  PolyphonesRead& read = BuildRun::current().record<PolyphonesRead>();
  const std::scoped_lock lock(read.mutex);
  std::string list;
  // Map and set are sorted, so the list does not depend on the order in which sentences were read.
  for (const auto& [reading, contexts] : read.contexts) {
    list += reading + ':';
    for (const std::string& context : contexts) {
      list += ' ' + context;
    }
    list += '\n';
  }
  return list;
}

}  // namespace kit
