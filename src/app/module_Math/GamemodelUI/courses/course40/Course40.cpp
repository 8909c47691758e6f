// Course 40: spheres.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "facts/module_Math/GamemodelUI/courses/course40/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course40 {

/// The iron block that is a sphere.
class PracticeAUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    // Without this qualified call the base's own share of the step would be skipped, since the
    // override takes its place.
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceA.front(); }

  // Shared by all objects of the class and constant, so the queue calls above can rely on no state
  // of a particular practice. Each class has its own `files`, which keeps the three AbstractAdd
  // bodies alike.
  static constexpr PracticeFiles files{40, Practice::A};
};

/// The thing that is a sphere.
class PracticeBUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceB.front(); }

  static constexpr PracticeFiles files{40, Practice::B};
};

/// The ice cream that is a sphere.
class PracticeCUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{40, Practice::C};
};

}  // namespace course40

// The practice classes have the same names in other courses, and their namespace keeps them apart.
// The using directive stays inside the function for that reason.
template <>
Ptr<ICreator> creatorOf<40>() {
  using namespace course40;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(40);
}

}  // namespace app::module_Math::GamemodelUI::courses
