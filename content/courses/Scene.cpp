/*
 * Turns a question into a clip of layers and wires up its reactions. Each choice is recorded with
 * a mark place and a click step; `clip` then lays the mascot, choices, foreground, feedback and
 * marks over the scenery, in that order. A click turns "marks" to the frame of the pressed choice,
 * and the feedback passes "right" or "wrong" on to the mascot and to the mark shown there.
 */
#include "courses/Scene.h"

namespace kit::courses {
namespace {

constexpr double cardRadius = 34;
constexpr double cardLip = 8;

/// On the upper right corner of the box, but clear of the prompt and the board's edge. A wide
/// picture leaves its corner empty, and a mark there could be taken for its neighbour's.
Point markPlace(Rect box, bool isCard) {
  constexpr double room = 60;
  constexpr double wide = 200;
  // A picture 400 wide gets its mark 100 inside the right edge; one 199 wide, or a card of
  // whatever width, 14 inside.
  const double inset = isCard || box.width < wide ? 14 : box.width / 4;
  return {std::min(box.right() - inset, board.right() - room),
          std::max(box.y + 14, promptBanner.bottom() + room)};
}

/// The full-sized marks would hide a cell of a fine grid, and half of its neighbours.
Timeline markOnCell(Rect box) {
  using namespace feedback;
  constexpr double diameter = 56;
  constexpr double radius = 14;
  const Point corner{box.right(), box.y};
  Timeline mark = selfResting();
  mark.add(Art().rect(box, stroke(colors::green, 8), radius)).during(right, rightOver);
  mark.add(Art().rect(box, stroke(colors::red, 8), radius)).from(wrong);
  mark.add(rightMark(diameter), corner).popIn(right).until(rightOver);
  mark.add(wrongMark(diameter), corner).popIn(wrong);
  return mark;
}

Timeline markOn(Rect box, bool isCard) {
  using namespace feedback;
  // The one unit of slack keeps a box that rounding leaves just under 120 on the full-sized marks.
  if (box.height < choiceSize - 1) {
    return markOnCell(box);
  }
  Timeline mark = selfResting();
  if (isCard) {
    const Rect rim{box.x, box.y, box.width, box.height - cardLip / 2};
    mark.add(Art().rect(rim, stroke(colors::green, 10), cardRadius)).during(right, rightOver);
    mark.add(Art().rect(rim, stroke(colors::red, 10), cardRadius)).from(wrong);
  }
  addFeedbackMarks(mark, markPlace(box, isCard));
  return mark;
}

}  // namespace

Scene& Scene::choice(std::string name, Thing face, Point at) {
  return holder(std::move(name), choiceButton(std::move(face)), at);
}

Scene& Scene::card(std::string name, const Art& content, Rect box, Color color) {
  choice(std::move(name), cardFace(content, box.size(), color), box.centre());
  // `choice` has just added to both lists, so their last entries belong to this card.
  _markPlaces.back().isCard = true;
  _choices.back().isCard = true;
  return *this;
}

Scene& Scene::holder(std::string name, Timeline clip, Point at) {
  // The box must be measured before `clip` is moved into the list.
  Step showMark = markAt(clip.bounds().moved(at));
  _choices.push_back({std::move(name), std::move(clip), at, std::move(showMark)});
  return *this;
}

Scene& Scene::deck(std::string name, const std::vector<Named>& cards, Rect box,
                   const std::map<int, std::string>& labels) {
  Timeline clip(static_cast<int>(cards.size()));
  std::vector<Thing> faces;
  for (int frame = 1; const Named& card : cards) {
    const Art face = cardFace(card.art, box.size());
    faces.emplace_back(face);
    clip.add(card.name, choiceButton(face)).on(frame++);
  }
  requireAllDiffer(faces, concat("the cards of \"", name, '"'));
  for (const auto& [frame, label] : labels) {
    clip.label(label, frame);
  }
  holder(std::move(name), clip.stopOn(1), box.centre());
  _markPlaces.back().isCard = true;
  _choices.back().isCard = true;
  return *this;
}

Step Scene::markAt(Rect box, const std::string& toScene) {
  _markPlaces.push_back({box});
  // Frame 1 of "marks" belongs to no choice, so a place gets its position in the list plus one:
  // the first gets frame 2. `marks` counts through the list in the same way, so its order must not
  // change afterwards.
  return Step::stopAt(static_cast<int>(_markPlaces.size()) + 1, toScene + "marks");
}

std::optional<Rect> Scene::boxOf(std::string_view name) const {
  const auto found = std::ranges::find(_choices, name, &Choice::name);
  return found == _choices.end() ? std::nullopt : std::optional(found->box());
}

std::vector<Scene::Cover> Scene::covers() const {
  std::vector<Cover> found;
  for (const Choice& choice : _choices) {
    if (choice.isCard) {
      found.push_back({concat('"', choice.name, '"'), choice.box()});
    }
  }
  for (const Rect box : panels) {
    found.push_back({concat("the panel at (", box.x, ", ", box.y, ")"), box});
  }
  if (mascotAt) {
    // His sprout and the crown of his head, down to his eyes.
    const Rect figure = mascot(Mood::Resting, mascotSize).bounds().moved(*mascotAt);
    found.push_back({"豆豆", {figure.x, figure.y, figure.width, figure.height * 0.4}});
  }
  return found;
}

Timeline Scene::ownFeedback(const Choice& choice) const {
  Timeline own = feedbackTimeline();
  // This copy of the button takes the place of the plain one that the other modes add to the
  // scene, so it can move within its own feedback.
  Child& button = own.add(choice.name, choice.clip);
  if (reaction) {
    reaction(own, button);
  } else {
    button.hop(feedback::right, 30).hop(feedback::right + 16, 18).shake(feedback::wrong);
  }
  return relayFeedback(own, "../reaction");
}

// Frame 1 serves answers that are given elsewhere; each choice turns to its own frame when pressed.
Timeline Scene::marks() const {
  const Rect overMascot = Rect::around(mascotAt.value_or(mascotPlace), {100, 2 * mascotSize + 90});
  Timeline clip(static_cast<int>(_markPlaces.size()) + 1);
  clip.add("mark", markOn(overMascot, false)).on(1);
  for (int frame = 2; const auto& [box, isCard] : _markPlaces) {
    // The child has the same name on each frame, so "../marks/mark" reaches whichever one the last
    // click brought up.
    clip.add("mark", markOn(box, isCard)).on(frame++);
  }
  return clip.stopOn(1);
}

Timeline Scene::clip(Feedback feedback, const std::string& effectName) const {
  // Works on copies, so that the scene can be asked for its clip again without its own `effect`
  // gathering relays.
  Timeline scene = *this;
  Timeline own = effect;
  if (mascotAt) {
    Timeline mascot = selfResting();
    addFeedbackMascot(mascot, *mascotAt, mascotSize, mascotFacing);
    scene.add("mascot", mascot).passive();
    relayFeedback(own, "../mascot");
  }
  for (int number = 1; const Choice& choice : _choices) {
    Child& child = feedback == Feedback::PerChoice
                       ? scene.add(concat(effectName, number++), ownFeedback(choice), choice.at)
                       : scene.add(choice.name, choice.clip, choice.at);
    child.onClick(choice.showMark);
    for (const Step& step : onEveryChoice) {
      child.onClick(step);
    }
  }
  scene.add(foreground).passive();
  relayFeedback(own, "../marks/mark");
  // With `InScene` this is the clip the application plays. Otherwise it is started by relays from
  // other clips and has to return to rest by itself.
  if (feedback == Feedback::InScene) {
    scene.add(effectName, own).passive();
  } else {
    scene.add("reaction", selfResting(own)).passive();
  }
  scene.add("marks", marks()).passive();
  return scene;
}

// The stroke is 3 wide and drawn 1.5 inside the box, so its outer side ends on the box's edge.
Art cardFace(const Art& content, Size size, Color color) {
  const Rect box = Rect::around({}, size);
  // The rim sets the card off from a pale wall.
  return panel(box, color, cardRadius)
      .rect(box.grown(-1.5), stroke(colors::sand, 3), cardRadius)
      .add(content);
}

Timeline choiceButton(Thing face) {
  // Must be read before `face` is moved. The touch area is centred on the picture, whose middle
  // may lie away from its origin.
  const Point middle = face.bounds().centre();
  return button(std::move(face)).touchArea(Rect::around(middle, {choiceSize, choiceSize}));
}

std::vector<Rect> columnsOf(Rect area, int count, double gap) {
  // Five boxes with a gap of 30 in a width of 820 are 140 wide and start 170 apart, and the last
  // ends on the right edge. The gaps together must stay below the width.
  const double width = (area.width - gap * (count - 1)) / count;
  std::vector<Rect> boxes;
  boxes.reserve(count);
  for (int index = 0; index < count; ++index) {
    boxes.emplace_back(area.x + index * (width + gap), area.y, width, area.height);
  }
  return boxes;
}

std::vector<Rect> rowsOf(Rect area, int count, double gap) {
  // The axes are swapped so that `columnsOf` divides the height, and swapped back below.
  std::vector<Rect> boxes = columnsOf({area.y, area.x, area.height, area.width}, count, gap);
  for (Rect& box : boxes) {
    box = {box.y, box.x, box.height, box.width};
  }
  return boxes;
}

Timeline selfResting(Timeline clip) {
  using namespace feedback;
  // Without the stop at `rightOver` the clip would run on past the frames of the right answer.
  return clip.at(rightOver, Step::stopAt(normal)).at(wrongOver, Step::stopAt(normal));
}

// Changes `clip` itself. `Scene::clip` may call it twice on one clip, so that one answer starts
// both the mascot and the mark.
Timeline& relayFeedback(Timeline& clip, const std::string& path) {
  return clip.at(feedback::right, Step::playFrom("right", path))
      .at(feedback::wrong, Step::playFrom("wrong", path));
}

void requireAllDiffer(const std::vector<Thing>& frames, std::string_view what) {
  // The writer gives alike things one id, so an id met twice is a picture shown twice.
  Writer writer;
  std::map<std::string, int> seen;
  for (int number = 1; const Thing& frame : frames) {
    // `try_emplace` keeps the earlier number: if pictures 1 and 3 match, the message names 3, then
    // 1. One writer has to serve all frames, or their ids could not be compared.
    const auto [earlier, isNew] = seen.try_emplace(frame.write(writer), number);
    if (!isNew) {
      throw BuildError(what, ": ", number, " is alike to ", earlier->second);
    }
    ++number;
  }
}

}  // namespace kit::courses
