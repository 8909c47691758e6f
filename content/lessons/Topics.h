// What each of the 101 levels teaches.
#pragma once

#include <array>

namespace kit::lessons {

// Holds the course as one compile-time table, in which each level has a title, a topic and a
// picture, and looks a level up by its number. The lookup goes straight to a position and doesn't
// search, so the table's order is part of its meaning. A topic is a broad group: division counts
// as `Times`, brackets as `Sums` and fractions as `Decimals`. The levels of a topic do not lie
// together, so they must be found by comparing `topic`, not by a range of levels.
enum class Topic { Numbers, Comparing, Shapes, Time, Space, Money, Sums, Times, Decimals };

// The rows below fill these members by position, so reordering them means rewriting each row. The
// texts are pointers to literals, which live as long as the program and let the whole table be
// constexpr.
struct Subject {
  // Counted from 1, so it is one more than the row's index. `subjectOf` does not compare it with
  // the level asked for.
  int level;
  /// May state a reading: pass it through `shown` to display it.
  const char* title;
  // Shared by many levels, as the picture sometimes is: "books" stands for both 19 and 70. Only
  // the level tells two rows apart.
  Topic topic;
  /// The name of the picture that stands for the level.
  const char* picture;
};

// Sets the size of the table. A row too many does not compile, but a row too few does: the last
// entry would be filled with level 0 and null pointers, so change this number together with the
// rows.
inline constexpr int levelCount = 101;

// Rows must stay in level order without gaps, since a row's position is what finds it. Titles 18
// and 101 carry a reading in braces, as in "厚薄{bao2}", which must not reach the screen as it
// stands.
inline constexpr std::array<Subject, levelCount> subjects{{
    {1, "认识1到5", Topic::Numbers, "spiral-shell"},
    {2, "认识6到10", Topic::Numbers, "tropical-fish"},
    {3, "大小、长短和高矮", Topic::Comparing, "elephant"},
    {4, "按顺序排一排", Topic::Comparing, "mushroom"},
    {5, "1和许多", Topic::Numbers, "ant"},
    {6, "认识三角形", Topic::Shapes, "triangular-ruler"},
    {7, "认识圆形", Topic::Shapes, "cookie"},
    {8, "认识正方形", Topic::Shapes, "framed-picture"},
    {9, "白天和黑夜", Topic::Time, "owl"},
    {10, "早晨和晚上", Topic::Time, "rooster"},
    {11, "上和下", Topic::Space, "deciduous-tree"},
    {12, "前和后", Topic::Space, "turtle"},
    {13, "左和右", Topic::Space, "open-hands"},
    {14, "第1到第5", Topic::Numbers, "1st-place-medal"},
    {15, "第6到第10", Topic::Numbers, "office-building"},
    {16, "相邻数", Topic::Numbers, "houses"},
    {17, "单数和双数", Topic::Numbers, "socks"},
    {18, "粗细、轻重和厚薄{bao2}", Topic::Comparing, "balance-scale"},
    {19, "比一比，排一排", Topic::Comparing, "books"},
    {20, "一一对应", Topic::Comparing, "carrot"},
    {21, "多和少", Topic::Comparing, "squid"},
    {22, "认识长方形", Topic::Shapes, "door"},
    {23, "认识椭圆形", Topic::Shapes, "egg"},
    {24, "认识梯形", Topic::Shapes, "ladder"},
    {25, "昨天、今天和明天", Topic::Time, "sun-behind-cloud"},
    {26, "认识日历", Topic::Time, "spiral-calendar"},
    {27, "东南西北", Topic::Space, "compass"},
    {28, "远和近", Topic::Space, "telescope"},
    {29, "认识11到20", Topic::Numbers, "abacus"},
    {30, "5以内的加减法", Topic::Sums, "duck"},
    {31, "10以内的加减法", Topic::Sums, "strawberry"},
    {32, "20以内的加减法", Topic::Sums, "balloon"},
    {33, "认识分", Topic::Money, "pig-face"},
    {34, "认识角", Topic::Money, "purse"},
    {35, "认识元", Topic::Money, "shopping-cart"},
    {36, "分类", Topic::Comparing, "basket"},
    {37, "集合", Topic::Comparing, "tangerine"},
    {38, "认识正方体", Topic::Shapes, "game-die"},
    {39, "认识长方体", Topic::Shapes, "brick"},
    {40, "认识球", Topic::Shapes, "soccer-ball"},
    {41, "春夏秋冬", Topic::Time, "maple-leaf"},
    {42, "认识星期", Topic::Time, "rocket"},
    {43, "认识钟表", Topic::Time, "alarm-clock"},
    {44, "找位置", Topic::Space, "admission-tickets"},
    {45, "认路线", Topic::Space, "world-map"},
    {46, "20以内进位加法", Topic::Sums, "red-apple"},
    {47, "20以内退位减法", Topic::Sums, "carrot"},
    {48, "20以内连加", Topic::Sums, "baby-chick"},
    {49, "20以内连减", Topic::Sums, "banana"},
    {50, "20以内加减混合", Topic::Sums, "bus"},
    {51, "100以内加法", Topic::Sums, "sunflower"},
    {52, "100以内减法", Topic::Sums, "candy"},
    {53, "100以内连加", Topic::Sums, "ear-of-corn"},
    {54, "100以内连减", Topic::Sums, "doughnut"},
    {55, "100以内加减混合", Topic::Sums, "locomotive"},
    {56, "1到6的乘法口诀", Topic::Times, "cherries"},
    {57, "7到9的乘法口诀", Topic::Times, "octopus"},
    {58, "小括号", Topic::Sums, "cupcake"},
    {59, "用1到6的口诀求商", Topic::Times, "peach"},
    {60, "用7到9的口诀求商", Topic::Times, "moon-cake"},
    {61, "整百数加法", Topic::Sums, "honeybee"},
    {62, "整百数减法", Topic::Sums, "chestnut"},
    {63, "整千数加法", Topic::Sums, "evergreen-tree"},
    {64, "整千数减法", Topic::Sums, "snow-capped-mountain"},
    {65, "乘加和乘减", Topic::Times, "tulip"},
    {66, "除加和除减", Topic::Times, "pancakes"},
    {67, "几百几十的加法", Topic::Sums, "running-shoe"},
    {68, "几百几十的减法", Topic::Sums, "kite"},
    {69, "几百几十加减混合", Topic::Sums, "ship"},
    {70, "三位数加法", Topic::Sums, "books"},
    {71, "三位数减法", Topic::Sums, "egg"},
    {72, "整百数减三位数", Topic::Sums, "shopping-bags"},
    {73, "三位数加减混合", Topic::Sums, "airplane"},
    {74, "两位数乘一位数", Topic::Times, "crayon"},
    {75, "中间有0的乘法", Topic::Times, "high-speed-train"},
    {76, "三位数乘一位数", Topic::Times, "delivery-truck"},
    {77, "两位数除以一位数", Topic::Times, "pencil"},
    {78, "有余数的除法", Topic::Times, "strawberry"},
    {79, "三位数除以一位数", Topic::Times, "peanuts"},
    {80, "整十数的乘法", Topic::Times, "tomato"},
    {81, "两位数乘两位数", Topic::Times, "circus-tent"},
    {82, "整百数乘整十数", Topic::Times, "package"},
    {83, "连乘", Topic::Times, "glass-of-milk"},
    {84, "连除", Topic::Times, "seedling"},
    {85, "商里有0的除法", Topic::Times, "dumpling"},
    {86, "万以内的加法", Topic::Sums, "stadium"},
    {87, "万以内的减法", Topic::Sums, "camel"},
    {88, "三位数乘两位数", Topic::Times, "satellite"},
    {89, "整十数除以整十数", Topic::Times, "red-paper-lantern"},
    {90, "几百几十除以整十数", Topic::Times, "ferris-wheel"},
    {91, "三位数除以整十数", Topic::Times, "tractor"},
    {92, "两位数除以两位数", Topic::Times, "bouquet"},
    {93, "三位数除以两位数", Topic::Times, "sailboat"},
    {94, "小数乘法", Topic::Decimals, "ribbon"},
    {95, "小数乘整十整百数", Topic::Decimals, "honey-pot"},
    {96, "小数除法", Topic::Decimals, "beverage-box"},
    {97, "小数混合运算", Topic::Decimals, "receipt"},
    {98, "小数乘除混合", Topic::Decimals, "grapes"},
    {99, "认识分数", Topic::Decimals, "pizza"},
    {100, "周长和面积", Topic::Shapes, "straight-ruler"},
    {101, "角和对称{chen4}", Topic::Shapes, "butterfly"},
}};

// Takes a level from 1 to `levelCount` and returns a reference into the table, which stays valid
// for the whole program. Level 30 reads index 29, the row of "5以内的加减法".
constexpr const Subject& subjectOf(int level) {
  // `at` checks the range: level 102 asks for index 101 and throws std::out_of_range, and level 0
  // does too, as -1 turns into a huge unsigned index. In a constant expression the same mistake
  // stops the build.
  return subjects.at(level - 1);
}

}  // namespace kit::lessons
