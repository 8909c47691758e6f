// One question of a practice as a picture: scenery, the choices on it, and how it all reacts to an
// answer. The tick or the cross appears on whichever choice was pressed, and 豆豆 joins in.
#pragma once

#include "kit/Kit.h"

namespace kit::courses {

/// What 豆豆 and the prompt leave free of the board.
inline constexpr Rect playArea{270, 150, 970, 620};
/// The least width and height of a choice.
inline constexpr double choiceSize = 120;

/// Which clip the application is to play the feedback on.
enum class Feedback {
  /// `effect`, beside the scene clip.
  AtTop,
  /// `effect`, in each scene.
  InScene,
  /// `effect1`, `effect2`, ... in each scene: each holds the button of one choice.
  PerChoice,
};

/// A picture under the name of its button.
struct Named {
  std::string name;
  Art art;
};

/// What is added to the scene itself is scenery, and lies beneath the choices.
class Scene : public Timeline {
 public:
  /// How a choice moves in a feedback clip of its own.
  using Reaction = std::function<void(Timeline& clip, Child& button)>;

  /// A button that looks like `face`, with its origin at `at`.
  Scene& choice(std::string name, Thing face, Point at);
  /// A button in the form of a card; `content` has its origin in the card's middle.
  Scene& card(std::string name, const Art& content, Rect box, Color color = colors::cream);
  /// A clip with buttons of its own, such as one whose frames the application turns.
  Scene& holder(std::string name, Timeline clip, Point at);
  /// A clip that shows one of the cards on each frame, under the given labels.
  Scene& deck(std::string name, const std::vector<Named>& cards, Rect box,
              const std::map<int, std::string>& labels = {});
  /// For a button that is part of the scenery: on a click, this step brings the tick or the cross
  /// to `box`. `toScene` leads from the clip that holds the button up to the scene, as "../" does.
  Step markAt(Rect box, const std::string& toScene = {});

  /// The finished clip. Other than with `InScene`, its own feedback clip is named "reaction".
  Timeline clip(Feedback feedback, const std::string& effectName = "effect") const;
  /// Where the first choice of that name stands.
  std::optional<Rect> boxOf(std::string_view name) const;

  /// What stands in front of the backdrop like a board: each card (named in quotes) and panel, and
  /// 豆豆's head (named 豆豆).
  struct Cover {
    std::string name;
    Rect box;
  };
  std::vector<Cover> covers() const;

  /// Lies over the choices and takes no presses.
  Timeline foreground;
  /// Plays with every answer, over the foreground; add to it on the frames of `feedback`.
  Timeline effect = feedbackTimeline();
  /// What a click on any choice does besides bringing up the tick or the cross.
  std::vector<Step> onEveryChoice;
  /// For `PerChoice`. Without one the choice hops or shakes.
  Reaction reaction;
  /// Where 豆豆 stands; none for a scene without him.
  std::optional<Point> mascotAt = mascotPlace;
  double mascotSize = mascotHeight;
  Facing mascotFacing = Facing::Child;
  /// The boards and signs drawn in the scenery. Like a card, each is to cover a thing of the
  /// backdrop wholly or stand clear of it.
  std::vector<Rect> panels;

 private:
  struct Choice {
    std::string name;
    Timeline clip;
    Point at;
    Step showMark;
    bool isCard = false;
    Rect box() const { return clip.bounds().moved(at); }
  };
  struct MarkPlace {
    Rect box;
    bool isCard = false;
  };

  Timeline ownFeedback(const Choice& choice) const;
  Timeline marks() const;

  std::vector<Choice> _choices;
  std::vector<MarkPlace> _markPlaces;
};

/// A cream card of that size around the origin, with `content` on it.
Art cardFace(const Art& content, Size size, Color color = colors::cream);
/// A button that looks like `face` and is at least `choiceSize` each way.
Timeline choiceButton(Thing face);
/// `count` equal boxes that fill the area from left to right, or from top to bottom.
std::vector<Rect> columnsOf(Rect area, int count, double gap = 30);
std::vector<Rect> rowsOf(Rect area, int count, double gap = 30);

/// Fails the build when two of the frames look alike, since a practice whose rounds show one
/// picture twice teaches nothing new in the second: `what` names the frames in the message.
void requireAllDiffer(const std::vector<Thing>& frames, std::string_view what);

/// A feedback clip that the application does not watch: it comes back to rest by itself.
Timeline selfResting(Timeline clip = feedbackTimeline());
/// Makes the feedback clip at `path` play along with this one. "../name" is a clip beside it.
Timeline& relayFeedback(Timeline& clip, const std::string& path);

}  // namespace kit::courses
