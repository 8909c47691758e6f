/*
 * Supplies the modules that hand-made courses have in common, built from the course number alone:
 * two animations that differ in their movie's name, and a teaching that adds paragraphs and
 * blackboard. The number picks the paths, so a new course needs files in the same layout but no
 * class here.
 */
#include "app/module_Math/GamemodelUI/courses/Creator.h"

namespace app::module_Math::GamemodelUI::courses {

namespace {

// Course 3 with "teaching" gives "/courses/course3/teaching".
std::string courseMovie(int course, const char* name) {
  return concat("/courses/course", course, '/', name);
}

class CourseAnimation : public AbstractAnimation {
 protected:
  explicit CourseAnimation(std::string movie) : _movie(std::move(movie)) {}

 private:
  void AbstractAdd() override { addScreenMovie(_movie); }

  // Owned by the module, since AbstractAdd reads it after the constructor's argument is gone.
  std::string _movie;
};

struct AnimationAUI final : CourseAnimation {
  explicit AnimationAUI(int course) : CourseAnimation(courseMovie(course, "animationA")) {}
};

struct AnimationBUI final : CourseAnimation {
  explicit AnimationBUI(int course) : CourseAnimation(courseMovie(course, "animationB")) {}
};

class TeachingUI final : public AbstractTeaching {
 public:
  explicit TeachingUI(int course) : _course(course) {}

 private:
  void AbstractAdd() override {
    addScreenMovie(courseMovie(_course, "teaching"));
    addParagraphs(_course);
    // This override hides the base version, which queues the blackboard; without the call,
    // hangBlackboard would ask for a movie that was not queued.
    AbstractTeaching::AbstractAdd();
  }

  int _course;
};

}  // namespace

Ptr<AbstractAnimation> Creator::createAnimationA() const {
  return launch<AnimationAUI>(_course);
}

Ptr<AbstractTeaching> Creator::createTeaching() const {
  return launch<TeachingUI>(_course);
}

Ptr<AbstractAnimation> Creator::createAnimationB() const {
  return launch<AnimationBUI>(_course);
}

}  // namespace app::module_Math::GamemodelUI::courses
