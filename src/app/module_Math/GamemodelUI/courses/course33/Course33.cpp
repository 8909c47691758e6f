// Course 33: the money unit fen.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT15.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT16.h"
#include "facts/module_Math/GamemodelUI/courses/course33/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course33 {

/// Put an amount into the piggy bank.
class PracticeAUI final : public AbstractPT16 {
  // Queues the movie and four numbered prompts, then calls the template, whose own additions would
  // be lost without that last line.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT16::AbstractAdd();
  }
  // The full list goes to the template. The 4 above is written by hand and does not follow the
  // length of this list.
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{33, Practice::A};
};

/// The goods of a price.
class PracticeBUI final : public AbstractPT15 {
  // The same queueing as in PracticeAUI, but on a different template, so the base call must name
  // AbstractPT15.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{33, Practice::B};
};

/// What the piglet has saved.
class PracticeCUI final : public AbstractPT1 {
  // This practice has one prompt instead of four, so it uses queuePrompt and gives the template a
  // single string through tipText.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{33, Practice::C};
};

}  // namespace course33

template <>
Ptr<ICreator> creatorOf<33>() {
  using namespace course33;
  // The argument 33 repeats the template argument of creatorOf, and the two must agree.
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(33);
}

}  // namespace app::module_Math::GamemodelUI::courses
