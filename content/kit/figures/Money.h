// Coins and notes of the renminbi in their true values and colours, around the origin. Amounts are
// counted in fen: 5 * jiao, 1 * yuan + 5 * fen.
#pragma once

#include "kit/Theme.h"

namespace kit {

inline constexpr int fen = 1;
inline constexpr int jiao = 10 * fen;
inline constexpr int yuan = 10 * jiao;

/// "5分", "1元5角".
std::string amountText(int amount);

/// Of 1, 2 or 5 fen, 1 or 5 jiao, or 1 yuan; any other is a BuildError.
Art coin(int amount, double diameter);
/// Half as tall as wide. Of 1, 2 or 5 jiao, or 1, 2, 5, 10, 20, 50 or 100 yuan.
Art banknote(int amount, double width);
/// A label on a string hole, half as tall as wide.
Art priceTag(int amount, double width);
/// It faces left, and its belly is free to show coins on.
Art piggyBank(double width, Color color = 0xFFB3C1);

}  // namespace kit
