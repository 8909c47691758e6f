// Course 16: neighbouring numbers.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT7.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "facts/module_Math/GamemodelUI/courses/course16/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course16 {

/// The two neighbours of the asked number, which a right answer reveals.
class PracticeAUI final : public CoursePractice {
 public:
  // The number list runs parallel to the scene's frames, so its order matters.
  PracticeAUI()
      : CoursePractice({16, Practice::A}, wording::practiceA, wording::numbersOfScenesA) {}

 private:
  void AbstractPracticeInit() override {
    prepareRounds(5);
    addScriptToEffect(effect());
  }
  void AbstractPracticeStart() override {
    // Frames count from 1 and the list from 0: frame 3 asks for entry 2. `at` throws if a frame
    // has no entry.
    askNumber(_prompts, _spokenNumbers.at(drawFrame(scene()) - 1));
    // Covers the neighbours again; frame 2 is the one that reveals them.
    scene().clip("show_mc").stopAt(1);
  }
  void AbstractClickEvent(PointerEvent& event) override {
    // Kept in a local because it is used twice, for the feedback and for the reveal.
    const Verdict verdict = rightOrWrongButton(event.object());
    answer(verdict, effect());
    if (verdict == true) {
      scene().clip("show_mc").stopAt(2);
    }
  }
};

/// The fish whose number fills the gap.
class PracticeBUI final : public AbstractPT7 {
  // Queues a single unnumbered prompt, matching the single text in `tipText`.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT7::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceB.front(); }

  static constexpr PracticeFiles files{16, Practice::B};
};

/// The lion whose number fills the gap.
class PracticeCUI final : public AbstractPT7 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT7::AbstractAdd();
  }
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{16, Practice::C};
};

}  // namespace course16

// The course number appears here, in `of` and in each practice's files, and must agree in all of
// them.
template <>
Ptr<ICreator> creatorOf<16>() {
  using namespace course16;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(16);
}

}  // namespace app::module_Math::GamemodelUI::courses
