/*
 * Speaks words sentence by sentence on a timeline and draws a figure in step with them. `narrate`
 * turns each "|" into a cue by estimating how far into its sentence it falls. `addFigure` spreads
 * a step's marks and moves over its cue, placing them by a pose such as `fitting` returns. Frames
 * are counted from the clip's beginning throughout, so cues can be handed on as they are.
 */
#include "lessons/Narration.h"

#include "lessons/Reckoning.h"

namespace kit::lessons {
namespace {

constexpr double captionSize = 38;
constexpr int pauseBetweenSentences = framesIn(0.5);

// The line break goes in after the end sign, so each sentence keeps its sign; `narrate` needs it
// to recognise "；".
std::vector<std::string> sentencesOf(std::string words) {
  for (const std::string end : {"。", "！", "？", "；"}) {
    words = replaceAll(words, end, std::string(end).append("\n"));
  }
  auto sentences = split(words, '\n');
  std::erase(sentences, "");
  return sentences;
}

/// In syllables, counting a pause as one: enough to find a place within a spoken sentence.
int spokenLength(const std::string& words) {
  return characterCount(shown(writtenOut(replaceAll(words, "|", ""))));
}

/// On one line, or on two that part after the comma nearest to the middle.
std::string captionText(const std::string& sentence, const Caption& caption) {
  const std::string text = spaced(shown(sentence));
  const auto width = [&](const std::string& part) {
    return measureText(part, formatOf(captionSize, {}, caption.face)).width;
  };
  std::string best = text;
  double widest = width(text);
  const bool fits = widest < caption.box.width - captionSize;
  // A break is taken only if it narrows the wider part. With a text 10 wide and commas after 3 and
  // 6, the parts are 7 and then 6 wide at most, so the second wins. Without a comma the text stays
  // on one line.
  for (int at = 1; !fits && at < characterCount(text); ++at) {
    const std::string head = characters(text, 0, at);
    const std::string tail = characters(text, at);
    const double wider = std::max(width(head), width(tail));
    if (contains("，：、", characters(text, at - 1, 1)) && wider < widest) {
      widest = wider;
      best = std::string(head).append("\n").append(tail);
    }
  }
  return best;
}

/// The frame of the `index`th of `count` things that happen in a step.
int frameWithin(Cue cue, Pace pace, int index, int count) {
  constexpr double quickGap = 3;
  constexpr double longestQuickRun = 24;
  // Over a cue from 0 to 60, three spoken things come at 0, 20 and 40, three quick ones at 0, 3
  // and 6. Twelve quick ones share 24 frames, 2 apart.
  const double span = cue.end - cue.start;
  const double gap = pace == Pace::Spoken
                         ? span / count
                         : std::min(quickGap, std::min(span * 0.7, longestQuickRun) / count);
  return cue.start + static_cast<int>(gap * index);
}

}  // namespace

std::vector<std::string> sentencesSpokenIn(const std::string& words) {
  // Results are filled in first, because that puts in "*" and "^" of its own, which must go too.
  // The "|" stays for `narrate` to time.
  return sentencesOf(replaceAll(replaceAll(reckoned(words), "*", ""), "^", ""));
}

Narration narrate(Timeline& clip, int frame, const std::string& words,
                  const std::string& recordings, const Caption& caption) {
  Narration narration{{{frame, 0}}};
  // An end of 0 means the cue is still open. Once closed it keeps its end, so a "|" in a later
  // sentence does not stretch it over the pause.
  const auto endCue = [&](int at) {
    int& end = narration.cues.back().end;
    end = end == 0 ? at : end;
  };
  const auto sentences = sentencesSpokenIn(words);
  for (int number = 1; const std::string& sentence : sentences) {
    const std::string plain = replaceAll(sentence, "|", "");
    narration.sentenceStarts.push_back(frame);
    narration.end =
        clip.narrate(frame, kit::narration(concat(recordings, '_', number++, ".mp3"), plain));
    const int length = narration.end - frame;
    for (auto at = sentence.find('|'); at != std::string::npos; at = sentence.find('|', at + 1)) {
      // The share of the sentence before the "|" gives the frame; the 1 taken off is the end sign.
      // With 90 frames, 4 counted before the "|" and 10 in all, the step starts 90 * 4 / 9 = 40
      // frames in.
      const int start =
          frame + length * spokenLength(sentence.substr(0, at)) / (spokenLength(sentence) - 1);
      endCue(start);
      narration.cues.push_back({start, 0});
    }
    // After "；" the cue stays open, so its step runs on into the next sentence.
    if (!sentence.ends_with("；")) {
      endCue(narration.end);
    }
    narration.sentenceEnds.push_back(narration.end);
    Child& text = clip.add(
        Text(captionText(plain, caption), caption.box, captionSize, caption.color, caption.face)
            .wrapping(4));
    text.from(frame);
    frame = narration.end + pauseBetweenSentences;
    // Compared by address, since two sentences may have the same words. Each caption but the last
    // stays through the pause.
    if (&sentence != &sentences.back()) {
      text.until(frame - 1);
    }
  }
  return narration;
}

Pose fitting(const Figure& figure, Rect area) {
  constexpr double largest = 1.45;
  constexpr double smallestLegible = 0.55;
  const Rect box = figure.box();
  // The tighter side decides. In an area 352 high, a figure 704 high would get 0.5 and is refused.
  const double scale = std::min({largest, area.width / box.width, area.height / box.height});
  if (scale < smallestLegible) {
    throw BuildError("a figure of ", std::round(box.width), " x ", std::round(box.height),
                     " is too large to be read");
  }
  // Scaling moves the box's centre too, so the position makes up for it: with centres at 640 and
  // 100 and a scale of 1.45, it is 640 - 145 = 495.
  return {area.centre() - box.centre() * scale, scale, scale};
}

void addFigure(Timeline& clip, const Figure& figure, const Pose& fit, const std::vector<Cue>& cues,
               Medium medium) {
  constexpr double widestThatPops = 240;
  constexpr int entrance = 9;
  constexpr int journey = 22;
  const int steps = static_cast<int>(cues.size());
  std::map<int, int> entering, entered, moving;
  // Each move's turn in its step, in the order in which the moves were sent.
  std::map<int, std::vector<int>> sentInStep;
  // Counted before anything is drawn, because `frameWithin` must know how many share a step to
  // place even the first.
  for (const Mark& mark : figure.marks()) {
    ++entering[mark.step];
    for (const Mark::Move& move : mark.moves) {
      ++moving[move.step];
      sentInStep[move.step].push_back(move.sent);
    }
  }
  for (auto& [step, sent] : sentInStep) {
    std::ranges::sort(sent);
  }
  const auto turnOf = [&](const Mark::Move& move) {
    const std::vector<int>& sent = sentInStep[move.step];
    // Moves sent together share a turn and set off together: for 2, 5, 5, 9 the turns are 0, 1, 1,
    // 3.
    return static_cast<int>(std::ranges::lower_bound(sent, move.sent) - sent.begin());
  };
  for (const Mark& mark : figure.marks()) {
    if (mark.step >= steps) {
      continue;
    }
    // A finger that points only for a moment has no moment in a step that stands from the start.
    if (mark.passing && cues[mark.step].start <= 1) {
      ++entered[mark.step];
      continue;
    }
    const Art art = medium == Medium::Ink ? inInk(mark.art).value_or(mark.art) : mark.art;
    Child& child = clip.add(art, fit.transform().map(mark.at)).scaled(fit.scaleX);
    // The frame by which the mark has finished its latest change. Entrance, moves and leaving each
    // wait for it, so they do not overlap.
    int settled = 1;
    if (cues[mark.step].start > 1) {
      const Cue cue = cues[mark.step];
      const Pace pace = figure.steps()[mark.step];
      const int index = entered[mark.step]++;
      const int frame = frameWithin(cue, pace, index, entering[mark.step]);
      mark.box().width > widestThatPops ? child.fadeIn(frame, entrance)
                                        : child.popIn(frame, entrance);
      settled = frame + entrance;
      if (mark.passing) {
        // A passing mark goes when the next thing's turn comes, but not before it has fully come
        // in.
        const int next = frameWithin(cue, pace, index + 1, entering[mark.step]);
        child.fadeOut(std::max(settled, next), 5);
      }
    }
    for (const Mark::Move& move : mark.moves) {
      // Stopping here relies on a mark's moves being in the order of their steps.
      if (move.step >= steps) {
        break;
      }
      const int step = move.step;
      // Things that go one after another while words are spoken set off early enough for the
      // last of them to arrive as the words end.
      const Cue cue = cues[step];
      // For a cue from 100 to 160 the departures lie between 100 and 138, as does a `last` move's
      // start. A cue shorter than the journey still gets a span of one frame.
      const Cue departures{cue.start, std::max(cue.start + 1, cue.end - journey)};
      const int inTurn = frameWithin(departures, figure.steps()[step], turnOf(move), moving[step]);
      const int frame = std::max(settled, move.last ? cues[step].end - journey : inTurn);
      // In a step that stands from the start a move takes no time: the mark is simply there
      // already.
      settled = frame + (cues[step].start > 1 ? journey : 0);
      // A move is a distance, not a place, so it is scaled but not shifted by the pose.
      child.moveBy(frame, settled, move.by * fit.scaleX);
    }
    if (mark.leavingStep && *mark.leavingStep < steps) {
      child.fadeOut(std::max(settled, cues[*mark.leavingStep].start), 5);
    }
  }
}

void requireLength(const Timeline& clip, double shortest, double longest) {
  // Both limits are themselves allowed. Frames are compared; the rounded seconds serve only the
  // message.
  if (clip.frames() < framesIn(shortest) || clip.frames() > framesIn(longest)) {
    throw BuildError("it lasts ", std::round(clip.frames() * 10.0 / framesPerSecond) / 10,
                     " seconds, not ", shortest, " to ", longest);
  }
}

}  // namespace kit::lessons
