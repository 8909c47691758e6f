/*
 * Builds a tip box from two texts, places it above the pointer and fades it in. While it shows, a
 * frame handler makes it glide after the pointer, and leaving the target starts the fade-out,
 * whose end calls `cleanUp`. Two scopes keep these apart: `_showing` holds the listeners until the
 * tip is gone, while `_fading` holds the wait or the current fade and can be dropped on its own.
 * `createToolTip` sets up such a tip with default fonts and colours.
 */
#include "app/com/component/ToolTip.h"

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace app::com::component {
namespace {

constexpr Timing fade{500, Ease::OutStrong};
constexpr double gapAbovePointer = 10;
/// What a field needs beside its text.
constexpr double fieldGutter = 4;

}  // namespace

ToolTip::ToolTip() {
  setName("ToolTip");
  // The tip moves near the pointer; if it took input, it could slip under the pointer and make the
  // target report a roll out.
  setInput(false);
}

void ToolTip::align(const std::string& side) {
  // Checked before it is stored, so a wrong value leaves the earlier side in force.
  if (side != "right" && side != "left" && side != "center") {
    throw std::invalid_argument(
        name() + " : Invalid Align Property, options are: 'right', 'left' & 'center'");
  }
  _align = side;
}

void ToolTip::show(DisplayObject& p, const std::string& title, const std::string& content) {
  TextField& titleField = addText(title, _titleFormat, _buffer);
  titleField.setName("title");
  double textWidth = titleField.textWidth();
  if (!content.empty()) {
    TextField& contentField = addText(content, _contentFormat, titleField.height() + 5);
    contentField.setName("content");
    textWidth = std::max(textWidth, contentField.textWidth());
  }

  // Measured after both fields are added, as the height comes from the contents. With `autoSize`,
  // a text 100 wide gives 100 + 4 + 20 = 124; otherwise the set width holds.
  const Size box{_autoSize ? textWidth + fieldGutter + 2 * _buffer : _defaultWidth,
                 localBounds().height + 2 * _buffer};
  // Set before `outline` and `aim`, which both read it.
  _hookOffSet = hookOffset(box.width);
  _shownSize = {box.width, box.height + (_hookEnabled ? _hookSize : 0)};
  setDrawable(makeDrawing(outline(box), Fill{_bgColors[0], _bgColors[1], Rect{{}, box}}, {}));
  setHalo(Halo{.color = {0x000000, 0.2}, .blur = 5});

  // Placed before it joins the stage, so the tip starts at the pointer and does not glide in from
  // elsewhere.
  setPosition(aim());
  setAlpha(0);
  Stage::current().addChild(*this);
  p.on(events::rollOut, _showing, [this] { hide(); });
  Loop::current().on(events::frame, _showing, [this] { follow(); });
  Loop::current().after(_delay, _fading, [this] { tweenAlpha(_fading, fade, *this, 1); });
}

void ToolTip::hide() {
  // Cancels a wait or fade-in still under way, which would otherwise work against the fade-out.
  // The tip keeps following until `cleanUp`.
  _fading.reset();
  tweenAlpha(_fading, fade, *this, 0, [this] { cleanUp(); });
}

TextField& ToolTip::addText(const std::string& html, const TextFormat& format, double y) {
  auto& field = add<TextField>(plainTextOf(html), format);
  if (!_autoSize) {
    // A fixed width leaves room for the margin on both sides, 200 - 20 = 180 by default, and
    // longer text wraps and adds height.
    field.setBox({.size = {_defaultWidth - 2 * _buffer, 0}, .wraps = true});
    field.setSizing(TextField::Sizing::FitsHeight);
  }
  field.setPosition({_buffer, y});
  return field;
}

// The distance from the box's left edge to the tip of the hook, which points at the pointer. With
// the default sizes the inset is 40, so a box 124 wide gives 84 for "left", 40 for "right" and 62
// for "center": the side names where most of the box lies.
double ToolTip::hookOffset(double boxWidth) const {
  const double inset = 3 * _buffer + _hookSize;
  return _align == "left" ? boxWidth - inset : _align == "right" ? inset : boxWidth / 2;
}

Path ToolTip::outline(Size box) const {
  if (!_hookEnabled) {
    return Path::rect({{}, box}, _cornerRadius / 2);
  }
  const auto [right, bottom] = box;
  const double radius = _cornerRadius;
  Path path;
  path.moveTo({radius, 0}).lineTo({right - radius, 0}).curveTo({right, 0}, {right, radius});
  path.lineTo({right, bottom - radius}).curveTo({right, bottom}, {right - radius, bottom});
  // The bottom edge runs from right to left, with the hook as a triangle in it. An offset of 40
  // and a size of 10 give corners at 50 and 30 and the point at 40, ten below the box.
  path.lineTo({_hookOffSet + _hookSize, bottom}).lineTo({_hookOffSet, bottom + _hookSize});
  path.lineTo({_hookOffSet - _hookSize, bottom});
  path.lineTo({radius, bottom}).curveTo({0, bottom}, {0, bottom - radius});
  return path.lineTo({0, radius}).curveTo({0, 0}, {radius, 0}).close();
}

Point ToolTip::aim() const {
  // Puts the hook's point 10 above the pointer. For a tip 60 high, hook included, the top edge
  // lies 70 above it.
  return Stage::current().pointer() - Point{_hookOffSet, _shownSize.height + gapAbovePointer};
}

void ToolTip::follow() {
  const double rightmost = Stage::current().size().width - _shownSize.width;
  // Keeps the tip inside the left, right and top edges. The lower limit is applied last, so a tip
  // wider than the stage starts at 0.
  const Point target{std::max(std::min(aim().x, rightmost), 0.0), std::max(aim().y, 0.0)};
  // Covers a third of the remaining way per frame: from 90 away it moves 30, then 20, and so slows
  // as it arrives.
  setPosition(position() + (target - position()) * (1.0 / 3));
}

void ToolTip::cleanUp() {
  // Drops the frame and roll out handlers. The texts are removed below because `show` adds new
  // ones each time.
  _showing.reset();
  setHalo({});
  setDrawable(nullptr);
  removeChildren();
  removeFromParent();
}

}  // namespace app::com::component

namespace app::com::utils::UtilHelp {

void createToolTip(DisplayObject& obj, const std::string& title, const std::string& content,
                   const std::optional<TextFormat>& tf, const std::optional<TextFormat>& cf,
                   std::optional<component::ToolTip::Colors> boxColors) {
  const auto tip = std::make_shared<component::ToolTip>();
  // A given format replaces the default as a whole; its unset parts are not filled from here.
  tip->titleFormat(tf.value_or(TextFormat{.font = "SimSun", .size = 17, .color = 0xFF0000}));
  tip->contentFormat(cf.value_or(TextFormat{.font = "SimSun", .size = 17, .color = 0x1051E7}));
  tip->hook(true);
  tip->autoSize(true);
  tip->align("right");
  tip->colors(boxColors.value_or(component::ToolTip::Colors{0xFFFFFF, 0xE4F44F}));
  tip->show(obj, title, content);
}

}  // namespace app::com::utils::UtilHelp
