// Course 34: the money unit jiao.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT15.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT16.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "facts/module_Math/GamemodelUI/courses/course34/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course34 {

/// Take an amount out of the piggy bank.
class PracticeAUI final : public AbstractPT16 {
  // Four numbered prompts are queued after the movie and before the template's own part.
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT16::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceA; }

  static constexpr PracticeFiles files{34, Practice::A};
};

/// The goods of a price.
class PracticeBUI final : public AbstractPT15 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queueNumberedPrompts(*_loader, 4);
    AbstractPT15::AbstractAdd();
  }
  Prompts tipTexts() const override { return wording::practiceB; }

  static constexpr PracticeFiles files{34, Practice::B};
};

/// Key in the price of the goods: one digit, which is the label of their frame.
class PracticeCUI final : public CoursePractice {
 public:
  PracticeCUI() : CoursePractice({34, Practice::C}, wording::practiceC) {}

 private:
  // Sets up four rounds, hooks the script to the feedback clip and announces the first prompt.
  // This is done at initialisation, while the practice start only resets the display and draws a
  // frame.
  void AbstractPracticeInit() override {
    prepareRounds(4);
    addScriptToEffect(effect());
    announce(_prompts.front());
  }
  void AbstractPracticeStart() override {
    // Clears the digit left from an earlier round before the new frame appears.
    display().setNumber(0);
    drawFrame(scene());
  }
  // Handles three kinds of key: a digit, quxiao to reset and queding to submit. A click on an
  // object that fits none of them changes nothing.
  void AbstractClickEvent(PointerEvent& event) override {
    const std::string& key = event.object().name();
    // Tests whether a number was found, not its value, so a digit 0 counts too. setNumber replaces
    // the display: 7 and then 3 leaves 3, not 73.
    if (const auto digit = numberIn(event.object(), "btn")) {
      display().setNumber(*digit);
    } else if (key == "quxiao") {
      display().setNumber(0);
    } else if (key == "queding") {
      // Compares text with text, so a frame labelled 3 is answered by the display 3. Submitting
      // without a digit judges the 0 set at the start.
      judge(display().text() == scene().label(), effect());
    }
  }

  TextField& display() const { return _ui->text("xs_txt"); }
};

}  // namespace course34

template <>
Ptr<ICreator> creatorOf<34>() {
  using namespace course34;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(34);
}

}  // namespace app::module_Math::GamemodelUI::courses
