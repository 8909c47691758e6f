#include "lessons/figures/Written.h"

#include <set>

#include "lessons/Reckoning.h"

namespace kit::lessons {
namespace {

constexpr Size pitch{54, 72};
constexpr double digitSize = 62;
constexpr double noteSize = 32;

/// Places count from the right, rows from the top.
Point at(double place, double row) {
  return {-place * pitch.width, row * pitch.height};
}

int lengthOf(int number) {
  return static_cast<int>(concat(number).size());
}

int digitOf(int number, int place) {
  return place == 0 ? number % 10 : digitOf(number / 10, place - 1);
}

std::string placeName(int place) {
  constexpr const char* names[] = {"百分位", "十分位", "个位", "十位", "百位", "千位", "万位"};
  return names[place + 2];
}

/// The number with its last digit in `place`.
Art digits(int number, int place, double row, Color color = chalk::white) {
  Art art;
  for (int index = 0; index < lengthOf(number); ++index) {
    art.add(lettering(concat(digitOf(number, index)), digitSize, color), at(place + index, row));
  }
  return art;
}

Art decimalPoint(int decimals, double row) {
  return decimals == 0 ? Art() : Art().circle(at(decimals - 0.5, row + 0.3), 6, chalk::pink);
}

Art rule(double fromPlace, double row) {
  return Art().line(at(fromPlace + 0.5, row), at(-0.5, row), stroke(chalk::white, 4));
}

// A carried digit stands small at the foot of the column it goes into, between the digit above and
// the rule, which leaves room for it.
constexpr double carryRow = 1.6;
constexpr double ruleRow = 1.9;
constexpr double resultRow = 2.48;
/// Below the digits of `row`, in the carried digit's place.
constexpr double carryBelow = carryRow - 1;

/// With `decimals`, the numbers count tenths or hundredths, and say so.
Figure setOut(int a, const std::string& sign, int b, int width, int decimals = 0) {
  const double unit = std::pow(10, decimals);
  Figure figure;
  figure.draw(digits(a, 0, 0))
      .saying(concat(a / unit))
      .draw(digits(b, 0, 1))
      .saying(concat(b / unit))
      .write(sign, at(width + 0.1, 1), digitSize);
  return figure.draw(rule(width + 0.2, ruleRow));
}

/// Writes a column's total below the rule, carrying its tens unless it is the last. Gives the
/// words.
std::string writeTotal(Figure& figure, int total, int place, bool isLast) {
  figure.draw(digits(isLast ? total : total % 10, place, resultRow, chalk::yellow));
  if (isLast || total < 10) {
    return "；";
  }
  figure.write(concat(total / 10), at(place + 1, carryRow), noteSize, chalk::pink);
  return concat("，写", total % 10, "进", total / 10, "；");
}

/// Works the present column out in small writing under the form, as it is spoken, where the
/// last column's working is rubbed out.
void workAside(Figure& figure, std::optional<int>& last, const std::string& working, int width) {
  if (last) {
    figure.erase(*last);
  }
  figure.write(spaced(working), at((width - 1) / 2.0, resultRow + 1.05), 40, chalk::pale);
  last = figure.latest();
}

/// Ends the last clause, and sets the equation beside the working as a last step.
/// Without `aside`, the working of the last column, in the finished working.
Worked concluded(const std::string& words, const Figure& figure, const std::string& equation,
                 std::optional<int> aside = {}) {
  const std::string solved = reckoned(equation);
  Figure working = figure;
  if (aside) {
    working.erase(*aside);
  }
  return {withoutLastCharacter(words) + "。|结果是" + solved.substr(solved.find('=') + 1) + "。",
          figure | line(equation, 52), working};
}

Worked byTwoDigits(int a, int b) {
  const int width = std::max(lengthOf(a), lengthOf(a * b) - 1);
  const int ones = b % 10;
  const int tens = b / 10;
  constexpr double secondRow = resultRow + 0.9;
  // Above the form there is room for carries larger than those written inside a column.
  constexpr double carrySize = 42;
  constexpr double carriedRow = -0.66;
  constexpr double lineApart = 0.58;
  Figure figure = setOut(a, "×", b, width);
  // The tens carried in each multiplication stand small above the digit they are added to, those
  // of the tens a line higher, so that the ones' carries, crossed out once they are used, can
  // still be read. Gives the words that name them.
  const auto writeCarries = [&](int multiplier, double row) {
    std::vector<int> written;
    std::string named;
    for (int place = 0, carry = 0; place + 1 < lengthOf(a); ++place) {
      carry = (digitOf(a, place) * multiplier + carry) / 10;
      if (carry > 0) {
        figure.write(concat(carry), at(place + 1, row), carrySize, chalk::pink);
        written.push_back(figure.latest());
        named += concat(named.empty() ? "进" : "、进", carry);
      }
    }
    return std::pair{written, named.empty() ? named : named + "，"};
  };
  figure.next().draw(digits(a * ones, 0, resultRow)).saying(concat(a * ones));
  const auto [onesCarries, onesNamed] = writeCarries(ones, carriedRow);
  figure.next().draw(digits(a * tens, 1, secondRow)).saying(concat(a * tens));
  constexpr Point slash{12, 16};
  for (const int carry : onesCarries) {
    const Point centre = figure.marks().at(static_cast<std::size_t>(carry)).at;
    figure.draw(Art().line(centre + Point{-slash.x, slash.y}, centre + Point{slash.x, -slash.y},
                           stroke(chalk::pink, 3)));
  }
  const auto tensNamed = writeCarries(tens, carriedRow - lineApart).second;
  figure.next().draw(rule(width + 0.2, secondRow + ruleRow - 1));
  for (int place = 0, carry = 0; place < width; ++place) {
    carry = (digitOf(a * ones, place) + digitOf(a * tens * 10, place) + carry) / 10;
    if (carry > 0 && place + 1 < lengthOf(a * b)) {
      figure.write(concat(carry), at(place + 1, secondRow + carryBelow), noteSize, chalk::pink);
    }
  }
  figure.draw(digits(a * b, 0, secondRow + resultRow - 1, chalk::yellow)).saying(concat(a * b));
  return concluded(
      concat("|用个位的", ones, "乘，", onesNamed, "得", a * ones, "；|用十位的", tens, "乘，",
             tensNamed, "得", a * tens, "个十，对齐十位；|最后把两次的积相加；"),
      figure, concat(a, "×", b, "=#"));
}

/// A whole number of tens or hundreds multiplies as the digit before its zeros: set out under the
/// last digit of `a`, its zeros set aside in blue beyond the column, which come down into the
/// product last.
Worked byTens(int a, int b) {
  int zeros = 0;
  int multiplier = b;
  for (; multiplier % 10 == 0; multiplier /= 10) {
    ++zeros;
  }
  const int width = lengthOf(a * b);
  const int top = std::max(lengthOf(a) + zeros, lengthOf(b));
  Figure figure;
  figure.draw(digits(a, zeros, 0)).saying(concat(a));
  figure.draw(digits(multiplier, zeros, 1)).saying(concat(b));
  for (int place = 0; place < zeros; ++place) {
    figure.draw(digits(0, place, 1, chalk::blue)).saying(" ");
  }
  figure.write("×", at(top + 0.1, 1), digitSize);
  figure.draw(rule(std::max(width, top) + 0.2, ruleRow));
  std::string words;
  std::optional<int> aside;
  for (int place = 0, carry = 0; place < lengthOf(a); ++place) {
    const int total = digitOf(a, place) * multiplier + carry;
    const std::string product =
        concat(digitOf(a, place), "×", multiplier, carry > 0 ? concat('+', carry) : "", '=', total);
    words += concat('|', product,
                    writeTotal(figure.next(), total, place + zeros, place + 1 == lengthOf(a)));
    workAside(figure, aside, product, width);
    carry = total / 10;
  }
  figure.next().erase(*aside);
  for (int place = 0; place < zeros; ++place) {
    figure.draw(arrow(at(place, 1.4), at(place, resultRow - 0.5), 0, chalk::pale));
    figure.draw(digits(0, place, resultRow, chalk::blue)).saying(" ");
  }
  figure.saying(concat(a * b));
  words += concat("|再在积的末尾添上", zeros == 1 ? "一" : "两", "个0；");
  return concluded(words, figure, concat(a, "×", b, "=#"));
}

}  // namespace

Worked columnSum(int a, int b, int decimals) {
  const int width = std::max(lengthOf(a), lengthOf(b));
  Figure figure = setOut(a, "+", b, width, decimals);
  figure.draw(decimalPoint(decimals, 0)).draw(decimalPoint(decimals, 1));
  std::string words;
  std::optional<int> aside;
  for (int place = 0, carry = 0; place < width; ++place) {
    const int total = digitOf(a, place) + digitOf(b, place) + carry;
    const std::string sum =
        concat(digitOf(a, place), place < lengthOf(b) ? concat('+', digitOf(b, place)) : "",
               carry > 0 ? "+1" : "", '=', total);
    words += concat('|', placeName(place - decimals), sum,
                    writeTotal(figure.next(), total, place, place + 1 == width));
    if (place + 1 == width) {
      // The digits stand apart, but they read as one number.
      figure.saying(concat((a + b) / std::pow(10, decimals)));
    }
    workAside(figure, aside, sum, width);
    carry = total / 10;
  }
  figure.draw(decimalPoint(decimals, resultRow));
  const double unit = std::pow(10, decimals);
  return concluded(words, figure, concat(a / unit, '+', b / unit, "=#"), aside);
}

Worked columnDifference(int a, int b) {
  const int width = lengthOf(a);
  Figure figure = setOut(a, "–", b, width);
  std::string words;
  std::optional<int> aside;
  // The places whose digit has lent already, with a dot, and those whose 0 became 9.
  std::set<int> dotted;
  std::set<int> nines;
  for (int place = 0, lent = 0; place < width; ++place) {
    const int top = digitOf(a, place) - lent;
    const int taken = digitOf(b, place);
    const bool borrows = top < taken;
    const int from = borrows ? top + 10 : top;
    // Across zeros the first digit that is not 0 lends, and each 0 between lends on as 9, all
    // marked at once: nothing is borrowed from a 0. A 0 that already lent on as 9 lends itself.
    int lender = place + 1;
    while (borrows && !dotted.contains(lender) && lender + 1 < width && digitOf(a, lender) == 0) {
      ++lender;
    }
    // The voice names the place that lends, as the dot above it shows.
    const std::string lends =
        lender == place + 1 ? concat("从", placeName(lender), "退一，")
                            : concat(placeName(place + 1), "是0，从", placeName(lender), "退一，");
    const std::string remark =
        top < 0    ? "退位后是9，"
        : borrows  ? concat(lent > 0 ? concat("剩", top, "，") : "", "不够减，", lends)
        : lent > 0 ? concat("剩", top, "，")
                   : "";
    words += concat('|', placeName(place), remark, from, '-', taken, "=#；");
    figure.next();
    if (borrows && !dotted.contains(place + 1)) {
      for (int lending = place + 1; lending <= lender; ++lending) {
        figure.draw(Art().circle(at(lending, -0.56), 6, chalk::pink));
        dotted.insert(lending);
        if (lending < lender) {
          figure.write("9", at(lending, -0.92), noteSize, chalk::pink);
          nines.insert(lending);
        }
      }
    }
    if (from != digitOf(a, place) && !nines.contains(place)) {
      figure.write(concat(from), at(place, -0.92), noteSize, chalk::pink);
    }
    if (place < lengthOf(a - b)) {
      figure.draw(digits(from - taken, place, resultRow, chalk::yellow));
    }
    if (place + 1 == lengthOf(a - b)) {
      figure.saying(concat(a - b));
    }
    workAside(figure, aside, concat(from, '-', taken, '=', from - taken), width);
    lent = borrows ? 1 : 0;
  }
  return concluded(words, figure, concat(a, '-', b, "=#"), aside);
}

Worked columnProduct(int a, int b) {
  if (b >= 10) {
    return b % 10 == 0 ? byTens(a, b) : byTwoDigits(a, b);
  }
  const int width = lengthOf(a);
  Figure figure = setOut(a, "×", b, width);
  std::string words;
  std::optional<int> aside;
  for (int place = 0, carry = 0; place < width; ++place) {
    const int total = digitOf(a, place) * b + carry;
    const std::string product =
        concat(digitOf(a, place), "×", b, carry > 0 ? concat('+', carry) : "", '=', total);
    words += concat('|', placeName(place), product,
                    writeTotal(figure.next(), total, place, place + 1 == width));
    if (place + 1 == width) {
      figure.saying(concat(a * b));
    }
    workAside(figure, aside, product, width);
    carry = total / 10;
  }
  return concluded(words, figure, concat(a, "×", b, "=#"), aside);
}

Worked decimalProduct(const std::string& a, const std::string& b) {
  const auto placesOf = [](const std::string& number) {
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
  };
  const int places = placesOf(a) + placesOf(b);
  const std::string bDigits = replaceAll(b, ".", "");
  const int whole = std::stoi(replaceAll(a, ".", ""));
  const int multiplier = std::stoi(bDigits);
  if (multiplier >= 10 || places == 0) {
    throw BuildError(a, "×", b, " is not a decimal multiplied by one digit");
  }
  const int product = whole * multiplier;
  const int top = std::max(lengthOf(whole), static_cast<int>(bDigits.size()));
  const int width = std::max(top, places + 1);
  Figure figure;
  figure.draw(digits(whole, 0, 0)).saying(a).draw(decimalPoint(placesOf(a), 0));
  // "0.6" is written with its 0, and reads as one number.
  for (int place = 0; place < static_cast<int>(bDigits.size()); ++place) {
    figure.draw(digits(digitOf(multiplier, place), place, 1)).saying(" ");
  }
  figure.saying(b).draw(decimalPoint(placesOf(b), 1));
  figure.write("×", at(top + 0.1, 1), digitSize).draw(rule(width + 0.2, ruleRow));
  std::string words;
  std::optional<int> aside;
  for (int place = 0, carry = 0; place < lengthOf(whole); ++place) {
    const int total = digitOf(whole, place) * multiplier + carry;
    const std::string step = concat(digitOf(whole, place), "×", multiplier,
                                    carry > 0 ? concat('+', carry) : "", '=', total);
    words +=
        concat('|', step, writeTotal(figure.next(), total, place, place + 1 == lengthOf(whole)));
    workAside(figure, aside, step, width);
    carry = total / 10;
  }
  // Multiplied as whole numbers, the product takes as many places as the factors had, with 0s in
  // front where it has too few digits. They are counted off the product from the right, a hop
  // each, below it, where the last column's working is rubbed out to make room.
  figure.next();
  if (aside) {
    figure.erase(*aside);
    aside.reset();
  }
  constexpr double hopRow = resultRow + 0.55;
  constexpr double hopBend = 14;
  for (int place = 0; place < places; ++place) {
    figure.draw(arrow(at(place - 0.45, hopRow), at(place + 0.45, hopRow), hopBend, chalk::white));
  }
  for (int place = lengthOf(product); place <= places; ++place) {
    figure.draw(digits(0, place, resultRow, chalk::blue)).saying(" ");
  }
  figure.draw(decimalPoint(places, resultRow)).saying(concat(product / std::pow(10, places)));
  const std::string count = places == 1 ? "一" : "两";
  words +=
      concat("|", placesOf(b) > 0 ? "因数一共有" : "因数有", count, "位小数，从右边数出", count,
             "位，", lengthOf(product) <= places ? "位数不够用0补，" : "", "点上小数点；");
  return concluded(words, figure, concat(a, "×", b, "=#"), aside);
}

namespace {

/// A divisor, whose digits stand closer than the columns of the dividend, so that it reads as
/// one number.
Art divisorDigits(int divisor) {
  constexpr double closer = 0.72;
  Art art;
  for (int index = 0; index < lengthOf(divisor); ++index) {
    art.add(lettering(concat(digitOf(divisor, index)), digitSize), at(index * closer, 0));
  }
  return art;
}

/// How a long division's steps come: a division of one place at each, or the first one spelled out.
enum class Steps { byPlace, firstInFive };

/// The long division. Each of `tries`, one step each, stands in the quotient's place while it is
/// tried beside, and is crossed out small above it once the next one comes. With
/// `Steps::firstInFive`, the first division comes as quotient, product, remainder and the
/// remainder compared with the divisor, a step each, and each next one brings its digit down.
Worked divided(int dividend, int divisor, int decimals, const std::vector<int>& tries,
               Steps steps = Steps::byPlace) {
  constexpr double lineHeight = 0.84;
  const int width = lengthOf(dividend);
  const Point corner = at(width - 0.35, -0.48);
  Figure figure;
  figure.draw(digits(dividend, 0, 0))
      .saying(concat(dividend / std::pow(10, decimals)))
      .draw(decimalPoint(decimals, 0))
      .draw(divisorDigits(divisor).moved(at(width + 0.35, 0)))
      .saying(concat(divisor));
  figure.draw(Art()
                  .path(concat("M0 0H", decimal(at(-0.5, 0).x - corner.x), "M0 0Q2 44 -16 68"),
                        stroke(chalk::white, 4))
                  .moved(corner));
  std::optional<int> tried;
  int crossed = 0;
  // A quotient that is tried has one digit, so it stands over the ones. Tries that failed stand
  // one above the other, the first highest, so that two of them do not read as one number.
  const auto crossOut = [&] {
    if (!tried) {
      return;
    }
    constexpr double triedSize = 44;
    constexpr double half = triedSize * 0.4;
    constexpr double firstRow = -1.8;
    constexpr double rowApart = 0.72;
    const auto later = static_cast<double>(std::ssize(tries) - 1 - crossed);
    const Point above = at(0, firstRow - rowApart * later);
    figure.erase(*tried)
        .write(concat(tries[crossed]), above, triedSize, chalk::pink)
        .draw(Art().line(above + Point{-half, half}, above + Point{half, -half},
                         stroke(chalk::pink, 4)));
    ++crossed;
  };
  for (const int trial : tries) {
    figure.next();
    crossOut();
    figure.draw(digits(trial, 0, -1));
    tried = figure.latest();
  }
  std::string words;
  double row = 0;
  int part = 0;
  bool pointPlaced = decimals == 0;
  // The first division has a quotient of 1 or more, so it always comes to its product.
  bool isFirst = true;
  for (int place = width - 1; place >= 0; --place) {
    const int digit = digitOf(dividend, place);
    part = part * 10 + digit;
    if (words.empty() && part < divisor) {
      continue;
    }
    const int quotient = part / divisor;
    const int rest = part % divisor;
    if (divisor >= 10 && tries.empty() &&
        quotient != std::min(9, part / ((divisor + 5) / 10 * 10))) {
      // The child tries the quotient by the divisor rounded: a try that fails must be shown.
      throw BuildError(dividend, "÷", divisor, " tries a wrong quotient for ", part,
                       ", which only trialDivision shows");
    }
    figure.next();
    crossOut();
    tried.reset();
    if (!pointPlaced && place < decimals) {
      // Before the first digit past the point, the quotient takes its point over that of the
      // dividend.
      figure.draw(decimalPoint(decimals, -1));
      pointPlaced = true;
    }
    if (words.empty() && place > 0) {
      // The first digits that are divided, underlined: "57" of 576.
      figure.draw(Art().line(at(width - 0.6, 0.45), at(place - 0.4, 0.45), stroke(chalk::pink, 3)))
          .saying(concat(part));
    }
    if (!words.empty() && (part > 0 || place == 0)) {
      // The digit brought down stands beside what was left, and the two read as one number.
      figure.draw(digits(digit, place, row)).saying(concat(part));
    }
    figure.draw(digits(quotient, place, -1, chalk::yellow));
    if (quotient == 0) {
      // A 0 that holds its place in the quotient is what a child forgets: it is ringed.
      figure.draw(Art().ellipse(at(place, -1), {pitch.width * 0.42, pitch.height * 0.42},
                                stroke(chalk::pink, 3)));
    }
    if (part == 0 && place > 0) {
      // Nothing is left and the digit is 0: nothing is brought down.
      words += concat('|', placeName(place), "是0，商0占位；");
      continue;
    }
    words += concat('|', words.empty() ? "" : concat("落下", digit, "，"), part, "除以", divisor);
    if (quotient == 0) {
      words += concat(part > 0 ? "不够商1，" : "，", "商0占位；");
      continue;
    }
    // Nothing left before the last digit is not the end of the division yet.
    words += concat("，商", quotient, "，",
                    rest > 0     ? concat("余", rest)
                    : place == 0 ? "正好除完"
                                 : "没有剩余",
                    "；");
    const bool spelled = steps == Steps::firstInFive && isFirst;
    isFirst = false;
    if (spelled) {
      figure.next();
    }
    figure.draw(digits(quotient * divisor, place, row + lineHeight))
        .saying(concat(quotient * divisor));
    if (spelled) {
      figure.next();
    }
    figure.draw(rule(width - 1, row + lineHeight * 1.55));
    row += lineHeight * 2.1;
    if (rest > 0 || place == 0) {
      figure.draw(digits(rest, place, row, place == 0 ? chalk::pink : chalk::white))
          .saying(concat(rest));
    }
    if (spelled) {
      // What is left must be less than the divisor, or the quotient was too small.
      figure.next().write(concat(rest, "<", divisor), at(place + 1.8, row), 42, chalk::pink);
    }
    part = rest;
  }
  if (!pointPlaced) {
    figure.draw(decimalPoint(decimals, -1));
  }
  return concluded(words, figure,
                   concat(dividend / std::pow(10, decimals), "÷", divisor, part > 0 ? "=%" : "=#"));
}

}  // namespace

Worked longDivision(int dividend, int divisor, int decimals) {
  return divided(dividend, divisor, decimals, {});
}

Figure inFiveSteps(int dividend, int divisor) {
  return divided(dividend, divisor, 0, {}, Steps::firstInFive).working;
}

Worked trialDivision(int dividend, int divisor, const std::vector<int>& trials) {
  const int quotient = dividend / divisor;
  const int remainder = dividend % divisor;
  if (quotient >= 10 || divisor < 10) {
    throw BuildError("a trial quotient is tried for one digit and a divisor of two");
  }
  const int rounded = (divisor + 5) / 10 * 10;
  // The tries are those the child makes: the first by the divisor rounded, each next one a step
  // towards the quotient.
  if (trials.empty() || trials.front() != std::min(9, dividend / rounded)) {
    throw BuildError(dividend, "÷", divisor, " is first tried with ", dividend / rounded);
  }
  constexpr double size = 50;
  constexpr double leading = size * 1.55;
  // The first try comes from the divisor rounded, and the note says so.
  Figure side = line(
      concat(divisor, "看成^", rounded, "^，", dividend, "÷", rounded, "商", trials.front()), size);
  double y = 0;
  std::string words;
  const auto writeDown = [&](const std::vector<std::string>& working) {
    Figure tried = line(working.front(), size);
    for (std::size_t index = 1; index < working.size(); ++index) {
      tried.overlay(line(working[index], size), {0, leading * static_cast<double>(index)});
    }
    side.append(tried, {0, y + leading});
    y += leading * static_cast<double>(working.size());
  };
  bool wasLarge = false;
  for (std::size_t index = 0; index < trials.size(); ++index) {
    const int trial = trials[index];
    const int product = divisor * trial;
    const int rest = dividend - product;
    if (trial == quotient || (product <= dividend && rest < divisor)) {
      throw BuildError(trial, " is the right quotient of ", dividend, "÷", divisor);
    }
    wasLarge = product > dividend;
    const int towards = wasLarge ? trial - 1 : trial + 1;
    if (towards != (index + 1 < trials.size() ? trials[index + 1] : quotient)) {
      throw BuildError("after ", trial, ", ", dividend, "÷", divisor, " is tried with ", towards);
    }
    // What was tried stays written, and the reason why it will not do.
    std::vector<std::string> working{concat("试", trial, "：", divisor, "×", trial, '=', product)};
    if (!wasLarge) {
      working.push_back(concat(dividend, '-', product, '=', rest));
    }
    // A remainder as large as the divisor is no more than it, and a teacher says so.
    const bool isEqual = rest == divisor;
    working.push_back(wasLarge  ? concat(product, ">", dividend, "，", trial, "大了")
                      : isEqual ? concat("余数等于除数，", trial, "小了")
                                : concat(rest, ">", divisor, "，", trial, "小了"));
    writeDown(working);
    words += wasLarge ? concat("|试商", trial, "，", divisor, "×", trial, '=', product, "，太大；")
             : isEqual ? concat("|试商", trial, "，余", rest, "，余数等于除数，商还能再大；")
                       : concat("|试商", trial, "，余", rest, "，比", divisor, "大，太小；");
  }
  // The try that works is written as the others are, with why it stays.
  const int product = divisor * quotient;
  writeDown({concat("试", quotient, "：", divisor, "×", quotient, '=', product),
             concat(dividend, '-', product, '=', remainder,
                    remainder > 0 ? concat("，", remainder, "<", divisor) : "")});
  words +=
      concat("|调", wasLarge ? "小" : "大", "成", quotient,
             remainder > 0 ? concat("，余", remainder, "，比", divisor, "小。") : "，正好除完。");
  const Worked form = divided(dividend, divisor, 0, trials);
  const Figure working = beside(form.working, side);
  return {words + form.words.substr(form.words.find("|结果是")),
          working | line(concat(dividend, "÷", divisor, remainder > 0 ? "=%" : "=#"), 52), working};
}

Worked inTwoSteps(const std::string& expression) {
  constexpr std::u32string_view signs = U"+-×÷";
  const std::u32string text = decodeUtf8(expression);
  const std::size_t firstSign = text.find_first_of(signs);
  const std::size_t lastSign = text.find_last_of(signs);
  const auto bindsTightly = [&](std::size_t sign) { return signs.find(text[sign]) >= 2; };
  const bool beginsOnTheRight =
      text.back() == ')' ||
      (text.front() != '(' && bindsTightly(lastSign) && !bindsTightly(firstSign));
  const std::string before = beginsOnTheRight ? encodeUtf8(text.substr(0, firstSign + 1)) : "";
  const std::string after = beginsOnTheRight ? "" : encodeUtf8(text.substr(lastSign));
  const std::string first =
      encodeUtf8(beginsOnTheRight ? text.substr(firstSign + 1) : text.substr(0, lastSign));
  const std::string bare = replaceAll(replaceAll(first, "(", ""), ")", "");
  const std::string second = concat(before, valueOf(first), after);

  constexpr double size = 66;
  constexpr double leading = 104;
  const Figure task = line(concat(before, '*', first, '*', after), size);
  const Rect urgent = task.marks().at(before.empty() ? 0 : 1).box();
  Figure figure = line(expression, size);
  figure.next().draw(Art().line({urgent.x, 46}, {urgent.right(), 46}, stroke(chalk::pink, 5)));
  const Point indent{-size * 1.05, leading};
  figure.draw(line(concat('=', before, valueOf(first), after), size).still().moved(indent));
  figure.append(line(concat("=[", expression, ']'), size), indent + Point{0, leading});
  return {concat("|先算", bare, "=#；|再算", second, "=#。"), figure, figure};
}

Figure movingPoint(const std::string& number, int places, int wait) {
  constexpr double size = 100;
  // The digits stand close, as a number is written, with room for the point only where it is.
  constexpr double stride = 62;
  constexpr double room = 30;
  constexpr double baseline = 34;
  const std::string bare = replaceAll(number, ".", "");
  const int count = static_cast<int>(bare.size());
  const int from = static_cast<int>(std::min(number.find('.'), number.size()));
  const int to = from + places;
  // Where the digit at `index` stands, and the point before it, while the point is before `point`.
  const auto digitAt = [&](int index, int point) {
    return index * stride + (index >= point ? room : 0);
  };
  const auto gap = [&](int before, int point) {
    return Point{(before - 0.5) * stride + (before > point    ? room
                                            : before == point ? room / 2
                                                              : 0),
                 baseline};
  };
  Figure figure;
  std::vector<int> written;
  std::vector<Point> middles;
  for (int index = 0; index < count; ++index) {
    // The digits read as the number, which the point says.
    const Art digit = lettering(bare.substr(index, 1), size).moved({digitAt(index, from), 0});
    figure.draw(digit).saying(" ");
    written.push_back(figure.latest());
    middles.push_back(digit.bounds().centre());
  }
  figure.put(Art().circle({}, 10, chalk::pink), gap(from, from)).saying(number);
  for (int step = 0; step < wait; ++step) {
    figure.next();
  }
  figure.next().send(count, gap(to, to));
  // The digits that the point passes close up, and room opens where it lands.
  for (int index = 0; index < count; ++index) {
    const double shift = digitAt(index, to) - digitAt(index, from);
    if (shift != 0) {
      figure.send(written[index], middles[index] + Point{shift, 0});
    }
  }
  const int direction = places > 0 ? 1 : -1;
  for (int place = from; place != to; place += direction) {
    figure.draw(arrow(gap(place, to) + Point{0, 28}, gap(place + direction, to) + Point{0, 28},
                      -26 * direction));
  }
  // A 0 filled in where the number has too few digits is blue, as the zeros put back elsewhere.
  for (int index = std::min(to - 1, 0); index < to || index < 0; ++index) {
    if (index < 0 || index >= count) {
      figure.draw(lettering("0", size, chalk::blue).moved({digitAt(index, to), 0})).saying(" ");
    }
  }
  // A 0 that no longer stands before the point's last whole digit is crossed out, as 0.7 becomes
  // 7: it stays to be seen, but no longer counts.
  std::string moved = concat(std::string(std::max(0, -to + 1), '0'), bare,
                             std::string(std::max(0, to - count), '0'));
  const int point = std::max(1, to);
  moved = moved.substr(0, point) + (point < static_cast<int>(moved.size()) ? "." : "") +
          moved.substr(point);
  constexpr double slash = size * 0.3;
  for (int index = 0; index + 1 < std::min(to, count) && bare[index] == '0'; ++index) {
    const Point middle = middles[index] + Point{digitAt(index, to) - digitAt(index, from), 0};
    figure.draw(Art().line(middle + Point{-slash, slash}, middle + Point{slash, -slash},
                           stroke(chalk::pink, 6)));
    moved.erase(0, 1);
  }
  return figure.saying(moved);
}

Figure placeTable(const std::string& number, Color digitColor) {
  constexpr Size box{140, 84};
  const std::string bare = replaceAll(number, ".", "");
  const int wholeDigits = static_cast<int>(std::min(number.find('.'), number.size()));
  Figure figure;
  for (int index = 0; index < static_cast<int>(bare.size()); ++index) {
    Art column;
    column.rect(Rect::around({}, box), stroke(chalk::pale, 3));
    column.rect(Rect::around({0, box.height}, box), stroke(chalk::pale, 3));
    column.add(lettering(placeName(wholeDigits - 1 - index), 40));
    column.add(lettering(bare.substr(index, 1), digitSize, digitColor), Point{0, box.height});
    if (index == wholeDigits) {
      column.circle({-box.width / 2, box.height + 22}, 9, chalk::pink);
    }
    figure.put(column.centred(), column.bounds().centre() + Point{index * box.width, 0});
  }
  return figure;
}

}  // namespace kit::lessons
