/*
 * Spells amounts of money and draws them as coins, notes and price tags, beside a piggy bank to
 * put them in. Each drawing is laid out around the origin at a fixed working size and brought to
 * the size asked for by one scaling at the end. Coins and notes look up their colour first, and
 * that lookup also turns away amounts that were never issued.
 */
#include "kit/figures/Money.h"

namespace kit {
namespace {

struct Issue {
  int amount;
  Color color;
};

constexpr Issue coins[] = {{1 * fen, 0xE3E7EC},  {2 * fen, 0xE3E7EC},  {5 * fen, 0xE3E7EC},
                           {1 * jiao, 0xCFD8E2}, {5 * jiao, 0xF5CB5C}, {1 * yuan, 0xC3CEDB}};
constexpr Issue notes[] = {{1 * jiao, 0xA98562},  {2 * jiao, 0x6FAE8F},  {5 * jiao, 0xB676A8},
                           {1 * yuan, 0x8FA84E},  {2 * yuan, 0x4E9E6B},  {5 * yuan, 0x9272C4},
                           {10 * yuan, 0x4F8FCB}, {20 * yuan, 0xC58A4A}, {50 * yuan, 0x45A58A},
                           {100 * yuan, 0xE8626F}};

// The table doubles as the list of what exists: an amount without an entry throws here, before
// anything is drawn.
Color colorOf(int amount, const auto& issues, std::string_view kind) {
  for (const Issue& issue : issues) {
    if (issue.amount == amount) {
      return issue.color;
    }
  }
  throw BuildError("there is no ", kind, " of ", amountText(amount));
}

/// The number large and its unit small, as they are stamped on a piece of money.
Art faceValue(int amount, double size, Color color) {
  const std::string text = amountText(amount);
  // All but the last character are digits. This holds for amounts of a single unit, as the coins
  // and notes tables have them: "20元" splits into "20" and "元".
  const int digits = characterCount(text) - 1;
  return Art()
      .text(characters(text, 0, digits), {}, size, color, Face::Bold, Align::Right)
      .text(characters(text, digits), {size * 0.02, size * 0.1}, size * 0.6, color, Face::Bold,
            Align::Left)
      .centred();
}

}  // namespace

std::string amountText(int amount) {
  std::string text;
  // From the largest unit down, each taking what the one before left over: 105 gives "1元", leaves
  // 5, skips the jiao and ends as "1元5分".
  for (const auto& [unit, name] : {std::pair{yuan, "元"}, {jiao, "角"}, {fen, "分"}}) {
    if (amount >= unit) {
      text += concat(amount / unit, name);
      amount %= unit;
    }
  }
  return text.empty() ? "0分" : text;
}

Art coin(int amount, double diameter) {
  const Color metal = colorOf(amount, coins, "coin");
  return Art()
      .circle({}, 50, metal.darker(0.28))
      .circle({}, 46, metal)
      .circle({}, 41, Style(metal.lighter(0.4)).outlined(metal.darker(0.14), 1.5))
      .path("M-31 -17A35 35 0 0 1 -12 -33", stroke(colors::white, 4))
      .add(faceValue(amount, 50, colors::ink))
      .scaled(diameter / 100);
}

Art banknote(int amount, double width) {
  const Color color = colorOf(amount, notes, "note");
  const Rect paper = Rect::around({}, {200, 100});
  Art art = Art().rect(paper, color, 7).rect(paper.grown(-5), color.lighter(0.72), 4);
  art.path("M-95 45V32Q-70 18 -44 34T12 34T95 30V45Z", color.lighter(0.4));
  art.text("人民币", {-32, -32}, 14, color.darker(0.3));
  const Point emblem{62, -4};
  for (int petal = 0; petal < 5; ++petal) {
    // Each petal is drawn above the origin and turned about it before it is moved to the emblem;
    // five turns of 72 degrees close the circle.
    art.add(Art().ellipse({0, -14}, {10, 12}, color.lighter(0.2)).turned(petal * 72), emblem);
  }
  art.circle(emblem, 6, color.lighter(0.8));
  return art.add(faceValue(amount, 48, color.darker(0.45)), {-30, 2}).scaled(width / paper.width);
}

Art priceTag(int amount, double width) {
  const std::string text = amountText(amount);
  return Art()
      .path("M-98 0L-64 -47H86Q98 -47 98 -35V35Q98 47 86 47H-64Z",
            Style(colors::sun).outlined(colors::orange, 5))
      .circle({-68, 0}, 8, colors::white)
      .text(text, {18, 0}, characterCount(text) > 3 ? 44 : 62, colors::ink, Face::Bold)
      .scaled(width / 200);
}

Art piggyBank(double width, Color color) {
  const Color shade = color.darker(0.13);
  // Tail and legs come before the body, which covers the ends where they join it.
  Art art = Art().path("M86 -14Q106 -16 102 -30Q96 -38 92 -28Q92 -18 108 -22", stroke(shade, 5));
  art.rect({-52, 44, 28, 36}, shade, 10).rect({30, 44, 28, 36}, shade, 10);
  art.ellipse({0, 0}, {90, 68}, color).rect({-108, -16, 32, 38}, shade, 13);
  art.path("M-62 -44Q-68 -78 -48 -80Q-30 -72 -28 -56Z", shade);
  art.ellipse({-99, -3}, {2.5, 5}, color.darker(0.45))
      .ellipse({-90, -1}, {2.5, 5}, color.darker(0.45));
  art.circle({-62, -22}, 6, colors::ink).circle({-60, -24}, 2, colors::white);
  art.path("M-12 -57Q10 -61 32 -54", stroke(color.darker(0.5), 6));
  // The working width runs from the snout at -108 to the tip of the tail at 108.
  return art.scaled(width / 216);
}

}  // namespace kit
