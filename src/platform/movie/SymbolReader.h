// Reads the symbols that movies and UI packages have in common. Everything in the file is
// distrusted: whatever is wrong with it ends as a ContentError.
#pragma once

#include "platform/base/Xml.h"
#include "platform/movie/Archive.h"
#include "platform/movie/Symbol.h"

namespace platform {

class SymbolReader {
 public:
  /// `address` names the file's sounds; `descriptor` is its XML entry.
  SymbolReader(std::string address, std::string_view zip, std::string_view descriptor);

  XmlNode root() const { return _xml->document_element(); }
  /// Reads a picture, text, sound or clip; false for any other element.
  bool read(XmlNode node);
  void define(XmlNode node, Ptr<const Symbol> symbol);
  /// Only a symbol that stands earlier in the file can be named, so none can hold itself.
  Ptr<const Symbol> symbol(XmlNode node, const char* attribute = "symbol") const;

  /// Counts `part` towards the limits of `whole`.
  static void include(Symbol& whole, const Symbol& part);
  static double number(XmlNode node, const char* attribute, double otherwise = 0);
  static int integer(XmlNode node, const char* attribute, int otherwise, int lowest, int highest);
  static std::optional<Color> color(XmlNode node, const char* attribute);
  static Rect rect(XmlNode node);
  static Pose pose(XmlNode node);
  /// The `key` children, in frame order.
  static std::vector<Keyframe> keys(XmlNode node);
  /// The index of the attribute's value among `names`; 0 when it is absent.
  static int choice(XmlNode node, const char* attribute,
                    std::initializer_list<std::string_view> names);

 private:
  const Bytes& file(XmlNode node) const;
  Ptr<Sound> sound(XmlNode node) const;
  Ptr<const Symbol> readClip(XmlNode node) const;
  ClipAction readAction(XmlNode node) const;

  std::string _address;
  Ptr<const Archive> _archive;
  Xml _xml;
  std::map<std::string, Ptr<const Symbol>> _symbols;
  std::map<std::string, Ptr<Sound>> _sounds;
};

}  // namespace platform
