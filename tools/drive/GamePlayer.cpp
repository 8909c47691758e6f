/*
 * Reads the numbers shown on a game's board, works out the answer and enters it by touch or
 * keyboard. The constructor stops at the start panel, so the caller has to start the game before
 * asking for answers. `answer` hands over to one method per game, and those that must wait do so
 * through `await`, which also returns when the game ends.
 */
#include "drive/GamePlayer.h"

namespace drive {
namespace {

/// Longer than any game lasts without an answer.
constexpr Millis longestGame = 150'000;

const std::vector<std::pair<std::string, std::string>> signs = {
    {"+", "jia_btn"}, {"-", "jian_btn"}, {"×", "cheng_btn"}, {"÷", "chu_btn"}};

// Works in doubles so that an uneven division matches no whole number: 7÷2 gives 3.5, not 3.
double calculate(double a, std::string_view sign, double b) {
  return sign == "+" ? a + b : sign == "-" ? a - b : sign == "×" ? a * b : a / b;
}

// Gives -1 where the field holds no integer.
int numberIn(const Container& holder, std::string_view field) {
  return parseInteger(holder.text(field).text()).value_or(-1);
}

}  // namespace

GamePlayer::GamePlayer(Driver& driver, int game) : _driver(driver), _game(game) {
  if (!driver.sees("gameModule")) {
    driver.open("GameModuleUI");
  }
  driver.tapWhenReady(concat("game", game, "_btn"));
  driver.waitFor("gameStart_mc");
  _board = share(driver.get<Movie>(concat("game", game)));
  driver.waitUntil([&] { return driver.reach(driver.get("play_btn")).has_value(); });
}

int GamePlayer::number(std::string_view field) const {
  return numberIn(*_board, field);
}

// The condition never holds, so only the end of the game stops the wait, or the time limit by
// throwing.
void GamePlayer::waitForEnd() {
  await([] { return false; });
}

bool GamePlayer::await(const std::function<bool()>& condition) {
  // `isOver` comes first so that a condition that presses keys does not run once the game has
  // ended.
  _driver.waitUntil([&] { return isOver() || condition(); }, longestGame);
  return !isOver();
}

int GamePlayer::solve(std::string_view question) {
  for (const auto& [sign, button] : signs) {
    if (const auto at = question.find(sign); at != question.npos && question.ends_with("=?")) {
      // The signs × and ÷ take two bytes in UTF-8, hence `sign.size()`. In "3×4=?" the sign is at
      // 1 and the length is 6 - 2 - 1 - 2 = 1, which leaves "4".
      const auto second = question.substr(at + sign.size(), question.size() - 2 - at - sign.size());
      return static_cast<int>(calculate(parseNumber(question.substr(0, at)).value(), sign,
                                        parseNumber(second).value()));
    }
  }
  throw DriveError(concat('"', question, "\" is no question"));
}

std::vector<Container*> GamePlayer::all(std::string_view name) const {
  // Prey lie in a container of their own; other names are sought among the board's direct
  // children.
  const Container& holder = name == "prey" ? _board->clip("objContainer") : *_board;
  std::vector<Container*> found;
  for (const auto& child : holder.children()) {
    if (child->name() == name) {
      found.push_back(child->as<Container>());
    }
  }
  return found;
}

int GamePlayer::answer(Try attempt) {
  // In the order of the game numbers, which must run from 1 to 7.
  constexpr int (GamePlayer::*ways[])(bool) = {&GamePlayer::pickOperator, &GamePlayer::shootPrey,
                                               &GamePlayer::typeSum,      &GamePlayer::dragDigit,
                                               &GamePlayer::pickBlocks,   &GamePlayer::steerNumber,
                                               &GamePlayer::burstBubble};
  const bool rightly = attempt == Try::Right;
  const int points = isOver() ? 0 : (this->*ways[_game - 1])(rightly);
  // A wrong try is played out like a right one, but its points are dropped here.
  return rightly ? points : 0;
}

int GamePlayer::pickOperator(bool rightly) {
  if (!await([&] { return _board->clip("fh_mc").frame() == 1; })) {
    return 0;
  }
  // The last sign that fits, which need not be the one that the equation was drawn with.
  std::string choice;
  for (const auto& [sign, button] : signs) {
    const bool fits = calculate(number("num1_txt"), sign, number("num2_txt")) == number("num3_txt");
    // For 2, 2 and 4 both + and × fit, so a right try ends on "cheng_btn"; a wrong one ends on
    // "chu_btn", the last that does not fit.
    choice = fits == rightly ? button : choice;
  }
  if (choice.empty()) {
    throw DriveError("no operator can be picked");
  }
  _driver.tap(choice);
  return 1;
}

int GamePlayer::shootPrey(bool rightly) {
  const int result = solve(_board->text("tm_txt").text());
  std::optional<Point> target;
  // Choosing the prey inside the condition takes its position at the moment the wait ends. Prey
  // that no finger can reach are passed over until one can be.
  if (!await([&] {
        for (Container* prey : all("prey")) {
          if (!target && (numberIn(*prey, "wb_txt") == result) == rightly) {
            target = _driver.reach(*prey);
          }
        }
        return target.has_value();
      })) {
    return 0;
  }
  _driver.tapAt(*target);
  return 1;
}

int GamePlayer::typeSum(bool rightly) {
  int sum = 0;
  for (int item = 1; item <= 6; ++item) {
    const Clip& clip = _board->clip(concat('w', item, "_mc"));
    sum += clip.isVisible() ? parseInteger(clip.label()).value() : 0;
  }
  // Visible labels 3, 5 and 2 make 10, typed as "n1_btn" and "n0_btn"; a wrong try types 11.
  for (const char digit : concat(rightly ? sum : sum + 1)) {
    _driver.tap(concat('n', digit, "_btn"));
  }
  _driver.tap("determine_btn");
  return sum;
}

int GamePlayer::dragDigit(bool rightly) {
  constexpr int gapFrame = 19;
  constexpr Millis dragTime = 240;
  // With time enough left to finish the drag.
  if (!await([&] { return _board->clip("dc_mc").frame() == 1 && number("djs_txt") > 1; })) {
    return 0;
  }
  const auto place = [&](int index) -> Clip& { return _board->clip(concat("num", index, "_mc")); };
  const int sign = _board->clip("fh_mc").frame() == 1 ? 1 : -1;
  const int a = place(1).frame(), b = place(2).frame(), result = place(3).frame();
  // Solves a + sign * b = result for the place that shows the gap frame; elsewhere the frame
  // number is the value. For 8 - ? = 3 that is -(3 - 8) = 5.
  const auto [gap, missing] = a == gapFrame   ? std::pair{1, result - sign * b}
                              : b == gapFrame ? std::pair{2, sign * (result - a)}
                                              : std::pair{3, a + sign * b};
  // The wrong tile is the next digit, with 9 wrapping round to 1, so it never equals the missing
  // one.
  const Clip& tile = _board->clip(concat('s', rightly ? missing : missing % 9 + 1, "_mc"));
  _driver.drag(tile.stageBounds().centre(), place(gap).stageBounds().centre(), dragTime);
  return 10;
}

int GamePlayer::pickBlocks(bool rightly) {
  const int target = number("num_txt");
  // For each sum, some blocks that make it.
  std::map<int, std::vector<Clip*>> groups{{0, {}}};
  for (int index = 0; index < 7 * 8; ++index) {
    Clip& block = _board->clip(concat('k', index / 8, index % 8, "_mc"));
    // The conditional yields a copy of `groups`, so sums added for this block are not visited
    // again and no block is used twice. Only sums below the target grow: with target 5 and blocks
    // 2, 4, 3, the last block adds 3, 5 and 7 but leaves 6 alone.
    for (auto [sum, group] : block.isTouchable() ? groups : decltype(groups)()) {
      group.push_back(&block);
      if (sum < target) {
        groups.try_emplace(sum + numberIn(block, "num_txt"), group);
      }
    }
  }
  // A wrong try takes the smallest sum above the target, in that example 6 from 2 and 4.
  const auto chosen = rightly ? groups.find(target) : groups.upper_bound(target);
  if (chosen == groups.end()) {
    throw DriveError(concat("the blocks cannot be picked for ", target));
  }
  for (Clip* block : chosen->second) {
    _driver.tap(*block);
  }
  const int count = static_cast<int>(chosen->second.size());
  return 50 * count * count;
}

int GamePlayer::steerNumber(bool rightly) {
  const auto boy = [&](int index) -> Clip& { return _board->clip(concat("boy", index, "_mc")); };
  const auto allAsk = [&] {
    return std::ranges::all_of(std::array{1, 2, 3, 4},
                               [&](int index) { return boy(index).clip("pz_mc").isVisible(); });
  };
  if (!await(allAsk)) {
    return 0;
  }
  // Three steps left reach the first of the four places from wherever the number is, so the index
  // below matches its position.
  for (int step = 1; step < 4; ++step) {
    _driver.key(keys::left);
  }
  // Stops at the first boy whose question suits the try, and relies on there being one. With
  // results 6, 8, 12, 5 and the answer 12, a right try steps right twice and a wrong one stays.
  for (int index = 1;
       (solve(boy(index).text("pz_mc/tm_txt").text()) == number("answer_txt")) != rightly;
       ++index) {
    _driver.key(keys::right);
  }
  const int livesBefore = _board->clip("deng_mc").frame();
  // Presses down at each check until a question disappears. Should the game end first, a changed
  // "deng_mc" frame still shows that the number came down.
  const bool landed = await([&] {
    _driver.key(keys::down);
    return !allAsk();
  });
  return landed || _board->clip("deng_mc").frame() != livesBefore ? 10 : 0;
}

int GamePlayer::burstBubble(bool rightly) {
  constexpr double wellInView = 4;
  // Results of the unburst bubbles whose question lies at or below `top`, the lowest bubble first.
  const auto answers = [&](double top) {
    std::vector<int> found;
    std::vector<Container*> lowestFirst = all("bubble");
    std::ranges::sort(lowestFirst, std::greater(), &Container::y);
    for (const Container* bubble : lowestFirst) {
      const TextField& question = bubble->text("pp_mc/tm_txt");
      const bool isWhole = bubble->children().front()->as<Clip>()->label() != "burst";
      if (isWhole && question.boundsIn(*_board).y >= top) {
        found.push_back(solve(question.text()));
      }
    }
    return found;
  };
  _driver.wait(100);  // A new bubble counts from its first move.
  // Not while a question is just crossing the upper edge, when it may or may not count.
  if (!await([&] { return !answers(wellInView).empty() && answers(wellInView) == answers(0); })) {
    return 0;
  }
  const std::vector<int> inView = answers(wellInView);
  _driver.tap("srk_mc/wb_txt");
  // The wrong answer 100 relies on no bubble in view having that result.
  _driver.type(concat(rightly ? inView.front() : 100));
  _driver.key(keys::enter);
  // One answer counts for every bubble that shares it: 12, 7, 12 gives 2.
  return static_cast<int>(std::ranges::count(inView, inView.front()));
}

}  // namespace drive
