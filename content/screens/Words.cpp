// The words from which the application joins numbers and sums, and what it says to an answer.
#include "kit/Kit.h"

namespace kit {
namespace {

std::string soundFile(const std::string& name) {
  return libraryRoot + "/mp3/" + name + ".mp3";
}

const Recipe numbers("sounds/numbers", [](Site& site) {
  for (int number = 0; number <= 80; number += number < 10 ? 1 : 10) {
    site.speech(soundFile(concat(number)), concat(number));
  }
  for (const auto& [name, word] : {std::pair{"jia", "加"},
                                   {"jian", "减"},
                                   {"cheng", "乘"},
                                   {"chuyi", "除以"},
                                   {"dengyu", "等于"},
                                   {"de", "得{de2}"}}) {
    site.speech(soundFile(name), word);
  }
});

// Short enough to be over with the feedback, before the next prompt is spoken.
const Recipe answers("sounds/answers", [](Site& site) {
  const std::string praises[] = {"你真棒！", "答对了！", "真聪明！", "太好了！"};
  const std::string encouragements[] = {"加油哦{o0}！", "没关系！", "下次会更好！", "别灰心！"};
  for (int index = 0; index < 4; ++index) {
    for (const auto& [name, words, instrument, notes] :
         {std::tuple{"right", praises[index], Instrument::Bell, "C6 E6 G6"},
          std::tuple{"wrong", encouragements[index], Instrument::Marimba, "E4:2 C4"}}) {
      Samples samples = levelled(melody(instrument, notes, 640), backgroundLevel);
      const std::string path = soundFile(concat(name, index));
      mixInto(samples, speak(words, path), 0.35);
      site.sound(path, Audio(samples));
    }
  }
});

}  // namespace
}  // namespace kit
