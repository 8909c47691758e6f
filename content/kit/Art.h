// Still vector pictures, built up from shapes, other pictures and lettering.
#pragma once

#include <set>
#include <vector>

#include "kit/ContentFolder.h"
#include "platform/display/TextLayout.h"

namespace kit {

/// How a shape is painted. A bare colour is a fill.
struct Style {
  Style() = default;
  Style(Color color) : fill(color) {}
  Style(std::uint32_t rgb) : fill(rgb) {}

  Style outlined(Color color, double width) const;
  Style dashed(double length) const;

  std::optional<Color> fill;
  std::optional<Color> fillBottom;
  std::optional<Color> line;
  double lineWidth = 0;
  double dash = 0;
};

/// A line with round ends and no fill.
Style stroke(Color color, double width);
Style gradient(Color top, Color bottom);

enum class Face { Plain, Bold, Handwriting };
TextFormat formatOf(double size, Color color, Face face = Face::Plain);

/// Later shapes lie on top. The operations that draw return the picture itself, so they chain.
class Art {
 public:
  Art& rect(Rect rect, const Style& style, double cornerRadius = 0);
  Art& circle(Point centre, double radius, const Style& style);
  Art& ellipse(Point centre, Size radii, const Style& style);
  Art& line(Point from, Point to, const Style& style);
  Art& polyline(const std::vector<Point>& points, const Style& style);
  Art& polygon(const std::vector<Point>& points, const Style& style);
  /// `data` is an SVG path.
  Art& path(std::string_view data, const Style& style);
  /// One line of lettering whose middle (or left or right end) is at `at`. It is drawn as outlines:
  /// use a Text for what code or a test must read, and for whole sentences.
  Art& text(const std::string& text, Point at, double size, Color color, Face face = Face::Plain,
            Align align = Align::Centre);
  /// Draws another picture with its origin at `at`.
  Art& add(const Art& other, Point at = {});
  Art& add(const Art& other, const Pose& pose);

  // Copies, changed about the origin.
  [[nodiscard]] Art moved(Point by) const { return Art().add(*this, by); }
  [[nodiscard]] Art scaled(double factor) const { return scaled(factor, factor); }
  [[nodiscard]] Art scaled(double x, double y) const { return Art().add(*this, Pose{{}, x, y}); }
  [[nodiscard]] Art mirrored() const { return scaled(-1, 1); }
  [[nodiscard]] Art turned(double degrees) const {
    return Art().add(*this, Pose{.rotation = degrees});
  }
  [[nodiscard]] Art faded(double alpha) const { return Art().add(*this, Pose{.alpha = alpha}); }
  /// With the middle of its drawn extent at the origin.
  [[nodiscard]] Art centred() const { return moved(-bounds().centre()); }
  /// With the middle of its lower edge at the origin, to stand on the ground.
  [[nodiscard]] Art standing() const { return moved({-bounds().centre().x, -bounds().bottom()}); }
  /// Centred, and scaled evenly so that it just fits.
  [[nodiscard]] Art fitted(Size size) const;
  /// Every fill and line in one colour.
  [[nodiscard]] Art silhouette(Color color) const;
  /// One colour exchanged for another.
  [[nodiscard]] Art recolored(Color from, Color to) const;
  /// Whether it fills or draws anything in this colour.
  bool uses(Color color) const;
  /// Shows only `frame`, which becomes its bounds. The cut is lost when it is added to another Art.
  [[nodiscard]] Art cropped(Rect frame) const;

  bool isEmpty() const { return _body.empty(); }
  Rect bounds() const;
  /// The SVG file whose view box is `bounds()`.
  std::string svg() const;
  /// Whether `part` is drawn somewhere in this art, moved, scaled or faded as it may be.
  bool draws(const Art& part) const;
  /// The lettering it draws, in the order in which it was added, as written.
  const std::vector<std::string>& texts() const { return _texts; }
  /// Equal for two arts exactly when their `svg()` is, and found without measuring either.
  std::string drawingKey() const { return _frame ? svg() : gradientsAndBody(); }

  /// From SVG elements that are trusted to be plain shapes.
  static Art fromSvg(std::string elements);

 private:
  Art& shape(std::string_view element, const Style& style);
  std::string gradientsAndBody() const;

  std::string _body;
  std::set<std::string> _gradients;
  std::optional<Rect> _frame;
  std::vector<std::string> _texts;
};

/// A picture of the flat emoji set by its name ("red-apple"), drawn on a square of `size` around
/// the origin. Most leave a sixteenth of the square free on each side.
Art picture(const std::string& name, double size);

/// A number as files hold it: at most three decimals.
std::string decimal(double number);

}  // namespace kit
