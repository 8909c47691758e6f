/*
 * Builds clips frame by frame and writes them out as the XML symbols of a movie archive. Timelines
 * collect children, labels, steps and narrations without checking their frames, so frames can be
 * set and changed in any order until writing starts. Writing goes depth first through one shared
 * Writer: a child's symbol comes before its parent's, because the parent refers to it by id. A
 * child's resting pose is the base for its motion, for bounds and for the overlap check, so it has
 * to be set before any move is added.
 */
#include "kit/Timeline.h"

namespace kit {

Step::Step(std::string_view kind, const std::string& target, const FrameName& frame) {
  _attributes.text("do", kind).text("target", target);
  if (const auto* label = std::get_if<std::string>(&frame)) {
    _attributes.text("label", *label);
  } else {
    // Frame 1 is the default and is left out, so a step without a frame, such as a stop, gets no
    // "to" at all.
    _attributes.number("to", std::get<int>(frame), 1);
  }
}

Step Step::stop(std::string target) {
  return {"stop", target};
}

Step Step::playFrom(const FrameName& frame, std::string target) {
  return {"playFrom", target, frame};
}

Step Step::stopAt(const FrameName& frame, std::string target) {
  return {"stopAt", target, frame};
}

Step Step::raise(const std::string& event, std::string target) {
  Step step("raise", target);
  step._attributes.text("event", event);
  return step;
}

Step Step::sound(Audio audio) {
  Step step("sound", {});
  step._audio = std::move(audio);
  return step;
}

// Works on a copy of the attributes, so the same step can be written more than once. The sound
// gets its id only here, because only the writer can give one.
std::string Step::write(Writer& writer, int frame) const {
  Attributes attributes = _attributes;
  attributes.number("frame", frame, 1).text("sound", _audio ? writer.sound(*_audio) : "");
  return attributes.element("action");
}

std::string writeKeys(const std::vector<Keyframe>& keys) {
  std::string xml;
  for (const Keyframe& key : keys) {
    xml += Attributes()
               .number("frame", key.frame)
               .pose(key.pose)
               .text("ease", nameOf(key.ease))
               .element("key");
  }
  return xml;
}

// The thing's own origin is added to `at`: a text whose box begins at (100, 50), added at (10, 0),
// rests at (110, 50).
Child::Child(Thing thing, Point at) : _thing(std::move(thing)), _rest{at + _thing.origin()} {}

Child& Child::named(std::string name) {
  _name = std::move(name);
  return *this;
}

// Multiplies what is there, so scaling by 2 twice gives 4, whereas `turned` and `faded` replace
// the earlier value.
Child& Child::scaled(double x, double y) {
  _rest.scaleX *= x;
  _rest.scaleY *= y;
  return *this;
}

Child& Child::turned(double degrees) {
  _rest.rotation = degrees;
  return *this;
}

Child& Child::faded(double alpha) {
  _rest.alpha = alpha;
  return *this;
}

Child& Child::passive() {
  _passive = true;
  return *this;
}

Child& Child::covering() {
  _covering = true;
  return *this;
}

Child& Child::onClick(Step step) {
  _onClick.push_back(std::move(step));
  return *this;
}

Child& Child::during(int first, int last) {
  _first = first;
  _last = last;
  return *this;
}

// Keys stay in order of time, and the first may not come before frame 1. A second key on the same
// frame replaces only the pose: the ease stays, since it belongs to the move that ends there.
Child& Child::key(int frame, Pose pose, Ease ease) {
  if (frame < (_keys.empty() ? 1 : _keys.back().frame)) {
    throw BuildError("a move of \"", _name, "\" at frame ", frame,
                     " comes before the end of the one before");
  }
  if (!_keys.empty() && _keys.back().frame == frame) {
    _keys.back().pose = pose;
  } else {
    _keys.push_back({frame, pose, ease});
  }
  return *this;
}

// The key at `start` repeats the latest pose, which makes the thing wait instead of drifting from
// the key before. If the last move ended on `start`, that key changes nothing.
Child& Child::animate(int start, int end, Pose pose, Ease ease) {
  return key(start, latest(), Ease::Linear).key(end, pose, ease);
}

// Turns the goal into an offset from the latest pose. The thing's origin is added as in the
// constructor, so `position` means the same as `at` does there.
Child& Child::moveTo(int start, int end, Point position, Ease ease) {
  return moveBy(start, end, position + _thing.origin() - latest().position, ease);
}

Child& Child::moveBy(int start, int end, Point offset, Ease ease) {
  Pose pose = latest();
  pose.position = pose.position + offset;
  return animate(start, end, pose, ease);
}

Child& Child::scaleTo(int start, int end, double factor, Ease ease) {
  Pose pose = latest();
  // A box has its origin in a corner, but should grow from its middle.
  if (_thing.origin() != Point{}) {
    // Shifts the position by as much as the middle would wander. With the middle at x = 50 and a
    // scale going from 1 to 0.2, x grows by 50 * 0.8 = 40, and the middle stays at 40 + 50 * 0.2 =
    // 50.
    const Point middle = _thing.bounds().centre();
    pose.position = pose.position + Point{middle.x * (pose.scaleX - _rest.scaleX * factor),
                                          middle.y * (pose.scaleY - _rest.scaleY * factor)};
  }
  pose.scaleX = _rest.scaleX * factor;
  pose.scaleY = _rest.scaleY * factor;
  return animate(start, end, pose, ease);
}

Child& Child::turnTo(int start, int end, double degrees, Ease ease) {
  Pose pose = latest();
  pose.rotation = degrees;
  return animate(start, end, pose, ease);
}

Child& Child::fadeTo(int start, int end, double alpha) {
  Pose pose = latest();
  pose.alpha = alpha;
  return animate(start, end, pose, Ease::Linear);
}

// Every entrance ends in the resting pose. The callers build the starting pose with moves of no
// length on `frame`; these leave a key there, which the first key here meets and overwrites with
// the same pose.
Child& Child::enter(int frame, int length, Pose pose, Ease ease) {
  return from(frame).key(frame, pose).key(frame + length, _rest, ease);
}

Child& Child::popIn(int frame, int length) {
  return enter(frame, length, scaleTo(frame, frame, 0.2).latest(), Ease::OutBack);
}

Child& Child::fadeIn(int frame, int length) {
  return enter(frame, length, fadeTo(frame, frame, 0).latest(), Ease::Linear);
}

Child& Child::slideIn(int frame, Point offset, int length) {
  return enter(frame, length, moveBy(frame, frame, offset).fadeTo(frame, frame, 0).latest(),
               Ease::OutQuart);
}

// The child is taken off after the frame on which it has become invisible, so it no longer counts
// as showing with later children.
Child& Child::fadeOut(int frame, int length) {
  return fadeTo(frame, frame + length, 0).until(frame + length);
}

// Halves in whole frames: a length of 14 rises for 7 and falls for 7, while 15 rises for 7 and
// falls for 8.
Child& Child::hop(int frame, double height, int length) {
  const int top = frame + length / 2;
  return moveBy(frame, top, {0, -height}, Ease::Out)
      .moveBy(top, frame + length, {0, height}, Ease::In);
}

// `scaleTo` counts from the resting size, so the present size is first expressed in it. At rest
// 0.5 and now 1, a factor of 1.2 becomes 2.4, and 2.4 * 0.5 gives 1.2 times the present size. The
// resting x scale must not be 0.
Child& Child::pulse(int frame, double factor, int length) {
  const Pose before = latest();
  return scaleTo(frame, frame + length / 2, factor * before.scaleX / _rest.scaleX)
      .key(frame + length, before);
}

// With the defaults the offset is -12 after 4 frames, 12 after 8, -12 after 12 and 0 after 16. The
// last key takes the saved pose, so no rounding is left behind.
Child& Child::shake(int frame, double distance, int length) {
  const Pose before = latest();
  moveBy(frame, frame + length / 4, {-distance, 0});
  moveBy(frame + length / 4, frame + length / 2, {2 * distance, 0});
  moveBy(frame + length / 2, frame + length * 3 / 4, {-2 * distance, 0});
  return key(frame + length, before);
}

// The middle swing covers twice the angle and gets twice the time: with a length of 20 it runs
// from frame 5 to 15 after the start, between quarters of 5 frames.
Child& Child::sway(int frame, double degrees, int length) {
  const Pose before = latest();
  turnTo(frame, frame + length / 4, before.rotation - degrees);
  turnTo(frame + length / 4, frame + length * 3 / 4, before.rotation + degrees);
  return key(frame + length, before);
}

Child& Timeline::add(Thing thing, Point at) {
  return _children.emplace_back(std::move(thing), at);
}

Timeline& Timeline::setFrames(int frames) {
  _frames = frames;
  return *this;
}

Timeline& Timeline::label(std::string name, int frame) {
  _labels.emplace_back(std::move(name), frame);
  return *this;
}

Timeline& Timeline::at(int frame, Step step) {
  _steps.emplace_back(frame, std::move(step));
  return *this;
}

// Gives the first frame after the voice: 30 frames of audio from frame 10 fill 10 to 39, and the
// result is 40.
int Timeline::narrate(int frame, Audio audio) {
  return frame + _narrations.emplace_back(frame, std::move(audio)).second.frames();
}

Timeline& Timeline::asButton() {
  _isButton = true;
  return *this;
}

Timeline& Timeline::touchArea(Rect area) {
  _touchArea = area;
  return *this;
}

Timeline& Timeline::mask(Rect area) {
  _mask = area;
  return *this;
}

// Passes a good frame through, so that it can wrap a value where it is written. It runs only
// during writing, when the clip's length is final.
int Timeline::checked(int frame, std::string_view what) const {
  if (frame < 1 || frame > _frames) {
    throw BuildError(what, " is on frame ", frame, " of a clip of ", _frames);
  }
  return frame;
}

std::string Timeline::writeChild(Writer& writer, const Child& child) const {
  const std::string what = concat("the child \"", child._name, '"');
  if (lastFrameOf(child) < child._first) {
    throw BuildError(what, " ends on frame ", lastFrameOf(child), ", before it begins on ",
                     child._first);
  }
  Attributes attributes;
  attributes.text("symbol", child._thing.write(writer)).text("name", child._name);
  attributes.number("from", checked(child._first, what), 1);
  attributes.number("to", checked(lastFrameOf(child), what), _frames);
  attributes.flag("passive", child._passive);
  std::string body = writeKeys(child._keys);
  for (const Step& step : child._onClick) {
    body += step.write(writer, 1);
  }
  // Once there are keys, they carry the whole pose. The child then gets the default pose, which
  // leaves no attributes.
  return attributes.pose(child._keys.empty() ? child._rest : Pose{}).element("child", body);
}

std::string Timeline::write(Writer& writer) const {
  std::string body;
  // A button takes presses on all its bounds, which already include a touch area.
  if (_isButton || _touchArea) {
    body += Attributes().rect(_isButton ? bounds() : *_touchArea).element("area");
  }
  if (_mask) {
    body += Attributes().rect(*_mask).element("mask");
  }
  for (const Child& child : _children) {
    body += writeChild(writer, child);
  }
  for (const auto& [name, frame] : _labels) {
    body += Attributes().text("name", name).number("frame", checked(frame, name)).element("label");
  }
  for (const auto& [frame, step] : _steps) {
    body += step.write(writer, checked(frame, "a step"));
  }
  for (const auto& [frame, audio] : _narrations) {
    // The last frame that the voice fills must lie within the clip, hence the minus one.
    checked(frame + audio.frames() - 1, "the end of a narration");
    body +=
        Attributes().number("frame", frame).text("sound", writer.sound(audio)).element("narration");
  }
  return writer.symbol("clip", Attributes().number("frames", _frames, 1).flag("button", _isButton),
                       body);
}

// Takes the children in their resting poses, whatever their frames, so motion does not widen the
// bounds. The mask comes last and cuts the touch area too.
Rect Timeline::bounds() const {
  Rect all = _touchArea.value_or(Rect{});
  for (const Child& child : _children) {
    all = all.united(child._rest.transform().map(child._thing.bounds()));
  }
  return _mask ? all.intersected(*_mask) : all;
}

// A button hides what is inside it and counts as one target, without a name of its own. Otherwise
// each child's targets are compared with those of the children before it.
std::vector<Target> Timeline::targets() const {
  if (_isButton) {
    return {{"", bounds()}};
  }
  std::vector<std::pair<const Child*, std::vector<Target>>> groups;
  std::vector<Target> all;
  for (const Child& child : _children) {
    const auto own =
        child._passive ? std::vector<Target>() : child._thing.targets(child._name, child._rest);
    for (const auto& [other, others] : groups) {
      // Both ends count: frames 1 to 10 and 10 to 20 meet on frame 10, while 1 to 9 and 10 to 20
      // do not.
      const bool showTogether =
          child._first <= lastFrameOf(*other) && other->_first <= lastFrameOf(child);
      if (showTogether && !child._covering && !other->_covering) {
        requireApart(others, own);
      }
    }
    if (!own.empty()) {
      all.insert(all.end(), own.begin(), own.end());
      groups.emplace_back(&child, own);
    }
  }
  return all;
}

Timeline button(Thing face) {
  Timeline clip;
  clip.add(std::move(face));
  return clip.asButton();
}

// The clip is as long as the list. An empty list gives a clip of 0 frames, whose stop on frame 1
// makes writing throw.
Timeline flipBook(const std::vector<Thing>& frames) {
  Timeline clip(static_cast<int>(frames.size()));
  for (int frame = 1; const Thing& thing : frames) {
    clip.add(thing).on(frame++);
  }
  return clip.stopOn(1);
}

Movie& Movie::offer(std::string name, Timeline clip) {
  _offers.emplace_back(std::move(name), std::move(clip));
  return *this;
}

// The number joins the name after a "#": "card" and 3 become "card#3".
Movie& Movie::offer(const std::string& name, int number, Timeline clip) {
  return offer(concat(name, '#', number), std::move(clip));
}

// Collecting the targets also runs the overlap check, so a bad layout throws before anything is
// written. The root and the offers share one writer, and `finish` comes last because it needs the
// root's id.
Archive Movie::archive() const {
  requireSize(targets(), smallestTarget);
  Writer writer;
  const std::string root = write(writer);
  for (const auto& [name, clip] : _offers) {
    writer.offer(name, clip.write(writer));
  }
  return writer.finish("movie.xml", "movie", Attributes().text("root", root));
}

}  // namespace kit
