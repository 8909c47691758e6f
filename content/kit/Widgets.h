// Components in the theme, for the windows.
#pragma once

#include "kit/Component.h"
#include "kit/Theme.h"

namespace kit::widgets {

/// A window that covers the screen with a backdrop.
Component screen(const Art& backdrop);
/// A window that dims what lies beneath, with a cream card at `card` and a title on its upper edge.
Component dialog(Rect card, const std::string& title = {}, Color titleColor = colors::orange);

/// A button that looks like `face`, a picture around the origin.
Component artButton(Rect box, const Art& face);
Component roundButton(Point centre, Glyph glyph, Color color, double diameter = 88);
Component labelButton(Rect box, const std::string& label, Color color,
                      const std::string& pictureName = {});
/// The red cross on a card's upper right corner.
Component closeButton(Rect card);

/// The white well in which a text input stands, and the left-aligned text that suits it.
Component inputWell(Rect box);
Text inputText(Rect box, const std::string& placeholder);

Component progressBar(Rect box, Color color = colors::green);
Component slider(Rect box, double lowest, double highest, double value);
Component comboBox(Rect box);

}  // namespace kit::widgets
