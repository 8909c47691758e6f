/*
 * Gives the titles of a level's three practices and writes those of all levels into one XML file.
 * Titles come from a table or, for a level that is not in it, from the title of the level's
 * subject. The recipe asks the same function as other callers do, so the file and they agree.
 */
#include "lessons/PracticeNames.h"

#include "kit/Kit.h"
#include "lessons/Topics.h"

namespace kit::lessons {

std::array<std::string, 3> practiceNames(int level) {
  // Built once, on the first call. The order within a row counts: it is the order of the practices
  // in the XML file.
  static const std::map<int, std::array<std::string, 3>> named{
      {1, {"数贝壳", "听声音找数字", "图和数配对"}},
      {2, {"数小鱼", "听声音找数字", "图和数配对"}},
      {3, {"竹笋比大小", "竹笋比长短", "竹子比高矮"}},
      {4, {"蘑菇从大到小", "车子从短到长", "动物从高到矮"}},
      {5, {"一只和许多只", "蚂蚁的食物", "一本和许多本"}},
      {6, {"三角形的东西", "三角形的叶子", "三角形的蛋糕"}},
      {7, {"圆形的木墩", "圆形的东西", "圆形的盘子"}},
      {8, {"正方形的石头", "正方形的踏板", "正方形的画框"}},
      {9, {"豆豆的一天", "地球的两面", "动物何时出来"}},
      {10, {"早晚的小房子", "动物的早和晚", "豆豆的早和晚"}},
      {11, {"树上和树下", "楼上和楼下", "桥上和桥下"}},
      {12, {"小猴的前和后", "老虎的前和后", "找地鼠"}},
      {13, {"房子和树的左右", "小狗的左右", "豆豆的左右"}},
      {14, {"第几个按钮", "第几站上车", "第几只动物"}},
      {15, {"第几个窝", "坐电梯", "第几行花"}},
      {16, {"找相邻数", "给小鱼找数", "给狮子找数"}},
      {17, {"动物的单双", "桃子的单双", "再找单数和双数"}},
      {18, {"比粗细", "比轻重", "比厚薄"}},
      {19, {"从细到粗", "从轻到重", "从薄到厚"}},
      {20, {"动物和食物", "正好配成对", "瓶子和盖子"}},
      {21, {"鱿鱼比多少", "小鱼比多少", "东西比多少"}},
      {22, {"长方形的门", "长方形的嘴巴", "长方形的饼干"}},
      {23, {"椭圆形的小床", "衣服上的椭圆", "椭圆形的图案"}},
      {24, {"梯形的通道", "梯形的电器", "梯形的台子"}},
      {25, {"哪天做的事", "哪天谁值日", "哪天的天气"}},
      {26, {"前一天和后一天", "月份和天数", "找日期"}},
      {27, {"走格子找宝石", "小猪的四面", "学校的四面"}},
      {28, {"乌龟的远近", "玩具的远近", "汽车的远近"}},
      {29, {"找数字", "数动物", "量身高"}},
      {33, {"存硬币", "几分的商品", "一共存了多少"}},
      {34, {"取硬币", "几角的商品", "算价钱"}},
      {35, {"元角分", "几元的模型", "认纸币"}},
      {36, {"按大小分", "面包和糖果", "动物和植物"}},
      {37, {"谁不是橘子", "谁不是车模", "谁不是小猪"}},
      {38, {"正方体的石头", "正方体的东西", "正方体的用品"}},
      {39, {"长方体小妖怪", "长方体的东西", "长方体的车厢"}},
      {40, {"球形的铁块", "球形的东西", "球形的冰淇淋"}},
      {41, {"四季的月份", "四季的天气", "四季的动物"}},
      {42, {"太空旅行", "一周的活动", "课程表"}},
      {43, {"现在几点", "该上什么课", "几点做什么"}},
      {44, {"几层几号房", "水果的位置", "动物的位置"}},
      {45, {"选路线图", "数拐弯", "几号线路"}},
  };
  // The table has gaps, at 30 to 32 and after 45, where `at` alone would throw.
  if (named.contains(level)) {
    return named.at(level);
  }
  // The other levels ask one kind of question in all three.
  const std::string title = shown(subjectOf(level).title);
  // Only the number in brackets tells these three apart.
  return {title + "（一）", title + "（二）", title + "（三）"};
}

namespace {

// The titles are put together when the recipe is run, not when this object is set up.
const Recipe document("practiceNames", [](Site& site) {
  std::string levels;
  // Levels count from 1, and `levelCount` itself is included. A level added beyond the table needs
  // a subject with a title, or a row of its own above.
  for (int level = 1; level <= levelCount; ++level) {
    std::string practices;
    for (const std::string& name : practiceNames(level)) {
      practices += Attributes().text("name", name).element("practice");
    }
    levels += Attributes().number("number", level).element("level", practices);
  }
  site.file(libraryRoot + "/practiceName.xml", Attributes().element("levels", levels));
});

}  // namespace
}  // namespace kit::lessons
