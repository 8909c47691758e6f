/*
 * Writes pictures, sounds and texts as XML symbols and files of one archive, sharing what is
 * equal. A `Thing` has its source write itself on first need and remembers the id, by which other
 * elements can refer to the symbol. Symbols are appended as they are written, so a part written
 * first stands before what uses it. `finish` wraps them in the root element and moves the archive
 * out, so it must be the writer's last call. Bad numbers, lacking glyphs, overflowing text and
 * buttons that overlap or are too small stop the build with an error.
 */
#include "kit/Thing.h"

#include <cstdio>

#include "kit/sound/Audio.h"
#include "platform/base/Xml.h"

namespace kit {
namespace {

struct ArtSource final : Source {
  explicit ArtSource(Art art) : art(std::move(art)) {}
  std::string write(Writer& writer) const override { return writer.art(art); }
  Rect bounds() const override { return art.bounds(); }
  Art art;
};

}  // namespace

// An empty value leaves the attribute out, so a reader has to take a missing one as empty.
// `number` and `color` come through here as well.
Attributes& Attributes::text(std::string_view name, std::string_view value) {
  if (!value.empty()) {
    _text += concat(' ', name, "=\"", escapeXml(value), '"');
  }
  return *this;
}

// A value equal to `otherwise` is left out: a `scaleX` of 1 in a pose writes nothing. The reader's
// defaults must agree with those given here.
Attributes& Attributes::number(std::string_view name, double value, double otherwise) {
  if (!std::isfinite(value)) {
    throw BuildError('"', name, "\" is ", value);
  }
  return value == otherwise ? *this : text(name, decimal(value));
}

// Orange 0xFF8A3D at an alpha of 0.5 gives "#ff8a3d80". The masks hold the parts to six and two
// digits, which with the sign and the final zero fill the ten characters. No colour means no
// attribute.
Attributes& Attributes::color(std::string_view name, std::optional<Color> value) {
  char rgba[10] = "";
  if (value) {
    std::snprintf(rgba, sizeof rgba, "#%06x%02x", value->rgb & 0xFFFFFF,
                  static_cast<unsigned>(std::lround(value->alpha * 255)) & 0xFF);
  }
  return text(name, rgba);
}

Attributes& Attributes::rect(Rect rect) {
  return number("x", rect.x)
      .number("y", rect.y)
      .number("width", rect.width)
      .number("height", rect.height);
}

Attributes& Attributes::pose(const Pose& pose) {
  number("x", pose.position.x).number("y", pose.position.y);
  number("scaleX", pose.scaleX, 1).number("scaleY", pose.scaleY, 1);
  return number("rotation", pose.rotation).number("alpha", pose.alpha, 1);
}

std::string Attributes::element(std::string_view name, std::string_view body) const {
  return body.empty() ? concat('<', name, _text, "/>\n")
                      : concat('<', name, _text, ">\n", body, "</", name, ">\n");
}

std::string Writer::symbol(std::string_view element, const Attributes& attributes,
                           std::string_view body) {
  // The key is the element without its id, so equal elements share one symbol. The id takes the
  // count before insertion: the first is s0, the next different one s1.
  const auto [entry, isNew] =
      _ids.try_emplace(attributes.element(element, body), concat('s', _ids.size()));
  if (isNew) {
    _xml += Attributes(attributes).text("id", entry->second).element(element, body);
  }
  return entry->second;
}

// Named after its content, so equal bytes are stored once. `Site::archive` relies on this when it
// takes the descriptor alone as the description.
std::string Writer::file(std::string_view extension, const Bytes& bytes) {
  std::string name = concat(md5Hex(bytes).substr(0, 12), extension);
  _archive.try_emplace(name, bytes);
  return name;
}

std::string Writer::art(const Art& art) {
  // An empty picture becomes an empty clip and adds no file.
  if (art.isEmpty()) {
    return symbol("clip", {});
  }
  return symbol("art", Attributes().text("file", file(".svg", art.svg())).rect(art.bounds()));
}

std::string Writer::sound(const Audio& audio) {
  return symbol("sound", Attributes().text("file", file(".mp3", audio.mp3())));
}

void Writer::offer(const std::string& name, const std::string& id) {
  _xml += Attributes().text("name", name).text("symbol", id).element("export");
}

Archive Writer::finish(const std::string& descriptor, std::string_view rootElement,
                       const Attributes& attributes) {
  _archive[descriptor] = attributes.element(rootElement, _xml);
  return std::move(_archive);
}

Thing::Thing(Art art) : _source(std::make_shared<ArtSource>(std::move(art))) {}

std::string Thing::write(Writer& writer) const {
  // This reference is held while the source writes, which may add further things to the same map,
  // so the map must keep references valid on insertion.
  std::string& id = writer._written[_source];
  if (id.empty()) {
    id = _source->write(writer);
  }
  return id;
}

// Moves the boxes into the coordinates of whoever places the thing and puts its name in front:
// "ok" inside "menu" becomes "menu/ok". If either name is empty, the other stands without a slash.
std::vector<Target> Thing::targets(const std::string& name, const Pose& pose) const {
  std::vector<Target> found = _source->targets();
  for (Target& target : found) {
    target.name =
        name.empty() || target.name.empty() ? name + target.name : name + "/" + target.name;
    target.box = pose.transform().map(target.box);
  }
  return found;
}

void requireApart(const std::vector<Target>& some, const std::vector<Target>& others) {
  constexpr double tolerance = 2;
  for (const Target& one : some) {
    for (const Target& other : others) {
      // Both boxes are drawn in first, so neighbours that touch or overlap by a hair pass.
      if (one.box.grown(-tolerance).overlaps(other.box.grown(-tolerance))) {
        throw BuildError("the buttons \"", one.name, "\" and \"", other.name, "\" overlap");
      }
    }
  }
}

void requireSize(const std::vector<Target>& targets, double smallest) {
  for (const auto& [name, box] : targets) {
    // The shorter side counts, with half a unit of grace: for 80, a side of 79.5 passes and 79.4
    // does not.
    if (std::min(box.width, box.height) < smallest - 0.5) {
      throw BuildError("the target \"", name, "\" is ", std::round(box.width), " x ",
                       std::round(box.height), ", less than ", smallest, " each way");
    }
  }
}

// The first of `_texts` is the one written as the value; those added later are only checked.
Text::Text(std::string value, Rect box, double size, Color color, Face face)
    : _texts{std::move(value)}, _box(box), _format(formatOf(size, color, face)) {
  _format.align = Align::Centre;
}

Text& Text::aligned(Align align) {
  return aligned(align, _vertical);
}

Text& Text::aligned(Align align, VerticalAlign vertical) {
  _format.align = align;
  _vertical = vertical;
  return *this;
}

Text& Text::wrapping(double leading) {
  _wraps = true;
  _format.leading = leading;
  return *this;
}

Text& Text::spaced(double letterSpacing) {
  _format.letterSpacing = letterSpacing;
  return *this;
}

// Lifts the check against the box, though not the one for missing glyphs.
Text& Text::fittingText() {
  _fitsText = true;
  return *this;
}

Text& Text::touchable() {
  _extras.flag("touchable", true);
  return *this;
}

// The target has no name of its own, so `Thing::targets` gives it the name under which the field
// is placed.
std::vector<Target> Text::targets() const {
  return _isInput ? std::vector<Target>{{"", bounds()}} : std::vector<Target>{};
}

// Attributes are appended and do not replace earlier ones, so a second call would repeat them in
// the element.
Text& Text::input(int maxCharacters, std::string allowed) {
  _isInput = true;
  _extras.flag("editable", true).number("max", maxCharacters).text("allowed", allowed);
  return *this;
}

Text& Text::password() {
  _extras.flag("password", true);
  return *this;
}

Text& Text::placeholder(std::string text) {
  _extras.text("placeholder", text);
  return mustFit(text);
}

Text& Text::mustFit(const std::string& text) {
  _texts.push_back(text);
  return *this;
}

std::string Text::write(Writer& writer) const {
  // Checked here and not when a text is added, since wrapping and spacing may be set afterwards.
  for (const std::string& text : _texts) {
    if (const std::string missing = missingGlyphs(text, _format); !missing.empty()) {
      throw BuildError("the font lacks \"", missing, "\" in \"", text, '"');
    }
    const Size needed = measureText(text, _format, _wraps ? _box.width : 0);
    // The height has a quarter of the letter size to spare, the width nothing: at size 35 a box 88
    // high takes up to 96.75.
    if (!_fitsText &&
        (needed.width > _box.width || needed.height > _box.height + _format.size / 4)) {
      throw BuildError('"', text, "\" needs ", std::ceil(needed.width), " x ",
                       std::ceil(needed.height), " and overflows its box of ", _box.width, " x ",
                       _box.height);
    }
  }
  // Indexed by the enums' values. The first of each is empty and so writes no attribute.
  constexpr const char* aligns[] = {"", "centre", "right"};
  constexpr const char* verticals[] = {"", "middle", "bottom"};
  Attributes attributes = _extras;
  attributes.text("value", _texts.front()).rect(bounds()).text("font", _format.font);
  attributes.number("size", _format.size).color("color", _format.color).flag("bold", _format.bold);
  attributes.text("align", aligns[static_cast<int>(_format.align)]);
  attributes.text("valign", verticals[static_cast<int>(_vertical)]);
  attributes.number("spacing", _format.letterSpacing).number("leading", _format.leading);
  attributes.flag("wraps", _wraps)
      .flag("shrinks", !_fitsText)
      .text("fits", _fitsText ? "text" : "");
  return writer.symbol("text", attributes);
}

}  // namespace kit
