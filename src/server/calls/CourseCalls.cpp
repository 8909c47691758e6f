// The course ladder: status, finished stages, and the rankings of the practices.
#include "server/Ranking.h"
#include "server/calls/Call.h"

namespace server {
namespace {

using namespace platform;

// Passes the same number as lower and upper limit, so the only GameId in range is 1. The value
// read is dropped; the call is made for its check alone.
void checkGame(const Call& call) {
  constexpr int mathsLadder = 1;
  call.fields.integer("GameId", mathsLadder, mathsLadder);
}

// Shared by the calls that take a level, so that they keep to one range, 1 to Position::lastLevel.
int levelOf(const Call& call) {
  return call.fields.integer("GameLevel", 1, Position::lastLevel);
}

Reply status(const Call& call) {
  checkGame(call);
  const auto position = call.store.progress.furthest(call.account().id);
  // An account with no position yet gets an empty reply, not a level of zero.
  if (!position) {
    return {};
  }
  return {{{"GameLevel", position->level}, {"SmallLevel", position->stage}}};
}

Reply levelsPassed(const Call& call) {
  const Json entry{{"HavePassed", call.store.progress.levelsPassed(call.account().id)}};
  return {Json::array({entry})};
}

Reply restartLevel(const Call& call) {
  // The store decides whether the level may be restarted and answers false if not; the refusal
  // turns that into a message for the child.
  if (!call.store.progress.restart(call.account().id, levelOf(call))) {
    throw Refusal(Refusal::Denied, "只能重新开始正在学习的这一关");
  }
  return {};
}

// The post's `FinishTime` is when the stage began, so a result is dated by the server's clock.
Reply finishStage(const Call& call) {
  checkGame(call);
  // Level, stage and time are read before IfComplete is looked at, so these fields are read from
  // the post of an unfinished stage too.
  const Position position{
      levelOf(call), call.fields.integer("SmallLevel", Position::firstStage, Position::lastStage)};
  const Millis time = call.fields.milliseconds("UseTime");
  // A stage that was left unfinished gets the same empty reply as a finished one, but changes
  // neither progress nor ranking.
  if (!call.fields.flag("IfComplete")) {
    return {};
  }
  call.store.progress.finish(call.account().id, position);
  // Progress counts for each stage, a ranking only for the stages from firstPractice to
  // lastPractice. A time of zero is kept out as well, since it would be entered as a result like a
  // real one.
  const bool isPractice =
      position.stage >= Position::firstPractice && position.stage <= Position::lastPractice;
  if (isPractice && time > 0) {
    Ranking::ofPractice(call.store.database, position).enter(call.account().id, time, call.now);
  }
  return {};
}

Reply practiceRanking(const Call& call) {
  checkGame(call);
  // The stage is limited to the practices here, whereas finishStage takes the full range of
  // stages.
  const Position practice{levelOf(call), call.fields.integer("SmallLevel", Position::firstPractice,
                                                             Position::lastPractice)};
  Json rows = Json::array();
  for (const auto& entry : Ranking::ofPractice(call.store.database, practice).listed()) {
    rows.push_back({{"Name", entry.name},
                    {"UseTime", entry.result},
                    {"FinishTime", dateText(entry.moment, "%FT%T")}});
  }
  return {std::move(rows)};
}

// The screens read the entries by their place, so a practice without a time has one of zeros.
Reply ownRanks(const Call& call) {
  checkGame(call);
  Json rows = Json::array();
  // One row for each practice stage, in rising order, with none left out; the place in the array
  // is the only thing that tells which stage a row belongs to.
  for (int stage = Position::firstPractice; stage <= Position::lastPractice; ++stage) {
    auto ranking = Ranking::ofPractice(call.store.database, {levelOf(call), stage});
    const auto own = ranking.standing(call.account().id).value_or(Ranking::Standing{});
    rows.push_back({{"Rows", own.rank}, {"UseTime", own.result}});
  }
  return {std::move(rows)};
}

}  // namespace

// Calls that only look things up are marked ReadsOnly. The two that change progress, restartLevel
// and finishStage, leave the effect at its default, and a new call that writes must do the same.
Routes courseRoutes() {
  return {
      {.path = "/api/MathGame/GetGamesStatus2", .answer = status, .effect = Effect::ReadsOnly},
      {.path = "/api/MathGame/GetGamesProgress",
       .answer = levelsPassed,
       .effect = Effect::ReadsOnly},
      {"/api/MathGame/GamesReplay", restartLevel},
      {"/api/MathGame/FinishedSmallLevel", finishStage},
      {.path = "/api/MathGame/RankingList", .answer = practiceRanking, .effect = Effect::ReadsOnly},
      {.path = "/api/MathGame/GetMyRanking", .answer = ownRanks, .effect = Effect::ReadsOnly},
  };
}

}  // namespace server
