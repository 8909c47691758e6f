// Every level's two animations and teaching, watched to their ends.
#include "app/com/conf/GlobalConfig_Math.h"
#include "support/CourseJourney.h"

namespace {

using namespace platform;
using namespace testing;

constexpr int levelCount = 101;
constexpr int shards = 4;

class LessonsTest : public support::CourseJourney, public WithParamInterface<int> {
 protected:
  /// Lets the clock run until the object has come and gone; gives the sentences spoken meanwhile.
  std::size_t watch(std::string_view path, Millis longest) {
    waitFor(path);
    heard();
    // A weak pointer lets the object be destroyed while it is watched. It counts as gone when it
    // has been destroyed or has merely left the stage.
    const std::weak_ptr<DisplayObject> shown = get(path).shared_from_this();
    for (Millis waited = 0; !shown.expired() && shown.lock()->isOnStage(); waited += 500) {
      // The clock moves in steps of 500, so with a limit of 15'000 the error comes at 15'500.
      if (waited > longest) {
        throw drive::DriveError(concat(path, " does not end"));
      }
      wait(500);
    }
    return heard().size();
  }
};

TEST_P(LessonsTest, SpeakAndEndByThemselves) {
  login();
  for (int level = 1 + GetParam(); level <= levelCount; level += shards) {
    SCOPED_TRACE(level);
    // Stage -1 starts at the opening animation and the teaching follows by itself. Stage 4,
    // further down, starts at the closing animation.
    play(level, -1);
    EXPECT_GT(watch("animation_mc", 15'000), 0U);
    for (const char* paragraph : {"show_mc/d1", "show_mc/d2", "show_mc/d3", "show_mc/d4"}) {
      // The count is dropped here: a paragraph has to appear and end in time, but need not speak.
      watch(paragraph, 25'000);
    }
    EXPECT_EQ(app::GlobalConfig_Math().currentSmallLevel, 1);
    play(level, 4);
    EXPECT_GT(watch("animation_mc", 15'000), 0U);

    const FilePath library = Settings::builtSite() / "lib/qb/qblib";
    // Looks for the files on disk, so a missing picture or sound is named even if the lesson ran
    // to its end without it.
    std::vector<std::string> files{concat("mp3/title/", level, ".mp3"),
                                   concat("swf/freeCourses/", level, movieExtension)};
    for (const char* name : {"theme", "p1", "p2", "p3", "p4", "p5"}) {
      files.push_back(concat("swf/courses/courseOne/course", level, '/', name, ".png"));
    }
    for (const std::string& file : files) {
      EXPECT_TRUE(std::filesystem::exists(library / file)) << file;
    }
  }
}

using LessonSkipTest = support::CourseJourney;

TEST_F(LessonSkipTest, SkippingSilencesTheVoice) {
  // Keeps the next stage, which has a voice of its own, from starting.
  tamper = [](const Request& request, Response&) {
    return contains(request.address, "/ap1") ? 5000 : 0;
  };
  play(46, 0);
  wait(1500);
  // The voice must be playing before the skip, or the zero at the end would prove nothing.
  ASSERT_EQ(runtime().mixer.playingCount(), 1);
  tap("next_btn");
  wait(300);
  EXPECT_EQ(runtime().mixer.playingCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LessonsTest, Range(0, shards));

}  // namespace
