// The movies in which lessons are played: the classroom with its paragraphs, and the two stories.
#pragma once

#include "lessons/Narration.h"

namespace kit::lessons {

/// The room behind the blackboard, with the pause and skip buttons.
Movie classroom();
/// One step of `figure` is drawn at the start of `words` and one more at each "|".
Movie paragraph(const std::string& heading, const std::string& words, const Figure& figure,
                const std::string& recordings);

/// Where the friend goes as a story's closing ends, for words that say so: the bear goes in at the
/// door it was given, the turtle climbs onto its new bed.
struct Errand {
  /// Where its feet come to stand, in the coordinates of the story's figure.
  Point to;
  /// Its height there, in the same coordinates, as it goes into the picture.
  double height;
  /// Passes out of sight there, as through a door.
  bool goesIn = false;
};

/// The card that a story's opening stands its picture on: one that holds what stands drawn so far
/// and grows with it, as the closing's does, so that no empty room waits on it for what only the
/// solution writes or moves; or none, for things that stand on the place's own ground while only
/// the solution writes above or below them.
enum class OpeningCard { growing, none };

/// 豆豆 and a friend meet a small problem, which is solved after the lesson.
struct Story {
  Backdrop place;
  /// The name of the friend's picture.
  std::string companion;
  /// Its last step is the solution, which only the closing shows.
  Figure figure;
  std::string opening;
  /// One "|" says when the solution appears; where its working is written step by step, the
  /// picture's last steps come one at each "|", the solution with the last.
  std::string closing;
  /// Walked as the closing's last words are said, after the friend has cheered the solution.
  std::optional<Errand> friendGoes = {};
  OpeningCard openingCard = OpeningCard::growing;
  /// A thing of the picture, by its number among the figure's marks, that leaves the card as the
  /// closing's last words are said and comes to stand beside 豆豆, as the penguin left over comes
  /// to dance with him.
  std::optional<int> joinsHero = {};
};
Movie opening(const Story& story, const std::string& recordings);
Movie closing(const Story& story, const std::string& recordings);
/// What the movies made on this thread since the last call found wrong with their words, though
/// they were made so that they can be looked at: the numbers spoken and not shown.
std::string takeComplaints();

// For any narrated animation.
inline constexpr Rect captionBanner{120, 24, 1040, 112};
inline constexpr Caption bannerCaption{
    {captionBanner.x + 24, captionBanner.y, captionBanner.width - 48, captionBanner.height},
    colors::ink,
    Face::Plain};
/// The backdrop, and the banner for `bannerCaption`.
Timeline narratedScene(Backdrop place);
/// The scene as the application plays it, with the pause and skip buttons.
Movie animation(Timeline scene);

}  // namespace kit::lessons
