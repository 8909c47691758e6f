/*
 * Builds the requests that the other command classes return to their callers. `postData` wraps the
 * fields in an envelope signed with the login held in `GlobalConfig()`, while `accountForm` sends
 * them bare with the product and store codes. Both go through `getJsonRequest`, which sets the
 * content type on what `getUrlRequest` has made. The login is read when a request is built, so one
 * built before a login or an account switch keeps the old signature.
 */
#include "app/com/data/CmdBase.h"

#include "app/CheckVer.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/utils/CryptoUtil.h"
#include "platform/base/Text.h"

namespace app::com::data {

Request CmdBase::postData(const Json& dataObj, const std::string& url, bool Salt) {
  const GlobalConfigState& config = GlobalConfig();
  const Millis timestamp = Loop::current().unixTime();
  // Anything but an object, such as the null of a call without fields, becomes an empty object, so
  // "Data" goes out as an object.
  const Json fields = dataObj.is_object() ? dataObj : Json::object();

  // The signed order goes by lower-case name, but the text keeps the name's own spelling: Score 90
  // and Gameid 3 give "Gameid3Score90". A multimap keeps names that differ in case alone.
  std::multimap<std::string, std::string> sorted;
  for (const auto& [name, value] : fields.items()) {
    sorted.emplace(lowerCase(name), name + (value.is_null() ? "null" : textOf(value)));
  }
  // The token enters the signed text but not the envelope.
  std::string signedText = concat(config.Uid, timestamp, config.Token);
  for (const auto& [key, text] : sorted) {
    signedText += text;
  }

  Json envelope{{"Uid", config.Uid},
                {"Timestamp", timestamp},
                {"VerSion", CheckVer::VerSion},
                {"Data", fields},
                {"Signature", CryptoUtil::md5(signedText)}};
  if (!Salt) {
    // Added after the signature is made, so the salt is no part of the signed text.
    envelope["Salt"] = config.salt;
  }
  return getJsonRequest(writeJson(envelope), contains(url, "://") ? url : config.PostServer + url,
                        "POST");
}

Request CmdBase::getJsonRequest(std::string datas, std::string_view url, std::string_view method) {
  Request request = getUrlRequest(std::move(datas), url, method);
  request.contentType = "application/json";
  return request;
}

Request CmdBase::getUrlRequest(std::string datas, std::string_view url, std::string_view method) {
  Request request(encodeUri(url));
  request.method = method.empty() ? "GET" : "POST";
  request.body = std::move(datas);
  return request;
}

Request CmdBase::SaveBugLog(const std::string& title, const std::string& log) {
  // A broken reply may hold bytes that JSON cannot carry; what is signed must be what is sent.
  return postData({{"title", title}, {"Description", encodeUtf8(decodeUtf8(log))}},
                  "/api/Account/hBug", false);
}

Request CmdBase::accountForm(Json fields, const std::string& address) {
  fields["comefrom"] = GlobalConfig().CXNAME;
  fields["platform"] = GlobalConfig().PLATNANE;
  return getJsonRequest(writeJson(fields), address, "POST");
}

}  // namespace app::com::data
