// Course 5: one and many.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/PairedChoice.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/SceneJudgement.h"
#include "facts/com/utils/UtilRandom.h"
#include "facts/module_Math/GamemodelUI/courses/course5/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course5 {

/// The side of the contest with one animal, or with many.
class PracticeAUI final : public SceneJudgement {
 public:
  PracticeAUI()
      : SceneJudgement({5, Practice::A}, wording::practiceA,
                       {.feedback = FeedbackClips::InScene, .onlookers = {"f1", "f2"}}) {}
};

/// An aircraft drops a single piece of food and a heap; the prompt comes when it has passed.
class PracticeBUI final : public CoursePractice {
 public:
  PracticeBUI() : CoursePractice({5, Practice::B}, wording::practiceB) {}

 private:
  /// A drop's first frames show a single piece, and as many more a heap.
  static constexpr int singles = 4;

  void AbstractPracticeInit() override {
    _totalRoundNum = 4;
    _indexs = numbersFrom(0, 3);
    setPromptPair(_prompts);
    _ui->text("tip_mc/tip_txt").setText("");
    aircraft().stopAt(1);
    addScript(aircraft(), aircraft().frameCount() - 1, [this] { fun(); });
  }
  void AbstractPracticeStart() override {
    _ui->child("tip_mc").removeFromParent();
    _ui->child("exit_btn").removeFromParent();
    std::vector<int> drops;
    drawUnlikeShown([&] {
      const int left = UtilHelp::getRounded(2 * singles, 1);
      drops = {left, UtilHelp::getRounded(singles, 1) + (left > singles ? 0 : singles)};
      return concat(drops[0], ' ', drops[1]);
    });
    const bool isHeapOnLeft = drops[0] > singles;
    drop("drop1", drops[0]);
    drop("drop2", drops[1]);

    _index = UtilHelp::takeRandom(_indexs);
    _ui->text("tip_mc/tip_txt").setText(_tipTexts.at(_index));
    const bool asksForHeap = _index % 2 == 0;
    _ui->clip("effects").stopAt(asksForHeap == isHeapOnLeft ? "left" : "right");
    addScriptToEffect(_ui->clip("effects/effect"));
    aircraft().playFrom(2);
  }
  void AbstractClickEvent(PointerEvent& event) override {
    answer(promptsButton(event.object(), 2), _ui->clip("effects/effect"));
  }

  void drop(const std::string& name, int frame) {
    scene().clip(name).stopAt(frame);
    Clip& food = scene().clip(name + "/obj");
    food.setChildrenTouchable(false);
    food.playFrom(2);
  }
  /// The flight is over.
  void fun() {
    scene().clip("drop1/obj").setChildrenTouchable(true);
    scene().clip("drop2/obj").setChildrenTouchable(true);
    _ui->addChild(_ui->child("tip_mc"));
    _ui->addChild(_ui->child("exit_btn"));
    _tipSound = _tipSounds.at(_index);
    _tipSound.play();
    aircraft().stopAt(1);
  }
  Clip& aircraft() const { return scene().clip("aircraft"); }
};

/// The child with many books, or with one.
class PracticeCUI final : public PairedChoice {
 public:
  PracticeCUI()
      : PairedChoice({5, Practice::C}, wording::practiceC,
                     {.feedback = FeedbackClips::PerChoice, .scenes = Scenes::WithPrompt}) {}
};

}  // namespace course5

template <>
Ptr<ICreator> creatorOf<5>() {
  using namespace course5;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(5);
}

}  // namespace app::module_Math::GamemodelUI::courses
