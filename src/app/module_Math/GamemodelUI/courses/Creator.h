// The creator of a hand-made course. Teaching and animations differ only by the course's number, so
// a course's own file holds its three practices and ends with:
//
//   template <>
//   Ptr<ICreator> creatorOf<3>() {
//     using namespace course3;
//     return Creator::of<PracticeAUI, PracticeBUI, PracticeCUI>(3);
//   }
#pragma once

#include "app/module_Math/GamemodelUI/courses/ICreator.h"
#include "app/module_Math/GamemodelUI/courses/PracticeFiles.h"
#include "platform/base/Keeper.h"

namespace app::module_Math::GamemodelUI::courses {

class Creator final : public ICreator {
 public:
  using Launch = Ptr<AbstractPractice> (*)();

  template <class... Practices>
  static Ptr<ICreator> of(int course) {
    return std::make_shared<Creator>(course, &launchPractice<Practices>...);
  }
  Creator(int course, Launch practiceA, Launch practiceB, Launch practiceC)
      : _course(course), _practiceA(practiceA), _practiceB(practiceB), _practiceC(practiceC) {}

  Ptr<AbstractAnimation> createAnimationA() const override;
  Ptr<AbstractTeaching> createTeaching() const override;
  Ptr<AbstractPractice> createPracticeA() const override { return _practiceA(); }
  Ptr<AbstractPractice> createPracticeB() const override { return _practiceB(); }
  Ptr<AbstractPractice> createPracticeC() const override { return _practiceC(); }
  Ptr<AbstractAnimation> createAnimationB() const override;

 private:
  template <class PracticeUI>
  static Ptr<AbstractPractice> launchPractice() {
    return launch<PracticeUI>();
  }

  int _course;
  Launch _practiceA;
  Launch _practiceB;
  Launch _practiceC;
};

/// Defined for each hand-made course in its own folder.
template <int course>
Ptr<ICreator> creatorOf();

}  // namespace app::module_Math::GamemodelUI::courses
