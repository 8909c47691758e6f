// The worksheet with its print page.
#include "drills/Pieces.h"
#include "facts/module_Math/Keypad.h"

namespace kit::drills {
namespace {

/// The application scrolls the questions over the paper, which the panel's origin puts between the
/// toolbar and the keypad.
constexpr Point panelOrigin{-54, -59};
constexpr Rect paper{24, 102, 1232, app::module_Math::keypad::area.y - 102 - 8};
constexpr double toolbarY = 52;

Timeline sheetPanel() {
  constexpr Size key{176, 76};
  Timeline layer;
  layer.add(sky());
  // The application stripes every other row on the sheet itself, which scrolls.
  layer.add(Art().rect(paper, colors::cream, 24));
  layer.add("exit_btn", roundButton(Glyph::Back, colors::orange, 80),
            {leaveButtonPlace.x, toolbarY});
  addClock(layer, "time", Rect::around({272, toolbarY}, {250, 64}));
  addReadout(layer, "scores", "", Rect::around({530, toolbarY}, {230, 64}), picture("trophy", 64),
             colors::red);
  layer.add(Art().text("分", {612, toolbarY}, 26, colors::ink));
  layer.add("print_btn", labelButton("打印", key, colors::purple, "printer"), {784, toolbarY});
  layer.add("new_btn", labelButton("换题", key, colors::blue, "memo"), {976, toolbarY});
  layer.add("ok_btn", labelButton("交卷", key, colors::green, "hundred-points"), {1168, toolbarY});
  Timeline clip;
  clip.add(layer, -panelOrigin);
  return clip;
}

/// A sheet of A4 proportions; the application sets the questions from y 75 to about 340.
constexpr Rect page{0, 0, 306, 433};

Timeline printedPage() {
  constexpr Color black = 0x000000;
  constexpr double margin = 18;
  const Style rule = stroke(0x777777, 0.4);
  Art art = Art().rect(page, colors::white);
  // Lettering is outlined at a larger size, where its curves are finer.
  const auto label = [&](const std::string& text, Point at) {
    art.add(Art().text(text, {}, 70, black, Face::Plain, Align::Left).scaled(0.1), at);
  };
  const auto blank = [&](const std::string& text, Point at, double width) {
    label(text, at);
    art.line(at + Point{7 * characterCount(text), 4}, at + Point{width, 4}, rule);
  };
  for (int index = 0; const char* field : {"姓名：", "日期：", "用时：", "得分："}) {
    blank(field, {margin + 69 * index++, 51}, 63);
  }
  for (const double y : {64, 358}) {
    art.line({margin, y}, {page.right() - margin, y}, rule);
  }
  label("给自己涂几颗星：", {margin, 382});
  for (int star = 0; star < 5; ++star) {
    art.add(Art().text("☆", {}, 160, black).scaled(0.1), {86 + star * 17, 381});
  }
  blank("家长签名：", {192, 382}, 96);
  label("数学小阶梯", {page.centre().x - 17.5, 414});

  Timeline clip;
  clip.add(art);
  clip.add("title_txt", Text("", {margin, 14, page.width - 2 * margin, 24}, 11, black)
                            .mustFit("1000以内的加法、减法、乘法、除法混合运算(带括号)"));
  return clip;
}

/// Empty on frame 1; the page stands on frame 2 and flies away from frame 3.
Timeline printDialog() {
  constexpr int last = 12;
  constexpr double scale = 1.76;
  constexpr Size key{230, 92};
  const Rect shown = Rect::around(board.centre(), {page.width * scale, page.height * scale});
  const double buttonsX = (shown.right() + board.right()) / 2;
  Timeline clip(last);
  clip.add(Art().rect(board, dimming)).from(2).fadeTo(3, last, 0);
  clip.add(livingMascot(Mood::Pointing), {shown.x / 2, 620}).on(2);
  clip.add("dayinUI", printedPage(), shown.origin())
      .scaled(scale)
      .from(2)
      .moveBy(3, last, {0, -board.height}, Ease::In);
  clip.add("ok_btn", labelButton("打印", key, colors::green, "printer"), {buttonsX, 340}).on(2);
  clip.add("close_btn", labelButton("返回", key, colors::orange), {buttonsX, 470})
      .on(2)
      .onClick(Step::playFrom(3));
  return clip.stopOn(1);
}

Movie worksheet() {
  // On a disc, since a bare cross before the revealed answer would read as "times".
  const auto mark = [](Glyph sign, Color color) {
    return Art().circle({}, 11, color).add(glyph(sign, 15)).moved({12.5, -13.5});
  };
  Movie movie;
  movie.add("lianxi", sheetPanel(), panelOrigin);
  addCaret(movie);
  movie.add("dayin", printDialog()).covering();
  movie.offer(
      "DC", flipBook({Art(), mark(Glyph::Check, colors::green), mark(Glyph::Cross, colors::red)}));
  return movie;
}

const Recipe recipe("drills/worksheet",
                    [](Site& site) { site.movie(moviePath("suanshu"), worksheet()); });

}  // namespace
}  // namespace kit::drills
