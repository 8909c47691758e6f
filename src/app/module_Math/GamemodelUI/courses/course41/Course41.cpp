// Course 41: the four seasons.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT15.h"
#include "facts/module_Math/GamemodelUI/courses/course41/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course41 {

/// The months of a season.
class PracticeAUI final : public AbstractPT15 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    // The 4 agrees with the four rounds that AbstractPT15 prepares, each scene having a prompt of
    // its own. A change to either count has to be made to both.
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  // Handed over whole, not by its first entry, because AbstractPT15 pairs one text with each
  // frame. The order of the wording must therefore follow the order of the scenes in the movie.
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{41, Practice::A};
};

/// The weather of a season.
class PracticeBUI final : public AbstractPT15 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{41, Practice::B};
};

/// The animal of a season.
class PracticeCUI final : public AbstractPT15 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{41, Practice::C};
};

}  // namespace course41

template <>
Ptr<ICreator> creatorOf<41>() {
  using namespace course41;
  // The types are listed in the order of the Practice constants their `files` carry: A, B, C.
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(41);
}

}  // namespace app::module_Math::GamemodelUI::courses
