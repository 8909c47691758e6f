/*
 * Queues the movie, the prompts and the number sounds, then hands over to the base's
 * `AbstractAdd`. The remaining functions help round logics to read numbers from names, find clips
 * and cope with parts that a movie lacks. `queuePrompts` is virtual, so a practice with other
 * prompt sounds can replace that step alone.
 */
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"

#include "app/com/utils/utils_math/Util.h"
#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

void CoursePractice::AbstractAdd() {
  _files.queueMovie(*_loader);
  queuePrompts(_files);
  PracticeFiles::queueNumbers(*_loader, _spokenNumbers);
  AbstractPractice::AbstractAdd();
}

void CoursePractice::queuePrompts(const PracticeFiles& files) {
  // Any count other than one takes the pair branch.
  if (_prompts.size() == 1) {
    files.queuePrompt(*_loader);
  } else {
    files.queuePromptPair(*_loader);
  }
}

std::optional<int> CoursePractice::numberIn(const DisplayObject& object, std::string_view prefix) {
  const std::string_view name = object.name();
  // With the prefix "s", the name "s10" gives 10. The prefix test comes first, so `substr` never
  // starts past the end of the name.
  return name.starts_with(prefix) ? parseInteger(name.substr(prefix.size())) : std::nullopt;
}

Clip& CoursePractice::holderOf(const DisplayObject& pressed) {
  // The pointer is null both for an object without a parent and for one whose parent is not a
  // clip.
  Clip* holder = pressed.parent() ? pressed.parent()->as<Clip>() : nullptr;
  if (!holder) {
    throw ContentError(concat('"', pressed.path(), "\" lies in no clip"));
  }
  return *holder;
}

void CoursePractice::reportMissing(const std::string& path) {
  // `insert` gives true only for a path that is new to the set, so repeated lookups do not repeat
  // the report.
  if (_missingParts.insert(path).second) {
    Loop::current().report(
        ContentError(concat(_files.moviePath(), " has no \"", path, "\"; its part is left out")));
  }
}

Ptr<Clip> CoursePractice::feedback() {
  // The result may be null, so callers have to keep that case in mind when they use the clip.
  Ptr<Clip> effect = sharedPart("effect");
  if (effect) {
    addScriptToEffect(*effect);
  }
  return effect;
}

std::vector<int> CoursePractice::answerable(const std::vector<int>& numbers) {
  std::vector<int> found;
  for (const int number : numbers) {
    if (partOf<DisplayObject>(concat('s', number))) {
      found.push_back(number);
    }
  }
  return found;
}

int CoursePractice::drawAgainFrom(std::vector<int>& pool, const std::vector<int>& all) {
  // With three numbers in `all` and five rounds, the fourth draw refills the pool, so two numbers
  // come up a second time.
  if (pool.empty()) {
    pool = all;
  }
  return UtilHelp::takeRandom(pool);
}

void CoursePractice::whitenPrompt(double size) {
  Util::fontSize(_ui->text("tip_txt"), "SimHei", 0xFFFFFF, size);
}

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
