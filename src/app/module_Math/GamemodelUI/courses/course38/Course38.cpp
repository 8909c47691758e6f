// Course 38: cubes.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "facts/module_Math/GamemodelUI/courses/course38/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course38 {

/// The step that is a cube.
class PracticeAUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    // The override replaces the base step, so that step is called by its qualified name; a plain
    // AbstractAdd() here would call this method again without end.
    AbstractPT1::AbstractAdd();
  }
  // AbstractPT1 asks for this text once, while it prepares its four rounds, so one sentence serves
  // them all. front() needs the wording to hold at least one entry.
  std::string tipText() const override { return wording::practiceA.front(); }

  static constexpr PracticeFiles files{38, Practice::A};
};

/// The thing that is a cube.
class PracticeBUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceB.front(); }

  static constexpr PracticeFiles files{38, Practice::B};
};

/// The household article that is a cube.
class PracticeCUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{38, Practice::C};
};

}  // namespace course38

// Stands outside course38, because a template can be specialized only in a namespace that encloses
// it.
template <>
Ptr<ICreator> creatorOf<38>() {
  using namespace course38;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(38);
}

}  // namespace app::module_Math::GamemodelUI::courses
