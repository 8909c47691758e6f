// Reads the symbols that only UI packages have.
#pragma once

#include "platform/movie/SymbolReader.h"

namespace platform::ui {

/// Throws ContentError for an element that is no widget, or a bad one.
Ptr<const Symbol> readWidgetSymbol(const SymbolReader& reader, XmlNode node);

}  // namespace platform::ui
