#include "platform/device/SoftKeyboard.h"

#include <functional>

#include "platform/base/Loop.h"
#include "platform/base/Text.h"
#include "platform/display/Shape.h"

namespace platform {
namespace {

constexpr Color ink = 0x4A3728;
constexpr Color cream = 0xFFF8E7;
constexpr Color sun = 0xFFC53D;
constexpr Color orange = 0xFF8A3D;
constexpr Color green = 0x4CC26B;

/// From the stage's edges, and between the keyboard and the input it leaves clear.
constexpr double edgeMargin = 16;
constexpr double inputMargin = 12;
/// The ring that marks the input being typed into, within the margin that is kept clear.
constexpr double markWidth = 4;
/// Keys are never smaller than a child's fingertip needs, nor larger than looks like a toy.
constexpr double smallestKey = 64;
constexpr double padKeyShare = 0.1;
constexpr double letterKeyShare = 0.085;
constexpr double largestPadKey = 96;
constexpr double largestLetterKey = 84;
constexpr double keyAspect = 1.25;
constexpr int letterColumns = 10;
constexpr int rows = 4;
/// Signs that a number pad offers, in this order, when the input takes them.
constexpr std::string_view padSigns = ".-+/:";
constexpr std::size_t mostPadSigns = 4;

enum KeyStyle { Character, Delete, Enter };

/// One key: it sinks while pressed, and a press anywhere on it is a press on it.
class SoftKey final : public Container {
 public:
  std::string_view kind() const override { return "button"; }
  bool isButton() const override { return true; }
};

struct Metrics {
  double keyWidth, keyHeight, gap, padding;
};

Metrics metricsFor(SoftKeyboard::Layout layout, Size stage) {
  const bool isPad = layout == SoftKeyboard::Layout::NumberPad;
  const double height = std::clamp(stage.height * (isPad ? padKeyShare : letterKeyShare),
                                   smallestKey, isPad ? largestPadKey : largestLetterKey);
  const double gap = std::round(height / 8);
  const double padding = std::round(height / 5);
  double width = height * keyAspect;
  if (!isPad) {
    const double room = stage.width - 2 * edgeMargin - 2 * padding - (letterColumns - 1) * gap;
    width = std::max(smallestKey, std::min(width, room / letterColumns));
  }
  return {std::round(width), height, gap, padding};
}

Path deleteIcon(Rect box) {
  const double unit = box.height / 8;
  const Point middle = box.centre();
  const double left = middle.x - 3.5 * unit;
  const double right = middle.x + 3.5 * unit;
  return Path()
      .moveTo({left, middle.y})
      .lineTo({left + 2 * unit, middle.y - 2 * unit})
      .lineTo({right, middle.y - 2 * unit})
      .lineTo({right, middle.y + 2 * unit})
      .lineTo({left + 2 * unit, middle.y + 2 * unit})
      .close()
      .moveTo({middle.x - 0.2 * unit, middle.y - unit})
      .lineTo({middle.x + 1.8 * unit, middle.y + unit})
      .moveTo({middle.x + 1.8 * unit, middle.y - unit})
      .lineTo({middle.x - 0.2 * unit, middle.y + unit});
}

Path enterIcon(Rect box) {
  const double unit = box.height / 8;
  const Point middle = box.centre();
  return Path()
      .moveTo({middle.x - 2.4 * unit, middle.y})
      .lineTo({middle.x - 0.6 * unit, middle.y + 1.8 * unit})
      .lineTo({middle.x + 2.6 * unit, middle.y - 1.8 * unit});
}

/// What a finger may want while the keyboard is up: the buttons and inputs that a press would
/// reach, the input being typed into aside.
std::vector<Rect> controlsOn(Stage& stage, const DisplayObject& input) {
  std::vector<Rect> controls;
  const std::function<void(DisplayObject&)> visit = [&](DisplayObject& object) {
    if (!object.isVisible() || &object == &stage.deviceLayer() || &object == &input) {
      return;
    }
    const auto* field = object.as<TextField>();
    if (object.isButton() || (field && field->isEditable())) {
      const Rect box = object.stageBounds().intersected(stage.localBounds());
      const DisplayObject& hit = stage.objectAt(box.centre());
      if (box.width > 0 && box.height > 0 && (&hit == &object || hit.isWithin(object))) {
        controls.push_back(box);
      }
      return;
    }
    if (const auto* container = object.as<Container>()) {
      for (const auto& child : container->children()) {
        visit(*child);
      }
    }
  };
  visit(stage);
  return controls;
}

bool isClear(Rect place, Rect input, const std::vector<Rect>& controls, Size stage) {
  return Rect{{}, stage}.contains(place) && !place.overlaps(input.grown(inputMargin)) &&
         std::ranges::none_of(controls, [&](Rect control) { return place.overlaps(control); });
}

/// Where the keyboard leaves `input` clear, and the screen's own controls too where the stage has
/// room for that.
Rect placeFor(SoftKeyboard::Layout layout, Size panel, Rect input,
              const std::vector<Rect>& controls, Size stage) {
  // On a stage too small for the panel it starts at the margins and runs off the far edges.
  const double left = edgeMargin;
  const double right = std::max(left, stage.width - edgeMargin - panel.width);
  const double top = edgeMargin;
  const double bottom = std::max(top, stage.height - edgeMargin - panel.height);
  const double centre = (stage.width - panel.width) / 2;
  const double besideY = std::clamp(input.centre().y - panel.height / 2, top, bottom);
  const double aboveOrBelowX = std::clamp(input.centre().x - panel.width / 2, left, right);
  // A number pad keeps to the corners, away from the middle where the work is; letters span the
  // width, as on a phone.
  std::vector<Point> candidates =
      layout == SoftKeyboard::Layout::NumberPad
          ? std::vector<Point>{{right, bottom}, {left, bottom}, {right, top}, {left, top}}
          : std::vector<Point>{{centre, bottom}, {centre, top}};
  const std::vector<Point> nearInput{{input.right() + inputMargin, besideY},
                                     {input.x - inputMargin - panel.width, besideY},
                                     {aboveOrBelowX, input.bottom() + inputMargin},
                                     {aboveOrBelowX, input.y - inputMargin - panel.height}};
  candidates.insert(candidates.end(), nearInput.begin(), nearInput.end());
  for (const Point origin : candidates) {
    if (isClear({origin, panel}, input, controls, stage)) {
      return {origin, panel};
    }
  }
  // Else, on a grid, the place that covers the fewest controls, and of those the nearest to the
  // first choice.
  constexpr double step = 8;
  const Point first = candidates.front();
  std::optional<Rect> best;
  std::pair<std::ptrdiff_t, double> bestScore;
  for (double y = top; y <= bottom; y += step) {
    for (double x = left; x <= right; x += step) {
      const Rect place{{x, y}, panel};
      if (place.overlaps(input.grown(inputMargin))) {
        continue;
      }
      const std::pair score{
          std::ranges::count_if(controls, [&](Rect control) { return place.overlaps(control); }),
          std::hypot(x - first.x, y - first.y)};
      if (!best || score < bestScore) {
        best = place;
        bestScore = score;
      }
    }
  }
  if (best) {
    return *best;
  }
  // An input that fills the screen: the keyboard takes the half that it fills less.
  const bool upperIsFuller = input.centre().y < stage.height / 2;
  return {
      {layout == SoftKeyboard::Layout::NumberPad ? right : centre, upperIsFuller ? bottom : top},
      panel};
}

}  // namespace

Ptr<SoftKeyboard> SoftKeyboard::install(Stage& stage) {
  auto keyboard = std::make_shared<SoftKeyboard>(stage);
  stage.deviceLayer().addChild(keyboard);
  // Beneath the keyboard, around the input that it types into.
  stage.deviceLayer().addChildAt(keyboard->_markShape, 0);
  stage.onSoftKeyboardRequest = [&keyboard = *keyboard] { keyboard.show(); };
  stage.on(events::focusChanged, *keyboard, &SoftKeyboard::follow);
  stage.on(events::resized, *keyboard, &SoftKeyboard::follow);
  stage.on(events::keyHandled, *keyboard, &SoftKeyboard::onKeyHandled);
  return keyboard;
}

SoftKeyboard::SoftKeyboard(Stage& stage) : _stage(stage) {
  setName("softKeyboard");
  setVisible(false);
  _mark.setName("softKeyboardMark");
  _mark.setVisible(false);
  _mark.setTouchable(false);
  // What the keys are pressed with is the keyboard's business, not the application's.
  for (const auto type : {events::press, events::release, events::click}) {
    on(type, *this, [](PointerEvent& event) { event.stopPropagation(); });
  }
}

void SoftKeyboard::show() {
  const auto input = _stage.focusedInput();
  if (input) {
    build(input);
  }
}

void SoftKeyboard::hide() {
  Loop::current().off(events::frame, *this);
  _mark.setVisible(false);
  _input.reset();
  removeChildren();
  setVisible(false);
}

void SoftKeyboard::follow() {
  if (!isVisible()) {
    return;
  }
  const auto input = _input.lock();
  const auto focused = _stage.focusedInput();
  if (!focused || !focused->raisesSoftKeyboard()) {
    hide();
  } else if (focused != input || _stage.size() != _stageSize) {
    build(focused);
  } else if (focused->stageBounds() != _inputBox) {
    _inputBox = focused->stageBounds();
    place();
  }
}

void SoftKeyboard::place() {
  const auto input = _input.lock();
  // Out of the way of the search for the controls that it must leave free.
  setVisible(false);
  const std::vector<Rect> controls = input ? controlsOn(_stage, *input) : std::vector<Rect>{};
  setPosition(placeFor(_layout, _panel, _inputBox, controls, _stageSize).origin());
  setVisible(true);
  _mark.clear();
  _mark.stroke(Path::rect(_inputBox.grown(markWidth), markWidth * 2), Stroke{orange, markWidth});
  _mark.setVisible(true);
}

void SoftKeyboard::onKeyHandled(Event& event) {
  const int code = std::any_cast<int>(event.data);
  const bool edits = code == 0 || code == ' ' || code == keys::backspace || code == keys::erase ||
                     (code < 0x80 && std::isalnum(code));
  if (!_typing && edits) {
    hide();
  }
}

void SoftKeyboard::build(const Ptr<TextField>& field) {
  const TextField& input = *field;
  const bool takesLetters = input.allows('a') || input.allows('A');
  const bool takesDigits = std::ranges::any_of(std::string_view("0123456789"),
                                               [&](char digit) { return input.allows(digit); });
  _layout = takesDigits && !takesLetters ? Layout::NumberPad : Layout::Letters;
  _input = field;
  _inputBox = input.stageBounds();
  _stageSize = _stage.size();
  removeChildren();
  // While it shows, it follows the input from frame to frame.
  Loop::current().on(events::frame, *this, &SoftKeyboard::follow);

  const Metrics metrics = metricsFor(_layout, _stageSize);
  std::vector<std::vector<std::pair<std::string, int>>> grid;
  if (_layout == Layout::NumberPad) {
    std::vector<std::string> signs;
    for (const char sign : padSigns) {
      if (input.allows(sign) && signs.size() < mostPadSigns) {
        signs.emplace_back(1, sign);
      }
    }
    grid = {{{"1", Character}, {"2", Character}, {"3", Character}},
            {{"4", Character}, {"5", Character}, {"6", Character}},
            {{"7", Character}, {"8", Character}, {"9", Character}},
            {{"delete", Delete}, {"0", Character}, {"enter", Enter}}};
    for (std::size_t row = 0; row < signs.size(); ++row) {
      grid[row].emplace_back(signs[row], Character);
    }
  } else {
    const bool upper = input.allows('A') && !input.allows('a');
    const auto row = [upper](std::string_view letters) {
      std::vector<std::pair<std::string, int>> keys;
      for (const char letter : letters) {
        const char shown = upper ? static_cast<char>(std::toupper(letter)) : letter;
        keys.emplace_back(std::string(1, shown), Character);
      }
      return keys;
    };
    grid = {row("1234567890"), row("qwertyuiop"), row("asdfghjkl"), row("zxcvbnm")};
    grid[2].emplace_back("delete", Delete);
    grid[3].emplace_back("space", Character);
    grid[3].emplace_back("enter", Enter);
  }

  const double step = metrics.keyWidth + metrics.gap;
  const auto columns =
      _layout == Layout::Letters ? letterColumns : static_cast<int>(grid.front().size());
  _panel = Size{2 * metrics.padding + columns * step - metrics.gap,
                2 * metrics.padding + rows * (metrics.keyHeight + metrics.gap) - metrics.gap};
  auto& back = add<Shape>();
  back.fill(Path::rect({{}, _panel}, metrics.padding * 1.5),
            Fill{sun.lighter(0.35), sun, Rect{{}, _panel}});
  back.setHalo(Halo{.color = ink.withAlpha(0.35), .blur = 14, .offset = {0, 4}});
  for (int rowIndex = 0; const auto& keys : grid) {
    double x = metrics.padding;
    for (const auto& [name, style] : keys) {
      // The space bar takes two places, so that each row of letters ends level.
      const double span = name == "space" ? 2 : 1;
      const Rect box{x, metrics.padding + rowIndex * (metrics.keyHeight + metrics.gap),
                     span * step - metrics.gap, metrics.keyHeight};
      addKey(name, box, style);
      x += span * step;
    }
    ++rowIndex;
  }
  place();
}

void SoftKeyboard::addKey(const std::string& name, Rect box, int style) {
  const double lip = std::round(box.height / 14);
  const double corner = box.height / 4;
  const Color face = style == Delete ? orange : style == Enter ? green : Color{0xFFFFFF};
  auto& key = add<SoftKey>();
  key.setName(name);
  key.setPosition(box.origin());
  const Rect local{{}, box.size()};
  auto& shape = key.add<Shape>();
  shape.fill(Path::rect({0, lip, local.width, local.height - lip}, corner),
             Fill{face.darker(0.25)});
  shape.fill(Path::rect({0, 0, local.width, local.height - lip}, corner),
             Fill{face, style == Character ? cream : face.darker(0.08)});
  const Rect faceBox{0, 0, local.width, local.height - lip};
  if (style == Character) {
    const std::string label = name == "space" ? "空格" : name;
    auto& text = key.add<TextField>(
        label,
        TextFormat{.size = std::round(box.height * (name == "space" ? 0.34 : 0.5)),
                   .color = ink,
                   .bold = true,
                   .align = Align::Centre},
        TextBox{.size = faceBox.size(), .verticalAlign = VerticalAlign::Middle});
    text.setTouchable(false);
  } else {
    auto& icon = key.add<Shape>();
    icon.stroke(style == Delete ? deleteIcon(faceBox) : enterIcon(faceBox),
                Stroke{0xFFFFFF, std::round(box.height / 14)});
  }
  key.on(events::click, *this, [this, name] { typeKey(name); });
}

void SoftKeyboard::typeKey(const std::string& name) {
  struct Typing {
    explicit Typing(bool& flag) : flag(flag) { flag = true; }
    ~Typing() { flag = false; }
    bool& flag;
  } typing(_typing);
  if (name == "delete") {
    _stage.pressKey(keys::backspace);
  } else if (name == "enter") {
    const auto input = _input.lock();
    _stage.pressKey(keys::enter);
    hide();
    if (input && _stage.focus() == input) {
      _stage.setFocus(nullptr);
    }
  } else {
    const std::string typed = name == "space" ? " " : name;
    const char first = typed.front();
    // A physical keyboard sends the key's code before its text; letters go by their capital.
    if (std::isalnum(static_cast<unsigned char>(first)) || first == ' ') {
      _stage.pressKey(std::toupper(static_cast<unsigned char>(first)));
    }
    _stage.typeText(typed);
  }
}

}  // namespace platform
