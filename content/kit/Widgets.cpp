/*
 * Puts together themed components from panels, graphs, texts and glyphs. The caller's box or
 * centre says where a component goes in its window, while the parts inside are placed in the
 * component's own coordinates, mostly taken from its `bounds()`. The dialog's parts and the input
 * text are placed straight in window coordinates instead. The round, labelled and close buttons
 * all end in `artButton`, and a combo box brings its own dropdown.
 */
#include "kit/Widgets.h"

namespace kit::widgets {
namespace {

constexpr double formTextSize = 28;

Component dropdown(double width) {
  constexpr double rowHeight = 60;
  constexpr double margin = 8;
  const Rect rowBox{0, 0, width - 2 * margin, rowHeight};
  Component row = Component::button(rowBox).controller("selected");
  // The highlight belongs to page 1 of "selected" alone, so it shows on the chosen row.
  row.add(Component::graph(rowBox, colors::sun.lighter(0.5), 12))
      .stretched()
      .onPages("selected", {1});
  row.add("title", Text("", rowBox.grown(-8), formTextSize, colors::ink).aligned(Align::Left))
      .stretched();

  // Half a row more, so that a long list is seen to go on.
  const Rect box{0, 0, width, 5.5 * rowHeight + 2 * margin};
  // The height is 5.5 * 60 + 2 * 8 = 346. The list is inset by the margin and keeps 330, which is
  // five and a half rows.
  Component panel = Component(box).solid();
  panel.add(Component::graph(box, Style(colors::white).outlined(colors::blue, 3), 18)).stretched();
  panel.add("list", Component::list(box.grown(-margin), Layout::Column, {}, row)).stretched();
  return panel;
}

}  // namespace

Component screen(const Art& backdrop) {
  Component window = Component(windowFrame).solid();
  window.add(Component::image(windowFrame, Fit::Fill, backdrop)).stretched();
  return window;
}

Component dialog(Rect card, const std::string& title, Color titleColor) {
  Component window = Component(windowFrame).solid();
  window.add(Component::graph(windowFrame, Color{0x2B2118, 0.55})).stretched();
  window.add(panel(card, colors::cream, 40));
  if (!title.empty()) {
    constexpr double titleSize = 38;
    // The width is measured at the size in which the title is drawn, plus 60 on either side: a
    // title 200 wide gets a ribbon of 320. Both must use `titleSize`, or the room at the ends
    // changes.
    const double width = measureText(title, {.size = titleSize}).width + 120;
    // Centred on the card's upper edge, so 38 of its 76 stand above the card.
    const Rect ribbon = Rect::around({card.centre().x, card.y}, {width, 76});
    window.add(panel(ribbon, titleColor, ribbon.height / 2));
    window.add(Text(title, ribbon, titleSize, colors::white));
  }
  return window;
}

Component artButton(Rect box, const Art& face) {
  Component button = Component::button(box);
  // The face is drawn around its origin, so it goes to the middle of the button, not to its
  // corner.
  button.add(face, button.bounds().centre());
  return button;
}

Component roundButton(Point centre, Glyph sign, Color color, double diameter) {
  return artButton(Rect::around(centre, {diameter, diameter}),
                   disc(diameter, color, glyph(sign, diameter * 0.54)));
}

Component labelButton(Rect box, const std::string& label, Color color,
                      const std::string& pictureName) {
  return artButton(box, labelledKey(label, box.size(), color, pictureName));
}

// The centre lies 16 inside both edges; with a radius of 40, the button sticks out 24 above and to
// the right of the card.
Component closeButton(Rect card) {
  return roundButton({card.right() - 16, card.y + 16}, Glyph::Cross, colors::red, 80);
}

Component inputWell(Rect box) {
  return Component::graph(box, Style(colors::white).outlined(colors::sand, 3), 18);
}

// Takes the same box as `inputWell` and keeps the text 20 clear of either end: a well 300 wide
// leaves 260.
Text inputText(Rect box, const std::string& placeholder) {
  constexpr double inset = 20;
  return Text("", {box.x + inset, box.y, box.width - 2 * inset, box.height}, formTextSize,
              colors::ink)
      .aligned(Align::Left)
      .placeholder(placeholder);
}

Component progressBar(Rect box, Color color) {
  Component bar = Component::progressBar(box);
  bar.add(Component::graph(bar.bounds(), Style(colors::white).outlined(colors::sand, 3),
                           box.height / 2));
  // Inset by 6 all round, so the well's outline stays visible around a full bar.
  bar.add("bar", Component::graph(bar.bounds().grown(-6), color, box.height / 2));
  return bar;
}

Component slider(Rect box, double lowest, double highest, double value) {
  Component slider = Component::slider(box, lowest, highest, value);
  // The track ends half a box height short of either side, which leaves room for the grip. In a
  // box of 400 by 60 it runs from 30 to 370, and a grip of 51 centred on its end still stays 4.5
  // inside the box.
  const Rect track = Rect::around(slider.bounds().centre(), {box.width - box.height, 16});
  slider.add(Component::graph(track, colors::sand, 8));
  slider.add("bar", Component::graph(track, colors::blue, 8));
  slider.add("grip", disc(box.height * 0.85, colors::blue), track.centre());
  return slider;
}

Component comboBox(Rect box) {
  constexpr double arrowRoom = 44;
  Component combo = Component::comboBox(box, dropdown(box.width));
  combo.add(inputWell(combo.bounds()));
  // At a width of 300 the title runs from 16 to 256, and the arrow is centred at 274, clear of it.
  combo.add("title",
            Text("", {16, 0, box.width - 16 - arrowRoom, box.height}, formTextSize, colors::ink)
                .aligned(Align::Left));
  combo.add(glyph(Glyph::Down, 24, colors::blue), {box.width - arrowRoom / 2 - 4, box.height / 2});
  return combo;
}

}  // namespace kit::widgets
