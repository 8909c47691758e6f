#include "kit/sound/Reading.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <set>

namespace kit {
namespace {

constexpr std::u32string_view digits = U"零一二三四五六七八九";
constexpr std::u32string_view measureWords =
    U"个只本支朵条块张辆颗棵根把杯盒包袋份组行排列层次步格元角天周年岁位名种件串盘篮箱筐捆堆双对圈"
    U"段片米厘斤艘架头匹座间台瓶碗顶枚面边倍遍";

bool isAmong(char32_t character, std::u32string_view set) {
  return set.find(character) != std::u32string_view::npos;
}

/// One run of the dictionary program, which answers all sentences of a build.
class Dictionary {
 public:
  Dictionary() {
    int ends[2];
    std::string program = "node";
    std::string script = contentFolder() / "kit/sound/readings.mjs";
    char* arguments[] = {program.data(), script.data(), nullptr};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      throw BuildError("cannot make a socket");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&_process, "node", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    _socket = ends[0];
    if (error != 0) {
      throw BuildError("cannot start node");
    }
  }

  ~Dictionary() {
    close(_socket);
    waitpid(_process, nullptr, 0);
  }

  std::vector<std::string> read(std::u32string_view text) {
    const std::scoped_lock lock(_mutex);
    const std::string line = encodeUtf8(text) + '\n';
    send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
    std::string answer;
    while (!answer.ends_with('\n')) {
      char block[4096];
      const ssize_t count = recv(_socket, block, sizeof block, 0);
      if (count <= 0) {
        throw BuildError("the dictionary program has ended");
      }
      answer.append(block, count);
    }
    answer.pop_back();
    return split(answer, ' ');
  }

 private:
  std::mutex _mutex;
  pid_t _process = 0;
  int _socket = -1;
};

std::mutex polyphoneMutex;
std::map<std::string, std::set<std::string>> polyphones;

std::u32string wholeNumber(long number, bool leads = true) {
  static const std::pair<long, char32_t> units[] = {
      {100'000'000, U'亿'}, {10'000, U'万'}, {1000, U'千'}, {100, U'百'}, {10, U'十'}};
  for (const auto& [size, name] : units) {
    if (number >= size) {
      const long count = number / size;
      const long rest = number % size;
      const std::u32string head = size == 10 && count == 1 && leads ? U""
                                  : size >= 1000 && count == 2      ? U"两"
                                                                    : wholeNumber(count, leads);
      return head + name +
             (rest == 0 ? U"" : (rest < size / 10 ? U"零" : U"") + wholeNumber(rest, false));
    }
  }
  return {digits[number]};
}

std::u32string digitByDigit(std::u32string number) {
  for (char32_t& digit : number) {
    digit = digits[digit - '0'];
  }
  return number;
}

/// Reads the number that `text` begins with, and takes it off.
std::u32string takeNumber(std::u32string_view& text, char32_t before) {
  const auto takeDigits = [&] {
    std::u32string run(text.substr(0, text.find_first_not_of(U"0123456789")));
    text.remove_prefix(run.size());
    return run;
  };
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
    return valueOf(whole) + U'点' + digitByDigit(takeDigits());
  }
  if (takeSign('/')) {
    return valueOf(takeDigits()) + U"分之" + valueOf(whole);
  }
  const std::u32string_view rest = text.substr(std::min(text.size(), text.find_first_not_of(U' ')));
  if (whole.size() == 4 && rest.starts_with(U'年')) {
    return digitByDigit(whole);
  }
  const bool counts =
      !rest.empty() && (isAmong(rest[0], measureWords) || isAmong(rest[0], U"点人") ||
                        rest.starts_with(U"小时") || rest.starts_with(U"分钟"));
  return whole == U"2" && counts && before != U'第' ? U"两" : valueOf(whole);
}

double pauseAt(char32_t character) {
  return isAmong(character, U"。！？!?.") ? 0.5 : isAmong(character, U"，、；：,;:…—") ? 0.25 : 0;
}

/// The characters, and the readings stated for some of them.
std::pair<std::u32string, std::map<std::size_t, std::string>> takeApart(std::string_view sentence) {
  std::u32string text;
  std::map<std::size_t, std::string> stated;
  bool inBraces = false;
  for (const char32_t character : decodeUtf8(sentence)) {
    if (character == '{' || character == '}') {
      inBraces = character == '{';
    } else if (inBraces) {
      stated[text.size() - 1] += static_cast<char>(character);
    } else {
      text += character;
    }
  }
  return {text, stated};
}

/// The tone of 一 or 不 before the next syllable.
int toneInContext(char32_t before, char32_t character, char32_t after, int tone, int nextTone) {
  const bool isPartOfNumber = isAmong(before, U"第十零点期周") || isAmong(before, digits);
  const bool changes =
      isAmong(after, U"百千万共样起") || (isAmong(after, measureWords) && !isPartOfNumber);
  if (character == U'一' && changes) {
    return nextTone == 4 || after == U'个' ? 2 : 4;
  }
  return character == U'不' && tone == 4 && nextTone == 4 ? 2 : tone;
}

}  // namespace

std::string shown(std::string_view sentence) {
  return encodeUtf8(takeApart(sentence).first);
}

std::string writtenOut(std::string_view sentence) {
  static const std::map<char32_t, std::u32string> signs{
      {'+', U"加"},      {'-', U"减"},   {U'−', U"减"},  {U'×', U"乘"},
      {U'÷', U"除以"},   {'=', U"等于"}, {'>', U"大于"}, {'<', U"小于"},
      {U'≈', U"约等于"}, {U'°', U"度"},  {' ', U""},     {'\n', U""}};
  const std::u32string all =
      decodeUtf8(replaceAll(replaceAll(std::string(sentence), "=?", "=几？"), "= ?", "=几？"));
  std::u32string result;
  for (std::u32string_view text = all; !text.empty();) {
    if (text[0] >= '0' && text[0] <= '9') {
      result += takeNumber(text, result.empty() ? 0 : result.back());
    } else if (text[0] == '{') {
      const std::u32string_view reading =
          text.substr(0, std::min(text.find('}'), text.size() - 1) + 1);
      result += reading;
      text.remove_prefix(reading.size());
    } else {
      result += signs.contains(text[0]) ? signs.at(text[0]) : std::u32string{text[0]};
      text.remove_prefix(1);
    }
  }
  return encodeUtf8(result);
}

std::vector<Syllable> syllablesOf(std::string_view sentence) {
  static Dictionary dictionary;
  const auto [text, stated] = takeApart(writtenOut(sentence));
  const std::vector<std::string> readings = dictionary.read(text);
  std::vector<Syllable> syllables;
  std::vector<std::size_t> places;
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::string reading = stated.contains(at) ? stated.at(at) : readings.at(at);
    if (reading.ends_with('*')) {
      reading.pop_back();
      const std::size_t from = at - std::min<std::size_t>(at, 2);
      const std::scoped_lock lock(polyphoneMutex);
      polyphones[encodeUtf8(text.substr(at, 1)) + ' ' + reading].insert(
          encodeUtf8(text.substr(from, at + 3 - from)));
    }
    if (reading.size() > 1 && reading.back() >= '0' && reading.back() <= '5') {
      syllables.push_back({reading.substr(0, reading.size() - 1), (reading.back() - '0') % 5});
      places.push_back(at);
    } else if (pauseAt(text[at]) > 0 && !syllables.empty()) {
      syllables.back().pause = std::max(syllables.back().pause, pauseAt(text[at]));
    } else if (!isAmong(text[at], U"“”‘’\"（）()《》「」")) {
      throw BuildError("the voice cannot read \"", encodeUtf8(text.substr(at, 1)), "\" in \"",
                       sentence, '"');
    }
  }
  if (syllables.empty()) {
    throw BuildError("there is nothing to say in \"", sentence, '"');
  }
  for (std::size_t index = 0; index + 1 < syllables.size(); ++index) {
    Syllable& syllable = syllables[index];
    const std::size_t at = places[index];
    const int nextTone = syllables[index + 1].tone;
    if (syllable.pause == 0 && syllable.tone == 3 && nextTone == 3) {
      syllable.tone = 2;
    } else if (syllable.pause == 0 && !stated.contains(at)) {
      syllable.tone =
          toneInContext(at > 0 ? text[at - 1] : 0, text[at], text[at + 1], syllable.tone, nextTone);
    }
  }
  syllables.back().pause = 0;
  return syllables;
}

std::string zhuyinOf(std::string_view pinyin) {
  using Table = std::vector<std::pair<std::string_view, std::string_view>>;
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
    rest = replaceFirst(rest, hidden, plain);
  }
  std::string zhuyin;
  const auto initial =
      std::ranges::find_if(initials, [&](auto entry) { return rest.starts_with(entry.first); });
  if (initial != initials.end()) {
    zhuyin = initial->second;
    rest.erase(0, initial->first.size());
    if (rest == "i" && contains("zcsr", initial->first.substr(0, 1))) {
      return zhuyin;
    }
  }
  if (const auto medial = medials.find(std::string_view(rest).substr(0, 1));
      medial != medials.end()) {
    zhuyin += medial->second;
    rest.erase(0, 1);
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
  const std::scoped_lock lock(polyphoneMutex);
  std::string list;
  for (const auto& [reading, contexts] : polyphones) {
    list += reading + ':';
    for (const std::string& context : contexts) {
      list += ' ' + context;
    }
    list += '\n';
  }
  return list;
}

}  // namespace kit
