// Course 9: day and night.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT3.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/PairedChoice.h"
#include "facts/module_Math/GamemodelUI/courses/course9/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course9 {

/// What 豆豆 does by day, or at night.
class PracticeAUI final : public AbstractPT3 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT3::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{9, Practice::A};
};

/// The day side or the night side of the globe, once the light has swept over it.
class PracticeBUI final : public PairedChoice {
 public:
  PracticeBUI()
      : PairedChoice({9, Practice::B}, wording::practiceB,
                     {.buttons = {"bai_btn", "hei_btn"}, .feedback = FeedbackClips::InScene}) {}

 private:
  void onScene() override {
    Clip& light = scene().clip("light");
    _ui->setInput(false);
    addScript(light, light.frameCount() - 1, [this, &light] {
      light.stop();
      _ui->setInput(true);
    });
    light.setInput(false);
    light.playFrom(1);
  }
};

/// The animal that is about by day, or at night.
class PracticeCUI final : public AbstractPT3 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    AbstractPT3::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceC; }

  static constexpr PracticeFiles files{9, Practice::C};
};

}  // namespace course9

template <>
Ptr<ICreator> creatorOf<9>() {
  using namespace course9;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(9);
}

}  // namespace app::module_Math::GamemodelUI::courses
