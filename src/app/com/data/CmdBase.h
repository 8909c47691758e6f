// The two forms of a request: the signed envelope of a logged-in user, and the plain account form.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Json.h"
#include "platform/net/Http.h"

namespace app::com::data {

struct CmdBase {
  /// `url` is a path on the API server or a full address. Only the error log passes `Salt` false,
  /// which is what adds the salt.
  static Request postData(const Json& dataObj, const std::string& url, bool Salt = true);
  /// A GET without `method`, a POST with any.
  static Request getJsonRequest(std::string datas, std::string_view url = {},
                                std::string_view method = {});
  static Request getUrlRequest(std::string datas, std::string_view url = {},
                               std::string_view method = {});
  static Request SaveBugLog(const std::string& title, const std::string& log);

  /// A signed call that is known by its path alone.
  struct SignedCall {
    Request operator()(const Json& fields = {}) const { return postData(fields, path); }
    const char* path;
  };

  static Request getPracticeName(std::string xml) { return getUrlRequest(std::move(xml)); }

 protected:
  /// Adds the product and store codes.
  static Request accountForm(Json fields, const std::string& address);
};

}  // namespace app::com::data
