#include "courses/Cast.h"

namespace kit::courses {

Art standingPicture(const std::string& name, double height) {
  return picture(name, height).fitted({board.width, height}).standing();
}

Art schoolchild(const std::string& head, Color shirt, double height, Arms arms) {
  constexpr Color skin = 0xFFD7C2;
  constexpr Color trousers = 0x5B6B9A;
  constexpr double drawnHeight = 300;
  Art art;
  for (const int side : {-1, 1}) {
    const Point hand = arms == Arms::Down ? Point{side * 66, -92} : Point{side * 74, -120};
    art.line({side * 20, -90}, {side * 20, -20}, stroke(trousers, 32))
        .ellipse({side * 26, -11}, {26, 11}, colors::ink)
        .line({side * 36, -158}, hand, stroke(shirt.darker(0.1), 26))
        .circle(hand, 15, skin);
  }
  art.rect({-46, -178, 92, 104}, shirt, 26).add(standingPicture(head, 134), Point{0, -166});
  return art.scaled(height / drawnHeight);
}

Art closedBook(Size size, Color cover) {
  const double rim = std::min(9.0, size.height / 4);
  const Rect box = Rect::around({}, size);
  const Rect pages{box.x + 20, box.y + rim, box.width - 24, box.height - 2 * rim};
  Art art = Art().rect(box, cover, 8).rect(pages, colors::white, 3);
  for (double y = pages.y + 11; y < pages.bottom() - 6; y += 11) {
    art.line({pages.x + 10, y}, {pages.right() - 2, y}, stroke(colors::grey, 2));
  }
  return art;
}

Art goldfish(Color scales, Color fins) {
  return Art()
      .polygon({{70, 0}, {140, -56}, {124, 0}, {140, 56}}, Style(fins).outlined(fins, 8))
      .path("M-30 -64Q10 -110 50 -56Z", fins)
      .ellipse({}, {110, 74}, scales)
      .circle({-70, -16}, 15, colors::white)
      .circle({-73, -16}, 8, colors::ink)
      .path("M-98 18Q-84 28 -72 20", stroke(colors::ink, 4));
}

Art sittingFrog(double width) {
  const Style skin = Style(0x7CD35A).outlined(0x3F8F3A, 3);
  const Art half = Art()
                       .ellipse({38, 28}, {20, 22}, skin)
                       .ellipse({42, 48}, {18, 7}, skin)
                       .circle({20, -40}, 14, skin);
  const Art eye = Art().circle({20, -41}, 9, colors::white).circle({19, -40}, 5, colors::ink);
  return Art(half)
      .add(half.mirrored())
      .ellipse({0, 22}, {32, 31}, skin)
      .ellipse({0, 28}, {20, 21}, 0xF3FBD0)
      .ellipse({0, -18}, {40, 25}, skin)
      .add(eye)
      .add(eye.mirrored())
      .path("M-20 -16Q0 2 20 -16", stroke(colors::ink, 3))
      .scaled(width / 120);
}

Art turtle(double width) {
  const Style skin = Style(0xB5E078).outlined(0x6E9B3A, 3);
  const Style shell = Style(0x3FA56B).outlined(0x2A7A4D, 3);
  return Art()
      .polygon({{62, 10}, {90, 22}, {62, 26}}, skin)
      .rect({-30, 14, 26, 34}, skin, 12)
      .rect({32, 14, 26, 34}, skin, 12)
      .ellipse({-44, 6}, {24, 14}, skin)
      .circle({-64, -10}, 26, skin)
      .circle({-71, -16}, 5, colors::ink)
      .path("M-82 -1Q-72 7 -62 1", stroke(colors::ink, 3))
      .path("M-42 16Q-40 -48 14 -48Q70 -48 72 16Z", shell)
      .path(
          "M-6 -22L14 -32L36 -22V-2L14 8L-6 -2ZM-6 -22L-26 -28M36 -22L56 -28M-6 -2L-36 6M36 -2L68 "
          "6",
          stroke(0x8FD9A8, 3))
      .rect({-48, 12, 126, 14}, Style(0xF3D98A).outlined(0xB89A45, 3), 7)
      .scaled(width / 180);
}

Art arrow(double length, Color color) {
  return Art()
      .line({}, {length, 0}, stroke(color, 12))
      .polyline({{length - 22, -20}, {length, 0}, {length - 22, 20}}, stroke(color, 12));
}

Child& leap(Child& child, int frame, Point to) {
  constexpr double rise = 110;
  constexpr int steps = 10;
  const Point from = child.latest().position;
  for (int step = 1; step <= steps; ++step) {
    const double share = static_cast<double>(step) / steps;
    const Point at = from + (to - from) * share - Point{0, 4 * rise * share * (1 - share)};
    child.moveTo(frame + (step - 1) * leapLength / steps, frame + step * leapLength / steps, at,
                 Ease::Linear);
  }
  return child;
}

Timeline leaper(const Art& who, Point from, Point to) {
  constexpr int last = 2 + leapLength;
  Timeline clip(last);
  leap(clip.add(who, from), 2, to);
  return clip.label("right", 2).stopOn(1).stopOn(last);
}

}  // namespace kit::courses
