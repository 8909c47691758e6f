/*
 * Treats money as lists of coin and note values and draws the pieces to a common scale. Two kinds
 * of exercise use those drawings: pickByPrice finds the right goods by comparing totals, and
 * payment tries out choices of pieces. Both throw if there is not exactly one answer.
 */
#include "courses/Shopping.h"

namespace kit::courses {

int totalOf(const Purse& purse) {
  return std::accumulate(purse.begin(), purse.end(), 0);
}

Art pieceOf(int amount, double size) {
  // A child who cannot read the unit tells the coins apart by their sizes, in millimetres.
  const std::map<int, double> diameters{{1 * fen, 18},  {2 * fen, 21},    {5 * fen, 24},
                                        {1 * jiao, 19}, {5 * jiao, 20.5}, {yuan, 25}};
  const auto found = diameters.find(amount);
  // Coins are sized relative to the yuan of 25 mm, so at size 150 a coin of 1 fen comes out at 150
  // * 18 / 25 = 108.
  return found == diameters.end() ? banknote(amount, size * 1.4)
                                  : coin(amount, size * found->second / diameters.at(yuan));
}

Art spread(const Purse& purse, double size, double width) {
  constexpr double gap = 8;
  std::vector<Art> rows(1);
  double right = 0;
  for (const int amount : purse) {
    const Art piece = pieceOf(amount, size);
    const double own = piece.bounds().width;
    // A piece that would pass the width opens a new row: with pieces 108 wide and a width of 276,
    // two take 224 and a third would reach 340.
    if (right + own > width) {
      rows.emplace_back();
      right = 0;
    }
    rows.back().add(piece, Point{right + own / 2, 0});
    right += own + gap;
  }
  Art art;
  for (int index = 0; const Art& row : rows) {
    art.add(row.centred(), Point{0, (size + gap) * index++});
  }
  return art.centred();
}

Scene pickByPrice(int wanted, const std::vector<Goods>& goods) {
  constexpr Rect stalls{270, 190, 970, 540};
  constexpr Rect tray{-138, 10, 276, 244};
  std::vector<bool> isRight;
  isRight.reserve(goods.size());
  for (const Goods& item : goods) {
    isRight.push_back(totalOf(item.price) == wanted);
  }
  const auto names = answerNames(isRight);
  Scene scene;
  for (std::size_t index = 0; const Rect box : columnsOf(stalls, 3)) {
    const auto& [pictureName, price] = goods.at(index);
    const Art stall = Art()
                          .add(picture(pictureName, 210), Point{0, -140})
                          .rect(tray, 0xFFE7A8, 24)
                          .add(lozenge("价钱", {110, 40}, colors::orange), Point{0, tray.y - 4})
                          .add(spread(price, price.size() == 1 ? 150 : 108, tray.width),
                               tray.centre() + Point{0, 6});
    scene.card(names[index++], stall, box);
  }
  return scene;
}

std::vector<Draggable> payment(int amount, const Purse& purse) {
  std::vector<std::vector<Draggable>> ways;
  // The bits of `chosen` say which pieces belong, so 5 takes the first and the third. The number
  // of choices doubles with each piece, and the shift needs fewer than 32 of them. Equal coins
  // count as different pieces: paying 6 from 5, 5 and 1 gives two ways and throws.
  for (unsigned chosen = 0; chosen < 1U << purse.size(); ++chosen) {
    std::vector<Draggable> pieces;
    int sum = 0;
    for (const int value : purse) {
      const bool belongs = (chosen >> pieces.size() & 1) != 0;
      sum += belongs ? value : 0;
      pieces.push_back({pieceOf(value, 138), belongs});
    }
    if (sum == amount) {
      ways.push_back(pieces);
    }
  }
  if (ways.size() != 1) {
    throw BuildError("there are ", ways.size(), " ways to pay ", amountText(amount));
  }
  return ways.front();
}

}  // namespace kit::courses
