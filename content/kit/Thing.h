// Anything that can be put into a timeline or a component: a picture, a text, a clip, a widget.
#pragma once

#include "kit/Art.h"
#include "platform/movie/Archive.h"

namespace kit {

class Audio;

/// The attributes of an XML element; those at their default are left out.
class Attributes {
 public:
  Attributes& text(std::string_view name, std::string_view value);
  Attributes& number(std::string_view name, double value, double otherwise = 0);
  Attributes& flag(std::string_view name, bool value) { return number(name, value); }
  Attributes& color(std::string_view name, std::optional<Color> value);
  Attributes& rect(Rect rect);
  Attributes& pose(const Pose& pose);
  std::string element(std::string_view name, std::string_view body = {}) const;

 private:
  std::string _text;
};

/// Collects the symbols of one file. What is alike is written once.
class Writer {
 public:
  /// Each gives the id to refer to it by.
  std::string symbol(std::string_view element, const Attributes& attributes,
                     std::string_view body = {});
  std::string art(const Art& art);
  std::string sound(const Audio& audio);

  void offer(const std::string& name, const std::string& id);
  Archive finish(const std::string& descriptor, std::string_view rootElement,
                 const Attributes& attributes);

 private:
  friend class Thing;
  std::string file(std::string_view extension, const Bytes& bytes);

  std::map<std::string, std::string> _ids;
  std::map<Ptr<const void>, std::string> _written;
  std::string _xml;
  Archive _archive;
};

/// Something to tap, for the build's checks.
struct Target {
  std::string name;
  Rect box;
};

/// The description of a symbol.
class Source {
 public:
  virtual ~Source() = default;
  virtual std::string write(Writer& writer) const = 0;
  /// At rest, in its own coordinates.
  virtual Rect bounds() const = 0;
  /// Its buttons over all its frames. Throws BuildError when two that show together overlap.
  virtual std::vector<Target> targets() const { return {}; }
  /// Where its own origin goes when it is added at (0, 0): the corner of a box that it was given.
  virtual Point origin() const { return {}; }
};

/// A copy of what it is made from: later changes to the original do not reach it.
class Thing {
 public:
  Thing(Art art);
  template <std::derived_from<Source> Kind>
  Thing(Kind source) : _source(std::make_shared<Kind>(std::move(source))) {}

  std::string write(Writer& writer) const;
  Rect bounds() const { return _source->bounds(); }
  Point origin() const { return _source->origin(); }
  /// Its targets as a parent sees them.
  std::vector<Target> targets(const std::string& name, const Pose& pose) const;

 private:
  Ptr<const Source> _source;
};

void requireApart(const std::vector<Target>& some, const std::vector<Target>& others);
void requireSize(const std::vector<Target>& targets, double smallest);

/// A text field in a box, centred both ways until told otherwise. The build fails when its text
/// does not fit; a text that code sets later is made smaller if it must be. It takes no presses
/// unless it is an input or `touchable`.
class Text final : public Source {
 public:
  Text(std::string value, Rect box, double size, Color color, Face face = Face::Plain);

  Text& aligned(Align align);
  Text& aligned(Align align, VerticalAlign vertical);
  Text& wrapping(double leading = 6);
  Text& spaced(double letterSpacing);
  /// The box takes the size of whatever text it holds.
  Text& fittingText();
  Text& touchable();
  /// The user types into it. `allowed` is as "0-9"; 0 and empty are no limits.
  Text& input(int maxCharacters = 0, std::string allowed = {});
  Text& password();
  Text& placeholder(std::string text);
  /// A text that code will show in it, to be checked like its own.
  Text& mustFit(const std::string& text);

  std::string write(Writer& writer) const override;
  Rect bounds() const override { return {{}, _box.size()}; }
  Point origin() const override { return _box.origin(); }
  /// An input is a target for a finger, as a button is.
  std::vector<Target> targets() const override;

 private:
  std::vector<std::string> _texts;
  bool _isInput = false;
  Rect _box;
  TextFormat _format;
  VerticalAlign _vertical = VerticalAlign::Middle;
  bool _wraps = false;
  bool _fitsText = false;
  Attributes _extras;
};

}  // namespace kit
