// The lessons: how each paragraph ends, both halves of each story, and the title.
#include "gallery/Gallery.h"

namespace gallery {
namespace {

constexpr int levelCount = 101;

Ptr<Movie> load(const std::string& path) {
  const std::string file = "lib/qb/qblib/swf/" + path + movieExtension;
  return Movie::read(file, readFile(Settings::builtSite() / file).value());
}

std::string numbered(int level) {
  return concat(level < 100 ? "0" : "", level < 10 ? "0" : "", level);
}

void showParagraphs(Visit& visit, int level) {
  Movie& room = visit.driver.showMovie("lib/qb/qbmodule/newCourses/teaching");
  const auto blackboard = load("blackboard/0_0");
  blackboard->setPose({.scaleY = 0.9});
  room.addChild(blackboard);
  Clip& place = blackboard->clip("mc/show_mc");
  for (int number = 1; number <= 4; ++number) {
    const auto paragraph = load(concat("courses_jiao/course", level, "/d", number));
    place.addChild(paragraph);
    Clip& clip = paragraph->clip("mc");
    clip.stopAt(clip.frameCount());
    visit.shot(concat(numbered(level), '-', number));
    place.removeChild(*paragraph);
  }
}

void showStory(Visit& visit, int level) {
  for (const char half : {'A', 'B'}) {
    visit.driver.play(level, half == 'A' ? -1 : 4);
    visit.driver.waitFor("animation_mc");
    Clip& scene = visit.driver.get<Clip>("animation_mc");
    // The last frame itself would end the stage.
    scene.stopAt(scene.frameCount() - 1);
    visit.shot(concat(numbered(level), '-', half));
  }
}

const Tour paragraphs("lesson-paragraphs", [](Visit& visit) {
  for (int level = 1; level <= levelCount; ++level) {
    showParagraphs(visit, level);
  }
});

const Tour stories("lesson-stories", [](Visit& visit) {
  for (int level = 1; level <= levelCount; ++level) {
    showStory(visit, level);
  }
});

const Tour title("lesson-title", [](Visit& visit) {
  Clip& scene = visit.driver.showMovie("lib/qb/qbmodule/titlesAnimation").clip("animation_mc");
  for (int third = 1; third <= 3; ++third) {
    scene.stopAt(scene.frameCount() * third / 3);
    visit.shot(concat(third));
  }
});

}  // namespace
}  // namespace gallery
