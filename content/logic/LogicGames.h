// What the four logic games share: the screen around their boards, and their level menus.
#pragma once

#include "facts/module_Math/logicModule/logicGames/GameFacts.h"
#include "kit/Kit.h"

namespace kit::logic {

using app::module_Math::logicModule::logicGames::factsOf;

/// The middle of the room that the counters and the mascot leave to a puzzle.
inline constexpr double puzzleMiddle = 724;

/// A backdrop, the way out, the clock and the score.
Movie playScreen(const Art& place);
/// A board with a frame for each round, and its instruction shown and spoken.
Timeline emptyBoard(int game, const std::string& instruction);
/// The mascot's feedback, with the tick or the cross at `marks`.
Timeline feedbackAt(Point marks);
/// Adds the clip "mc" with the boards of the levels, and the feedback above it.
void addBoards(Movie& screen, const std::vector<Timeline>& boards, Point marks);
/// A white card with a blue rim, as a button.
Timeline choiceCard(const Art& face, Size size);
/// Which of `places` holds the right answer on each frame: all about equally often, in no order.
std::vector<int> rightPlaces(int frames, int places);
void writeGame(Site& site, int game, const Movie& screen, const Tune& tune);

/// A finished tangram figure of a level, around the origin.
Art tangramSample(int level);

}  // namespace kit::logic
