// The home page's notice and share card, and the error log.
#include "platform/base/Text.h"
#include "server/calls/Call.h"

namespace server {
namespace {

using namespace platform;

constexpr int anyLength = std::numeric_limits<int>::max();
constexpr int mostLogEntries = 500;
/// Of those, what one address may hold, so that nobody can push the others' reports out.
constexpr int mostLogEntriesFromOne = 50;
constexpr int longestLogText = 2000;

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
  Database& database = call.backend.database;
  database.run(
      "DELETE FROM error_log WHERE id IN "
      "(SELECT id FROM error_log WHERE sender = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {call.client, mostLogEntriesFromOne - 1});
  database.run("INSERT INTO error_log (moment, title, description, sender) VALUES (?, ?, ?, ?)",
               {call.now, logged("title"), logged("Description"), call.client});
  database.run(
      "DELETE FROM error_log WHERE id IN "
      "(SELECT id FROM error_log ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {mostLogEntries});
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
