// Course 7: circles.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/SceneJudgement.h"
#include "facts/com/utils/UtilRandom.h"
#include "facts/module_Math/GamemodelUI/courses/course7/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course7 {

/// The round step.
class PracticeAUI final : public SceneJudgement {
 public:
  PracticeAUI()
      : SceneJudgement({7, Practice::A}, wording::practiceA,
                       {.feedback = FeedbackClips::InScene, .scene = "effects"}) {}
};

/// The round thing of two. Frames 1 to 3 of either clip are round, and 4 to 6 are not.
class PracticeBUI final : public CoursePractice {
 public:
  PracticeBUI() : CoursePractice({7, Practice::B}, wording::practiceB) {}

 private:
  void AbstractPracticeInit() override {
    prepareRounds(4);
    announce(_prompts.front());
  }
  void AbstractPracticeStart() override {
    std::vector<int> drawn;
    // Entry 0 is the place of the round thing, entries 1 and 2 the frames of `mc1` and `mc2`. With
    // round at 2 a draw may be {2, 5, 3}: `mc1` shows frame 5, not round, and `mc2` frame 3,
    // round. Assigning the list anew drops whatever a rejected draw left in it.
    drawUnlikeShown([&] {
      const int round = UtilHelp::getRounded(2, 1);
      drawn = {round};
      for (const int number : {1, 2}) {
        drawn.push_back(number == round ? UtilHelp::getRounded(3, 1) : UtilHelp::getRounded(6, 4));
      }
      return concat(drawn[0], ' ', drawn[1], ' ', drawn[2]);
    });
    // The place of the round thing doubles as the frame of `effects`. It is set before the lookup
    // below, so the script is added to the feedback clip of this round, the same one the click
    // handler plays.
    _ui->clip("effects").stopAt(drawn[0]);
    addScriptToEffect(_ui->clip("effects/effect"));
    _ui->clip("mc1").stopAt(drawn[1]);
    _ui->clip("mc2").stopAt(drawn[2]);
  }
  void AbstractClickEvent(PointerEvent& event) override {
    answer(rightOrWrongButton(event.object()), _ui->clip("effects/effect"));
  }
};

/// The round plate.
class PracticeCUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  // The other two practices pass the whole wording; AbstractPT1 takes a single string, hence the
  // first entry.
  std::string tipText() const override { return wording::practiceC.front(); }

  static constexpr PracticeFiles files{7, Practice::C};
};

}  // namespace course7

template <>
Ptr<ICreator> creatorOf<7>() {
  using namespace course7;
  // Three different bases meet here, so what the practices share must come from further up than
  // AbstractPT1.
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(7);
}

}  // namespace app::module_Math::GamemodelUI::courses
