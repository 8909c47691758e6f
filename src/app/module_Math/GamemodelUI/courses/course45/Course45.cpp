// Course 45: routes.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT1.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/FourPrompts.h"
#include "facts/module_Math/GamemodelUI/courses/course45/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course45 {

/// The map of a route.
class PracticeAUI final : public AbstractPT1 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePrompt(*_loader);
    AbstractPT1::AbstractAdd();
  }
  // One text for all four maps, unlike the two practices below, which hand their whole wording to
  // FourPrompts.
  std::string tipText() const override { return wording::practiceA.front(); }

  static constexpr PracticeFiles files{45, Practice::A};
};

/// The route with so many corners. The feedback plays on the asked route, whichever was pressed.
class PracticeBUI final : public FourPrompts {
 public:
  PracticeBUI() : FourPrompts({45, Practice::B}, wording::practiceB) {}

 private:
  void AbstractPracticeStart() override {
    // The prompt is drawn first because askedRoute() builds its clip name from _index. The script
    // is added in every round, since another index means another clip.
    drawPrompt();
    addScriptToEffect(askedRoute());
  }
  void AbstractClickEvent(PointerEvent& event) override {
    answer(numberButton(event.object(), _index), askedRoute());
  }

  // With _index at 3 this is the clip "effect3". It is looked up afresh on each call, so the start
  // of a round and the click agree as long as _index stays the same between them.
  Clip& askedRoute() const { return _ui->clip(concat("effect", _index)); }
};

/// The route of a bus line.
class PracticeCUI final : public FourPrompts {
 public:
  PracticeCUI() : FourPrompts({45, Practice::C}, wording::practiceC) {}

 private:
  void AbstractPracticeStart() override {
    drawPrompt();
    // The frame is set before "effects/effect" is looked up, so that the script goes to the clip
    // as it stands on that frame. The label is spelled "lable" and has to match the movie.
    _ui->clip("effects").stopAt(concat("lable", _index));
    addScriptToEffect(_ui->clip("effects/effect"));
  }
  void AbstractClickEvent(PointerEvent& event) override {
    answer(numberButton(event.object(), _index), _ui->clip("effects/effect"));
  }
};

}  // namespace course45

template <>
Ptr<ICreator> creatorOf<45>() {
  using namespace course45;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(45);
}

}  // namespace app::module_Math::GamemodelUI::courses
