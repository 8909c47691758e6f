// Course 37: sets.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT19.h"
#include "facts/module_Math/GamemodelUI/courses/course37/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course37 {

/// The fruit that is no orange.
class PracticeAUI final : public AbstractPT19 {
  // Queues the movie and one prompt before the template's additions. The other two practices
  // repeat these steps with their own files value.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT19::AbstractAdd();
  }
  // Reads the first entry without checking for an empty list, so the wording needs at least one
  // text.
  std::string tipText() const override { return wording::practiceA.front(); }

  static constexpr PracticeFiles files{37, Practice::A};
};

/// The thing that is no model vehicle.
class PracticeBUI final : public AbstractPT19 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT19::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceB.front(); }

  // Each class has its own static files member, so the equal names do not clash, and each
  // AbstractAdd uses the one in its own class.
  static constexpr PracticeFiles files{37, Practice::B};
};

/// The animal that is no piglet.
class PracticeCUI final : public AbstractPT19 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT19::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{37, Practice::C};
};

}  // namespace course37

// Binds the number 37 to the three practices above at compile time. A new practice class takes
// effect here only once it is added to the type list.
template <>
Ptr<ICreator> creatorOf<37>() {
  using namespace course37;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(37);
}

}  // namespace app::module_Math::GamemodelUI::courses
