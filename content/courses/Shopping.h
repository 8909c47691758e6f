// What the courses on money share: purses of coins and notes, and goods that cost them.
#pragma once

#include "courses/Dragging.h"
#include "kit/figures/Money.h"

namespace kit::courses {

/// The values of some coins and notes.
using Purse = std::vector<int>;

int totalOf(const Purse& purse);
/// The coin of that value where there is one, otherwise the note; `size` is a yuan's diameter.
Art pieceOf(int amount, double size);
/// The pieces in centred rows no wider than `width`, around the origin.
Art spread(const Purse& purse, double size, double width);

struct Goods {
  std::string pictureName;
  Purse price;
};
/// Three goods, each over the money that it costs; exactly one costs the `wanted` amount.
Scene pickByPrice(int wanted, const std::vector<Goods>& goods);

/// The pieces to drag. Exactly one choice of them must make up the amount.
std::vector<Draggable> payment(int amount, const Purse& purse);

}  // namespace kit::courses
