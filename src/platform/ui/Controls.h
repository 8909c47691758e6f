// The small controls of UI packages. A label is a plain Widget with a title; texts and inputs are
// TextFields.
#pragma once

#include "platform/display/Shape.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

/// One object to the pointer. Being selected is page 1 of its controller "selected", if it has one.
class Button : public Widget {
 public:
  Button();
  std::string_view kind() const override { return "button"; }
  bool isButton() const override { return true; }

  bool isSelected() const { return _selected; }
  void setSelected(bool selected);
  /// Makes it a radio button: a click turns the controller to `page`, and there it is selected.
  void choosePage(Controller& controller, int page);

 private:
  bool _selected = false;
};

/// A rounded rectangle that is drawn anew for its size.
class Graph final : public Widget {
 public:
  explicit Graph(Fill fill = {{0, 0}}, std::optional<Stroke> stroke = {}, double cornerRadius = 0);
  std::string_view kind() const override { return "graph"; }

 private:
  void onResize() override;

  Fill _fill;
  std::optional<Stroke> _stroke;
  double _cornerRadius;
};

/// Shows a picture of a package, or one that code has loaded, in its box.
class Image final : public Widget {
 public:
  enum class Fit { Inside, Fill, Stretch };
  /// `cornerRadius` rounds a picture that fills the box.
  explicit Image(Fit fit = Fit::Stretch, double cornerRadius = 0);
  std::string_view kind() const override { return "image"; }

  const Ptr<const Drawable>& picture() const { return _picture; }
  /// Null empties it.
  void setPicture(Ptr<const Drawable> picture);
  /// "ui://" + package + "/" + item.
  void setUrl(std::string_view url);

 private:
  void onResize() override;

  Fit _fit;
  double _cornerRadius;
  Ptr<const Drawable> _picture;
  DisplayObject& _view;
};

/// Its child "bar" is as wide as the value says. One with a "bar_v" instead leaves that to code.
class ProgressBar : public Widget {
 public:
  std::string_view kind() const override { return "progress"; }

  double value() const { return _value; }
  void setValue(double value);
  void setRange(double lowest, double highest);
  void onBuilt() override;

 protected:
  double _lowest = 0;
  double _highest = 100;
  double _fullWidth = 0;

 private:
  double _value = 100;
};

/// A progress bar that the user sets, with the child "grip" at the bar's end. Sends
/// `events::changed`.
class Slider final : public ProgressBar {
 public:
  Slider();
  std::string_view kind() const override { return "slider"; }

 private:
  void follow(PointerEvent& event);
  Scope _gesture{*this};
};

}  // namespace platform::ui
