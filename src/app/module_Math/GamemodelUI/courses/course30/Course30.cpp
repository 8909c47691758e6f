// Course 30: adding and taking away within 5.
#include "app/com/utils/utils_math/Util.h"
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT13.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT14.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/SlotSums.h"
#include "facts/com/utils/UtilRandom.h"
#include "facts/module_Math/GamemodelUI/courses/course30/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course30 {

// One bound for the whole course: PracticeAUI passes it to its constructor, the other two return
// it from numMax.
constexpr int limit = 5;

/// Three apples. The question stands in the feedback clip, and the prompt is white.
class PracticeAUI final : public SlotSums {
 public:
  PracticeAUI() : SlotSums({30, Practice::A}, wording::practices, limit) {}

 private:
  // Styles the prompt in size 35 before asking the question, and does so at each practice start.
  void AbstractPracticeStart() override {
    Util::fontSize(_ui->text("tip_txt"), "SimHei", 0xFFFFFF, 35);
    // The last argument names the slot of the answer, the letter d followed by a drawn number: a
    // draw of 2 gives d2. The 3 passed to the draw goes with the three apples, so both must change
    // together.
    askWith(effect(), effect().text("tm_txt"), *_ui, concat('d', UtilHelp::getRounded(3, 1)));
  }
};

/// Three mushroom houses.
class PracticeBUI final : public AbstractPT13 {
  // Queues the movie and the course prompt, then lets the template add its part. This class
  // supplies no wording of its own, only files and the upper limit.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueCoursePrompt(*_loader);
    AbstractPT13::AbstractAdd();
  }
  int numMax() const override { return limit; }

  static constexpr PracticeFiles files{30, Practice::B};
};

/// A frog and three lily pads.
class PracticeCUI final : public AbstractPT14 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueCoursePrompt(*_loader);
    AbstractPT14::AbstractAdd();
  }
  // Follows limit, so raising that constant changes this practice along with the other two.
  int numMax() const override { return limit; }

  static constexpr PracticeFiles files{30, Practice::C};
};

}  // namespace course30

template <>
Ptr<ICreator> creatorOf<30>() {
  using namespace course30;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(30);
}

}  // namespace app::module_Math::GamemodelUI::courses
