// Course 12: in front and behind.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT4.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "facts/com/utils/UtilRandom.h"
#include "facts/module_Math/GamemodelUI/courses/course12/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course12 {

/// In front of the monkey, or behind it.
class PracticeAUI final : public AbstractPT4 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT4::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{12, Practice::A};
};

/// In front of the tiger, or behind it.
class PracticeBUI final : public AbstractPT4 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT4::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{12, Practice::B};
};

/// A mole comes up in the row of holes in front of 豆豆, and one in the row behind him.
class PracticeCUI final : public CoursePractice {
 public:
  PracticeCUI() : CoursePractice({12, Practice::C}, wording::practiceC) {}

 private:
  /// The front row's holes are numbered first.
  static constexpr int holesInRow = 3;

  void AbstractPracticeInit() override {
    prepareRounds(4);
    setPromptPair(_prompts);
    addScriptToEffect(effect());
  }
  void AbstractPracticeStart() override {
    for (int number = 1; number <= 2 * holesInRow; ++number) {
      hole(number).stopAt(1);
    }
    std::vector<int> moles;
    drawUnlikeShown([&] {
      moles = {UtilHelp::getRounded(holesInRow, 1),
               holesInRow + UtilHelp::getRounded(holesInRow, 1)};
      return concat(moles[0], ' ', moles[1]);
    });
    for (const int number : moles) {
      hole(number).playFrom(2);
    }
    drawPrompt();
  }
  void AbstractClickEvent(PointerEvent& event) override {
    if (event.object().name() == "btn") {
      Clip& pressed = holderOf(event.object());
      const bool isInFront = numberIn(pressed, "mc") <= holesInRow;
      judge(isInFront == (_index % 2 == 0), effect());
      pressed.playFrom("animation");
    }
  }
  Clip& hole(int number) const { return _ui->clip(concat("mc", number)); }
};

}  // namespace course12

template <>
Ptr<ICreator> creatorOf<12>() {
  using namespace course12;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(12);
}

}  // namespace app::module_Math::GamemodelUI::courses
