// The exam papers: the four kinds of question, over a level's own lesson and a few earlier ones.
#include "exams/Quizzes.h"
#include "facts/module_Math/examModule/ExamFacts.h"
#include "lessons/Topics.h"
#include "platform/base/Random.h"
#include "platform/base/Xml.h"

namespace kit::exams {
namespace {

using namespace app::module_Math::examModule;

// The cards are cut to these widths: three box cards and two gaps, 3 × 256 + 2 × 16, fill the
// inner 800 exactly.
constexpr double sheetWidth = 840;
constexpr double margin = 20;
constexpr double innerWidth = sheetWidth - 2 * margin;
constexpr Size figureCard{520, 170};
constexpr Size linkCard{440, 170};
constexpr Size answerCard{200, 110};
constexpr Size boxCard{256, 170};
constexpr double gap = 16;
// One blank is worth 30 / 6 = 5 points, one choice 28 / 4 = 7 and one box 18 / 2 = 9. A changed
// count or total must pass the assertions below, or the build stops.
constexpr int blankCount = 6, blankPoints = 30;
constexpr int mostLinks = 4, linkPoints = 24;
constexpr int choiceCount = 4, choicePoints = 28;
constexpr int boxCount = 2, boxPoints = 18;
static_assert(blankPoints + linkPoints + choicePoints + boxPoints == fullScore);
// Every share is whole, and the connect topic's too for one to four rows (12 takes 1, 2, 3 and 4).
static_assert(blankPoints % blankCount == 0 && choicePoints % choiceCount == 0);
static_assert(boxPoints % boxCount == 0 && linkPoints % 12 == 0 && mostLinks <= 4);

std::string paperName(int level) {
  return concat("第", level, "卷 ", shown(lessons::subjectOf(level).title));
}

template <class T>
void mix(std::vector<T>& all) {
  // Walks from the back and swaps each place with one at or before it, itself included. Counting
  // in int matters: an empty list gives last = −1 and the loop is skipped, where an unsigned size
  // would wrap round.
  for (int last = static_cast<int>(all.size()) - 1; last > 0; --last) {
    std::swap(all[last], all[Random::current().between(0, last)]);
  }
}

bool isTyped(const std::string& answer) {
  return parseNumber(answer).has_value();
}

/// Wrong numbers that lie close to a right one: one off, ten off, the decimal point moved.
std::vector<std::string> nearNumbers(const std::string& answer) {
  // Worked on “2.5”: one decimal place, so the step is 0.1 and the list is 2.6, 2.4, 2.7, then 3.5
  // and 1.5, then 25 and 0.25. For “7” the step is 1 and just 8, 6 and 9 come up. An answer in
  // words has no neighbours.
  const auto value = parseNumber(answer);
  if (!value) {
    return {};
  }
  const auto point = answer.find('.');
  const int places = point == std::string::npos ? 0 : static_cast<int>(answer.size() - point - 1);
  const double step = std::pow(10.0, -places);
  std::vector<double> near{*value + step, *value - step, *value + 2 * step};
  if (*value >= 10 * step) {
    near.push_back(*value + 10 * step);
    near.push_back(*value - 10 * step);
  }
  if (places > 0) {
    near.push_back(*value * 10);
    near.push_back(*value / 10);
  }
  std::vector<std::string> texts;
  for (const double number : near) {
    // A count or a measure is never below nothing.
    if (number >= 0 && (number > 0 || *value == 0 || places > 0)) {
      texts.push_back(decimal(number));
    }
  }
  return texts;
}

/// Different facts of one quiz, handed out in turn.
class Deck {
 public:
  // Of forty draws the repeated drawings are thrown away, so a deck may hold far fewer facts than
  // forty, but at least one. The pools do not change after this constructor; the references handed
  // out by next() and nextTyped() rely on that.
  explicit Deck(const Quiz& quiz) : ask(quiz.ask) {
    constexpr int draws = 40;
    std::set<std::string> seen;
    for (int draw = 0; draw < draws; ++draw) {
      Fact fact = quiz.draw();
      if (seen.insert(fact.figure.drawingKey()).second) {
        _answers.insert(fact.answer);
        (isTyped(fact.answer) ? _typed : _others).push_back(std::move(fact));
      }
    }
    mix(_typed);
    mix(_others);
    // _all holds copies, with typed and untyped facts interleaved by the second mix. What has been
    // shown is remembered by drawing and not by element, so a fact dealt from _typed also counts
    // as shown in _all.
    _all = _typed;
    _all.insert(_all.end(), _others.begin(), _others.end());
    mix(_all);
  }

  bool canBeTyped() const { return _typed.size() >= 3; }

  const Fact& next() { return take(_all); }
  // Throws instead of dealing from an empty pool, where take() would call itself without end.
  const Fact& nextTyped() {
    if (_typed.empty()) {
      throw std::logic_error(concat("no answer to “", ask, "” can be typed"));
    }
    return take(_typed);
  }

  /// Up to `count` facts, no two with the same answer.
  std::vector<Fact> unlike(std::size_t count) {
    // The steps are bounded by the deck's size, as take() deals again from the start once it runs
    // out. A fact passed over for its answer still counts as shown. A quiz with two answers yields
    // two facts, however many are wanted.
    std::vector<Fact> some;
    for (std::size_t step = 0; step < _all.size() && some.size() < count; ++step) {
      const Fact& fact = take(_all);
      if (std::ranges::count(some, fact.answer, &Fact::answer) == 0) {
        some.push_back(fact);
      }
    }
    return some;
  }

  /// The right answer and up to `count` − 1 wrong ones, the likeliest slips first.
  std::vector<std::string> options(const Fact& fact, std::size_t count) const {
    // The answer comes first, so addChoices() has to mix the list. With a count of 3, two misses
    // of the fact fill it; without misses “7” takes two of 6, 8 and 9, and a word takes other
    // answers of the deck. A quiz with two answers gives just two options.
    std::vector<std::string> all{fact.answer};
    const auto offer = [&](const std::string& answer) {
      if (all.size() < count && std::ranges::count(all, answer) == 0) {
        all.push_back(answer);
      }
    };
    std::ranges::for_each(fact.misses, offer);
    std::vector<std::string> near = nearNumbers(fact.answer);
    mix(near);
    std::ranges::for_each(near, offer);
    std::vector<std::string> others(_answers.begin(), _answers.end());
    mix(others);
    std::ranges::for_each(others, offer);
    return all;
  }

  /// A fact with the same answer as `fact` but another figure, when there is one.
  std::optional<Fact> twin(const Fact& fact) const {
    const auto same = std::ranges::find_if(_all, [&](const Fact& other) {
      return other.answer == fact.answer && other.figure.svg() != fact.figure.svg();
    });
    return same == _all.end() ? std::nullopt : std::optional(*same);
  }

  /// Every fact with another answer, those nearest in number first.
  std::vector<Fact> nearest(const Fact& fact) const {
    std::vector<Fact> others;
    std::ranges::copy_if(_all, std::back_inserter(others),
                         [&](const Fact& other) { return other.answer != fact.answer; });
    // An answer that is no number counts as distance 0. When the wanted answer is a word and so
    // are the others, they all tie, and the stable sort keeps the mixed order of the deck.
    const double value = parseNumber(fact.answer).value_or(0);
    std::ranges::stable_sort(others, {}, [&](const Fact& other) {
      return std::abs(parseNumber(other.answer).value_or(value) - value);
    });
    return others;
  }

  /// A fact whose answer is `answer`, when there is one.
  std::optional<Fact> answering(const std::string& answer) const {
    const auto found = std::ranges::find(_all, answer, &Fact::answer);
    return found == _all.end() ? std::nullopt : std::optional(*found);
  }

  std::string ask;

 private:
  /// The next fact of `pool` that the paper has not shown, with an answer not yet asked while
  /// others remain, so that a paper does not ask the same thing twice.
  const Fact& take(const std::vector<Fact>& pool) {
    // Fresh means not shown, and on the first pass not asked either; the second pass lets an
    // answer return with a new figure. `pool` must not be empty.
    const auto fresh = [&](const Fact& fact, bool answerToo) {
      return !_shown.contains(fact.figure.svg()) && !(answerToo && _asked.contains(fact.answer));
    };
    for (const bool answerToo : {true, false}) {
      const auto found =
          std::ranges::find_if(pool, [&](const Fact& fact) { return fresh(fact, answerToo); });
      if (found != pool.end()) {
        _shown.insert(found->figure.svg());
        _asked.insert(found->answer);
        // Once each answer of the deck has been asked, a new round begins. With “大” and “小” both
        // asked, the third fact is again free to have either.
        if (std::ranges::all_of(_answers,
                                [&](const auto& each) { return _asked.contains(each); })) {
          _asked.clear();
        }
        return *found;
      }
    }
    // The pool is used up, so figures may return. This forgets the figures shown from either pool,
    // and the second call then finds a fact on its second pass at the latest.
    _shown.clear();
    return take(pool);
  }

  std::vector<Fact> _typed, _others, _all;
  std::set<std::string> _answers, _asked, _shown;
};

/// With its upper left corner at the origin. The figure fills the card as far as it may grow.
Art card(const Art& figure, Size size, bool isChosen = false, double mostGrowth = 1.8) {
  const Size room{size.width - 28, size.height - 20};
  const Rect extent = figure.bounds();
  // Fits the figure into the card, shrinking it if need be, and stops at mostGrowth. In a 520 ×
  // 170 card a 100 × 100 figure grows min(4.92, 1.5, 1.8) = 1.5 times, a 40 × 40 one 1.8 times.
  const double scale =
      std::min({room.width / extent.width, room.height / extent.height, mostGrowth});
  const Rect box{{}, size};
  const Style style = isChosen ? Style(0xD9EFFF).outlined(colors::blue, 4)
                               : Style(colors::cream).outlined(colors::sand, 4);
  return Art().rect(box.grown(-2), style, 18).add(figure.centred().scaled(scale), box.centre());
}

// Frame 1 is the plain card and frame 2 the chosen one. Both use the same growth, so the figure
// keeps its place and size when the card is picked.
Timeline choosable(const Art& figure, Size size) {
  Timeline clip(2);
  clip.add(card(figure, size, false, 1.3)).on(1);
  clip.add(card(figure, size, true, 1.3)).on(2);
  return clip.stopOn(1);
}

Timeline mark() {
  Timeline clip(3);
  clip.add(rightMark(44)).on(rightMarkFrame);
  clip.add(wrongMark(44)).on(wrongMarkFrame);
  return clip.stopOn(blankMark);
}

/// What a paper asks: the level's own quizzes, and a few from the levels before it.
class Plan {
 public:
  explicit Plan(int level) : _level(level) {
    for (const Quiz& quiz : quizzesOf(level)) {
      _own.emplace_back(quiz);
    }
  }

  // Wraps round, so a level with one quiz gives its single deck for each index. With three decks,
  // own(2), own(3) and own(4) are the third, the first and the second. The remainder needs at
  // least one deck.
  Deck& own(int index) { return _own[index % _own.size()]; }

  /// An earlier level's quiz, of the same kind of lesson where there is one.
  Deck& review(bool mustBeTyped) {
    std::vector<int> near, any;
    const auto topic = lessons::subjectOf(_level).topic;
    for (int earlier = 1; earlier < _level; ++earlier) {
      any.push_back(earlier);
      if (lessons::subjectOf(earlier).topic == topic) {
        near.push_back(earlier);
      }
    }
    // A level's deck is dealt only once it is picked: dealing every earlier one for each paper
    // would cost most of the site's build.
    while (!any.empty()) {
      // One time in three, or with no level of the same topic, the pick is from the whole list.
      // `near` is a part of `any`, so a level that fails the test has to leave both, and the loop
      // ends when `any` is empty.
      std::vector<int>& from = near.empty() || Random::current().between(0, 2) == 0 ? any : near;
      const int picked = from[Random::current().between(0, static_cast<int>(from.size()) - 1)];
      Deck& deck = deckOf(picked);
      if (!mustBeTyped || deck.canBeTyped()) {
        return deck;
      }
      std::erase(any, picked);
      std::erase(near, picked);
    }
    // Reached on level 1, which has nothing before it, or when no earlier deck can be typed. The
    // deck returned may then have too few typed answers as well, and with none nextTyped() throws.
    return own(0);
  }

  /// The decks whose answers can be typed, the paper's own before the earlier ones.
  std::vector<Deck*> typed() {
    // Looks at _own alone. The list may be empty, and addBlanks() then fills its rows from
    // review().
    std::vector<Deck*> decks;
    for (Deck& deck : _own) {
      if (deck.canBeTyped()) {
        decks.push_back(&deck);
      }
    }
    return decks;
  }

 private:
  // Kept for the rest of the paper, so that a level picked twice goes on dealing where it stopped
  // instead of starting afresh. An earlier level is represented by the first of its quizzes.
  Deck& deckOf(int level) {
    auto found = _earlier.find(level);
    if (found == _earlier.end()) {
      found = _earlier.emplace(level, Deck(quizzesOf(level).front())).first;
    }
    return found->second;
  }

  int _level;
  std::vector<Deck> _own;
  // A map, whose entries stay where they are when more are added: Sheet keeps pointers to these
  // decks while review() goes on dealing others.
  std::map<int, Deck> _earlier;
};

/// Lays out the drawing from the top down, and writes the document beside it.
class Sheet {
 public:
  // The sections are written in the order of the page, as each starts at the _y the last one left.
  // They also share the decks, so a figure shown in one section is avoided by the next while the
  // deck has others.
  explicit Sheet(int level) : _plan(level) {
    _drawing.add(Text(paperName(level), {margin, 14, innerWidth, 70}, 42, colors::ink, Face::Bold));
    addBlanks();
    addLinks(_plan.own(1));
    std::vector<Deck*> asked;
    asked.reserve(choiceCount);
    for (int index = 0; index < choiceCount - 1; ++index) {
      asked.push_back(&_plan.own(index + 2));
    }
    asked.push_back(&_plan.review(false));
    addChoices(asked);
    addBoxes({&_plan.own(0), level == 1 ? &_plan.own(0) : &_plan.review(false)});
  }

  Movie movie() const {
    // Works on a copy, since the touch area and the corner marks need the final _y. The sheet then
    // stands twice, side by side, the second one 840 to the right.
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
  void addLine(const std::string& text, Color color, double size = 30) {
    _drawing.add(Text(text, {margin, _y, innerWidth, size + 26}, size, color).aligned(Align::Left));
    _y += size + 30;
  }

  void addHeading(const std::string& text, int points) {
    _y += 16;
    addLine(concat(text, "（", points, "分）"), colors::blue.darker(0.3), 34);
  }

  void addAsk(int number, const std::string& ask) {
    addLine(concat(number, ". ", ask), colors::ink, 28);
  }

  // Type and id together are the prefix of the clips in the drawing: “A” and 1 belong to “A1_”,
  // “B” and 2 to “B2_”. The two have to be changed together.
  void addTopic(const char* type, int id, int points, const std::string& body) {
    _topics += Attributes()
                   .text("type", type)
                   .number("id", id)
                   .number("scores", points)
                   .element("Topic", body);
  }

  void addBlanks() {
    // Two thirds from the paper's own lesson, the rest from earlier ones; all typed with the keys.
    std::vector<Deck*> decks = _plan.typed();
    const int own = decks.empty() ? 0 : blankCount * 2 / 3;
    std::vector<Deck*> rows;
    rows.reserve(blankCount);
    for (int row = 0; row < own; ++row) {
      rows.push_back(decks[row % decks.size()]);
    }
    while (static_cast<int>(rows.size()) < blankCount) {
      Deck& review = _plan.review(true);
      // Asked twice in a row, so that its question stands once over both.
      rows.insert(rows.end(), std::min<std::size_t>(2, blankCount - rows.size()), &review);
    }
    std::ranges::stable_sort(
        rows, {}, [&](Deck* deck) { return std::ranges::find(rows, deck) - rows.begin(); });
    addHeading("一、填一填", blankPoints);
    constexpr Rect well{0, 0, 200, 80};
    std::string body;
    const Deck* lastAsked = nullptr;
    for (int id = 1; Deck * deck : rows) {
      const Fact& fact = deck->nextTyped();
      if (deck != lastAsked) {
        // The rows of one question stand together, under one line that names them all.
        const auto last = id + std::ranges::count(rows, deck) - 1;
        addLine(last > id ? concat(id, "～", last, ". ", deck->ask) : concat(id, ". ", deck->ask),
                colors::ink, 28);
        lastAsked = deck;
      }
      Timeline blank;
      blank.add(Art().rect(well.grown(4), Style(colors::white).outlined(colors::blue, 3), 14));
      blank.add("txt", Text("", {14, 0, well.width - 20, well.height}, 44, colors::blue.darker(0.3))
                           .aligned(Align::Left)
                           .touchable()
                           .mustFit(fact.answer));
      blank.add("dc", mark(), {well.width + 34, well.centre().y}).passive();
      _drawing.add(card(fact.figure, figureCard), {margin, _y});
      _drawing.add(concat("A1_", id), blank, {margin + figureCard.width + 22, _y + 45});
      body += Attributes().number("id", id).text("answer", fact.answer).element("Text");
      _y += figureCard.height + gap;
      ++id;
    }
    addTopic("A", 1, blankPoints, body);
  }

  void addLinks(Deck& deck) {
    addHeading("二、连一连", linkPoints);
    addLine(deck.ask, colors::ink, 28);
    const std::vector<Fact> facts = deck.unlike(mostLinks);
    // places[row] is the slot of that row's answer in the right column: with {2, 0, 1} the answer
    // to the first figure stands third. The clips keep the number of the row, so “left0” still
    // belongs to “right0” in the document.
    std::vector<int> places(facts.size());
    std::iota(places.begin(), places.end(), 0);
    mix(places);
    const double pitch = linkCard.height + gap;
    std::string body;
    for (int row = 0; const Fact& fact : facts) {
      const double y = _y + row * pitch;
      Timeline left = choosable(fact.figure, linkCard);
      left.add("dc", mark(), {linkCard.width - 28, 28}).passive();
      _drawing.add(concat("B2_undo", row), roundButton(Glyph::Again, colors::orange, 72),
                   {52, y + linkCard.height / 2});
      _drawing.add(concat("B2_left", row), left, {100, y});
      _drawing.add(concat("B2_right", row), choosable(lettering(fact.answer), answerCard),
                   {sheetWidth - margin - answerCard.width,
                    _y + places[row] * pitch + (linkCard.height - answerCard.height) / 2});
      body += Attributes()
                  .text("id1", concat("undo", row))
                  .text("id2", concat("left", row))
                  .text("id3", concat("right", row))
                  .element("Object");
      ++row;
    }
    _y += facts.size() * pitch;
    addTopic("B", 2, linkPoints, Attributes().element("Group", body));
  }

  void addChoices(const std::vector<Deck*>& decks) {
    addHeading("三、选一选", choicePoints);
    std::string body;
    for (int id = 1; Deck * deck : decks) {
      const Fact asked = deck->next();
      std::vector<std::string> options = deck->options(asked, 3);
      const int count = static_cast<int>(options.size());
      mix(options);
      addAsk(id, deck->ask);
      _drawing.add(card(asked.figure, figureCard), {margin, _y});
      _drawing.add(concat("C3_", id), mark(), {margin + figureCard.width + 40, _y + 40}).passive();
      _y += figureCard.height + 12;
      const double width = std::min(240.0, (innerWidth - (count - 1) * gap) / count);
      for (int index = 0; index < count; ++index) {
        _drawing.add(concat("C3_", id, '_', index, '_', count),
                     choosable(lettering(options[index]), {width, answerCard.height}),
                     {margin + index * (width + gap), _y});
      }
      // Looked up after the mixing and counted from 0, like the index in the clip's name. The
      // answer is in the list, as options() puts it there first.
      const auto right = std::ranges::find(options, asked.answer) - options.begin();
      body += Attributes()
                  .number("id", id)
                  .number("itmeNum", count)
                  .text("destIndex", concat(right))
                  .element("Group");
      _y += answerCard.height + gap + 8;
      ++id;
    }
    addTopic("C", 3, choicePoints, body);
  }

  /// One card or two that belong in the box, and near misses beside them.
  static std::vector<Fact> boxCards(Deck& deck) {
    // The wanted fact has to stay in front, because addBoxes() reads the answer from there before
    // it mixes. Three cards are the most that fit side by side. A twin joins one time in three, if
    // there is one.
    const Fact wanted = deck.next();
    std::vector<Fact> cards{wanted};
    if (const auto twin = deck.twin(wanted); twin && Random::current().between(0, 2) == 0) {
      cards.push_back(*twin);
    }
    for (const std::string& miss : deck.options(wanted, 6)) {
      if (cards.size() < 3 && miss != wanted.answer) {
        if (const auto other = deck.answering(miss)) {
          cards.push_back(*other);
        }
      }
    }
    // Otherwise the questions whose answers come nearest.
    for (const Fact& other : deck.nearest(wanted)) {
      if (cards.size() < 3 && std::ranges::count(cards, other.answer, &Fact::answer) == 0) {
        cards.push_back(other);
      }
    }
    return cards;
  }

  void addBoxes(const std::vector<Deck*>& decks) {
    addHeading("四、拖一拖", boxPoints);
    constexpr Rect box{0, 0, innerWidth, 230};
    std::string body;
    for (int id = 1; Deck * deck : decks) {
      std::vector<Fact> facts = boxCards(*deck);
      const std::string wanted = facts.front().answer;
      mix(facts);
      addAsk(id, deck->ask);
      addLine(concat("答案是“", wanted, "”的卡片，都拖进下面的框里。"), colors::ink, 28);
      Timeline tray;
      tray.add(Art().rect(box, Style(0xF0FAF2).outlined(colors::green, 3).dashed(12), 18));
      tray.add("dc", mark(), {box.width - 34, 34}).passive();
      _drawing.add(concat("D4_box", id), tray, {margin, _y + boxCard.height + gap});
      std::string objects;
      for (int index = 0; const Fact& fact : facts) {
        const std::string name = concat("card", id, 'x', index);
        Timeline object;
        object.add(card(fact.figure, boxCard));
        _drawing.add("D4_" + name, object, {margin + index++ * (boxCard.width + 16), _y});
        // Decided by the answer and not by the card, so a twin belongs in the box too.
        objects += Attributes()
                       .text("id", name)
                       .text("isDest", fact.answer == wanted ? "1" : "0")
                       .element("DragObject");
      }
      body += Attributes().text("destBoxID", concat("box", id)).element("Group", objects);
      _y += boxCard.height + gap + box.height + 2 * margin;
      ++id;
    }
    addTopic("D", 4, boxPoints, body);
  }

  Plan _plan;
  Timeline _drawing;
  std::string _topics;
  double _y = 84;
};

// Movie and document come from one Sheet. The questions are drawn at random, so a second Sheet
// could differ, and its answers would not match the drawing.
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
