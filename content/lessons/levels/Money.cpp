// Fen, jiao and yuan.
#include "lessons/Lesson.h"
#include "lessons/figures/Everyday.h"

namespace kit::lessons {
namespace {

/// The figure, in whose last step the thing on sale, its first thing, goes to the buyer on the
/// left.
Figure toTheBuyer(Figure figure) {
  const auto& marks = figure.marks();
  const auto goods = std::ranges::find_if(marks, [](const Mark& mark) { return mark.isThing; });
  const Rect shelf = goods->box();
  const Point buyer{figure.box().x - shelf.width / 2, shelf.centre().y};
  return figure.send(static_cast<int>(goods - marks.begin()), buyer);
}

/// The thing on sale over the notes in hand; the note numbered `paying`, counted from 1, is ringed
/// as it is found; then it goes up to the thing's place, as it is handed over, and the thing goes
/// to the buyer's side of the picture, over the first note: wide notes leave no room beyond them.
Figure paidFor(const Item& thing, const std::vector<int>& notes, int paying) {
  Figure figure = (lineUp({thing}) / once(money(notes))).ring(1 + paying);
  const int ring = figure.latest();
  // The ring goes with the note, so that no empty ring is left where it lay.
  figure.next().erase(ring);
  const auto& marks = figure.marks();
  const auto isThing = [](const Mark& mark) { return mark.isThing; };
  const auto goods = std::ranges::find_if(marks, isThing);
  auto note = goods;
  for (int count = 0; count < paying; ++count) {
    note = std::find_if(std::next(note), marks.end(), isThing);
  }
  const int sold = static_cast<int>(goods - marks.begin());
  const int paid = static_cast<int>(note - marks.begin());
  const Rect shelf = goods->box();
  const Point buyer{figure.box().x + shelf.width / 2, shelf.centre().y};
  return figure.send(paid, shelf.centre()).send(sold, buyer);
}

const Level level33(33, [](Lesson& lesson) {
  lesson.tell({Backdrop::Room, "pig",
               onCard(money({5 * fen, 2 * fen, 1 * fen}),
                      beside(ask("一共[5+2+1]分"), lines({"5+2=$", "7+1=#"}, 56), Comes::inTurn)),
               "小猪拿出3枚硬币。它问豆豆：一共是几分钱？",
               "我们来算一算：|5分加2分是7分，|再加1分，一共[5+2+1]分。小猪说：谢谢豆豆！"});
  lesson.teach(
      "认识分币", "分是人民币最小的单位。看看硬币上的数：这是1分，|这是2分，|这是5分。",
      row({{coin(1 * fen, 150), "1分"}, {coin(2 * fen, 175), "2分"}, {coin(5 * fen, 200), "5分"}}));
  lesson.teach("凑一凑",
               "要拿3分钱，可是没有3分的硬币。拿一个1分，|再拿一个2分，|合起来就是[1+2]分。",
               (together(line("要拿3分", 56), money({1 * fen})) | money({2 * fen})) /
                   line("1分+2分=[1+2]分"));
  lesson.teach("买东西", "一颗糖的价钱是6分。|拿一个5分和一个1分，|5+1=#，正好够。",
               (lineUp({priced("candy", 6 * fen)}) | money({5 * fen, 1 * fen})) /
                   line("5分+1分=[5+1]分", 56));
  // The sum comes as the voice adds, and what it comes to once the voice names it.
  lesson.teach(
      "记一记", "算钱不是数{shu3}有几枚硬币，|要把上面的数加起来，2+2+5=#。|这3枚硬币是[2+2+5]分。",
      money({2 * fen, 2 * fen, 5 * fen}) / (line("2+2+5=#") / line("3枚硬币，是[2+2+5]分", 48)));
});

const Level level34(34, [](Lesson& lesson) {
  lesson.tell(
      {Backdrop::Shop, "rabbit",
       // With the answer, the two more jiao that pay for the pencil lie beside the five.
       toTheBuyer(together(beside(once(lineUp({priced("pencil", 7 * jiao)}) | money({5 * jiao})),
                                  afterCue(money({jiao, jiao}))),
                           together(ask("还差[7-5]角"), afterCue(line("5角+[7-5]角=7角", 56))))),
       "一支铅笔7角钱，豆豆拿出了5角。还要再拿几角呢？",
       "5角再添几角，就是7角？|5角添[7-5]角是7角，再拿[7-5]角，铅笔买到啦！"});
  lesson.teach("认识角", "这是1角的硬币，|这是5角的硬币，|角也有纸币，这张是2角。",
               row({{coin(1 * jiao, 160), "1角"},
                    {coin(5 * jiao, 175), "5角"},
                    {banknote(2 * jiao, 320), "2角"}}));
  lesson.teach("1角是10分", "两个5分合起来是10分，|正好换一个1角。|1角等于10分。",
               (once(money({5 * fen, 5 * fen}) /
                     line("5分+5分=[5+5]分", 50).recolored(chalk::yellow, chalk::white)) |
                once(Figure().draw(arrow({0, 0}, {110, 0}, 0, chalk::white)) | money({1 * jiao}))) /
                   line("1角=*10分*"));
  lesson.teach(
      "付8角钱",
      "一个气球8角。|先拿5角，|再添1角，是6角；|再添1角，是7角；|再添1角，是8角，正好够了。",
      lineUp({priced("balloon", 8 * jiao)}) | row({{coin(5 * jiao, 120), "5角"},
                                                   {coin(jiao, 110), "共6角"},
                                                   {coin(jiao, 110), "共7角"},
                                                   {coin(jiao, 110), "共8角"}}));
  lesson.teach(
      "记一记", "先看清是角还是分，这两枚都是角。|再把几角和几角加起来，5角加1角，是[5+1]角。",
      together(money({5 * jiao, 1 * jiao}), line("都是^角^", 50)) / line("5角+1角=[5+1]角"));
});

const Level level35(35, [](Lesson& lesson) {
  lesson.tell({Backdrop::Shop, "tiger",
               paidFor(priced("airplane", 5 * yuan, 220), {yuan, 5 * yuan, 20 * yuan}, 2),
               "飞机模型卖5元。豆豆有3张纸币，哪一张正好是5元呢？",
               "看看纸币上的数，|紫色的这张写着5。|豆豆买到模型啦！"});
  lesson.teach("认识纸币", "看纸币上的数：1元，5元，10元；|20元，50元，100元。",
               money({yuan, 5 * yuan, 10 * yuan}) / money({20 * yuan, 50 * yuan, 100 * yuan}));
  lesson.teach("1元是10角",
               "两个5角合起来是10角，|正好换1元，可以是硬币，也可以是纸币。|1元等于10角。",
               (once(money({5 * jiao, 5 * jiao}) /
                     line("5角+5角=[5+5]角", 50).recolored(chalk::yellow, chalk::white)) |
                lineUp({coin(yuan, 140), banknote(yuan, 260)})) /
                   line("1元=*10角*"));
  lesson.teach("几元几角", "1元和5角合起来，是1元5角。|1元和5分合起来，是1元5分，可别看错了。",
               once(money({yuan, 5 * jiao}) | line("1元5^角^")) /
                   once(money({yuan, 5 * fen}) | line("1元5^分^")));
  lesson.teach("记一记", "买东西，先看价签上的数和单位。|1元是10角，1角是10分，元最大，分最小。",
               lineUp({priced("automobile", 8 * yuan), priced("lollipop", 8 * jiao),
                       priced("candy", 8 * fen)}) /
                   once(lines({"1元=10角", "1角=10分"}, 56)));
});

}  // namespace
}  // namespace kit::lessons
