// What the park and the seven boards share: each game's identity, the counters on a board, and the
// panels around play.
#pragma once

#include "kit/Kit.h"

namespace kit::games {

inline constexpr int gameCount = 7;

/// How a game presents itself, in the park and on its panels.
struct Identity {
  std::string title;
  std::string picture;
  Color color;
};
const Identity& identityOf(int game);

/// One step of the help panel: a picture around the origin, and a sentence that is shown and
/// spoken.
struct HelpStep {
  Art picture;
  std::string sentence;
};

struct Rules {
  /// Shown and spoken on the start panel.
  std::string invitation;
  std::vector<HelpStep> help;
  /// The names of the difficulty buttons; none for a game without that panel.
  std::vector<std::string> difficulties;
};

inline constexpr Point hornPlace{1200, 72};

// The counters stand along the top, unless a board needs that room. `at` is the upper left corner.
void addClock(Timeline& screen, Point at = {170, 34});
void addScore(Timeline& screen, Point at = {515, 34});
/// The game ends on the last frame of this clip, after `lives` misses.
void addLives(Timeline& screen, int lives, Point upperRight = {1110, 34});
/// Lays the music button, the pause button and the panels over the board, and writes the movie.
void writeGame(Site& site, int game, Movie screen, const Rules& rules);
void writeSound(Site& site, int game, const std::string& name, const Audio& audio);

// The panels. Each dims the board and keeps presses from it, but for the music button.
Timeline panelCard(Rect card, const std::string& title, Color color);
Timeline startPanel(int game, const Rules& rules);
Timeline helpPanel(int game, const Rules& rules);
Timeline difficultyPanel(int game, const Rules& rules);
Timeline pausePanel(int game);
Timeline resultPanel(int game);
Timeline rankingPanel(int game);

/// A sentence of the games' voice, under the name by which a recording can replace it. Its line
/// breaks are for the eye only.
Audio voice(const std::string& name, const std::string& sentence);
/// Gives a clip this extent on every frame, whatever moves inside it, without taking presses.
void keepExtent(Timeline& clip, Rect extent);
/// A key with a short label, for the help pictures.
Art helpKey(const std::string& label, Color color = colors::blue, double width = 76);
/// `art` with a finger on it.
Art tapped(const Art& art);
/// Pictures side by side, around the origin.
Art inRow(const std::vector<Art>& pictures, double gap = 10);

}  // namespace kit::games
