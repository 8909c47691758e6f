#include "kit/sound/Tones.h"

#include <set>

namespace kit {
namespace {

constexpr std::u32string_view numerals = U"零〇一二两三四五六七八九十百千万亿";
constexpr std::u32string_view digitNames = U"零〇一二三四五六七八九";
constexpr std::u32string_view modalParticles = U"啦吧呢吗呀哦啊哟嘛哇咯呗";
constexpr std::u32string_view structuralParticles = U"的地得了着过";
/// Marks at which a phrase ends, and with it the reach of every rule here.
constexpr std::u32string_view breaks = U"。！？!?.，、；：,;:…—";

/// Words whose last syllable is neutral in speech where the dictionary gives it a full tone.
const std::set<std::u32string_view> neutralEndings{
    U"东西", U"地方", U"时候", U"朋友", U"衣服", U"漂亮", U"喜欢", U"知道",   U"告诉", U"认识",
    U"明白", U"暖和", U"晚上", U"早上", U"尾巴", U"眼睛", U"耳朵", U"事情",   U"窗户", U"月亮",
    U"葡萄", U"萝卜", U"豆腐", U"玻璃", U"狐狸", U"骆驼", U"蘑菇", U"休息",   U"学生", U"先生",
    U"客气", U"舒服", U"清楚", U"热闹", U"聪明", U"消息", U"意思", U"关系",   U"脑袋", U"嘴巴",
    U"下巴", U"篱笆", U"刺猬", U"麻烦", U"打扮", U"收拾", U"记得", U"觉得",   U"认得", U"部分",
    U"上面", U"下面", U"里面", U"外面", U"前面", U"后面", U"左边", U"右边",   U"上边", U"下边",
    U"里边", U"外边", U"前边", U"后边", U"这边", U"那边", U"钥匙", U"石榴",   U"核桃", U"樱桃",
    U"芝麻", U"喇叭", U"风筝", U"灯笼", U"口袋", U"指甲", U"头发", U"衣裳",   U"老实", U"结实",
    U"厉害", U"便宜", U"力气", U"名字", U"生意", U"大夫", U"姑娘", U"小伙子", U"故事", U"帐篷",
    U"翅膀", U"多少", U"太阳", U"月饼", U"早晨", U"位置", U"螃蟹", U"生日",   U"哪个"};
/// Words ending in 子 in which it keeps its tone.
const std::set<std::u32string_view> fullZi{U"分子", U"原子", U"电子", U"因子", U"瓜子", U"莲子",
                                           U"男子", U"女子", U"王子", U"弟子", U"孔子", U"君子",
                                           U"棋子", U"松子", U"鱼子", U"虾子", U"孝子"};
/// Words ending in 头 in which it is neutral.
const std::set<std::u32string_view> neutralTou{U"石头", U"木头", U"骨头", U"馒头", U"舌头", U"前头",
                                               U"后头", U"上头", U"下头", U"里头", U"外头", U"枕头",
                                               U"码头", U"念头", U"指头", U"拳头", U"锄头", U"斧头",
                                               U"罐头", U"窝头", U"砖头"};
/// Words ending in 儿 in which it is no suffix.
const std::set<std::u32string_view> fullEr{U"女儿", U"婴儿", U"幼儿", U"孤儿",
                                           U"健儿", U"男儿", U"胎儿", U"宠儿"};
/// After a verb and 不, what the verb comes to: 搬不动, 看不见.
constexpr std::u32string_view results = U"完见到动了开起下出来去住清懂着上成";
/// Doubled names whose second syllable is neutral, however the segmentation library tags them.
const std::set<std::u32string_view> neutralDoubles{
    U"星星", U"宝宝", U"猩猩", U"爸爸", U"妈妈", U"哥哥", U"姐姐", U"弟弟", U"妹妹", U"爷爷",
    U"奶奶", U"叔叔", U"婆婆", U"公公", U"舅舅", U"伯伯", U"姑姑", U"娃娃", U"太太", U"蝈蝈"};
/// Doubled words whose second syllable keeps its tone.
const std::set<std::u32string_view> fullDoubles{
    U"常常", U"刚刚", U"渐渐", U"慢慢", U"好好", U"快快", U"天天", U"人人", U"个个",
    U"家家", U"年年", U"处处", U"样样", U"时时", U"偏偏", U"往往", U"仅仅", U"稍稍",
    U"悄悄", U"轻轻", U"高高", U"大大", U"小小", U"远远", U"满满", U"圆圆", U"长长",
    U"多多", U"少少", U"弯弯", U"尖尖", U"方方", U"胖胖", U"短短", U"细细", U"白白",
    U"红红", U"绿绿", U"静静", U"甜甜", U"毛毛", U"点点", U"朵朵", U"串串", U"片片",
    U"只只", U"条条", U"颗颗", U"根根", U"块块", U"画画"};

bool isAmong(char32_t character, std::u32string_view set) {
  return character != 0 && set.find(character) != std::u32string_view::npos;
}

/// The characters with the words they make, and the neighbours within a phrase.
class Sentence {
 public:
  explicit Sentence(std::vector<Character>& characters) : _characters(characters) {}

  std::size_t size() const { return _characters.size(); }
  Character& operator[](std::size_t at) { return _characters[at]; }

  /// The next or previous character that is spoken, within the phrase.
  std::optional<std::size_t> neighbour(std::size_t at, int step) const {
    for (auto index = static_cast<long>(at) + step;
         index >= 0 && index < static_cast<long>(_characters.size()); index += step) {
      const Character& character = _characters[index];
      if (isAmong(character.glyph, breaks)) {
        return {};
      }
      if (!character.sound.empty()) {
        return index;
      }
    }
    return {};
  }
  char32_t glyph(std::optional<std::size_t> at) const {
    return at ? _characters[*at].glyph : char32_t{0};
  }
  char32_t glyphAfter(std::size_t at, int count) const {
    std::optional<std::size_t> index = at;
    for (; index && count > 0; --count) {
      index = neighbour(*index, 1);
    }
    return glyph(index);
  }

  std::u32string wordOf(std::size_t at) const {
    const Character& character = _characters[at];
    std::u32string word;
    for (std::size_t index = at - character.inWord;
         index < _characters.size() && _characters[index].word == character.word; ++index) {
      word += _characters[index].glyph;
    }
    return word;
  }
  bool isLastOfLongerWord(std::size_t at) const {
    const Character& character = _characters[at];
    return character.wordLength > 1 && character.inWord == character.wordLength - 1;
  }
  /// Whether the word, up to this character, ends in one of `words`.
  bool endsWordIn(std::size_t at, const std::set<std::u32string_view>& words) const {
    const std::u32string word = wordOf(at).substr(0, _characters[at].inWord + 1);
    return std::ranges::any_of(words, [&](std::u32string_view one) { return word.ends_with(one); });
  }
  /// Whether the two belong to one number: written in digits, or one word.
  bool isOneNumber(std::size_t first, std::size_t second) const {
    const Character& one = _characters[first];
    const Character& other = _characters[second];
    return (one.isFromDigits && other.isFromDigits) || one.word == other.word;
  }
  /// The second of a doubled name or verb, such as 妈妈 or 看看.
  bool isDoubled(std::size_t at) const {
    const Character& character = _characters[at];
    if (character.inWord == 0 || _characters[at - 1].glyph != character.glyph) {
      return false;
    }
    // A name may end a longer word: 许多星星.
    const std::u32string word = wordOf(at);
    return neutralDoubles.contains(word.substr(character.inWord - 1, 2)) ||
           (character.wordLength == 2 && !isAmong(character.glyph, numerals) &&
            (character.partOfSpeech.starts_with('n') || character.partOfSpeech.starts_with('v')) &&
            !fullDoubles.contains(word));
  }

 private:
  std::vector<Character>& _characters;
};

bool isNeutral(Sentence& sentence, std::size_t at) {
  const Character& character = sentence[at];
  const char32_t glyph = character.glyph;
  const bool follows = sentence.neighbour(at, -1).has_value();
  if (isAmong(glyph, modalParticles)) {
    return follows && (character.wordLength == 1 || sentence.isLastOfLongerWord(at));
  }
  if (isAmong(glyph, structuralParticles) && character.wordLength == 1 &&
      (character.partOfSpeech.starts_with('u') || character.partOfSpeech == "y")) {
    // 过 and 着 mark an aspect only after a verb: 今天过完 passes the day.
    const auto previous = sentence.neighbour(at, -1);
    const bool afterVerb = previous && sentence[*previous].partOfSpeech.starts_with('v');
    return follows && (afterVerb || !isAmong(glyph, U"过着"));
  }
  if (glyph == U'儿' && sentence.isLastOfLongerWord(at)) {
    return !fullEr.contains(sentence.wordOf(at).substr(character.wordLength - 2));
  }
  if (glyph == U'们' || glyph == U'么') {
    return follows;
  }
  if (glyph == U'子' && sentence.isLastOfLongerWord(at)) {
    return !fullZi.contains(sentence.wordOf(at).substr(character.wordLength - 2));
  }
  return (glyph == U'头' && sentence.endsWordIn(at, neutralTou)) || sentence.isDoubled(at) ||
         (character.inWord > 0 && sentence.endsWordIn(at, neutralEndings));
}

/// 一 keeps its tone where it is a numeral being counted or read out.
int toneOfYi(Sentence& sentence, std::size_t at) {
  const Character& character = sentence[at];
  const auto next = sentence.neighbour(at, 1);
  const auto previous = sentence.neighbour(at, -1);
  const char32_t before = sentence.glyph(previous);
  const char32_t after = sentence.glyph(next);
  const bool followsInNumber =
      previous && isAmong(before, numerals) && sentence.isOneNumber(*previous, at);
  const bool leadsNumber = next && isAmong(after, numerals) && sentence.isOneNumber(at, *next);
  // A lone 1 in digits counts only what follows it: 1个, 1平方厘米, but 用1表示, 1路车.
  const bool isLoneDigit = character.isFromDigits && !followsInNumber && !leadsNumber;
  const bool countsNext = next && (isAmong(after, measureWords) || isAmong(after, U"平立分小"));
  // Digits one after another are read out, as in 一七得七; 一一 only as one word.
  const bool leadsDigits =
      isAmong(after, digitNames) && (after != U'一' || sentence.isOneNumber(at, *next));
  const bool isDecimal = character.isFromDigits &&
                         (before == U'点' || (after == U'点' && sentence[*next].isFromDigits));
  const bool isReadOut = !next || isAmong(before, U"第之") || sentence.isLastOfLongerWord(at) ||
                         (followsInNumber && !leadsNumber) || leadsDigits ||
                         (leadsNumber && after == U'十') || isAmong(after, U"月号日") ||
                         isDecimal || isAmong(after, U"加减乘除等和到") ||
                         (isLoneDigit && !countsNext);
  if (isReadOut) {
    return 1;
  }
  // Between a verb and itself: 看一看. Not in 一角一角, where 角 counts.
  const bool isCounted = previous && sentence.glyph(sentence.neighbour(*previous, -1)) == U'一';
  if (before == after && !isCounted) {
    return 0;
  }
  return sentence[*next].tone == 4 ? 2 : 4;
}

/// A verb, or a word of one character that can be one: 数 in 数不完.
bool isVerb(const Character& character) {
  const std::string& part = character.partOfSpeech;
  return part.starts_with('v') ||
         (character.wordLength == 1 && !isAmong(character.glyph, numerals) &&
          !part.starts_with('r') && !part.starts_with('d') && !part.starts_with('p') &&
          !part.starts_with('c'));
}

/// 不 is neutral between a word and itself and inside a verb and its result.
int toneOfBu(Sentence& sentence, std::size_t at) {
  const Character& character = sentence[at];
  const auto next = sentence.neighbour(at, 1);
  const char32_t before = sentence.glyph(sentence.neighbour(at, -1));
  if (!next) {
    return 4;
  }
  const auto previous = sentence.neighbour(at, -1);
  const Character& following = sentence[*next];
  const bool isResult = previous && isVerb(sentence[*previous]) &&
                        isAmong(following.glyph, results) &&
                        following.inWord == following.wordLength - 1;
  if (before == following.glyph || isResult ||
      (character.wordLength >= 3 && character.inWord > 0 && !sentence.isLastOfLongerWord(at))) {
    return 0;
  }
  return sentence[*next].tone == 4 ? 2 : 4;
}

/// Readings that the dictionary takes for the common one: 得 gives a result in 乘3得0, and 地 is
/// land after 块.
bool readInContext(Sentence& sentence, std::size_t at) {
  Character& character = sentence[at];
  const auto next = sentence.neighbour(at, 1);
  const char32_t before = sentence.glyph(sentence.neighbour(at, -1));
  if (character.glyph == U'得' && next &&
      (sentence[*next].isFromDigits || isAmong(before, U"乘除"))) {
    character.sound = "de";
    character.tone = 2;
    return true;
  }
  if (character.glyph == U'地' && (isAmong(before, U"块片亩") || isAmong(before, numerals))) {
    character.sound = "di";
    character.tone = 4;
    return true;
  }
  return false;
}

bool isNumber(const Character& character) {
  return character.isFromDigits ||
         (character.partOfSpeech == "m" && isAmong(character.glyph, numerals) &&
          (character.glyph != U'一' || character.spokenTone == 1));
}

}  // namespace

void applyToneRules(std::vector<Character>& characters) {
  Sentence sentence(characters);
  for (std::size_t at = 0; at < sentence.size(); ++at) {
    Character& character = sentence[at];
    if (character.sound.empty() || !character.stated.empty()) {
      continue;
    }
    character.spokenTone = readInContext(sentence, at) ? character.tone
                           : character.glyph == U'一'  ? toneOfYi(sentence, at)
                           : character.glyph == U'不'  ? toneOfBu(sentence, at)
                           : isNeutral(sentence, at)   ? 0
                                                       : character.tone;
    // A particle said lightly has one sound whatever the dictionary reads: 的 and 地 are "de".
    if (character.spokenTone == 0 && isAmong(character.glyph, U"的地得")) {
      character.sound = "de";
    }
  }
  // A third tone before another becomes a second: the words are taken as they were before.
  std::vector<int> before;
  for (const Character& character : characters) {
    before.push_back(character.spokenTone);
  }
  for (std::size_t at = 0; at < sentence.size(); ++at) {
    const auto next = sentence.neighbour(at, 1);
    if (sentence[at].sound.empty() || before[at] != 3 || !next) {
      continue;
    }
    const Character& following = sentence[*next];
    // A neutral syllable that was a third tone still changes the one before, except a suffix
    // and the second of a doubled name: 想想, 哪里, but 椅子, 奶奶.
    const bool wasThird = before[*next] == 0 &&
                          (following.tone == 3 || following.glyph == sentence[at].glyph) &&
                          !(following.glyph == U'子' && sentence.isLastOfLongerWord(*next)) &&
                          !(sentence.isDoubled(*next) && !following.partOfSpeech.starts_with('v'));
    if (before[*next] == 3 || wasThird) {
      sentence[at].spokenTone = 2;
    }
  }
  for (Character& character : characters) {
    character.isStressed = !character.sound.empty() && isNumber(character);
  }
}

}  // namespace kit
