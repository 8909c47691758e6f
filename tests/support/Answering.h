// A made-up reply in place of the server's, for the driver's `tamper`.
#pragma once

#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "platform/net/Http.h"

namespace support {

using namespace platform;

/// Every call whose address holds `call` is accepted, with this `Data`.
inline auto answering(std::string call, Json data) {
  return [=](const Request& request, Response& response) {
    if (contains(request.address, call)) {
      response.body = writeJson({{"Code", 0}, {"Data", data}});
    }
    return 0;
  };
}

}  // namespace support
