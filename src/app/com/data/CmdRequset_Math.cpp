/*
 * Builds the signed requests for maths progress, rankings, exams and games. Each function puts its
 * arguments into named fields and hands them with a path to `postData`, which adds the user, the
 * time and the signature. Nothing is read from the course state here: levels, scores and times
 * come from the caller, and go out unchecked.
 */
#include "app/com/data/CmdRequset_Math.h"

namespace app::com::data {
namespace {

/// A whole number is sent without a point, as it is signed.
Json jsonNumber(double number) {
  // 1500.0 becomes the integer 1500, while 1500.5 stays a double. `std::llround` has a defined
  // result only for values that fit a `long long`, so the number must be finite and within that
  // range.
  return number == std::floor(number) ? Json(std::llround(number)) : Json(number);
}

}  // namespace

// The path ends in "2", unlike the method's name.
Request CmdRequset_Math::GetGamesStatus(int gameId) {
  return postData({{"GameId", gameId}}, "/api/MathGame/GetGamesStatus2");
}

Request CmdRequset_Math::GetGamesProgress() {
  return postData({}, "/api/MathGame/GetGamesProgress");
}

Request CmdRequset_Math::GamesReplay(int gameLevel) {
  return postData({{"GameLevel", gameLevel}}, "/api/MathGame/GamesReplay");
}

// Reports a stage rather than fetching one, despite the "Get". `useTime` passes through
// `jsonNumber`, so a whole time is signed and sent without a point.
Request CmdRequset_Math::GetFinishedSmallLevel(int gameId, int gameLevel, int smallLevel,
                                               const std::string& finishTime, bool ifComplete,
                                               double useTime) {
  return postData({{"GameId", gameId},
                   {"GameLevel", gameLevel},
                   {"SmallLevel", smallLevel},
                   {"FinishTime", finishTime},
                   {"IfComplete", ifComplete},
                   {"UseTime", jsonNumber(useTime)}},
                  "/api/MathGame/FinishedSmallLevel");
}

Request CmdRequset_Math::getRankingList(int gameId, int gameLevel, int smallLevel) {
  return postData({{"GameId", gameId}, {"GameLevel", gameLevel}, {"SmallLevel", smallLevel}},
                  "/api/MathGame/RankingList");
}

// Takes no small level, so it asks about a whole level where `getRankingList` asks about one stage
// of it.
Request CmdRequset_Math::GetMyRanking(int gameId, int gameLevel) {
  return postData({{"GameId", gameId}, {"GameLevel", gameLevel}}, "/api/MathGame/GetMyRanking");
}

Request CmdRequset_Math::getPaperName(int paperId) {
  return postData({{"PaperID", paperId}}, "/api/MathExam/getPaperName");
}

Request CmdRequset_Math::sendExamTime(int paperId, double time) {
  return postData({{"PaperID", paperId}, {"Time", jsonNumber(time)}}, "/api/MathExam/sendExamTim");
}

Request CmdRequset_Math::getExamRank(int paperId) {
  return postData({{"PaperID", paperId}}, "/api/MathExam/getExamRan");
}

// The id is spelled "Paperid" here and "PaperID" in the other exam calls. Page 2 of paper 7 is
// signed as "Page2Paperid7".
Request CmdRequset_Math::examRankingList(int page, int paperId) {
  return postData({{"Page", page}, {"Paperid", paperId}}, "/api/MathExam/examPaihan");
}

// The argument order does not matter to the signature, since `postData` sorts the fields by name.
Request CmdRequset_Math::gameOver(int score, int gameId) {
  return postData({{"Score", score}, {"Gameid", gameId}}, "/api/MathExam/Usergame");
}

Request CmdRequset_Math::gameRankingList(int page, int gameId) {
  return postData({{"Page", page}, {"Gameid", gameId}}, "/api/MathExam/GamePaihang");
}

}  // namespace app::com::data
