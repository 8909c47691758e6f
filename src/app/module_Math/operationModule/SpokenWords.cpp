/*
 * Turns numbers into lists of words, and such lists into requests to the loader and later into
 * sounds. A word is queued and fetched under the same id, its name with "Sound" added, so both
 * functions must build it alike.
 */
#include "app/module_Math/operationModule/SpokenWords.h"

#include "app/com/data/MathData/Mark.h"

namespace app::module_Math::operationModule {

Words numberWords(int first, int last) {
  Words words;
  // Steps by one up to 10, then by ten; a start of 12 would give 12, 22, 32.
  for (int number = first; number <= last; number += number < 10 ? 1 : 10) {
    words.push_back(concat(number));
  }
  return words;
}

Words cuttingNumSound(int number) {
  const int units = number % 10;
  // Without this case 7 would be cut into "0" and "7", and 30 into "30" and "0".
  if (number < 10 || units == 0) {
    return {concat(number)};
  }
  return {concat(number - units), concat(units)};
}

Words joined(std::initializer_list<Words> parts) {
  Words words;
  for (const Words& part : parts) {
    words.insert(words.end(), part.begin(), part.end());
  }
  return words;
}

void queueWords(core::Math_core::Loader& loader, const Words& words) {
  for (const std::string& word : words) {
    loader.LibAdd(Mark::sound("/" + word), {word + "Sound"});
  }
}

std::vector<Ptr<Sound>> soundsOf(core::Math_core::Loader& loader, const Words& words) {
  std::vector<Ptr<Sound>> sounds;
  for (const std::string& word : words) {
    sounds.push_back(loader.getSound(word + "Sound"));
  }
  return sounds;
}

}  // namespace app::module_Math::operationModule
