/*
 * Makes a level's movies one at a time and puts off what is wrong until the level is fully
 * described. `tell` and `teach` both go through `write`, which gathers thrown BuildErrors and
 * noted complaints in one string; `finish` throws them together. `Level` wraps that order,
 * describing first and finishing last, in a recipe.
 */
#include "lessons/Lesson.h"

namespace kit::lessons {
namespace {

constexpr int paragraphsInLesson = 4;
/// Later levels lie in another folder and share one classroom.
constexpr int lastHandMadeLevel = 45;

}  // namespace

void Lesson::write(const std::string& folder, const std::string& name,
                   const std::function<Movie(const std::string&)>& make) {
  const std::string file = concat("/course", _level, '/', name);
  const auto complain = [&](const std::string& complaint) {
    _errors += concat(_errors.empty() ? "" : "; ", name, ": ", complaint);
  };
  try {
    // Complaints are kept per thread, so what an earlier movie left there would be blamed on this
    // one.
    takeComplaints();
    _site.movie(folder + file, make(libraryRoot + "/mp3/lessons" + file));
  } catch (const BuildError& error) {
    complain(error.what());
  }
  // A movie can be made and still have complaints about its words, so they are asked for even when
  // nothing was thrown.
  if (const std::string complaint = takeComplaints(); !complaint.empty()) {
    complain(complaint);
  }
}

void Lesson::tell(const Story& story) {
  const bool isHandMade = _level <= lastHandMadeLevel;
  const std::string folder = moduleRoot + (isHandMade ? "/courses" : "/newCourses");
  write(folder, "animationA", std::bind_front(opening, story));
  write(folder, "animationB", std::bind_front(closing, story));
  if (isHandMade) {
    write(folder, "teaching", [](const std::string&) { return classroom(); });
  }
  _hasStory = true;
}

void Lesson::teach(const std::string& heading, const std::string& words, const Figure& figure) {
  // The order of the calls names the files: for level 7 the first call writes "/course7/d1". A
  // paragraph that fails still counts.
  write(libraryRoot + "/swf/courses_jiao", concat('d', ++_paragraphs),
        std::bind_front(paragraph, heading, words, figure));
}

void Lesson::finish() {
  if (!_errors.empty()) {
    throw BuildError(_errors);
  }
  if (!_hasStory || _paragraphs != paragraphsInLesson) {
    throw BuildError("a lesson has a story and ", paragraphsInLesson, " paragraphs");
  }
}

Level::Level(int number, void (*describe)(Lesson&)) {
  Recipe(concat("lesson", number), [=](Site& site) {
    Lesson lesson(site, number);
    describe(lesson);
    lesson.finish();
  });
}

}  // namespace kit::lessons
