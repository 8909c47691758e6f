/*
 * Parses XML into a shared read-only document and escapes text as numeric character references.
 */
#include "platform/base/Xml.h"

namespace platform {
namespace {

struct DepthLimit : pugi::xml_tree_walker {
  // Returning false stops the walk and makes traverse fail. The root element has depth 0, so a
  // node at depth 64 rejects the document.
  bool for_each(XmlNode&) override { return depth() < 64; }
};

}  // namespace

Xml parseXml(std::string_view text) {
  auto document = std::make_shared<pugi::xml_document>();
  DepthLimit limit;
  if (!document->load_buffer(text.data(), text.size()) || !document->traverse(limit)) {
    return nullptr;
  }
  return document;
}

std::string escapeXml(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    if (std::string_view("&<>\"\n\r\t").find(letter) != std::string_view::npos) {
      // Line breaks and tabs become references such as "&#10;" because a parser would turn them
      // into blanks inside an attribute.
      escaped += "&#" + std::to_string(letter) + ";";
    } else {
      escaped += letter;
    }
  }
  return escaped;
}

}  // namespace platform
