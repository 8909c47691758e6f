// XML documents.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform {

using XmlNode = pugi::xml_node;
using Xml = std::shared_ptr<const pugi::xml_document>;

/// Null when the text is not well formed or is nested unreasonably deep.
Xml parseXml(std::string_view text);
/// The text made safe for element content and for attributes in double quotes.
std::string escapeXml(std::string_view text);

}  // namespace platform
