// The exam papers: each level's quiz, put in the four kinds of question.
#include "app/module_Math/examModule/ExamFacts.h"
#include "exams/Quizzes.h"
#include "lessons/Topics.h"
#include "platform/base/Random.h"
#include "platform/base/Xml.h"

namespace kit::exams {
namespace {

using namespace app::module_Math::examModule;

constexpr double sheetWidth = 840;
constexpr double margin = 20;
constexpr Size cardSize{256, 140};
constexpr Size wideCard{380, 140};
constexpr double rowPitch = 156;
constexpr int blankCount = 6, blankPoints = 30;
constexpr int mostLinks = 4, linkPoints = 24;
constexpr int choiceCount = 4, choicePoints = 28;
constexpr int boxCount = 2, boxPoints = 18;
static_assert(blankPoints + linkPoints + choicePoints + boxPoints == fullScore);

std::string paperName(int level) {
  return concat("第", level, "卷 ", shown(lessons::subjectOf(level).title));
}

template <class T>
void mix(std::vector<T>& all) {
  for (int last = static_cast<int>(all.size()) - 1; last > 0; --last) {
    std::swap(all[last], all[Random::current().between(0, last)]);
  }
}

/// Different facts of one quiz, handed out in turn.
class Deck {
 public:
  explicit Deck(const Quiz& quiz) : ask(quiz.ask) {
    constexpr int draws = 40;
    std::set<std::string> seen;
    for (int draw = 0; draw < draws; ++draw) {
      Fact fact = quiz.draw();
      if (seen.insert(fact.figure.svg()).second) {
        _facts.push_back(std::move(fact));
      }
    }
  }

  const Fact& next() { return _facts[_turn++ % _facts.size()]; }

  /// Up to `count` facts, no two with the same answer.
  std::vector<Fact> unlike(std::size_t count) {
    std::vector<Fact> some;
    const std::size_t first = _turn++;
    for (std::size_t step = 0; step < _facts.size() && some.size() < count; ++step) {
      const Fact& fact = _facts[(first + step) % _facts.size()];
      if (std::ranges::count(some, fact.answer, &Fact::answer) == 0) {
        some.push_back(fact);
      }
    }
    return some;
  }

  bool canBeTyped() const {
    return std::ranges::all_of(
        _facts, [](const Fact& fact) { return parseNumber(fact.answer).has_value(); });
  }

  std::string ask;

 private:
  std::vector<Fact> _facts;
  std::size_t _turn = 0;
};

/// With its upper left corner at the origin. The figure is made smaller if it must be.
Art card(const Art& figure, Size size, bool isChosen = false) {
  const Size room{size.width - 24, size.height - 16};
  const Rect extent = figure.bounds();
  const bool fits = extent.width <= room.width && extent.height <= room.height;
  const Rect box{{}, size};
  const Style style = isChosen ? Style(0xD9EFFF).outlined(colors::blue, 4)
                               : Style(colors::cream).outlined(colors::sand, 4);
  return Art()
      .rect(box.grown(-2), style, 18)
      .add(fits ? figure.centred() : figure.fitted(room), box.centre());
}

Timeline choosable(const Art& figure, Size size) {
  Timeline clip(2);
  clip.add(card(figure, size)).on(1);
  clip.add(card(figure, size, true)).on(2);
  return clip.stopOn(1);
}

Timeline mark() {
  Timeline clip(3);
  clip.add(rightMark(44)).on(rightMarkFrame);
  clip.add(wrongMark(44)).on(wrongMarkFrame);
  return clip.stopOn(blankMark);
}

/// Lays out the drawing from the top down, and writes the document beside it.
class Sheet {
 public:
  explicit Sheet(int level) {
    Deck deck(quizOf(level));
    _drawing.add(Text(paperName(level), {margin, 14, sheetWidth - 2 * margin, 70}, 42, colors::ink,
                      Face::Bold));
    addBlanks(deck.canBeTyped() ? deck : Deck(countingQuiz(level)));
    for (int used = 0; used < blankCount; ++used) {
      deck.next();
    }
    addLinks(deck);
    addChoices(deck);
    addBoxes(deck);
  }

  Movie movie() const {
    Timeline copy = _drawing;
    Timeline paper;
    copy.touchArea({0, 0, sheetWidth, _y});
    // The corner marks give the sheet its extent.
    copy.add(Art().rect({0, 0, 1, 1}, colors::white));
    copy.add(Art().rect({sheetWidth - 1, _y, 1, 1}, colors::white));
    paper.add("paper1", copy);
    paper.add("paper2", copy, {sheetWidth, 0});
    return paper;
  }

  std::string document() const { return concat("<Paper>\n", _topics, "</Paper>\n"); }

 private:
  void addLine(const std::string& text, Color color) {
    _drawing.add(
        Text(text, {margin, _y, sheetWidth - 2 * margin, 56}, 30, color).aligned(Align::Left));
    _y += 64;
  }

  void addHeading(const std::string& text, int points) {
    _y += 12;
    addLine(concat(text, "（", points, "分）"), colors::blue.darker(0.3));
  }

  void addTopic(const char* type, int id, int points, const std::string& body) {
    _topics += Attributes()
                   .text("type", type)
                   .number("id", id)
                   .number("scores", points)
                   .element("Topic", body);
  }

  void addBlanks(Deck deck) {
    addHeading("一、填一填：" + deck.ask, blankPoints);
    constexpr Rect well{0, 0, 270, 80};
    std::string body;
    for (int id = 1; id <= blankCount; ++id) {
      const Fact& fact = deck.next();
      Timeline blank;
      blank.add(Art().rect(well.grown(4), Style(colors::white).outlined(colors::blue, 3), 14));
      blank.add("txt", Text("", {14, 0, well.width - 20, well.height}, 44, colors::blue.darker(0.3))
                           .aligned(Align::Left)
                           .touchable()
                           .mustFit(fact.answer));
      blank.add("dc", mark(), {well.width + 36, well.centre().y}).passive();
      _drawing.add(card(fact.figure, wideCard), {margin, _y});
      _drawing.add(glyph(Glyph::Next, 36, colors::grey), {440, _y + wideCard.height / 2});
      _drawing.add(concat("A1_", id), blank, {484, _y + 30});
      body += Attributes().number("id", id).text("answer", fact.answer).element("Text");
      _y += rowPitch;
    }
    addTopic("A", 1, blankPoints, body);
  }

  void addLinks(Deck& deck) {
    addHeading("二、连一连：" + deck.ask, linkPoints);
    const std::vector<Fact> facts = deck.unlike(mostLinks);
    std::vector<int> places(facts.size());
    std::iota(places.begin(), places.end(), 0);
    mix(places);
    std::string body;
    for (int row = 0; const Fact& fact : facts) {
      const double y = _y + row * rowPitch;
      Timeline left = choosable(fact.figure, wideCard);
      left.add("dc", mark(), {wideCard.width - 28, 28}).passive();
      _drawing.add(concat("B2_undo", row), roundButton(Glyph::Again, colors::orange, 72),
                   {52, y + wideCard.height / 2});
      _drawing.add(concat("B2_left", row), left, {100, y});
      _drawing.add(concat("B2_right", row), choosable(lettering(fact.answer), {190, 100}),
                   {630, _y + places[row] * rowPitch + 20});
      body += Attributes()
                  .text("id1", concat("undo", row))
                  .text("id2", concat("left", row))
                  .text("id3", concat("right", row))
                  .element("Object");
      ++row;
    }
    _y += facts.size() * rowPitch;
    addTopic("B", 2, linkPoints, Attributes().element("Group", body));
  }

  void addChoices(Deck& deck) {
    addHeading("三、选一选：" + deck.ask, choicePoints);
    std::string body;
    for (int id = 1; id <= choiceCount; ++id) {
      std::vector<Fact> options = deck.unlike(3);
      const Fact asked = options.front();
      const int count = static_cast<int>(options.size());
      const double pitch = 408.0 / count;
      mix(options);
      _drawing.add(card(asked.figure, wideCard), {margin, _y});
      _drawing.add(concat("C3_", id), mark(), {margin + wideCard.width - 28, _y + 28}).passive();
      for (int index = 0; index < count; ++index) {
        _drawing.add(concat("C3_", id, '_', index, '_', count),
                     choosable(lettering(options[index].answer), {pitch - 8, 100}),
                     {420 + index * pitch, _y + 20});
      }
      const auto right = std::ranges::find(options, asked.answer, &Fact::answer) - options.begin();
      body += Attributes()
                  .number("id", id)
                  .number("itmeNum", count)
                  .text("destIndex", concat(right))
                  .element("Group");
      _y += rowPitch;
    }
    addTopic("C", 3, choicePoints, body);
  }

  void addBoxes(Deck& deck) {
    addHeading("四、拖一拖：" + deck.ask, boxPoints);
    constexpr Rect box{0, 0, sheetWidth - 2 * margin, 220};
    std::string body;
    for (int id = 1; id <= boxCount; ++id) {
      std::vector<Fact> facts = deck.unlike(3);
      const std::string wanted = facts.front().answer;
      mix(facts);
      addLine(concat("把答案是“", wanted, "”的卡片拖进框里。"), colors::ink);
      Timeline tray;
      tray.add(Art().rect(box, Style(0xF0FAF2).outlined(colors::green, 3).dashed(12), 18));
      tray.add("dc", mark(), {box.width - 34, 34}).passive();
      _drawing.add(concat("D4_box", id), tray, {margin, _y + rowPitch});
      std::string objects;
      for (int index = 0; const Fact& fact : facts) {
        const std::string name = concat("card", id, 'x', index);
        Timeline object;
        object.add(card(fact.figure, cardSize));
        _drawing.add("D4_" + name, object, {margin + index++ * (cardSize.width + 16), _y});
        objects += Attributes()
                       .text("id", name)
                       .text("isDest", fact.answer == wanted ? "1" : "0")
                       .element("DragObject");
      }
      body += Attributes().text("destBoxID", concat("box", id)).element("Group", objects);
      _y += rowPitch + box.height + margin;
    }
    addTopic("D", 4, boxPoints, body);
  }

  Timeline _drawing;
  std::string _topics;
  double _y = 84;
};

const Recipe papers("exams/paper", 1, paperTotalNum, [](Site& site, int level) {
  const Sheet sheet(level);
  site.movie(concat(libraryRoot, "/swf/papers/", level), sheet.movie());
  site.file(concat(libraryRoot, "/xml/papers/", level, ".xml"), sheet.document());
});

const Recipe names("exams/names", [](Site& site) {
  std::string body;
  for (int level = 1; level <= paperTotalNum; ++level) {
    body += Attributes().number("id", level).text("name", paperName(level)).element("paper");
  }
  site.file(libraryRoot + "/xml/paperNames.xml", Attributes().element("papers", body));
});

}  // namespace
}  // namespace kit::exams
