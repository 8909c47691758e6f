// Course 14: ordinal numbers up to 5.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT6.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "facts/module_Math/GamemodelUI/courses/course14/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course14 {

/// The button in the asked place.
class PracticeAUI final : public AbstractPT6 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    PracticeFiles::queueNumbers(*_loader, numbersFrom(1, 5));
    AbstractPT6::AbstractAdd();
  }
  void AbstractPracticeInit() override {
    _nums = numbersFrom(1, 5);
    _tipTexts = wording::practiceA;
    AbstractPT6::AbstractPracticeInit();
  }

  static constexpr PracticeFiles files{14, Practice::A};
};

/// The animal that got on the bus at the asked stop. Each stop has a scene of its own.
class PracticeBUI final : public CoursePractice {
 public:
  PracticeBUI() : CoursePractice({14, Practice::B}, wording::practiceB, numbersFrom(1, 5)) {}

 private:
  void AbstractPracticeInit() override { prepareRounds(5); }
  void AbstractPracticeStart() override {
    _destNum = drawFrame(scene());
    addScriptToEffect(scene().clip("effect"));
    askNumber(_prompts, _destNum);
  }
  void AbstractClickEvent(PointerEvent& event) override {
    answer(numberButton(event.object(), _destNum), scene().clip("effect"));
  }

  int _destNum = 0;
};

/// The animal in the asked place.
class PracticeCUI final : public AbstractPT6 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    PracticeFiles::queueNumbers(*_loader, numbersFrom(1, 5));
    AbstractPT6::AbstractAdd();
  }
  void AbstractPracticeInit() override {
    _nums = numbersFrom(1, 5);
    _tipTexts = wording::practiceC;
    AbstractPT6::AbstractPracticeInit();
  }

  static constexpr PracticeFiles files{14, Practice::C};
};

}  // namespace course14

template <>
Ptr<ICreator> creatorOf<14>() {
  using namespace course14;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(14);
}

}  // namespace app::module_Math::GamemodelUI::courses
