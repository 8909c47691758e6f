/*
 * Assembles practice movies from a backdrop, scenes and prompts, and writes the three of a course
 * with their sounds. `CourseRecipe` hands its makers to `writeCourse`, which calls each and asks
 * the movie for its `finished` form and its `sounds`. Rules are checked while scenes are added,
 * and a broken one throws `BuildError`. The banner settings are only recorded until `finished`
 * applies them to a copy, so they may be set in any order before it.
 */
#include "courses/Practice.h"

namespace kit::courses {
namespace {

// Places are compared with the first scene's only. One scene that lacks the button, or has it 60
// or more away, is enough to pass. A single scene that has the button fails, and `scenes` must not
// be empty.
void requireChangingPlace(const std::vector<Scene>& scenes, std::string_view name) {
  constexpr double samePlace = 60;
  const auto first = scenes.front().boxOf(name);
  const auto standsThere = [&](const Scene& scene) {
    const auto box = scene.boxOf(name);
    return box && (box->centre() - first->centre()).length() < samePlace;
  };
  if (first && std::ranges::all_of(scenes, standsThere)) {
    throw BuildError('"', name, "\" has the same place in every scene");
  }
}

/// A panel half over the sun reads as a mistake, and so does a tree growing out of 豆豆's head: a
/// thing of the backdrop lies wholly behind a card or a panel, or clear of it, and clear of him.
void requireWholeProps(const Scene& scene, const std::vector<Prop>& props) {
  for (const auto& [name, box] : scene.covers()) {
    const bool isMascot = name == "豆豆";
    for (const Prop& prop : props) {
      if (box.overlaps(prop.box) && (isMascot || !box.contains(prop.box))) {
        throw BuildError("the ", prop.name, " of the backdrop stands partly behind ", name);
      }
    }
  }
}

void writeCourse(Site& site, int course, const std::array<CourseRecipe::Maker, 3>& makers) {
  std::map<std::string, std::string> sounds;
  for (const Practice practice : {Practice::A, Practice::B, Practice::C}) {
    const PracticePaths paths{course, practice};
    std::optional<PracticeMovie> movie;
    try {
      // The enumerators serve as indexes into `makers`, so they must run from 0 to 2 in its order.
      movie = makers[static_cast<int>(practice)]();
    } catch (const BuildError& error) {
      throw BuildError(paths.movie(), ": ", error.what());
    }
    site.movie(moduleRoot + paths.movie(), movie->finished());
    for (const auto& [path, sentence] : movie->sounds(paths)) {
      noteScreen(libraryRoot + path, sentence, movie->wordsShown(sentence));
    }
    // A path already present keeps its sentence, so a course prompt that all three movies return
    // is spoken once.
    sounds.merge(movie->sounds(paths));
  }
  for (const auto& [path, sentence] : sounds) {
    site.speech(libraryRoot + path, sentence);
  }
}

}  // namespace

PracticeMovie::PracticeMovie(Backdrop place, Prompts prompts, Voicing voicing)
    : PracticeMovie(backdrop(place), std::move(prompts), voicing) {
  // A delegating constructor cannot initialise members, so this is set in the body. With the other
  // constructor the list stays empty, and `requireWholeProps` has nothing to refuse.
  _props = propsOf(place);
}

PracticeMovie::PracticeMovie(const Art& backdrop, Prompts prompts, Voicing voicing)
    : _prompts(std::move(prompts)), _voicing(voicing) {
  add(backdrop.cropped(board));
}

PracticeMovie& PracticeMovie::scenes(const std::vector<Scene>& scenes, Feedback feedback,
                                     const std::string& name) {
  requireChangingPlace(scenes, "rightBtn");
  requireChangingPlace(scenes, "btn1");
  std::vector<Thing> frames;
  frames.reserve(scenes.size());
  for (const Scene& scene : scenes) {
    requireWholeProps(scene, _props);
    frames.emplace_back(scene.clip(feedback));
  }
  requireAllDiffer(frames, "the scenes");
  add(name, flipBook(frames));
  if (feedback == Feedback::AtTop) {
    add("effect", feedbackFor("../" + name + "/reaction")).passive();
  }
  return *this;
}

PracticeMovie& PracticeMovie::scenesInTurn(std::vector<Scene> scenes, const std::string& name) {
  using namespace feedback;
  static_assert(rightOver - right == wrongOver - wrong);
  // The next scene comes a little before the round ends, and so before the input opens again.
  constexpr int shown = rightOver - right - 2;
  std::vector<Thing> frames;
  // The clip stops on the first frame of each scene, and a click plays on from the frame after it,
  // since the first would stop it again. If `shown` were 20, the scenes would begin on 1, 21 and
  // 41, and a click in the first would run from 2 to 21.
  Timeline book(static_cast<int>(scenes.size()) * shown);
  for (std::size_t index = 0; index < scenes.size(); ++index) {
    const int first = static_cast<int>(index) * shown + 1;
    Scene& scene = scenes[index];
    // The last scene has none to follow it and stays.
    if (index + 1 < scenes.size()) {
      scene.onEveryChoice.push_back(Step::playFrom(first + 1, ".."));
    }
    frames.emplace_back(scene.clip(Feedback::AtTop));
    book.add(frames.back()).during(first, first + shown - 1);
    book.stopOn(first);
  }
  requireAllDiffer(frames, "the scenes");
  add(name, book);
  add("effect", feedbackFor("../" + name + "/reaction")).passive();
  return *this;
}

PracticeMovie& PracticeMovie::scene(const Scene& scene, Feedback feedback) {
  requireWholeProps(scene, _props);
  // Added without a name, so the path below is "../reaction", with no clip name between.
  add(scene.clip(feedback));
  if (feedback == Feedback::AtTop) {
    add("effect", feedbackFor("../reaction")).passive();
  }
  return *this;
}

PracticeMovie& PracticeMovie::darkBanner() {
  _banner = Banner::Dark;
  return *this;
}

PracticeMovie& PracticeMovie::promptIn(std::string clipName) {
  _promptClip = std::move(clipName);
  return *this;
}

Prompts PracticeMovie::promptsShown() const {
  return _voicing == Voicing::AroundNumber ? Prompts{concat(_prompts.at(0), 20, _prompts.at(1))}
                                           : _prompts;
}

std::vector<std::string> PracticeMovie::wordsShown(const std::string& prompt) const {
  // The halves of a sentence stand together, with their number.
  return wordsIn(shown(_voicing == Voicing::AroundNumber ? promptsShown().front() : prompt));
}

Movie PracticeMovie::finished() const {
  const Prompts texts = promptsShown();
  // Copying the `Movie` part leaves this object unchanged. What is added from here on lies over
  // the scenes, the leave button uppermost.
  Movie movie = static_cast<const Movie&>(*this);
  if (_promptClip.empty()) {
    addPrompt(movie, texts, _banner);
  } else {
    Timeline panel;
    addPrompt(panel, texts, _banner);
    movie.add(_promptClip, panel);
  }
  addLeaveButton(movie);
  return movie;
}

std::map<std::string, std::string> PracticeMovie::sounds(PracticePaths paths) const {
  // A single prompt gets a path without a number; several are numbered from 1. So `WholeCourse`
  // has an effect only with a single prompt and `Crosswise` only with several, while the two
  // halves of `AroundNumber` become two files.
  if (_prompts.size() == 1) {
    return {
        {_voicing == Voicing::WholeCourse ? paths.coursePrompt() : paths.prompt(), _prompts[0]}};
  }
  std::map<std::string, std::string> files;
  for (int index = 1; const std::string& prompt : _prompts) {
    files[_voicing == Voicing::Crosswise ? paths.crosswisePrompt(index) : paths.prompt(index)] =
        prompt;
    ++index;
  }
  return files;
}

CourseRecipe::CourseRecipe(int course, Maker practiceA, Maker practiceB, Maker practiceC)
    : Recipe(concat("practices", course), [=](Site& site) {
        // The captures are copies, so the recipe can run after the constructor has returned.
        writeCourse(site, course, {practiceA, practiceB, practiceC});
      }) {}

Timeline feedbackFor(const std::string& path) {
  Timeline clip = feedbackTimeline();
  return relayFeedback(clip, path);
}

}  // namespace kit::courses
