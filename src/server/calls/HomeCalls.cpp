// The home page's notice and share card, and the error log.
#include "platform/base/Text.h"
#include "server/calls/Call.h"

namespace server {
namespace {

using namespace platform;

constexpr int anyLength = std::numeric_limits<int>::max();
constexpr int longestLogText = 2000;

/// The error log keeps the latest reports of each share, so that nobody can push the others'
/// out: those of children who have signed in apart from those sent before any login, and within
/// each, what one address (and one child) may hold.
struct LogShare {
  /// SQL that picks the share's rows.
  const char* rows;
  int inAll;
  int fromOneAddress;
};
constexpr LogShare signedInShare{"account IS NOT NULL", 500, 100};
constexpr LogShare anonymousShare{"account IS NULL", 250, 25};
constexpr int mostLogEntriesOfOneChild = 20;

/// Of the rows that `where` picks, keeps the latest `count`.
void keepLatest(Database& database, const std::string& where, Database::Values values, int count) {
  const std::string sql =
      concat("DELETE FROM error_log WHERE id IN (SELECT id FROM error_log WHERE ", where,
             " ORDER BY id DESC LIMIT -1 OFFSET ?)");
  std::vector<Database::Value> bound(values);
  bound.emplace_back(std::int64_t{count});
  database.runWith(sql.c_str(), bound);
}

Reply notices(const Call& call) {
  call.fields.integer("ModuleID", 0, std::numeric_limits<int>::max());
  return {Json::array({"欢迎来到数学小阶梯！每天学一关，记得让眼睛休息一下哦。"})};
}

Reply shareCard(const Call& call) {
  const std::string picture = call.backend.address + "/lib/qb/share.png";
  return {{{"Title", "数学小阶梯"},
           {"Detail", "看动画、做练习、玩游戏，一步一步爱上数学。"},
           {"ExtTitle", "把数学小阶梯分享给好朋友，一起来闯关吧！"},
           {"Img", picture},
           {"ImgShare", picture}}};
}

/// A report quotes the reply that the application could not read, which may be a login's.
std::string withoutToken(std::string text) {
  constexpr std::string_view member = "\"Token\":\"";
  for (auto at = text.find(member); at != std::string::npos; at = text.find(member, at)) {
    at += member.size();
    text.erase(at, text.find('"', at) - at);
  }
  return text;
}

Reply logError(const Call& call) {
  const auto logged = [&call](const char* name) {
    return withoutToken(characters(call.fields.text(name, anyLength), 0, longestLogText));
  };
  Database& database = call.store.database;
  const Database::Value account =
      call.signer ? Database::Value(call.account().id) : Database::Value(nullptr);
  database.run(
      "INSERT INTO error_log (moment, title, description, sender, account) VALUES (?, ?, ?, ?, ?)",
      {call.now, logged("title"), logged("Description"), call.client, account});
  const LogShare& share = call.signer ? signedInShare : anonymousShare;
  if (call.signer) {
    keepLatest(database, "account = ?", {account}, mostLogEntriesOfOneChild);
  }
  keepLatest(database, concat(share.rows, " AND sender = ?"), {call.client}, share.fromOneAddress);
  keepLatest(database, share.rows, {}, share.inAll);
  return {};
}

}  // namespace

Routes homeRoutes() {
  return {
      {.path = "/api/Notice/GetNotice", .answer = notices, .effect = Effect::ReadsOnly},
      {.path = "/api/Home/WeiXinShare", .answer = shareCard, .effect = Effect::ReadsOnly},
      {"/api/Account/hBug", logError, Access::Salted},
  };
}

}  // namespace server
