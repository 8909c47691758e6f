// Course 15: ordinal numbers up to 10.
#include "app/module_Math/GamemodelUI/courses/Creator.h"
#include "app/module_Math/GamemodelUI/courses/practiceTemplate/AbstractPT6.h"
#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"
#include "facts/com/utils/UtilRandom.h"
#include "facts/module_Math/GamemodelUI/courses/course15/Wording.h"

namespace app::module_Math::GamemodelUI::courses {
namespace course15 {

/// The bird that sits in the asked nest, among three candidates.
class PracticeAUI final : public CoursePractice {
 public:
  PracticeAUI() : CoursePractice({15, Practice::A}, wording::practiceA, numbersFrom(1, 10)) {}

 private:
  static constexpr int birds = 5;
  static constexpr int candidates = 3;

  void AbstractPracticeInit() override {
    prepareRounds(5);
    // A working copy, refilled at each init. Rounds take their numbers from it, while
    // `_spokenNumbers` stays whole because the nest loop below needs all ten.
    _nums = _spokenNumbers;
    for (int number = 1; number <= candidates; ++number) {
      addScriptToEffect(_ui->clip(concat("effect", number)));
    }
  }
  // Puts a random bird in every nest, then offers the asked nest's bird among the candidates. Ten
  // nests share five bird frames, so the same bird may sit in several nests.
  void AbstractPracticeStart() override {
    _destNum = UtilHelp::takeRandom(_nums);
    askNumber(_prompts, _destNum);
    for (const int nest : _spokenNumbers) {
      _ui->clip(concat('t', nest)).stopAt(UtilHelp::getRounded(birds, 1));
    }
    // Must follow the loop above, which has just changed the frames; read earlier, it would give
    // the bird of the round before.
    _destFrame = _ui->clip(concat('t', _destNum)).frame();

    std::vector<int> places = numbersFrom(1, candidates);
    std::vector<int> others = numbersFrom(1, birds);
    // Keeps the right answer unique. If the asked nest shows frame 3, the wrong candidates come
    // from 1, 2, 4 and 5, and each takes a different one.
    std::erase(others, _destFrame);
    _ui->clip(concat("mc", UtilHelp::takeRandom(places))).stopAt(_destFrame);
    for (const int place : places) {
      _ui->clip(concat("mc", place)).stopAt(UtilHelp::takeRandom(others));
    }
  }
  void AbstractClickEvent(PointerEvent& event) override {
    if (event.object().name() == "btn") {
      // The frame decides, not the candidate's position. Its name only selects the feedback: "mc2"
      // plays "effect2".
      const Clip& candidate = holderOf(event.object());
      judge(candidate.frame() == _destFrame,
            _ui->clip(replaceFirst(candidate.name(), "mc", "effect")));
    }
  }

  std::vector<int> _nums;
  int _destNum = 0;
  int _destFrame = 0;
};

/// The lift's button for the asked floor.
class PracticeBUI final : public AbstractPT6 {
  void AbstractAdd() override {
    files.queueMovie(*_loader);
    files.queuePromptPair(*_loader);
    // The same range as `_nums` below; change both together, or a number could be asked without
    // its sound in the queue.
    PracticeFiles::queueNumbers(*_loader, numbersFrom(6, 10));
    AbstractPT6::AbstractAdd();
  }
  void AbstractPracticeInit() override {
    _nums = numbersFrom(6, 10);
    _tipTexts = wording::practiceB;
    AbstractPT6::AbstractPracticeInit();
  }

  static constexpr PracticeFiles files{15, Practice::B};
};

/// The flowers of the asked row, on which the feedback plays.
class PracticeCUI final : public CoursePractice {
 public:
  PracticeCUI() : CoursePractice({15, Practice::C}, wording::practiceC, numbersFrom(6, 10)) {}

 private:
  void AbstractPracticeInit() override {
    prepareRounds(5);
    _nums = _spokenNumbers;
    for (const int number : _nums) {
      // The feedback can play on any of the rows, so each one is prepared.
      addScriptToEffect(row(number));
    }
  }
  void AbstractPracticeStart() override {
    // Each round takes one number, and the list holds exactly five for the five rounds prepared.
    _destNum = UtilHelp::takeRandom(_nums);
    askNumber(_prompts, _destNum);
  }
  void AbstractClickEvent(PointerEvent& event) override {
    // The clip handed over is the asked row, whichever button was pressed: with 8 asked, pressing
    // 7 still passes "effect8".
    answer(numberButton(event.object(), _destNum), row(_destNum));
  }
  Clip& row(int number) const { return _ui->clip(concat("effect", number)); }

  std::vector<int> _nums;
  int _destNum = 0;
};

}  // namespace course15

template <>
Ptr<ICreator> creatorOf<15>() {
  using namespace course15;
  return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(15);
}

}  // namespace app::module_Math::GamemodelUI::courses
