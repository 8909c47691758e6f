/*
 * Builds timelines with kit, writes them to an archive, reads them back as movies and checks what
 * a clip shows, runs and sounds as the test loop steps. A loaded movie is off the stage, and its
 * playhead moves only once it has been added. The tests drive it with frames, stopAt and playFrom,
 * and read the outcome from the clip, from the log that note fills, or from the runtime's mixer
 * and loop.
 */
#include "kit/Kit.h"
#include "platform/movie/Movie.h"
#include "support/PlatformTest.h"

namespace support {
namespace {

using kit::Step;
using kit::Timeline;

const kit::Art square = kit::Art().rect({0, 0, 100, 100}, 0xFF0000);

class Clips : public PlatformTest {
 protected:
  static Ptr<Movie> load(const kit::Movie& movie) {
    return Movie::read("test", writeArchive(movie.archive()));
  }
  // The reference outlives the local pointer because the stage keeps its child. A test that takes
  // the movie off the stage must hold it in some other way to go on using it.
  Movie& show(const kit::Movie& movie) {
    const auto root = load(movie);
    stage.addChild(root);
    return *root;
  }
};

TEST_F(Clips, WaitUntilOnStageThenPlayAndWrapRoundUnderAStoppedParent) {
  Timeline root(2);
  root.stopOn(1).add("inner", Timeline(5));
  const auto movie = load(root);
  frames(3);
  EXPECT_EQ(movie->clip("inner").frame(), 1);
  stage.addChild(movie);
  frames(6);
  EXPECT_EQ(movie->frame(), 1);
  // Six steps from frame 1 of 5 go 2, 3, 4, 5, 1, 2. The three frames run off the stage added
  // nothing.
  EXPECT_EQ(movie->clip("inner").frame(), 2);
}

TEST_F(Clips, AGotoBuildsItsFrameThenRunsItsScriptWhoseStopWins) {
  Timeline root(5);
  root.label("there", 3).stopOn(4).add("thing", square).during(3, 4);
  Movie& movie = show(root);
  Scope scripts;
  movie.setFrameScript(3, scripts, [&] { note(movie.label() + movie.child("thing").name())(); });
  movie.stopAt("there");
  // The playhead is on frame 3 already, yet a goto runs the script again, so the log holds two
  // entries.
  movie.stopAt(3);
  EXPECT_EQ(log, "therething therething");
  movie.playFrom(4);
  EXPECT_FALSE(movie.isPlaying());

  // Takes the place of the first script. Its jump passes over the stop on frame 4 and ends on 5,
  // where thing, placed on frames 3 to 4, is gone.
  movie.setFrameScript(3, scripts, [&] { movie.stopAt(5); });
  movie.playFrom(2);
  frames(3);
  EXPECT_EQ(movie.frame(), 5);
  EXPECT_THROW(movie.stopAt("nowhere"), ContentError);
  EXPECT_THROW(movie.child("thing"), ContentError);
}

TEST_F(Clips, ChildrenKeepTheirIdentityWithinTheirSpanAndCodeMayTakeThemOver) {
  Timeline root(12);
  root.stopOn(1);
  for (const char* name : {"moving", "moved", "taken"}) {
    root.add(name, square).until(11).moveTo(1, 11, {100, 0}, Ease::Linear);
  }
  Movie& movie = show(root);
  // Holding the first object keeps its address in use, so the child made anew at the end cannot
  // happen to get the same one and spoil the comparison.
  const auto moving = share(movie.child("moving"));
  movie.child("moved").setX(7);
  movie.child("taken").removeFromParent();
  movie.stopAt(6);
  EXPECT_EQ(&movie.child("moving"), moving.get());
  // Frame 6 is 5 of the 10 steps from 1 to 11, hence half of 100. The child whose x was set by
  // code has left the move and stays at 7.
  EXPECT_EQ(moving->x(), 50);
  EXPECT_EQ(movie.child("moved").x(), 7);
  EXPECT_EQ(movie.child("taken").parent(), nullptr);
  movie.stopAt(12);
  EXPECT_EQ(movie.childCount(), 0);
  movie.stopAt(1);
  EXPECT_NE(&movie.child("moving"), moving.get());
  EXPECT_EQ(movie.childCount(), 3);
}

TEST_F(Clips, AButtonIsOneObjectThatSendsAClipOnAndStillBubbles) {
  Timeline face;
  face.add("inside", square);
  Timeline lamp(3);
  lamp.stopOn(1).label("on", 2).at(3, Step::raise("lit"));
  kit::Movie root;
  root.add("lamp", lamp);
  root.add("switch", kit::button(face)).onClick(Step::playFrom("on", "lamp"));
  root.add(square).passive();
  root.offer("piece", 2, Timeline(7));
  Movie& movie = show(root);
  movie.on(events::click, *this, [this](PointerEvent& event) { note(event.object().name())(); });
  movie.clip("lamp").on(EventType("lit"), *this, note("lit"));
  tap({50, 50});
  // The click sent lamp to frame 2, so one step reaches the signal on 3.
  frames(1);
  EXPECT_EQ(log, "switch lit");
  EXPECT_EQ(movie.make("piece", 2)->frameCount(), 7);
}

TEST_F(Clips, NarrationFollowsThePlayhead) {
  Timeline root(100);
  root.narrate(2, kit::Audio(kit::glide(400, 300, 2)));
  Movie& movie = show(root);
  const auto speaking = [&] { return runtime.mixer.playingCount(); };
  frames(30);
  EXPECT_EQ(speaking(), 1);
  movie.stop();
  EXPECT_EQ(speaking(), 0);
  // The pause must not use up the sound. About 29 frames of it were heard before, 27 more leave it
  // playing, and the next 6 pass its end.
  runtime.wait(5000);
  movie.play();
  frames(27);
  EXPECT_EQ(speaking(), 1);
  frames(6);
  EXPECT_EQ(speaking(), 0) << "it went on from where it was paused, and so is over";
  movie.playFrom(2);
  frames(3);
  EXPECT_EQ(speaking(), 1);
  movie.removeFromParent();
  EXPECT_EQ(speaking(), 0);
}

TEST_F(Clips, StillFramesArePassedOverYetEachClipIsWhereItWouldBeAndHiddenPosesCatchUp) {
  // A move over frames 10 to 20 and a signal on 40; the rest stands still until it wraps round.
  Timeline root(60);
  root.add("mover", square).moveTo(10, 20, {100, 0}, Ease::Linear);
  root.at(40, Step::raise("forty"));
  Movie& shown = show(root);
  Movie& revealed = show(root);
  Movie& stopped = show(root);
  revealed.setVisible(false);
  stopped.setVisible(false);
  const auto start = runtime.loop.frameNumber();
  int advances = 0;
  int signals = 0;
  runtime.loop.on(events::advance, *this, [&] { ++advances; });
  shown.on(EventType("forty"), *this, [&] { ++signals; });
  const auto x = [](int frame) { return std::clamp(frame - 10, 0, 10) * 10.0; };
  for (int frame = 1; frame < 75;
       frame = static_cast<int>(runtime.loop.frameNumber() - start) + 1) {
    // Wraps after 60: frame 61 expects 1, and 74, the last one tested, expects 14.
    const int expected = (frame - 1) % 60 + 1;
    ASSERT_EQ(shown.frame(), expected);
    ASSERT_EQ(revealed.frame(), expected);
    EXPECT_EQ(shown.child("mover").x(), x(expected)) << "at frame " << expected;
    EXPECT_EQ(signals, frame >= 40 ? 1 : 0);
    if (frame > 15) {
      EXPECT_EQ(revealed.child("mover").x(), x(expected)) << "at frame " << expected;
    }
    if (frame == 15) {
      stopped.stop();
      EXPECT_EQ(stopped.child("mover").x(), x(15));
      revealed.setVisible(true);
    }
    frames(1);
  }
  // The timeline changes on 16 of these frames: 11 to 20, 40, the wrap at 61, and 71 to 74.
  EXPECT_LT(advances, 20) << "of 74 frames, only those that move or act need to run";

  shown.stop();
  revealed.stop();
  frames(1);
  EXPECT_EQ(runtime.loop.nextDue(), never);
  shown.setX(1);
  EXPECT_EQ(runtime.loop.nextDue(), (runtime.loop.frameNumber() + 1) * 1000 / framesPerSecond)
      << "a change to what shows is shown in the next frame";
}

TEST_F(Clips, AScreenCanEndItselfInItsOwnClickHandlerAndFrameScript) {
  struct Screen : Owner {
    explicit Screen(Ptr<Movie> movie) : movie(std::move(movie)) {}
    void onLaunch() override {
      Stage::current().addChild(movie);
      movie->child("exit").on(events::click, *this, &Screen::leave);
      movie->on(events::click, *this, [] { FAIL() << "the screen has ended"; });
      movie->clip("inner").setFrameScript(3, *this, [this] { leave(); });
    }
    // Runs inside a callback that the screen itself owns. The write after end needs the object to
    // live until the handler returns, although the test holds only a weak pointer to it.
    void leave() {
      movie->removeFromParent();
      movie.reset();
      end();
      farewell = "written after the end";
    }
    Ptr<Movie> movie;
    std::string farewell;
  };
  Timeline root;
  root.add("inner", Timeline(5));
  root.add("exit", kit::button(square));
  const int before = DisplayObject::liveObjects();
  for (const Action& endIt : {Action([this] { tap({50, 50}); }), Action([this] { frames(3); })}) {
    const std::weak_ptr screen = launch<Screen>(load(root));
    endIt();
    EXPECT_TRUE(screen.expired());
    EXPECT_EQ(DisplayObject::liveObjects(), before);
  }
}

}  // namespace
}  // namespace support
