// The two ways to a worksheet: the practice room's topics by school year, and the custom generator.
#include "drills/Pieces.h"
#include "facts/module_Math/operationModule/liangongfang/RoomTopics.h"

namespace kit::drills {
namespace {

using namespace app::module_Math::operationModule;

// One school year: a card on the first screen and a panel with a frame for each of its pages.
struct Grade {
  const char* title;
  const char* emblem;
  /// The numbers of the topics on each page.
  std::vector<std::vector<int>> pages;
};

// The topics are numbered from 1, and each of 1 to 43 stands here once. The order within a page is
// the order of the cards, so 9 comes before 7, and 33 belongs to the fourth year while 34 belongs
// to the third. A page takes at most eight, as exampleCardPlace has room for no more.
const Grade grades[] = {
    {"一年级", "seedling", {{1, 2, 3, 4, 5, 6}, {9, 7, 8, 10, 11, 12, 13}}},
    {"二年级", "herb", {{14, 15, 16, 17, 18, 21}, {19, 20, 22, 23, 24, 25, 26, 27}}},
    {"三年级", "tulip", {{28, 29, 30, 31, 32, 34}}},
    {"四年级", "sunflower", {{33, 35, 36, 37, 38}}},
    {"五年级", "deciduous-tree", {{39, 40, 41, 42, 43}}},
};

Timeline topicCard(int number, Color color) {
  const liangongfang::RoomTopic& topic = liangongfang::roomTopics().at(number - 1);
  const std::string& title = topic.title;
  const TopicInfo& topicInfo = topic.topicInfo;
  // Brackets are only allowed in a topic, but its example is to have them.
  const auto draw = [&] {
    std::string formula;
    // A title that speaks of 括号 has its questions drawn again until one has a bracket. There is no
    // limit to the tries, so such a topic must be able to give brackets. exampleCard may in turn
    // call this repeatedly to get past dull formulas.
    do {
      formula = drawQuestion(topicInfo).formula;
    } while (contains(title, "括号") && !contains(formula, "("));
    return formula;
  };
  return exampleCard(title, draw, color);
}

// Makes one frame for each page, with that page's dot in orange. Passing the number of pages as
// the columns too keeps the dots in one row; two of them lie at -22 and 22.
Timeline pageDots(int pages) {
  std::vector<Thing> frames;
  for (int page = 0; page < pages; ++page) {
    Art dots;
    for (int dot = 0; dot < pages; ++dot) {
      dots.circle(cellOf(dot, pages, pages, {}, {44, 0}), 13,
                  Style(dot == page ? colors::orange : colors::white).outlined(colors::white, 4));
    }
    frames.emplace_back(dots);
  }
  return flipBook(frames);
}

// Each page is a frame of one clip, and the clip stands still on the first until it is moved. The
// title, the return button and the emblem are tied to no frame, while the cards and arrows are put
// on their page's frame.
Timeline gradePanel(const Grade& grade, Color color) {
  const int pages = static_cast<int>(grade.pages.size());
  Timeline clip(pages);
  addTitle(clip, concat(grade.title, "：选一个题型"));
  addLeaveButton(clip, "return_btn");
  clip.add(disc(96, colors::white, picture(grade.emblem, 64)), {1196, leaveButtonPlace.y});
  for (int page = 1; const std::vector<int>& topics : grade.pages) {
    for (int index = 0; const int number : topics) {
      // The button is named after its topic and not after its place, so moving a number in the
      // table of grades moves the card and leaves its name alone.
      clip.add(concat("btn", number), topicCard(number, color),
               exampleCardPlace(index++, static_cast<int>(topics.size())))
          .on(page);
    }
    // An arrow that leads nowhere is pale.
    clip.add("pageUp_btn", roundButton(Glyph::Previous, colors::orange), previousPagePlace)
        .on(page)
        .faded(page > 1 ? 1 : 0.25);
    // On the last page this arrow is pale, as the other is on the first. A year with a single page
    // shows both pale and gets no dots.
    clip.add("pageNext_btn", roundButton(Glyph::Next, colors::orange), nextPagePlace)
        .on(page)
        .faded(page < pages ? 1 : 0.25);
    ++page;
  }
  if (pages > 1) {
    clip.add("page", pageDots(pages), {board.centre().x, 764});
  }
  return clip.stopOn(1);
}

Movie practiceRoom() {
  Timeline choice;
  addTitle(choice, "练功房：你上几年级？");
  addLeaveButton(choice);
  // Five grades and the mascot share a grid of six cells. He takes the last one, index 5, so a
  // sixth grade would land on him.
  const auto place = [](int index) { return cellOf(index, 6, 3, {640, 456}, {360, 310}); };
  choice.add(livingMascot(Mood::Cheering), place(5) + Point{0, 120});
  Movie movie;
  movie.add(backdrop(Backdrop::BambooGrove));
  for (int index = 0; const Grade& grade : grades) {
    const Color color = rainbowAt(index);
    const Art face = Art()
                         .text(concat(index + 1), {-70, 0}, 130, color, Face::Bold)
                         .add(picture(grade.emblem, 140), {56, 0});
    choice.add(concat("grade", index + 1, "_btn"), card(grade.title, face, {336, 276}, color),
               place(index));
    // The index goes up here, inside the name, so the lines above have to write index + 1 for the
    // same number. For the first grade the button is grade1_btn and its panel grade1.
    movie.add(concat("grade", ++index), gradePanel(grade, color)).covering();
  }
  movie.add("choice", choice);
  return movie;
}

// The symbol comes as a function of the colour because it is drawn twice: in the box's own colour
// on white, and in white on the filled box. The first frame is unticked, the second ticked.
Timeline checkBox(const std::string& label, const std::function<Art(Color)>& symbol, Color color) {
  constexpr Size size{164, 156};
  const auto face = [&](bool ticked) {
    const Color lettering = ticked ? colors::white : colors::ink.lighter(0.25);
    Art art = Art().rect(Rect::around({}, size),
                         Style(ticked ? color : colors::white).outlined(color, 5), 28);
    art.add(symbol(ticked ? colors::white : color), {0, -20}).text(label, {0, 46}, 30, lettering);
    // The badge sits 14 in from the upper right corner, at {68, -64}, as an empty ring or a tick,
    // so the state can be told without the colour.
    const Point corner{size.width / 2 - 14, -size.height / 2 + 14};
    return ticked ? art.add(rightMark(50), corner)
                  : art.circle(corner, 21, Style(colors::white).outlined(colors::grey, 4));
  };
  return flipBook({face(false), face(true)}).asButton();
}

Movie generator() {
  constexpr Rect form{170, 150, 1040, 610};
  Timeline options;
  options.add(panel(form));
  options.add(Art().text("要练哪些运算？", {220, 330}, 32, colors::ink, Face::Plain, Align::Left));
  const auto place = [&](int index) {
    // The four operations and the brackets make one row of five. Their middles run from 302 to
    // 1078, so the first box, 164 wide, starts at 220, in line with the heading and the first
    // drop-down's label.
    return cellOf(index, 5, 5, {form.centre().x, 464}, {194, 0});
  };
  for (int index = 0; const Operation& operation : operations) {
    const auto symbol = [&](Color color) { return sign(operation.sign, 66, color); };
    // The name carries the operation's place in operations, from operator_0_4 for plus to
    // operator_3_4 for divide, so changing the order there would change which box has which name.
    options.add(concat("operator_", index, "_4"), checkBox(operation.name, symbol, operation.color),
                place(index));
    ++index;
  }
  const auto brackets = [](Color color) {
    return Art().text("(  )", {0, -6}, 64, color, Face::Bold);
  };
  options.add("brackets_0_1", checkBox("带括号", brackets, colors::red), place(4));
  options.add("play_btn", labelButton("开始出题", {340, 104}, colors::orange, "pencil"),
              {form.centre().x, 660});
  addLabelledCombo(options, "combox1", "数的范围", {220, 196});
  addLabelledCombo(options, "combox2", "计算步数", {710, 196});
  addLeaveButton(options);

  Movie movie;
  movie.add(lawn());
  addTitle(movie, "智能出题");
  movie.add("xx_mc", options);
  movie.add(livingMascot(Mood::Pointing, 210), {100, 770}).passive();
  // The entries are offered by the movie itself, although both drop-downs lie inside the options
  // clip; one offer serves the two.
  offerComboEntries(movie);
  return movie;
}

const Recipe recipe("drills/topics", [](Site& site) {
  site.movie(moviePath("liangongfang"), practiceRoom());
  site.movie(moviePath("zhinengchuti"), generator());
});

}  // namespace
}  // namespace kit::drills
