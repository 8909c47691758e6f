// The lessons: how each paragraph ends, both halves of each story, and the title; and for one
// level, how each screen looks as each of its sentences ends.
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

/// Where a paragraph stands on the teaching room's blackboard.
Clip& paragraphPlace(Visit& visit) {
  Movie& room = visit.driver.showMovie("lib/qb/qbmodule/newCourses/teaching");
  const auto blackboard = load("blackboard/0_0");
  blackboard->setPose({.scaleY = 0.9});
  room.addChild(blackboard);
  return blackboard->clip("mc/show_mc");
}

void showParagraphs(Visit& visit, int level) {
  Clip& place = paragraphPlace(visit);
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

/// The caption that the clip shows on its present frame; empty between sentences.
std::string captionOf(const Clip& clip) {
  for (const auto& child : clip.children()) {
    if (const auto* text = dynamic_cast<const TextField*>(child.get())) {
      return text->text();
    }
  }
  return {};
}

/// Shoots the clip on the last frame of each caption, once its sentence has been spoken: the
/// screen that `mathladder-content --screens` describes.
void shootSentenceEnds(Visit& visit, Clip& clip, const std::string& name, int last) {
  std::string caption;
  int sentence = 0;
  for (int frame = 1; frame <= last; ++frame) {
    clip.stopAt(frame);
    const std::string now = captionOf(clip);
    if (!caption.empty() && now != caption) {
      clip.stopAt(frame - 1);
      visit.shot(concat(name, '-', ++sentence));
      clip.stopAt(frame);
    }
    caption = now;
  }
  clip.stopAt(last);
  visit.shot(concat(name, '-', ++sentence));
}

/// A story's last frame itself would end the stage.
void shootStory(Visit& visit, int level, char half) {
  visit.driver.play(level, half == 'A' ? -1 : 4);
  visit.driver.waitFor("animation_mc");
  Clip& scene = visit.driver.get<Clip>("animation_mc");
  shootSentenceEnds(visit, scene, std::string(1, half), scene.frameCount() - 1);
}

void showSentences(Visit& visit, int level) {
  shootStory(visit, level, 'A');
  Clip& place = paragraphPlace(visit);
  for (int number = 1; number <= 4; ++number) {
    const auto paragraph = load(concat("courses_jiao/course", level, "/d", number));
    place.addChild(paragraph);
    Clip& clip = paragraph->clip("mc");
    shootSentenceEnds(visit, clip, concat(number), clip.frameCount());
    place.removeChild(*paragraph);
  }
  shootStory(visit, level, 'B');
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

/// "lesson-sentences-093": level 93, as each sentence of its story and paragraphs ends.
const Tour sentences("lesson-sentences-", 1, levelCount,
                     [](Visit& visit, int level) { showSentences(visit, level); });

const Tour title("lesson-title", [](Visit& visit) {
  Clip& scene = visit.driver.showMovie("lib/qb/qbmodule/titlesAnimation").clip("animation_mc");
  for (int third = 1; third <= 3; ++third) {
    scene.stopAt(scene.frameCount() * third / 3);
    visit.shot(concat(third));
  }
});

}  // namespace
}  // namespace gallery
