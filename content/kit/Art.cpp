/*
 * Builds pictures as SVG text. Single shapes pass through shape() and whole pictures through
 * add(), which append to one body; gradient definitions and the lettering as written are gathered
 * beside it. Moved, scaled and faded copies are new pictures with the old body wrapped in a group.
 * Extents are measured from the finished markup, remembered for the run where possible, and become
 * the view box. Searching and recolouring work on the body's text, so they rely on colours and
 * numbers being spelt the same way everywhere.
 */
#include "kit/Art.h"

#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "kit/BuildRun.h"
#include "platform/base/Json.h"

namespace kit {
namespace {

// The eight characters are the hash sign, six digits and the terminator; the mask ensures that
// there are never more than six digits. uses() and recolored() search for exactly this lower-case
// spelling.
std::string hex(Color color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", color.rgb & 0xFFFFFF);
  return text;
}

std::string attribute(std::string_view name, std::string_view value) {
  return concat(' ', name, "=\"", value, '"');
}

std::string attribute(std::string_view name, double value) {
  return attribute(name, decimal(value));
}

// The opacity is written only for a colour that is not fully opaque, since SVG takes 1 when it is
// absent.
std::string paint(std::string_view name, std::string_view opacityName, Color color) {
  return attribute(name, hex(color)) + (color.alpha < 1 ? attribute(opacityName, color.alpha) : "");
}

std::string pointList(const std::vector<Point>& points) {
  std::string list;
  for (const Point point : points) {
    list += concat(decimal(point.x), ',', decimal(point.y), ' ');
  }
  return attribute("points", list);
}

// The file is read and parsed on the first call and kept for the rest of the process. If that call
// throws, nothing is kept and the next call tries again.
const Json& emojiSet() {
  static const Json set = [] {
    const FilePath file =
        contentFolder() / "node_modules/@iconify-json/fluent-emoji-flat/icons.json";
    const auto text = readFile(file);
    if (!text) {
      throw BuildError(file.native(), " is missing; ./run installs it");
    }
    return Json::parse(*text);
  }();
  return set;
}

}  // namespace

std::string decimal(double number) {
  return numberText(std::round(number * 1000) / 1000);
}

Style Style::outlined(Color color, double width) const {
  Style style = *this;
  style.line = color;
  style.lineWidth = width;
  return style;
}

Style Style::dashed(double length) const {
  Style style = *this;
  style.dash = length;
  return style;
}

Style stroke(Color color, double width) {
  return Style().outlined(color, width);
}

Style gradient(Color top, Color bottom) {
  Style style(top);
  style.fillBottom = bottom;
  return style;
}

TextFormat formatOf(double size, Color color, Face face) {
  return {face == Face::Handwriting ? handwritingFont : "", size, color, face == Face::Bold};
}

// `element` holds the tag's name and its geometry, still unclosed; the paint is added here and the
// tag closed. A style with `fillBottom` must have `fill` too, as both are read for the gradient.
Art& Art::shape(std::string_view element, const Style& style) {
  _body += concat('<', element);
  if (style.fillBottom) {
    const std::string stops = concat(
        "<stop offset=\"0\"", paint("stop-color", "stop-opacity", *style.fill),
        "/><stop offset=\"1\"", paint("stop-color", "stop-opacity", *style.fillBottom), "/>");
    // The name comes from the stops themselves, so the same gradient gets the same name in every
    // picture. Merging two pictures then keeps one definition, and different gradients do not take
    // each other's names.
    const std::string id = "g" + md5Hex(stops).substr(0, 10);
    _gradients.insert(concat("<linearGradient id=\"", id, R"(" x1="0" y1="0" x2="0" y2="1">)",
                             stops, "</linearGradient>"));
    _body += attribute("fill", "url(#" + id + ")");
  } else {
    // A missing fill has to be written as "none", because SVG would otherwise paint the shape
    // black.
    _body += style.fill ? paint("fill", "fill-opacity", *style.fill) : attribute("fill", "none");
  }
  if (style.line) {
    _body += paint("stroke", "stroke-opacity", *style.line) +
             attribute("stroke-width", style.lineWidth) +
             R"( stroke-linecap="round" stroke-linejoin="round")";
  }
  if (style.dash > 0) {
    _body += attribute("stroke-dasharray", concat(decimal(style.dash), ' ',
                                                  decimal(style.dash * 0.6 + style.lineWidth)));
  }
  _body += "/>";
  return *this;
}

Art& Art::rect(Rect rect, const Style& style, double cornerRadius) {
  // Limits the radius to half the shorter side: a rectangle of 300 by 88 with a radius of 60 gets
  // 44, which makes its ends half circles.
  const double radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
  return shape("rect" + attribute("x", rect.x) + attribute("y", rect.y) +
                   attribute("width", rect.width) + attribute("height", rect.height) +
                   (radius > 0 ? attribute("rx", radius) : ""),
               style);
}

Art& Art::circle(Point centre, double radius, const Style& style) {
  return ellipse(centre, {radius, radius}, style);
}

Art& Art::ellipse(Point centre, Size radii, const Style& style) {
  return shape("ellipse" + attribute("cx", centre.x) + attribute("cy", centre.y) +
                   attribute("rx", radii.width) + attribute("ry", radii.height),
               style);
}

Art& Art::line(Point from, Point to, const Style& style) {
  return polyline({from, to}, style);
}

Art& Art::polyline(const std::vector<Point>& points, const Style& style) {
  return shape("polyline" + pointList(points), style);
}

Art& Art::polygon(const std::vector<Point>& points, const Style& style) {
  return shape("polygon" + pointList(points), style);
}

Art& Art::path(std::string_view data, const Style& style) {
  return shape("path" + attribute("d", data), style);
}

Art& Art::text(const std::string& text, Point at, double size, Color color, Face face,
               Align align) {
  // Lettered large and scaled down, since fonts come in whole sizes only.
  constexpr double letteredSize = 100;
  const TextFormat format = formatOf(letteredSize, color, face);
  // A character without a glyph stops the build here instead of leaving a hole in the lettering.
  if (const std::string missing = missingGlyphs(text, format); !missing.empty()) {
    throw BuildError("the font lacks \"", missing, "\" in \"", text, '"');
  }
  const std::string outline = textOutline(text, format);
  const double scale = size / letteredSize;
  // The numeric value of `align` counts the half widths to go left from `at`. Lettering that
  // measures 200 at size 100 is 60 wide at size 30, so centred text, with the value 1, begins 30
  // to the left.
  const double left = at.x - measureText(text, format).width * scale * static_cast<int>(align) / 2;
  // Lettering without any outline, such as a lone space, adds neither a shape nor an entry to
  // texts().
  if (outline.empty()) {
    return *this;
  }
  _texts.push_back(text);
  return add(Art().path(outline, color), Pose{{left, at.y}, scale, scale});
}

Art& Art::add(const Art& other, Point at) {
  return add(other, Pose{at});
}

Art& Art::add(const Art& other, const Pose& pose) {
  const Transform t = pose.transform();
  // The factors of the matrix keep five decimals, while the offsets do with three. Factors are
  // multiplied by coordinates, so an error of 0.0005 would grow to half a unit at 1000.
  const auto fine = [](double value) { return numberText(std::round(value * 1e5) / 1e5); };
  const std::string matrix = concat("matrix(", fine(t.a), ' ', fine(t.b), ' ', fine(t.c), ' ',
                                    fine(t.d), ' ', decimal(t.tx), ' ', decimal(t.ty), ')');
  // Without a change of pose the body is appended as it is, which spares a group that does
  // nothing.
  _body += pose == Pose{} || other.isEmpty()
               ? other._body
               : concat("<g", attribute("transform", matrix),
                        pose.alpha < 1 ? attribute("opacity", pose.alpha) : "", '>', other._body,
                        "</g>");
  _gradients.insert(other._gradients.begin(), other._gradients.end());
  _texts.insert(_texts.end(), other._texts.begin(), other._texts.end());
  return *this;
}

// Strips the groups that enclose the whole of `part` and searches for what remains as plain text.
// Both pictures must therefore have been drawn by the same calls with the same numbers. An empty
// part counts as not drawn.
bool Art::draws(const Art& part) const {
  // Moving, scaling and fading wrap a drawing in groups and leave what lies inside them as it was.
  std::string_view inner = part._body;
  // True only if the group opened at the start closes at the very end. Two groups side by side
  // bring the depth back to 0 in the middle, and stripping their outer tags would leave broken
  // markup.
  const auto isOneGroup = [](std::string_view body) {
    if (!body.starts_with("<g ") && !body.starts_with("<g>")) {
      return false;
    }
    int depth = 0;
    for (std::size_t at = 0; at < body.size(); ++at) {
      if (body.compare(at, 3, "<g ") == 0 || body.compare(at, 3, "<g>") == 0) {
        ++depth;
      } else if (body.compare(at, 4, "</g>") == 0 && --depth == 0) {
        return at + 4 == body.size();
      }
    }
    return false;
  };
  while (isOneGroup(inner)) {
    const std::size_t open = inner.find('>') + 1;
    // The 4 is the length of the closing tag.
    inner = inner.substr(open, inner.size() - open - 4);
  }
  return !inner.empty() && _body.find(inner) != std::string::npos;
}

// The smaller ratio wins, so neither side overruns: an extent of 200 by 100 in a space of 250 by
// 150 is scaled by 1.25, not 1.5. The picture must have an extent, as its sides are divisors.
Art Art::fitted(Size size) const {
  const Rect extent = bounds();
  return centred().scaled(std::min(size.width / extent.width, size.height / extent.height));
}

Art Art::silhouette(Color color) const {
  std::string body = _body;
  for (const std::string_view start : {" fill=\"", " stroke=\""}) {
    for (auto at = body.find(start); at != std::string::npos; at = body.find(start, at)) {
      at += start.size();
      // "none" is left alone, or outlines would be filled in. References to gradients are replaced
      // like plain colours, so the result needs no definitions.
      if (body.compare(at, 4, "none") != 0) {
        body.replace(at, body.find('"', at) - at, hex(color));
      }
    }
  }
  // The group's fill reaches the shapes that name none of their own and would otherwise turn out
  // black. The lettering is copied next, before faded() builds the final picture from this one.
  // Alpha is applied once to the whole, so overlapping shapes don't show through each other.
  Art shape = fromSvg(concat("<g", attribute("fill", hex(color)), '>', body, "</g>"));
  shape._texts = _texts;
  return shape.faded(color.alpha);
}

bool Art::uses(Color color) const {
  return contains(_body, hex(color));
}

Art Art::recolored(Color from, Color to) const {
  // Fails rather than returning the picture unchanged, so a colour that has gone from the source
  // picture is noticed during the build.
  if (!uses(from)) {
    throw BuildError("the picture has no colour ", hex(from));
  }
  Art copy = *this;
  copy._body = replaceAll(_body, hex(from), hex(to));
  return copy;
}

Art Art::cropped(Rect frame) const {
  Art copy = *this;
  copy._frame = frame;
  return copy;
}

namespace {

/// By a hash of a picture's body, its extent.
struct ExtentsMeasured {
  // Guards `extents`, which pictures measured on different threads may share.
  std::mutex mutex;
  std::unordered_map<std::size_t, Rect> extents;
};

}  // namespace

// A crop decides the bounds without any measuring, and an empty picture has a zero rectangle.
// Otherwise the extent is looked up by the body's hash; gradients are left out of the key since
// they change the paint and not the extent.
Rect Art::bounds() const {
  if (_frame || isEmpty()) {
    return _frame.value_or(Rect{});
  }
  // This can be null, in which case every call measures afresh.
  ExtentsMeasured* const measured = recordOfRun<ExtentsMeasured>();
  const std::size_t key = std::hash<std::string>{}(_body);
  if (measured) {
    const std::scoped_lock lock(measured->mutex);
    if (const auto found = measured->extents.find(key); found != measured->extents.end()) {
      return found->second;
    }
  }
  // Measured without holding the lock, so other threads need not wait. Two threads may measure the
  // same picture at once; both then store the same extent.
  const Rect extent = measureSvg(gradientsAndBody());
  if (measured) {
    const std::scoped_lock lock(measured->mutex);
    measured->extents[key] = extent;
  }
  return extent;
}

std::string Art::gradientsAndBody() const {
  std::string definitions;
  // The set keeps its entries sorted, so the order in which gradients were added makes no
  // difference to the text.
  for (const std::string& gradient : _gradients) {
    definitions += gradient;
  }
  return definitions.empty() ? _body : concat("<defs>", definitions, "</defs>", _body);
}

std::string Art::svg() const {
  // A crop takes effect only here, through the view box; the body still holds everything outside
  // it.
  const Rect box = bounds();
  return concat(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")", decimal(box.x), ' ',
                decimal(box.y), ' ', decimal(box.width), ' ', decimal(box.height), "\">",
                gradientsAndBody(), "</svg>");
}

Art Art::fromSvg(std::string elements) {
  Art art;
  art._body = std::move(elements);
  return art;
}

Art picture(const std::string& name, double size) {
  constexpr double grid = 32;
  const std::string body = textOf(field(field(field(emojiSet(), "icons"), name), "body"));
  // An unknown name ends up here as well, since its body comes back empty.
  if (body.empty()) {
    throw BuildError("there is no picture \"", name, '"');
  }
  // Stops the build over features that would otherwise be drawn wrongly without notice.
  for (const char* element : {"<clipPath", "<filter", "<mask", "href="}) {
    if (contains(body, element)) {
      throw BuildError("the picture \"", name, "\" needs ", element,
                       ", which the player cannot draw");
    }
  }
  // The source drawings lie on a grid of 32 with the origin in the corner. For a size of 130 they
  // are scaled by 4.0625 and shifted by -65 both ways, which puts the middle at the origin.
  return Art().add(Art::fromSvg(body), Pose{{-size / 2, -size / 2}, size / grid, size / grid});
}

}  // namespace kit
