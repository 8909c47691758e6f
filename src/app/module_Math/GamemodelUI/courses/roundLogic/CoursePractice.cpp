#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"

#include "app/com/utils/utils_math/Util.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

void CoursePractice::AbstractAdd() {
  _files.queueMovie(*_loader);
  queuePrompts(_files);
  PracticeFiles::queueNumbers(*_loader, _spokenNumbers);
  AbstractPractice::AbstractAdd();
}

void CoursePractice::queuePrompts(const PracticeFiles& files) {
  if (_prompts.size() == 1) {
    files.queuePrompt(*_loader);
  } else {
    files.queuePromptPair(*_loader);
  }
}

std::optional<int> CoursePractice::numberIn(const DisplayObject& object, std::string_view prefix) {
  const std::string_view name = object.name();
  return name.starts_with(prefix) ? parseInteger(name.substr(prefix.size())) : std::nullopt;
}

Clip& CoursePractice::holderOf(const DisplayObject& pressed) {
  Clip* holder = pressed.parent() ? pressed.parent()->as<Clip>() : nullptr;
  if (!holder) {
    throw ContentError(concat('"', pressed.path(), "\" lies in no clip"));
  }
  return *holder;
}

Clip* CoursePractice::partOf(const std::string& name) {
  Clip* part = _ui->find<Clip>(name);
  if (!part && _missingParts.insert(name).second) {
    Loop::current().report(ContentError(
        concat(_files.moviePath(), " has no clip \"", name, "\"; its part is left out")));
  }
  return part;
}

void CoursePractice::whitenPrompt(double size) {
  Util::fontSize(_ui->text("tip_txt"), "SimHei", 0xFFFFFF, size);
}

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
