// A level's lesson: a story in two halves around four paragraphs on the blackboard.
//
// Words are `reckoned`, so a result is written "9+4=#". A figure's first step is drawn as the words
// begin, and one more at each "|" in them.
#pragma once

#include "lessons/Staging.h"
#include "lessons/figures/Counting.h"
#include "lessons/figures/Written.h"

namespace kit::lessons {

class Lesson {
 public:
  Lesson(Site& site, int level) : _site(site), _level(level) {}

  void tell(const Story& story);
  /// Adds the next paragraph.
  void teach(const std::string& heading, const std::string& words, const Figure& figure);
  /// The same for a method that explains itself after an introduction.
  void teach(const std::string& heading, const std::string& introduction, const Worked& example) {
    teach(heading, introduction + example.words, example.figure);
  }
  /// Throws BuildError with all that was wrong or is missing.
  void finish();

 private:
  void write(const std::string& folder, const std::string& name,
             const std::function<Movie(const std::string& recordings)>& make);

  Site& _site;
  int _level;
  int _paragraphs = 0;
  bool _hasStory = false;
  std::string _errors;
};

/// Enters a level's lesson into the build, as the recipe "lesson" and its number.
class Level {
 public:
  Level(int number, void (*describe)(Lesson&));
};

}  // namespace kit::lessons
