// The frame of a practice movie, and the recipe that writes a course's three with their sounds:
//
//   PracticeMovie plates() {
//     return PracticeMovie(Backdrop::Room, course7::wording::practiceC).scenes({...});
//   }
//   const CourseRecipe course(7, steps, roundThings, plates);
#pragma once

#include "courses/SceneMakers.h"
#include "facts/module_Math/GamemodelUI/courses/PracticePaths.h"

namespace kit::courses {

using namespace app::module_Math::GamemodelUI::courses;

/// How the prompts become sound files.
enum class Voicing {
  /// A file for each prompt.
  Plain,
  /// The same, bound in swapped pairs.
  Crosswise,
  /// The two prompts are the halves of one sentence, with a number between them.
  AroundNumber,
  /// One file for the three practices of the course.
  WholeCourse,
};

/// What is added to it lies over the backdrop, and beneath the prompt and the leave button.
class PracticeMovie : public Movie {
 public:
  PracticeMovie(Backdrop place, Prompts prompts, Voicing voicing = Voicing::Plain);
  PracticeMovie(const Art& backdrop, Prompts prompts, Voicing voicing = Voicing::Plain);

  /// The clip `name` with one scene on each frame. The build fails when `rightBtn` or `btn1` has
  /// the same place in all of them.
  PracticeMovie& scenes(const std::vector<Scene>& scenes, Feedback feedback = Feedback::AtTop,
                        const std::string& name = "mc");
  /// For a practice whose application keeps to one scene and only asks anew: the scenes follow
  /// one another in the clip `name` by themselves, as the feedback to each answer ends, so that
  /// every round has its own. Each scene holds every answer; the feedback plays on `effect`.
  PracticeMovie& scenesInTurn(std::vector<Scene> scenes, const std::string& name = "rounds");
  /// The one scene of a practice that keeps it. Its children count as the movie's own.
  PracticeMovie& scene(const Scene& scene, Feedback feedback = Feedback::InScene);
  /// For a prompt that the application sets in white.
  PracticeMovie& darkBanner();
  /// Puts the banner and `tip_txt` into a clip of that name.
  PracticeMovie& promptIn(std::string clipName);

  Movie finished() const;
  /// The numbers, signs and words of the banner while it shows `prompt`, one of its prompts.
  std::vector<std::string> wordsShown(const std::string& prompt) const;
  /// The sentences to speak, by the paths of their files.
  std::map<std::string, std::string> sounds(PracticePaths paths) const;

 private:
  Prompts promptsShown() const;

  Prompts _prompts;
  /// Those of its backdrop, where it is one of the kit's.
  std::vector<Prop> _props;
  Voicing _voicing;
  Banner _banner = Banner::Light;
  std::string _promptClip;
};

/// Enters the practices of a course into the build, as the recipe "practices" and its number.
class CourseRecipe : public Recipe {
 public:
  using Maker = PracticeMovie (*)();
  CourseRecipe(int course, Maker practiceA, Maker practiceB, Maker practiceC);
};

/// A feedback clip with nothing to show, which plays the one at `path` in its stead.
Timeline feedbackFor(const std::string& path);

}  // namespace kit::courses
