// The calls for maths progress, rankings, exams and games. docs/server.md lists their replies.
#pragma once

#include "app/com/data/CmdBase.h"

namespace app::com::data {

// Offers the maths calls as static functions and path constants that build signed requests. They
// share the login in `GlobalConfig()`, which must be set before a request is built, and keep
// nothing themselves.
struct CmdRequset_Math : CmdBase {
  static Request GetGamesStatus(int gameId);
  static Request GetGamesProgress();
  static Request GamesReplay(int gameLevel);
  // `finishTime` is sent as the given text, without a check of its format.
  static Request GetFinishedSmallLevel(int gameId, int gameLevel, int smallLevel,
                                       const std::string& finishTime, bool ifComplete,
                                       double useTime);
  static Request getRankingList(int gameId, int gameLevel, int smallLevel);
  static Request GetMyRanking(int gameId, int gameLevel);
  static Request getPaperName(int paperId);
  static Request sendExamTime(int paperId, double time);
  static Request getExamRank(int paperId);
  static Request examRankingList(int page, int paperId);
  static Request gameOver(int score, int gameId);
  static Request gameRankingList(int page, int gameId);

  // Calls that no screen makes.
  static constexpr SignedCall GetGameList{"/api/MathGame/GetGameList"};
  // Differs from `CmdRequest::GetCoinTask`, which has a path under "/api/Manage".
  static constexpr SignedCall GetCoinTask{"/api/MathGame/GetCoinTask"};
  static constexpr SignedCall GetGameHuiBen{"/api/MathGame/GetGameHuiBen"};
};

}  // namespace app::com::data
