/*
 * Draws the small controls and turns input into their state. Graph and Image rebuild their
 * drawable whenever the box changes. ProgressBar derives the bar's width from the value; Slider
 * goes the other way, from pointer to value, and leaves the drawing to setValue. Both scale from
 * the bar width that onBuilt records, so that has to run before a value is set.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Package.h"

namespace platform::ui {

Button::Button() {
  setChildrenTouchable(false);
  setHandCursor(true);
  setSolid(true);
}

void Button::setSelected(bool selected) {
  _selected = selected;
  if (Controller* look = findController("selected")) {
    look->setPage(selected ? 1 : 0);
  }
}

// Works both ways: a click turns the page, and a page change from elsewhere updates the selection.
// The first follow() matches the button to the current page.
void Button::choosePage(Controller& controller, int page) {
  const auto follow = [this, &controller, page] { setSelected(controller.page() == page); };
  follow();
  controller.on(events::changed, *this, follow);
  on(events::click, controller, [&controller, page] { controller.setPage(page); });
}

Graph::Graph(Fill fill, std::optional<Stroke> stroke, double cornerRadius)
    : _fill(fill), _stroke(stroke), _cornerRadius(cornerRadius) {}

void Graph::onResize() {
  // Half of a stroke lies outside its path, so a width of 4 moves the outline in by 2.
  const Rect outline = localBounds().grown(_stroke ? -_stroke->width / 2 : 0);
  setDrawable(outline.isEmpty() ? nullptr
                                : makeDrawing(Path::rect(outline, _cornerRadius), _fill, _stroke));
}

Image::Image(Fit fit, double cornerRadius)
    : _fit(fit), _cornerRadius(cornerRadius), _view(add<DisplayObject>()) {}

void Image::setPicture(Ptr<const Drawable> picture) {
  _picture = std::move(picture);
  onResize();
}

void Image::setUrl(std::string_view url) {
  setPicture(Package::picture(url));
}

void Image::onResize() {
  const Rect source = _picture ? _picture->bounds() : Rect{};
  if (source.isEmpty() || localBounds().isEmpty()) {
    _view.setDrawable(nullptr);
  } else if (_fit == Fit::Fill) {
    _view.setDrawable(croppedToFill(_picture, size(), _cornerRadius));
  } else {
    Point scale{size().width / source.width, size().height / source.height};
    if (_fit == Fit::Inside) {
      scale.x = scale.y = std::min(scale.x, scale.y);
    }
    _view.setDrawable(_picture);
    // The view scales about its origin, so the scaled centre is subtracted. A 100 by 50 picture
    // from 0,0 fitted inside 200 by 200 has scale 2 and scaled centre 100,50, and lands at 0,50.
    const Point centre{source.centre().x * scale.x, source.centre().y * scale.y};
    _view.setPose({localBounds().centre() - centre, scale.x, scale.y});
  }
}

void ProgressBar::onBuilt() {
  if (const auto* bar = find("bar")) {
    _fullWidth = bar->size().width;
  }
}

void ProgressBar::setRange(double lowest, double highest) {
  _lowest = lowest;
  // Keeps the range at least 1 wide, since setValue divides by it.
  _highest = std::max(highest, lowest + 1);
}

void ProgressBar::setValue(double value) {
  _value = std::clamp(value, _lowest, _highest);
  if (auto* bar = find("bar")) {
    bar->setWidth(_fullWidth * (_value - _lowest) / (_highest - _lowest));
    if (auto* grip = find("grip")) {
      grip->setX(grip->x() + bar->bounds().right() - grip->bounds().centre().x);
    }
  }
}

Slider::Slider() {
  setChildrenTouchable(false);
  setSolid(true);
  on(events::press, *this, [this](PointerEvent& event) {
    Stage& stage = Stage::current();
    stage.on(events::move, _gesture, [this](PointerEvent& moved) { follow(moved); });
    stage.on(events::release, _gesture, [this] { _gesture.reset(); });
    follow(event);
  });
}

void Slider::follow(PointerEvent& event) {
  const double share =
      (fromStage(event.stagePosition).x - child("bar").x()) / std::max(_fullWidth, 1.0);
  // setValue clamps a share outside 0 to 1, so dragging on past an end sends no further events.
  const double before = value();
  setValue(std::lerp(_lowest, _highest, share));
  if (value() != before) {
    raise(events::changed);
  }
}

}  // namespace platform::ui
