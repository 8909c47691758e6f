// Course 32: adding and taking away within 20.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT14.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/SlotSums.h"
#include "facts/com/utils/UtilRandom.h"
#include "facts/module_Math/GamemodelUI/courses/course32/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course32 {

constexpr int limit = 20;

/// A flying saucer and three planets.
class PracticeAUI final : public AbstractPT14 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueCoursePrompt(*_loader);
    AbstractPT14::AbstractAdd();
  }
  int numMax() const override { return limit; }

  static constexpr PracticeFiles files{32, Practice::A};
};

/// A penguin and four ice floes. The label of each frame names the slot of the answer.
class PracticeBUI final : public SlotSums {
 public:
  PracticeBUI() : SlotSums({32, Practice::B}, wording::practices, limit) {}

 private:
  void AbstractPracticeStart() override {
    Clip& effects = _ui->clip("effects");
    drawFrame(effects);
    Clip& layout = effects.clip("effect");
    askWith(layout, layout.text("tm_txt"), layout, effects.label());
  }
};

/// Two lanterns.
class PracticeCUI final : public SlotSums {
 public:
  PracticeCUI() : SlotSums({32, Practice::C}, wording::practices, limit) {}

 private:
  void AbstractPracticeStart() override {
    askWith(effect(), _ui->text("tm_txt"), *_ui, concat('d', UtilHelp::getRounded(2, 1)));
  }
};

}  // namespace course32

template <>
Ptr<ICreator> creatorOf<32>() {
  using namespace course32;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(32);
}

}  // namespace app::module_Math::GamemodelUI::courses
