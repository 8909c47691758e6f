#include "platform/movie/Clip.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/base/Text.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

/// Ends a chain of gotos that leads in a circle.
class GotoGuard {
 public:
  GotoGuard() {
    _count = _depth == 0 ? 0 : _count + 1;
    if (_depth >= 64 || _count > 10'000) {
      throw ContentError("a movie's frames send each other round in a circle");
    }
    ++_depth;
  }
  ~GotoGuard() { --_depth; }

 private:
  static inline thread_local int _depth = 0;
  static inline thread_local int _count = 0;
};

}  // namespace

Clip& Container::clip(std::string_view path) const {
  return child<Clip>(path);
}

const ClipSymbol::Stillness& ClipSymbol::stillness() const {
  if (!_stillness.toChange.empty()) {
    return _stillness;
  }
  const int count = frameCount;
  // Whether entering each frame from the one before it, the first from the last, makes or takes
  // away a child or runs an action; and whether it poses a child anew.
  std::vector<bool> content(count + 1), posed(count + 1);
  for (int frame = 1; frame <= count; ++frame) {
    const int before = frame == 1 ? count : frame - 1;
    content[frame] = actions.contains(frame);
    for (const Track& track : tracks) {
      const bool now = frame >= track.from && frame <= track.to;
      const bool then = before >= track.from && before <= track.to;
      content[frame] = content[frame] || now != then;
      posed[frame] = posed[frame] || (now && then && track.keys.size() > 1 &&
                                      poseAt(track.keys, frame) != poseAt(track.keys, before));
    }
  }
  // Walks the frames twice round from the end, so that each sees the next one round the corner.
  const auto distances = [count](const auto& changes) {
    std::vector<int> ahead(count + 1, 0);
    int next = 0;
    for (int step = 2 * count; step >= 1; --step) {
      const int frame = (step - 1) % count + 1;
      if (step <= count && next > 0) {
        ahead[frame] = next - step;
      }
      if (changes(frame)) {
        next = step;
      }
    }
    return ahead;
  };
  _stillness.toContent = distances([&](int frame) { return content[frame]; });
  _stillness.toChange = distances([&](int frame) { return content[frame] || posed[frame]; });
  return _stillness;
}

Ptr<DisplayObject> ClipSymbol::make() const {
  const auto clip = Clip::makeEmpty(std::static_pointer_cast<const ClipSymbol>(shared_from_this()));
  clip->begin();
  return clip;
}

Clip::Clip(Ptr<const ClipSymbol> symbol)
    : _symbol(std::move(symbol)), _instances(_symbol->tracks.size()) {
  setTouchArea(_symbol->touchArea);
  setMask(_symbol->mask);
}

Clip::~Clip() {
  stopNarration();
}

Ptr<Clip> Clip::makeEmpty(Ptr<const ClipSymbol> symbol) {
  return symbol->isButton ? std::make_shared<Button>(symbol) : std::make_shared<Clip>(symbol);
}

void Clip::begin() {
  enter(1);
}

int Clip::frame() const {
  return frameAhead(framesBehind());
}

int Clip::frameAhead(std::int64_t steps) const {
  return static_cast<int>((_frame - 1 + steps) % frameCount()) + 1;
}

void Clip::passOver(std::int64_t frames) {
  _frame = frameAhead(frames);
  _entries += static_cast<unsigned>(frames);
  _enteredAt += frames;
}

std::string Clip::label() const {
  const auto after = std::ranges::upper_bound(labels(), frame(), {}, &ClipSymbol::Label::frame);
  return after == labels().begin() ? "" : (after - 1)->name;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
  const auto found = std::ranges::find(labels(), label, &ClipSymbol::Label::name);
  return found == labels().end() ? std::nullopt : std::optional(found->frame);
}

void Clip::play() {
  if (!std::exchange(_playing, true) && _started) {
    _enteredAt = Loop::current().frameNumber();
    askForNextFrame();
  }
}

void Clip::stop() {
  settle();
  _playing = false;
  stopNarration();
}

void Clip::setFrameScript(int frame, Tie owner, Action script) {
  _scripts[frame] = {std::move(owner), std::move(script)};
  askForNextFrame();
}

void Clip::goTo(const FrameName& frame, bool playing) {
  const auto* label = std::get_if<std::string>(&frame);
  const auto number = label ? frameOf(*label) : std::get<int>(frame);
  if (!number) {
    throw ContentError(concat('"', path(), "\" has no label \"", *label, '"'));
  }
  _playing = playing;
  stopNarration();
  if (_started) {
    _enteredAt = Loop::current().frameNumber();
  }
  _posesBehind = false;  // Entering builds the whole frame.
  enter(std::clamp(*number, 1, frameCount()));
  askForNextFrame();
}

void Clip::enter(int frame) {
  const GotoGuard guard;
  const auto self = shared_from_this();  // A script may take this clip off the stage.
  NewClips made;
  build(frame, made);
  const unsigned entry = _entries;
  // Only now, so that the first actions of the new clips find all their siblings.
  for (const auto& clip : made) {
    if (clip->_entries == 1) {
      clip->runScript();
    }
  }
  if (_entries == entry) {
    runScript();
  }
}

void Clip::build(int frame, NewClips& made) {
  _frame = frame;
  ++_entries;
  const DisplayObject* beneath = nullptr;
  for (std::size_t index = 0; index < _instances.size(); ++index) {
    const ClipSymbol::Track& track = _symbol->tracks[index];
    Ptr<DisplayObject>& object = _instances[index];
    if (frame < track.from || frame > track.to) {
      if (const auto gone = std::exchange(object, nullptr)) {
        removeChild(*gone);
      }
      continue;
    }
    const bool isNew = !object;
    if (isNew) {
      object = makeChild(track, made);
    }
    if (isNew || (track.keys.size() > 1 && !object->_posedByCode && object->parent() == this)) {
      if (Pose pose = poseAt(track.keys, frame); pose != object->_pose) {
        // A clip that plays where nobody sees it, as beneath a hidden parent, changes nothing
        // shown.
        const bool mayShow = object->isShown() && (pose.alpha > 0 || object->_pose.alpha > 0);
        object->_pose = pose;
        if (mayShow && isSeen()) {
          display::noteChange();
        }
      }
    }
    if (isNew) {
      addChildAt(object, beneath ? indexOf(*beneath) + 1 : 0);
    }
    beneath = object->parent() == this ? object.get() : beneath;
  }
}

Ptr<DisplayObject> Clip::makeChild(const ClipSymbol::Track& track, NewClips& made) {
  Ptr<DisplayObject> object;
  if (auto symbol = std::dynamic_pointer_cast<const ClipSymbol>(track.symbol)) {
    const auto clip = makeEmpty(std::move(symbol));
    clip->build(1, made);
    made.push_back(clip);
    object = clip;
  } else {
    object = track.symbol->make();
  }
  object->setName(track.name);
  object->setPartOfParent(track.name.empty() && !object->isButton() && track.onClick.empty());
  object->setTint(track.tint);
  if (!track.takesInput) {
    object->setTouchable(false);
    if (auto* container = object->as<Container>()) {
      container->setChildrenTouchable(false);
    }
  }
  for (const ClipAction& action : track.onClick) {
    object->on(events::click, *this, [this, &action] { perform(action); });
  }
  return object;
}

void Clip::runScript() {
  if (const auto found = _scripts.find(_frame);
      found != _scripts.end() && found->second.action && found->second.owner.isAlive()) {
    const Script script = found->second;  // It may replace itself.
    script.owner.call(script.action);
    return;
  }
  const unsigned entry = _entries;
  auto [action, last] = _symbol->actions.equal_range(_frame);
  for (; action != last && _entries == entry; ++action) {
    perform(action->second);
  }
}

void Clip::perform(const ClipAction& action) {
  Container* from = this;
  std::string_view target = action.target;
  for (; from && target.starts_with(".."); from = from->parent()) {
    target.remove_prefix(std::min<std::size_t>(3, target.size()));
  }
  auto* clip = !from ? nullptr : target.empty() ? from->as<Clip>() : from->find<Clip>(target);
  // What the movie does by itself is not worth its screen: an action on a child that the movie
  // lacks is told of once and left undone, and the screen's code decides whether it can go on.
  if (!clip) {
    if (!std::exchange(_toldOfMissingTarget, true)) {
      Loop::current().report(ContentError(
          concat('"', path(), "\" acts on \"", action.target, "\", which is missing")));
    }
    return;
  }
  switch (action.kind) {
    case ClipAction::Kind::Stop:
      clip->stop();
      break;
    case ClipAction::Kind::PlayFrom:
      clip->playFrom(action.frame);
      break;
    case ClipAction::Kind::StopAt:
      clip->stopAt(action.frame);
      break;
    case ClipAction::Kind::Raise:
      clip->dispatch(Event(action.event));
      break;
    case ClipAction::Kind::Sound:
      if (isOnStage() && Stage::current().isActive()) {
        playSound(action.sound);
      }
      break;
  }
}

DisplayObject* Clip::findChild(std::string_view name) const {
  for (const auto& object : _instances) {
    if (object && object->name() == name) {
      return object.get();
    }
  }
  return Container::findChild(name);
}

void Clip::onStageChange(bool arrived) {
  if (!arrived) {
    stopNarration();
  } else if (!std::exchange(_started, true) && frameCount() > 1) {
    _enteredAt = Loop::current().frameNumber();
    Loop::current().on(events::advance, *this, &Clip::advance);
    askForNextFrame();
  }
}

std::int64_t Clip::framesBehind() const {
  if (!isMoving()) {
    return 0;
  }
  const Loop& loop = Loop::current();
  // In a frame's advance, a clip that has yet to move in it is still at the frame before.
  const bool due = loop.isAdvancing() && _enteredAt < loop.frameNumber();
  return std::max<std::int64_t>(0, loop.frameNumber() - _enteredAt - (due ? 1 : 0));
}

void Clip::settle() {
  passOver(framesBehind());
  if (std::exchange(_posesBehind, false)) {
    NewClips made;  // The frames passed over only posed; nothing is made.
    build(_frame, made);
  }
}

void Clip::askForNextFrame() {
  if (!isMoving()) {
    return;
  }
  Loop& loop = Loop::current();
  if (!_symbol->narrations.empty()) {
    loop.wantFrame(_enteredAt + 1);  // The voice follows the picture frame by frame.
    return;
  }
  const ClipSymbol::Stillness& still = _symbol->stillness();
  const bool seen = isSeen();
  int ahead = (seen ? still.toChange : still.toContent)[_frame];
  _posesBehind = _posesBehind || (!seen && still.toChange[_frame] != ahead);
  for (const auto& [frame, script] : _scripts) {
    if (frame >= 1 && frame <= frameCount() && script.action && script.owner.isAlive()) {
      const int to = (frame - _frame + frameCount() - 1) % frameCount() + 1;
      ahead = ahead == 0 ? to : std::min(ahead, to);
    }
  }
  if (ahead > 0) {
    loop.wantFrame(_enteredAt + ahead);
  }
}

void Clip::advance() {
  if (!_playing) {
    return;
  }
  const auto self = shared_from_this();
  // The frames that the loop passed over change nothing here; only the last one is entered.
  passOver(framesBehind());
  _enteredAt = Loop::current().frameNumber();
  const int next = frameAhead(1);
  const ClipSymbol::Stillness& still = _symbol->stillness();
  const auto script = _scripts.find(next);
  const bool content =
      still.toContent[_frame] == 1 || (script != _scripts.end() && script->second.action);
  const bool posed = still.toChange[_frame] == 1;
  try {
    if (content || ((posed || _posesBehind) && isSeen())) {
      _posesBehind = false;
      enter(next);
    } else {
      // Nobody sees the new poses; they are made when the clip is seen or stops.
      _posesBehind = _posesBehind || posed;
      _frame = next;
      ++_entries;
    }
  } catch (const ContentError& error) {
    // Passed on, it would keep every later clip from moving on in this frame.
    stop();
    Loop::current().report(error);
  }
  followWithNarration();
  askForNextFrame();
}

// Also picks the voice up again after a global stop, for as long as the picture runs.
void Clip::followWithNarration() {
  const auto& narrations = _symbol->narrations;
  const auto after =
      std::ranges::upper_bound(narrations, _frame, {}, &ClipSymbol::Narration::frame);
  if (after == narrations.begin() || !_playing || !isOnStage() || !Stage::current().isActive()) {
    stopNarration();
    return;
  }
  const auto& [frame, sound] = *(after - 1);
  if (_narration && _narration->isPlaying() && _narrationFrame == frame) {
    return;
  }
  stopNarration();
  // A clip that was sent to the narration's own frame is heard from the start one frame later.
  const int late = _frame - frame;
  const Millis start = late <= 1 ? 0 : Millis{late} * 1000 / framesPerSecond;
  if (start < sound->duration() - 2 * 1000 / framesPerSecond) {
    _narration = playSound(sound, {.start = start});
    _narrationFrame = frame;
  }
}

void Clip::stopNarration() {
  if (const auto channel = std::exchange(_narration, nullptr)) {
    channel->stop();
  }
}

Button::Button(Ptr<const ClipSymbol> symbol) : Clip(std::move(symbol)) {
  setChildrenTouchable(false);
  setHandCursor(true);
}

void Button::setEnabled(bool enabled) {
  setTouchable(enabled);
  setTint(enabled ? Tint() : Color{0xC9CDD4, 0.65});
}

}  // namespace platform
