// The driver's short cut to a logged-in child.
#include "app/Navigation.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/data/CmdRequset_Math.h"
#include "drive/Driver.h"

namespace drive {

using namespace app;

// The reply is copied into a local by reference, which works because `act` returns only after the
// transfer has finished. A body that is not JSON becomes an empty value before the code is
// checked.
Json Driver::call(const Request& request) {
  Scope waiting;
  Response response;
  act([&] { Http::current().send(request, waiting, [&](Response& reply) { response = reply; }); });
  Json reply = parseJson(response.body).value_or(Json());
  if (textOf(field(reply, "Code")) != "0") {
    throw DriveError(request.address + " was refused: " + response.error + response.body);
  }
  return reply;
}

void Driver::login(int level, int stage) {
  requireStarted();
  closeAll();
  GlobalConfigState& config = GlobalConfig();
  config.isVisitor = true;
  // The name has to be fetched first, since the login request is built from it.
  config.VisitorName = textOf(field(call(CmdRequest::GetUserName()), "Data"));
  const Json account = call(CmdRequest::Login(config.VisitorName, config.visitorPassword));
  config.Uid = textOf(field(account, "Uid"));
  config.Token = textOf(field(account, "Token"));
  config.AddressXml = parseXml(readFile(Settings::builtSite() / "lib/qb/Address.xml").value_or(""));
  // Stores the same name and password on the device that the configuration now holds.
  Store& home = runtime().device.store("Home");
  home.set("UserName", config.VisitorName);
  home.setSecret("PassWord", config.visitorPassword);
  if (level > 0) {
    // Stages 1 to 3 are posted with 30,000 as the last argument, others with 0; level 0 posts
    // nothing.
    const bool isPractice = stage >= 1 && stage <= 3;
    call(CmdRequset_Math::GetFinishedSmallLevel(1, level, stage, "2025-6-2 9:0:0", true,
                                                isPractice ? 30'000 : 0));
  }
  act(showMenu);
}

}  // namespace drive
