/*
 * Draws everyday things at a given size, so that several of one kind can be set side by side. The
 * functions share no state: each returns a fresh Art around the origin, with y growing downwards,
 * so the top lies at minus half the height. Later shapes cover earlier ones, which makes the order
 * of the drawing calls matter. Some details keep fixed measures while the body follows the size,
 * and a few reach beyond it.
 */
#include "courses/Girth.h"

#include "courses/Cast.h"

namespace kit::courses {

Art candle(Size size) {
  constexpr double flame = 56;
  // The flame is part of the height: at a height of 200 it takes -100 to -44 and the wax -44 to
  // 100. The height must exceed 56, or no wax is left.
  const Rect wax{-size.width / 2, flame - size.height / 2, size.width, size.height - flame};
  return Art()
      .rect(wax, colors::red, 8)
      .rect({wax.x, wax.y, wax.width, 20}, colors::red.lighter(0.45), 8)
      .add(Art()
               .line({}, {0, -14}, stroke(colors::ink, 4))
               .path("M0 -56Q26 -20 0 -8Q-26 -20 0 -56Z", colors::sun),
           Point{0, wax.y});
}

Art treeTrunk(Size size) {
  constexpr Color bark = 0xA9713C;
  const Size cut{size.width / 2, size.width / 7};
  // `cut` holds radii. The upper rim of the ellipse, not its centre, touches the upper bound: 140
  // by 200 gives radii of 70 and 20 and a centre at -80.
  const double top = cut.height - size.height / 2;
  Art art = Art().rect({-cut.width, top, size.width, size.height - cut.height}, bark, 4);
  for (const double across : {-0.5, 0.1, 0.55}) {
    const double x = across * cut.width;
    art.line({x, top + size.height * (0.35 + across / 4)},
             {x, top + size.height * (0.7 + across / 4)}, stroke(bark.darker(0.2), 4));
  }
  return art.ellipse({0, top}, cut, 0xF0C98A)
      .ellipse({0, top}, {cut.width / 2, cut.height / 2}, stroke(0xD9A253, 3));
}

Art pencil(Size size) {
  const double half = size.width / 2;
  const double top = -size.height / 2;
  const double point = size.height / 4;
  const Rect barrel{-half, top + point, size.width, size.height - point};
  // The lead ends a third of the way down the point and is a third as wide there, so its sides
  // keep to the slope of the wood.
  return Art()
      .polygon({{0, top}, {-half, barrel.y}, {half, barrel.y}}, 0xF0C98A)
      .polygon({{0, top}, {-half / 3, top + point / 3}, {half / 3, top + point / 3}}, colors::ink)
      .rect(barrel, colors::blue)
      .rect({-half / 3, barrel.y, size.width / 3, barrel.height}, colors::blue.lighter(0.3))
      .rect({-half, barrel.bottom() - 26, size.width, 26}, 0xFF9FB2);
}

Art pillar(Size size) {
  constexpr Color marble = 0xB8A8E8;
  const Rect shaft = Rect::around({}, size);
  Art art = Art().rect(shaft, marble);
  for (const double across : {-0.25, 0.0, 0.25}) {
    art.line({across * size.width, shaft.y + 30}, {across * size.width, shaft.bottom() - 30},
             stroke(marble.lighter(0.45), size.width / 12));
  }
  for (const double y : {shaft.y, shaft.bottom() - 18}) {
    art.rect({shaft.x - 10, y, size.width + 20, 18}, marble.darker(0.18), 6);
  }
  return art;
}

Art thickBook(Size size) {
  // Its cover shows from above, or a thin one would not be known for a book.
  constexpr Point depth{34, -44};
  // Only the front edge keeps to the height; the cover rises 44 above it. At a width of 234 the
  // edge runs from -100 to 100 and the slanted side reaches 134.
  const Rect edge = Rect::around({}, {size.width - depth.x, size.height});
  const Point left = edge.origin();
  const Point right{edge.right(), edge.y};
  const Point foot{edge.right(), edge.bottom()};
  return Art()
      .polygon({right, right + depth, foot + depth, foot}, 0xE4E8EE)
      .polygon({left, left + depth, right + depth, right}, Style(0x79C3F8).outlined(0x79C3F8, 4))
      .add(picture("star", 44).scaled(1.3, 0.8), Point{depth.x / 2, edge.y + depth.y / 2})
      .add(closedBook(edge.size(), colors::blue));
}

Art layerCake(Size size) {
  const Rect box = Rect::around({}, size);
  Art art = Art().rect(box, 0xF0B95C, 8);
  // Layers are added, not stretched: a height of 150 gets three, at 44, 80 and 116 below the top,
  // and a height of 60 gets none.
  for (double y = box.y + 44; y < box.bottom() - 16; y += 36) {
    art.rect({box.x, y, box.width, 9}, colors::white);
  }
  return art.rect({box.x - 3, box.y, box.width + 6, std::min(18.0, size.height / 2)}, 0xFF9FB2, 8)
      .add(picture("strawberry", 44), {0, box.y - 14});
}

Art burger(Size size) {
  // Seen from the side: bun, lettuce, meat, cheese and bun, each a share of the height, so that a
  // thin one is still known for a burger.
  const Rect box = Rect::around({}, size);
  const double h = size.height;
  const double crown = h * 0.36;
  const double base = h * 0.2;
  const double patty = h * 0.24;
  const double w = size.width / 2;
  Art art;
  art.rect({box.x + 4, box.bottom() - base, size.width - 8, base}, 0xE9A24C, base / 2);
  const double pattyTop = box.bottom() - base - patty;
  art.rect({box.x, pattyTop, size.width, patty}, 0x7A4328, patty / 2);
  art.path(concat("M", -w - 6, ' ', pattyTop + 2, "L", -w + 30, ' ', pattyTop + patty * 0.7, "L",
                  -w + 60, ' ', pattyTop + 2, "Z"),
           0xFFC83D);
  art.path(concat("M", w + 6, ' ', pattyTop + 2, "L", w - 30, ' ', pattyTop + patty * 0.7, "L",
                  w - 60, ' ', pattyTop + 2, "Z"),
           0xFFC83D);
  const double leafTop = box.y + crown - 2;
  // The other parts take 0.8 of the height, which leaves 0.2. The extra 4 makes the leaf overlap
  // the crown and the patty by 2 each, so that no gap shows.
  const double leaf = h - crown - base - patty + 4;
  art.rect({box.x - 6, leafTop, size.width + 12, leaf}, 0x6CC04A, leaf / 2);
  art.path(concat("M", -w, ' ', box.y + crown, "Q", -w, ' ', box.y, " 0 ", box.y, "Q", w, ' ',
                  box.y, ' ', w, ' ', box.y + crown, "Z"),
           0xF0B05A);
  for (const double x : {-0.5, -0.15, 0.25, 0.55}) {
    art.ellipse({x * w, box.y + crown * (0.45 + std::abs(x) * 0.25)}, {5, std::min(3.0, crown / 6)},
                0xFFF3D6);
  }
  return art;
}

Art cheeseSlab(Size size) {
  const Rect box = Rect::around({}, size);
  Art art = Art().rect(box, Style(colors::sun).outlined(0xE8A317, 4), 8);
  for (int index = 0; const Rect part : columnsOf(box, 4, 0)) {
    // The holes lie 0.18 of the height above and below the middle in turn. With a radius of at
    // most 0.2 of it they stay 0.12 clear of the upper and lower edges.
    const Point at = part.centre() + Point{0, (index++ % 2 - 0.5) * size.height * 0.36};
    art.circle(at, std::min(16.0, size.height / 5), 0xE8A317);
  }
  return art;
}

}  // namespace kit::courses
