// Words that are spoken and shown on a timeline, and a figure that keeps in step with them.
#pragma once

#include "lessons/Figure.h"

namespace kit::lessons {

/// The frames over which the words of one step are spoken.
struct Cue {
  int start;
  int end;
};

struct Narration {
  /// The first is where the words begin; every "|" in them adds one.
  std::vector<Cue> cues;
  /// The frame on which each sentence begins, and on which it ends.
  std::vector<int> sentenceStarts;
  std::vector<int> sentenceEnds;
  int end = 0;
};

/// The sentences that `narrate` speaks one after another, `reckoned`, each with its "|".
std::vector<std::string> sentencesSpokenIn(const std::string& words);

struct Caption {
  Rect box;
  Color color;
  Face face;
};

/// Speaks `words`, `reckoned`, from `frame` on and shows them a sentence at a time; the last stays.
/// Recordings of the sentences are looked for at `recordings` + "_1.mp3" and so on.
Narration narrate(Timeline& clip, int frame, const std::string& words,
                  const std::string& recordings, const Caption& caption);

/// The pose that brings the figure into the middle of `area`, as large as suits it.
Pose fitting(const Figure& figure, Rect area);

enum class Medium { Chalk, Ink };
/// Draws one step at each cue; steps beyond the cues stay away. A cue that starts on frame 1 is
/// there from the start.
void addFigure(Timeline& clip, const Figure& figure, const Pose& fit, const std::vector<Cue>& cues,
               Medium medium);

/// Throws BuildError unless the clip's length in seconds lies within the limits.
void requireLength(const Timeline& clip, double shortest, double longest);

}  // namespace kit::lessons
