// Exam papers and the games of the park, with their paged rankings.
#include "platform/base/Xml.h"
#include "server/Ranking.h"
#include "server/calls/Call.h"

namespace server {
namespace {

using namespace platform;

constexpr int lastPaper = 101;
constexpr int firstGame = 1001, lastGame = 1007;
constexpr int rowsPerPage = 10;
constexpr int largestNumber = std::numeric_limits<int>::max();
constexpr const char* day = "%F";

// The name is a parameter because the calls spell the field differently, "PaperID" or "Paperid".
Ranking paperRanking(const Call& call, const char* name) {
  return Ranking::ofPaper(call.store.database, call.fields.integer(name, 1, lastPaper));
}

Ranking gameRanking(const Call& call) {
  return Ranking::ofGame(call.store.database, call.fields.integer("Gameid", firstGame, lastGame));
}

/// The two boards differ in what they call the number of pages and a row's result.
Reply pageOf(const Call& call, Ranking ranking, const char* pagesName, const char* resultName) {
  // Held as a size_t because the product below can exceed an int: the largest page would skip over
  // 21 billion rows.
  const std::size_t page = call.fields.integer("Page", 1, largestNumber);
  const auto entries = ranking.listed();
  Json rows = Json::array();
  // Page 3 skips 20 entries and takes up to ten, so of 25 it lists the last five. A page past the
  // end gives an empty list, not a refusal.
  for (const auto& entry :
       entries | std::views::drop((page - 1) * rowsPerPage) | std::views::take(rowsPerPage)) {
    rows.push_back({{"Userbabyname", entry.name},
                    {resultName, entry.result},
                    {"Playtime", dateText(entry.moment, day)}});
  }
  // Rounds up: 25 entries make 34 / 10 = 3 pages, 20 make 29 / 10 = 2, and none make 0.
  return {{{pagesName, (entries.size() + rowsPerPage - 1) / rowsPerPage}, {"Toplist", rows}}};
}

Reply paperName(const Call& call) {
  const std::string id = std::to_string(call.fields.integer("PaperID", 1, lastPaper));
  const FilePath file = call.backend.options.siteFolder / "lib/qb/qblib/xml/paperNames.xml";
  const Xml names = parseXml(readFile(file).value_or(""));
  // An unparsed document, a missing root and an unlisted id all leave an empty node, so the one
  // check below covers them.
  const XmlNode paper =
      names ? names->child("papers").find_child_by_attribute("paper", "id", id.c_str()) : XmlNode();
  if (!paper) {
    throw Refusal(Refusal::ServerFault, "找不到这张试卷");
  }
  return {{{"PaperName", paper.attribute("name").value()}}};
}

Reply enterExamTime(const Call& call) {
  const Millis time = call.fields.milliseconds("Time");
  if (time == 0) {
    Fields::refuse("Time");
  }
  paperRanking(call, "PaperID").enter(call.account().id, time, call.now);
  return {};
}

Reply examRank(const Call& call) {
  const auto own = paperRanking(call, "PaperID").standing(call.account().id);
  if (!own) {
    throw Refusal(Refusal::Denied, "这张试卷还没有成绩");
  }
  // The route answers in XML, which carries top-level members but not `Data`, so the rank has to
  // go here.
  return {.topLevel = {{"Rank", own->rank}}};
}

Reply examPage(const Call& call) {
  return pageOf(call, paperRanking(call, "Paperid"), "PageNum", "Time");
}

// Enters the score first and then judges it, so the standing read at the end already takes this
// game into account.
Reply enterScore(const Call& call) {
  constexpr const char *personalRecord = "2", *firstPage = "1", *ordinary = "0";
  const AccountId child = call.account().id;
  const int score = call.fields.integer("Score", 0, largestNumber);
  Ranking ranking = gameRanking(call);
  const bool isRecord = ranking.enter(child, score, call.now);
  const char* verdict = ordinary;
  // A record wins over the first page, and a score of zero stays ordinary even if it is the
  // child's first. A score of 50 that is no record gives "1" when it would rank tenth or better
  // among the other children, otherwise "0".
  if (score > 0 && isRecord) {
    verdict = personalRecord;
  } else if (score > 0 && ranking.rankAmongOthers(child, score) <= rowsPerPage) {
    verdict = firstPage;
  }
  // Relies on the enter above having given the child a standing. The reply shows the result and
  // date of that standing, which need not be those of the game just played.
  const auto best = ranking.standing(child).value();
  return {{{"Topinfo", verdict},
           {"Highscore", std::to_string(best.result)},
           {"Lasttime", dateText(best.moment, day)}}};
}

Reply gamePage(const Call& call) {
  return pageOf(call, gameRanking(call), "PageCount", "Score");
}

}  // namespace

// Calls that only look something up are marked ReadsOnly, so the same signed request may be
// answered twice. The two that enter a result keep the default, Changes, and are refused when
// repeated. All keep the default access, Signed, which gives call.account() its signer.
Routes contestRoutes() {
  return {
      {.path = "/api/MathExam/getPaperName", .answer = paperName, .effect = Effect::ReadsOnly},
      {"/api/MathExam/sendExamTim", enterExamTime},
      {.path = "/api/MathExam/getExamRan",
       .answer = examRank,
       .format = Format::Xml,
       .effect = Effect::ReadsOnly},
      {.path = "/api/MathExam/examPaihan", .answer = examPage, .effect = Effect::ReadsOnly},
      {"/api/MathExam/Usergame", enterScore},
      {.path = "/api/MathExam/GamePaihang", .answer = gamePage, .effect = Effect::ReadsOnly},
  };
}

}  // namespace server
