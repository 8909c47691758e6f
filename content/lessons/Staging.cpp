// Nothing that moves here lies in a clip of its own: an inner clip would play on through a pause.
#include "lessons/Staging.h"

#include <limits>
#include <utility>

#include "lessons/Animals.h"
#include "lessons/Reckoning.h"

namespace kit::lessons {
namespace {

constexpr Point pausePlace{1060, 742};
constexpr Point skipPlace{1180, 742};

constexpr double floorLine = 684;
constexpr Rect woodenFrame{40, 18, 1200, 642};
constexpr Point headingPlace{640, 92};
constexpr Rect figureArea{110, 152, 1060, 352};
constexpr Caption boardCaption{{236, 520, 808, 112}, chalk::pale, Face::Handwriting};
constexpr int mostSentences = 3;
constexpr Point teacherPlace{124, 706};
constexpr double teacherHeight = 196;
/// The teaching shows the blackboard at this share of its height.
constexpr double squeeze = 0.9;

constexpr Rect storyArea{305, 182, 690, 480};
/// The least room on the screen between a story's card and what is drawn on it, however small
/// the figure is drawn: working written at the very edge of a card looks squeezed.
constexpr double cardMargin = 30;
/// How long a story's card takes to grow round a line of working that is written below its edge.
constexpr int cardGrowth = 6;
constexpr Point heroPlace{145, 690};
constexpr Point companionPlace{1150, 664};
constexpr double friendHeight = 220;
constexpr int storyStart = framesIn(0.8);
constexpr int shortest = framesIn(8);
/// Long enough for a step's marks to come in one after another.
constexpr int settling = framesIn(1.2);

void addControls(Timeline& screen) {
  screen.add("stop_mc",
             flipBook({disc(92, colors::blue, glyph(Glyph::Pause, 48)),
                       disc(92, colors::green, glyph(Glyph::Play, 48))})
                 .asButton(),
             pausePlace);
  screen.add("next_btn", roundButton(Glyph::Skip, colors::orange, 92), skipPlace);
}

Movie blackboard() {
  Timeline inner;
  inner.add(panel(woodenFrame, 0xD99B55, 30).rect(woodenFrame.grown(-24), colors::blackboard, 16));
  inner.add("show_mc", Timeline());
  inner.add(
      groundShadow(teacherHeight * 0.6).moved({0, -3}).add(mascot(Mood::Pointing, teacherHeight)),
      teacherPlace);
  Movie movie;
  movie.add("mc", inner).scaled(1, 1 / squeeze).passive();
  // The teaching works its size out from these bounds.
  movie.add(Timeline().touchArea(board)).passive();
  return movie;
}

Pose onTheGround(const Figure& figure) {
  Pose fit = fitting(figure, storyArea);
  fit.position.y += storyArea.bottom() - fit.transform().map(figure.box()).bottom();
  return fit;
}

/// The card behind what the figure writes, or behind all of it where things lie among the
/// writing, as it stands on the screen once each of the first `steps` steps is drawn: it holds
/// what stands drawn by then and grows with the working, as a sheet of paper is written down,
/// keeping no room empty for what is still to come. Empty until something stands on it.
std::vector<Rect> cardsBySteps(const Figure& figure, const Pose& fit, int steps) {
  const std::vector<Mark>& drawn = figure.marks();
  Rect card;
  for (const Mark& mark : drawn) {
    card = inInk(mark.art) ? card.united(mark.box()) : card;
  }
  if (card.isEmpty()) {
    return std::vector<Rect>(static_cast<std::size_t>(steps));
  }
  // In the figure's own units, as the figure is drawn.
  const double margin = std::max(20.0, cardMargin / fit.scaleX);
  // Where a thing goes as well as where it stands: a biscuit lifted from the card stays on it. What
  // is drawn in chalk may leave the card, as a sail goes to its boat on the pond.
  const auto travelled = [](const Mark& mark, int until) {
    Rect box = mark.box();
    if (inInk(mark.art)) {
      return box;
    }
    Rect all = box;
    for (const Mark::Move& move : mark.moves) {
      box = box.moved(move.by);
      all = move.step < until ? all.united(box) : all;
    }
    return all;
  };
  const auto touches = [&](const Mark& mark) {
    const Rect box = travelled(mark, std::numeric_limits<int>::max());
    return !card.contains(box) && card.grown(margin).overlaps(box);
  };
  const bool wholeFigure = std::ranges::any_of(drawn, touches);
  // What a mark takes of the card: all it covers where things lie among the writing; else only
  // the writing, and the things that stand inside it, which come with the card.
  const auto share = [&](const Mark& mark, int until) {
    if (wholeFigure) {
      return travelled(mark, until);
    }
    return inInk(mark.art) || card.contains(mark.at) ? mark.box() : Rect{};
  };
  std::vector<Rect> cards;
  Rect sofar;
  for (int step = 0; step < steps; ++step) {
    for (const Mark& mark : drawn) {
      sofar = mark.step <= step ? sofar.united(share(mark, step + 1)) : sofar;
    }
    cards.push_back(sofar.isEmpty() ? Rect{} : fit.transform().map(sofar.grown(margin)));
  }
  return cards;
}

/// Adds the cards that `cardsBySteps` gives, each larger one coming in behind the figure as its
/// step begins, the first with the first thing on it: a sentence would end over an empty card.
void addCards(Timeline& scene, const std::vector<Rect>& cards, const std::vector<Cue>& cues) {
  Rect place;
  for (std::size_t step = 0; step < cards.size(); ++step) {
    if (cards[step].isEmpty() || cards[step] == place) {
      continue;
    }
    Child& card = scene.add(panel(cards[step], colors::cream, 26));
    if (cues[step].start > 1) {
      card.fadeIn(cues[step].start, place.isEmpty() ? 8 : cardGrowth);
    }
    place = cards[step];
  }
}

/// The story's figure, with the thing that joins 豆豆, if any, sent to stand at his right as the
/// last words end. Only the closing sends it, off the card that the figure alone fits.
Figure withHero(const Story& story, const Pose& fit) {
  // From 豆豆's middle to where the thing stands, on his ground, a little in front of his side.
  constexpr double besideHero = 100;
  Figure figure = story.figure;
  if (story.joinsHero) {
    const Mark& mark = figure.marks().at(*story.joinsHero);
    const Rect there = mark.art.bounds().moved(mark.end());
    const Point feet{there.centre().x, there.bottom()};
    const Point beside = fit.transform().inverted().map(heroPlace + Point{besideHero, 0});
    figure.send(*story.joinsHero, mark.end() + (beside - feet), Figure::Moves::last);
  }
  return figure;
}

Child& addCompanion(Timeline& scene, const Story& story) {
  return scene.add(onGround(wholeAnimal(story.companion, friendHeight)), companionPlace);
}

Art hero(Mood mood) {
  return onGround(mascot(mood, 250));
}

/// The steps of the story's picture that its closing draws, one at each "|": the solution, or its
/// working step by step and then the solution.
int solutionSteps(const Story& story) {
  return static_cast<int>(std::ranges::count(story.closing, '|'));
}

/// How many of a figure's steps stand drawn when each sentence of `words` ends, counting the first
/// and one more for each "|" in the sentences up to it, beginning with `first` steps.
std::vector<int> stepsBySentence(const std::vector<std::string>& sentences, int first) {
  std::vector<int> steps;
  for (const std::string& sentence : sentences) {
    first += static_cast<int>(std::ranges::count(sentence, '|'));
    steps.push_back(first);
  }
  return steps;
}

/// What the movies made on this thread have found wrong with their words, though they were made.
thread_local std::string complaints;

/// Notes the screen at the end of each sentence, with `drawn` steps of the figure on it, and
/// complains of a number that a sentence speaks of and the figure has not shown in its first `told`
/// steps, or showed only before the sentence began: a child cannot follow a step or a result that
/// she only hears. The first sentence begins with `first` steps drawn.
void holdToFigure(const Figure& figure, const std::vector<std::string>& sentences,
                  const std::vector<int>& drawn, const std::vector<int>& told, int first,
                  const std::string& recordings) {
  std::string errors;
  for (std::size_t index = 0; index < sentences.size(); ++index) {
    // A step spread over its words that goes on into the next sentence, as a table read aloud
    // row by row does, is not drawn whole when this one ends: it does not count yet.
    const bool runsOn = sentences[index].ends_with("；") && index + 1 < sentences.size() &&
                        !sentences[index + 1].starts_with("|");
    const auto untilNow = [&](int steps) {
      const bool spreading = steps > 0 && steps <= static_cast<int>(figure.steps().size()) &&
                             figure.steps()[steps - 1] == Pace::Spoken;
      return runsOn && spreading ? steps - 1 : steps;
    };
    const std::string sentence = replaceAll(sentences[index], "|", "");
    noteScreen(concat(recordings, '_', index + 1, ".mp3"), sentence,
               figure.wordsOnScreen(untilNow(drawn[index])));
    const int begun = index == 0 ? first : drawn[index - 1];
    const std::vector<std::string> pictured = figure.numbersShown(untilNow(told[index]), begun);
    std::string unseen;
    for (const std::string& number : numbersIn(shown(sentence))) {
      // "The 0 in the middle" is a digit of a number shown.
      const auto holds = [&](const std::string& shownNumber) {
        return shownNumber == number || (number == "0" && contains(shownNumber, "0"));
      };
      if (std::ranges::none_of(pictured, holds) && !contains(unseen, number)) {
        unseen += concat(unseen.empty() ? "" : ", ", number);
      }
    }
    if (!unseen.empty()) {
      errors += concat(errors.empty() ? "" : "; ", "\"", shown(sentence), "\" speaks of ", unseen,
                       ", which the screen does not show by its end");
    }
  }
  complaints += concat(complaints.empty() || errors.empty() ? "" : "; ", errors);
}

const Recipe shared("classroom", [](Site& site) {
  site.movie(libraryRoot + "/swf/blackboard/0_0", blackboard());
  site.movie(moduleRoot + "/newCourses/teaching", classroom());
});

}  // namespace

std::string takeComplaints() {
  return std::exchange(complaints, {});
}

Movie classroom() {
  Movie movie;
  movie.add(Art()
                .rect(board, 0xFFEFCF)
                .rect({0, floorLine, board.width, board.height - floorLine}, 0xE8B878));
  addControls(movie);
  return movie;
}

Movie paragraph(const std::string& heading, const std::string& words, const Figure& figure,
                const std::string& recordings) {
  const auto endsSentence = [](char32_t sign) {
    return sign == U'。' || sign == U'！' || sign == U'？';
  };
  if (std::ranges::count_if(decodeUtf8(words), endsSentence) > mostSentences) {
    throw BuildError("it has more than ", mostSentences, " sentences");
  }
  Timeline clip;
  clip.add(lettering(shown(heading), 54, chalk::yellow), headingPlace).fadeIn(2);
  const Narration narration = narrate(clip, framesIn(0.5), words, recordings, boardCaption);
  if (narration.cues.size() != figure.steps().size()) {
    throw BuildError("the words have ", narration.cues.size(), " steps and the figure has ",
                     figure.steps().size());
  }
  const std::vector<std::string> sentences = sentencesSpokenIn(words);
  const std::vector<int> steps = stepsBySentence(sentences, 1);
  holdToFigure(figure, sentences, steps, steps, 1, recordings);
  addFigure(clip, figure, fitting(figure, figureArea), narration.cues, Medium::Chalk);
  clip.setFrames(std::max(shortest + 1, narration.end + framesIn(1.5))).stopOn(1);
  requireLength(clip, 8, 25);
  Movie movie;
  movie.add("mc", clip).passive();
  return movie;
}

Timeline narratedScene(Backdrop place) {
  Timeline scene;
  scene.add(backdrop(place));
  scene.add(panel(captionBanner, colors::cream, 44));
  return scene;
}

Movie animation(Timeline scene) {
  scene.stopOn(scene.frames()).mask(board);
  Movie movie;
  movie.add("animation_mc", scene).passive();
  addControls(movie);
  return movie;
}

Movie opening(const Story& story, const std::string& recordings) {
  // A friend who also stands among the things is one more to count, or two of one animal.
  const Art friendPicture = picture(story.companion, 220);
  if (std::ranges::any_of(story.figure.marks(),
                          [&](const Mark& mark) { return mark.art.draws(friendPicture); })) {
    throw BuildError("the friend \"", story.companion, "\" stands in the story's picture too");
  }
  // Nor may the place show a thing of the kind that the child looks for or counts.
  for (const std::string& name : picturesIn(story.place)) {
    const Art scenery = picture(name, 100);
    if (std::ranges::any_of(story.figure.marks(),
                            [&](const Mark& mark) { return mark.art.draws(scenery); })) {
      throw BuildError("the place shows a \"", name, "\" as the story's picture does");
    }
  }
  Timeline scene = narratedScene(story.place);
  const Narration narration = narrate(scene, storyStart, story.opening, recordings, bannerCaption);
  const int end = narration.end;
  const int puzzled = (storyStart + end * 2) / 3;
  const int steps = static_cast<int>(story.figure.steps().size()) - solutionSteps(story);
  std::vector<Cue> cues;
  for (int step = 0; step < steps; ++step) {
    const int span = (puzzled - storyStart) / std::max(1, steps - 1);
    Cue cue{storyStart + span * step, storyStart + span * (step + 1)};
    // A step that would still be coming in as a sentence ends, or that would come in the pause
    // after it, waits for the next sentence, so that the screen never stands half drawn while
    // the voice pauses.
    for (std::size_t next = 1; next < narration.sentenceStarts.size(); ++next) {
      const int nextStart = narration.sentenceStarts[next];
      if (cue.start > narration.sentenceEnds[next - 1] - settling && cue.start < nextStart) {
        cue.start = nextStart;
        cue.end = std::max(cue.end, cue.start + settling);
      }
    }
    cues.push_back(cue);
  }
  // The picture builds up as the problem is told; she must be able to see all that she hears of it
  // before the solution.
  std::vector<int> drawn;
  for (const int sentenceEnd : narration.sentenceEnds) {
    drawn.push_back(static_cast<int>(
        std::ranges::count_if(cues, [&](const Cue& cue) { return cue.start <= sentenceEnd; })));
  }
  holdToFigure(story.figure, sentencesSpokenIn(story.opening), drawn,
               std::vector<int>(drawn.size(), steps), 0, recordings);
  const Pose fit = onTheGround(story.figure);
  // A picture that stands on the place's own ground has its card only once the solution writes.
  if (story.openingCard == OpeningCard::growing) {
    addCards(scene, cardsBySteps(story.figure, fit, steps), cues);
  }
  addFigure(scene, story.figure, fit, cues, Medium::Ink);

  addCompanion(scene, story)
      .slideIn(4, {240, 0}, 22)
      .hop(storyStart + 12, 30)
      .sway(puzzled + 10, 5);
  scene.add(hero(Mood::Resting), heroPlace)
      .slideIn(1, {-240, 0}, 20)
      .hop(24, 30)
      .until(puzzled - 1);
  scene.add(hero(Mood::Thinking), heroPlace).from(puzzled).sway(puzzled, 4, 30).sway(end, 4, 30);
  scene.setFrames(std::max(shortest, end + framesIn(1.2)));
  requireLength(scene, 8, 15);
  return animation(scene);
}

Movie closing(const Story& story, const std::string& recordings) {
  Timeline scene = narratedScene(story.place);
  const Narration narration = narrate(scene, storyStart, story.closing, recordings, bannerCaption);
  const int solving = solutionSteps(story);
  const int before = static_cast<int>(story.figure.steps().size()) - solving;
  if (solving < 1 || before < 1) {
    throw BuildError("the words must say when the solution appears, and the picture must have ",
                     "a step for each \"|\" and one before them");
  }
  const std::vector<std::string> sentences = sentencesSpokenIn(story.closing);
  const std::vector<int> steps = stepsBySentence(sentences, before);
  holdToFigure(story.figure, sentences, steps, steps, before, recordings);
  std::vector<Cue> cues(static_cast<std::size_t>(before), Cue{1, 1});
  cues.insert(cues.end(), narration.cues.begin() + 1, narration.cues.end());
  const Pose fit = onTheGround(story.figure);
  addCards(scene, cardsBySteps(story.figure, fit, static_cast<int>(cues.size())), cues);
  addFigure(scene, withHero(story, fit), fit, cues, Medium::Ink);

  const int solved = cues.back().start;
  const int end = narration.end;
  Child& companion = addCompanion(scene, story).hop(solved + 6, 36);
  Point cheering = companionPlace;
  double burstAbove = 240;
  if (const std::optional<Errand>& errand = story.friendGoes) {
    // It sets off once it has cheered, and gets there as the words end.
    constexpr int walk = 28;
    constexpr int vanishing = 8;
    const int leaving = std::max(solved + 42, end - walk);
    Pose there = companion.latest();
    there.position = fit.transform().map(errand->to);
    const double shrink = errand->height * fit.scaleX / friendHeight;
    there.scaleX *= shrink;
    there.scaleY *= shrink;
    companion.animate(leaving, leaving + walk, there);
    if (errand->goesIn) {
      companion.fadeOut(leaving + walk, vanishing);
    }
    cheering = there.position;
    burstAbove *= shrink;
  } else {
    companion.hop(end + 6, 36).hop(end + 22, 36);
  }
  scene.add(hero(Mood::Pointing), heroPlace).sway(storyStart, 3).until(solved - 1);
  scene.add(hero(Mood::Cheering), heroPlace).from(solved).hop(solved).hop(end).hop(end + 16);
  addStarBurst(scene, heroPlace - Point{0, 260}, solved);
  addStarBurst(scene, cheering - Point{0, burstAbove}, end, 100);
  const int silent = scene.narrate(end + 2, effect(Effect::Sparkle));
  scene.setFrames(std::max({shortest, end + framesIn(1.4), silent}));
  requireLength(scene, 8, 15);
  return animation(scene);
}

}  // namespace kit::lessons
