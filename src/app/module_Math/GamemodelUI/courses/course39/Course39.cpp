// Course 39: cuboids.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "facts/module_Math/GamemodelUI/courses/course39/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course39 {

/// The goblin that is a cuboid.
class PracticeAUI final : public AbstractPT1 {
  // A practice of this kind supplies just its files and its prompt. The play lies in AbstractPT1,
  // whose init, start and click handlers are final and so cannot be changed here.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceA.front(); }

  // The 39 is written out in each practice and twice more in creatorOf below, so a course copied
  // from this one needs every one of them changed together.
  static constexpr PracticeFiles files{39, Practice::A};
};

/// The thing that is a cuboid.
class PracticeBUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  // Private, yet AbstractPT1 reaches it by virtual dispatch when it announces the prompt.
  std::string tipText() const override { return wording::practiceB.front(); }

  static constexpr PracticeFiles files{39, Practice::B};
};

/// The carriage that is a cuboid.
class PracticeCUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{39, Practice::C};
};

}  // namespace course39

template <>
Ptr<ICreator> creatorOf<39>() {
  using namespace course39;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(39);
}

}  // namespace app::module_Math::GamemodelUI::courses
