// What the practices on recognising numbers share: keys, listening, and cards to pair.
#pragma once

#include "courses/Practice.h"

namespace kit::courses {

/// Five keys along the lower edge, named "s1" to "s5", with the numerals from `first` on.
Scene numeralKeys(int first);
/// The number that appears over a thing as it is counted.
Art countBadge(int number);

/// The button "listenAgain_btn" in the scene, and the feedback clip `effect`, which sends sound
/// waves out of that button when it is played from frame 2.
PracticeMovie& addListening(PracticeMovie& movie, Scene scene);

/// A frame for a card of that size: hidden on frame 1, shown on frame 2.
Timeline selectionOutline(Size card);
/// The same for the tick on a picture that has been paired.
Timeline pairedTick(Size card);
/// The cards "sz" + n for five numbers from `first` on, each with every numeral on a frame.
void addNumberCards(Scene& scene, int first, Rect row);

}  // namespace kit::courses
