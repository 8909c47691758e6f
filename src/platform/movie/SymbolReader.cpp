/*
 * Turns the XML descriptor of an archive into symbols from which display objects are made. The
 * constructor opens the archive and has the drawings parsed ahead; the caller then passes elements
 * to read() in file order, which stores symbols and sounds by id for later elements to look up.
 * The static helpers check single attributes and throw a ContentError that names the element and
 * the attribute, so bad values stop the reading before a symbol is stored.
 */
#include "platform/movie/SymbolReader.h"

#include <charconv>

#include "platform/base/Text.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

constexpr int deepest = 32;
// Weight counts uses, not definitions: a clip that shows a symbol of weight 10 three times weighs
// 31.
constexpr int heaviest = 50'000;
constexpr int mostFrames = 100'000;
// Integers are read through number() and so fall under this bound too; raising mostFrames above it
// has no effect unless this rises as well.
constexpr double largestNumber = 100'000;

[[noreturn]] void reject(XmlNode node, std::string_view attribute) {
  throw ContentError(concat("<", node.name(), "> has a bad \"", attribute, '"'));
}

struct PictureSymbol final : Symbol {
  explicit PictureSymbol(Ptr<const Drawable> picture) : picture(std::move(picture)) {}
  Ptr<DisplayObject> make() const override { return std::make_shared<DisplayObject>(picture); }
  Ptr<const Drawable> drawable() const override { return picture; }
  Ptr<const Drawable> picture;
};

// Reads and checks the attributes once, so that a bad one stops the loading and make() has only to
// hand the values to a new field.
struct TextSymbol final : Symbol {
  explicit TextSymbol(XmlNode node) {
    using Reader = SymbolReader;
    text = node.attribute("value").value();
    format = {node.attribute("font").value(),
              std::clamp(Reader::number(node, "size", 24), 1.0, 1000.0),
              Reader::color(node, "color").value_or(Color{}),
              node.attribute("bold").as_bool(),
              static_cast<Align>(Reader::choice(node, "align", {"left", "centre", "right"})),
              Reader::number(node, "spacing"),
              Reader::number(node, "leading")};
    box = {Reader::rect(node).size(),
           static_cast<VerticalAlign>(Reader::choice(node, "valign", {"top", "middle", "bottom"})),
           node.attribute("wraps").as_bool(), node.attribute("shrinks").as_bool()};
    // The position in the list is cast to the enum, so the names have to keep the order of the
    // enumerators.
    sizing =
        static_cast<TextField::Sizing>(Reader::choice(node, "fits", {"none", "text", "height"}));
    placeholder = node.attribute("placeholder").value();
    allowed = node.attribute("allowed").value();
    maxCharacters = Reader::integer(node, "max", 0, 0, 10'000);
    editable = node.attribute("editable").as_bool();
    password = node.attribute("password").as_bool();
    // Editable text takes input even where the file does not call it touchable.
    touchable = editable || node.attribute("touchable").as_bool();
  }

  Ptr<DisplayObject> make() const override {
    auto field = std::make_shared<TextField>(text, format, box);
    field->setSizing(sizing);
    field->setPlaceholder(placeholder);
    field->setAllowedCharacters(allowed);
    field->setMaxCharacters(maxCharacters);
    field->setEditable(editable);
    field->setPassword(password);
    field->setTouchable(touchable);
    return field;
  }

  std::string text, placeholder, allowed;
  TextFormat format;
  TextBox box;
  TextField::Sizing sizing;
  int maxCharacters;
  bool editable, password, touchable;
};

}  // namespace

SymbolReader::SymbolReader(std::string address, std::string_view zip, std::string_view descriptor)
    : _address(std::move(address)), _archive(readArchiveOnce(zip)) {
  const auto entry = _archive->find(descriptor);
  _xml = entry == _archive->end() ? nullptr : parseXml(entry->second);
  if (!_xml) {
    throw ContentError(concat(descriptor, " is missing or broken"));
  }
  // Most of reading a package is parsing its pictures, which can go side by side.
  std::vector<std::pair<std::string_view, Rect>> pictures;
  for (const XmlNode node : root().children("art")) {
    const auto found = _archive->find(node.attribute("file").value());
    try {
      if (found != _archive->end()) {
        pictures.emplace_back(found->second, rect(node));
      }
    } catch (const ContentError&) {
      // Told when the node is read.
    }
  }
  // The views in the list point into the archive's bytes, which _archive keeps alive. read() later
  // asks readSvg for the same bytes and rectangle.
  readSvgsAhead(pictures);
}

bool SymbolReader::read(XmlNode node) {
  const std::string_view element = node.name();
  if (element == "art") {
    define(node, std::make_shared<PictureSymbol>(readSvg(file(node), rect(node))));
  } else if (element == "picture") {
    define(node, std::make_shared<PictureSymbol>(Picture::decode(file(node))));
  } else if (element == "text") {
    define(node, std::make_shared<TextSymbol>(node));
  } else if (element == "clip") {
    define(node, readClip(node));
  } else if (element == "sound") {
    const std::string address = concat(_address, '#', node.attribute("file").value());
    _sounds[node.attribute("id").value()] = Sound::decode(address, file(node));
  } else {
    return false;
  }
  return true;
}

void SymbolReader::define(XmlNode node, Ptr<const Symbol> symbol) {
  // emplace leaves an existing entry alone and reports it, so a repeated id is rejected instead of
  // changing what later elements find.
  if (!_symbols.emplace(node.attribute("id").value(), std::move(symbol)).second) {
    reject(node, "id");
  }
}

Ptr<const Symbol> SymbolReader::symbol(XmlNode node, const char* attribute) const {
  const auto found = _symbols.find(node.attribute(attribute).value());
  if (found == _symbols.end()) {
    reject(node, attribute);
  }
  return found->second;
}

const Bytes& SymbolReader::file(XmlNode node) const {
  const auto found = _archive->find(node.attribute("file").value());
  if (found == _archive->end()) {
    reject(node, "file");
  }
  return found->second;
}

Ptr<Sound> SymbolReader::sound(XmlNode node) const {
  const auto found = _sounds.find(node.attribute("sound").value());
  if (found == _sounds.end()) {
    reject(node, "sound");
  }
  return found->second;
}

Ptr<const Symbol> SymbolReader::readClip(XmlNode node) const {
  auto clip = std::make_shared<ClipSymbol>();
  const int last = clip->frameCount = integer(node, "frames", 1, 1, mostFrames);
  clip->isButton = node.attribute("button").as_bool();
  for (const XmlNode part : node.children()) {
    const std::string_view element = part.name();
    // Read for each kind of part, so a bad frame is rejected even on a child or a mask, which make
    // no use of it.
    const int frame = integer(part, "frame", 1, 1, last);
    if (element == "child") {
      auto& track = clip->tracks.emplace_back();
      track.symbol = symbol(part);
      include(*clip, *track.symbol);
      track.name = part.attribute("name").value();
      track.from = integer(part, "from", 1, 1, last);
      // Without "to" the child stays until the clip's last frame. With "from" at 5, a "to" of 3 is
      // rejected, so a span holds at least one frame.
      track.to = integer(part, "to", last, track.from, last);
      track.takesInput = !part.attribute("passive").as_bool();
      track.tint = color(part, "tint");
      track.keys = keys(part);
      // A track has at least one keyframe: without key elements, the child's own position, scale,
      // rotation and alpha serve as one on its first frame.
      if (track.keys.empty()) {
        track.keys.push_back({track.from, pose(part)});
      }
      for (const XmlNode action : part.children("action")) {
        track.onClick.push_back(readAction(action));
      }
    } else if (element == "label") {
      clip->labels.push_back({part.attribute("name").value(), frame});
    } else if (element == "action") {
      clip->actions.emplace(frame, readAction(part));
    } else if (element == "narration") {
      clip->narrations.push_back({frame, sound(part)});
    } else if (element == "area" || element == "mask") {
      (element == "area" ? clip->touchArea : clip->mask) = rect(part);
    } else {
      reject(node, element);
    }
  }
  // Stable, so labels on the same frame keep the file's order and the later one comes last.
  std::ranges::stable_sort(clip->labels, {}, &ClipSymbol::Label::frame);
  std::ranges::stable_sort(clip->narrations, {}, &ClipSymbol::Narration::frame);
  return clip;
}

ClipAction SymbolReader::readAction(XmlNode node) const {
  ClipAction action;
  // The index is cast to Kind, so the names follow its enumerators: "raise" has index 3, as
  // Kind::Raise does.
  action.kind = static_cast<ClipAction::Kind>(
      choice(node, "do", {"stop", "playFrom", "stopAt", "raise", "sound"}));
  action.target = node.attribute("target").value();
  action.event = node.attribute("event").value();
  if (node.attribute("label")) {
    action.frame = node.attribute("label").value();
  } else {
    // Checked against the general limit and not the length of the clip being read, because the
    // action may target another clip with more frames.
    action.frame = integer(node, "to", 1, 1, mostFrames);
  }
  if (action.kind == ClipAction::Kind::Sound) {
    action.sound = sound(node);
  }
  return action;
}

// Runs once for each use of a part. A clip of pictures has depth 2, and a clip that holds that one
// has depth 3. The check follows each addition, so the sums stay far below the range of int: at
// most one limit is added to another before the throw.
void SymbolReader::include(Symbol& whole, const Symbol& part) {
  whole.depth = std::max(whole.depth, part.depth + 1);
  whole.weight += part.weight;
  if (whole.depth > deepest || whole.weight > heaviest) {
    throw ContentError("symbols are nested too deeply or too often");
  }
}

double SymbolReader::number(XmlNode node, const char* attribute, double otherwise) {
  if (!node.attribute(attribute)) {
    return otherwise;
  }
  const auto value = parseNumber(node.attribute(attribute).value());
  if (!value || std::abs(*value) > largestNumber) {
    reject(node, attribute);
  }
  return *value;
}

// The range is checked before the fraction is cut off: with limits of 1 and 10, 2.7 becomes 2, but
// 0.5 and 10.5 are rejected. The default has to pass the same check, so one that lies outside the
// range makes the attribute obligatory.
int SymbolReader::integer(XmlNode node, const char* attribute, int otherwise, int lowest,
                          int highest) {
  const double value = number(node, attribute, otherwise);
  if (value < lowest || value > highest) {
    reject(node, attribute);
  }
  return static_cast<int>(value);
}

std::optional<Color> SymbolReader::color(XmlNode node, const char* attribute) {
  const std::string_view text = node.attribute(attribute).value();
  if (text.empty()) {
    return {};
  }
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  if (text.size() != 9 || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    reject(node, attribute);
  }
  // The low byte is the alpha: "#FF800080" gives the colour 0xFF8000 and an alpha of 128/255,
  // about 0.5.
  return Color{rgba >> 8, (rgba & 0xFF) / 255.0};
}

Rect SymbolReader::rect(XmlNode node) {
  return {number(node, "x"), number(node, "y"), std::max(0.0, number(node, "width")),
          std::max(0.0, number(node, "height"))};
}

Pose SymbolReader::pose(XmlNode node) {
  return {{number(node, "x"), number(node, "y")},
          number(node, "scaleX", 1),
          number(node, "scaleY", 1),
          number(node, "rotation"),
          std::clamp(number(node, "alpha", 1), 0.0, 1.0)};
}

std::vector<Keyframe> SymbolReader::keys(XmlNode node) {
  std::vector<Keyframe> result;
  for (const XmlNode key : node.children("key")) {
    const auto ease = easeNamed(key.attribute("ease").as_string("linear"));
    if (!ease) {
      reject(key, "ease");
    }
    // Frames have to rise strictly: after a key on frame 5, the next may come on 6 at the
    // earliest. As an absent frame counts as 1, only the first key can leave it out.
    const int earliest = result.empty() ? 1 : result.back().frame + 1;
    result.push_back({integer(key, "frame", 1, earliest, mostFrames), pose(key), *ease});
  }
  return result;
}

int SymbolReader::choice(XmlNode node, const char* attribute,
                         std::initializer_list<std::string_view> names) {
  // as_string takes a C string as its default, so the first name has to end in a null character,
  // as a literal does.
  const auto* found =
      std::ranges::find(names, node.attribute(attribute).as_string(names.begin()->data()));
  if (found == names.end()) {
    reject(node, attribute);
  }
  return static_cast<int>(found - names.begin());
}

}  // namespace platform
