/*
 * Sends a message, labelled with the program's name and version, through a loader of its own, with
 * no progress bar or callback.
 */
#include "app/core/BugReport.h"

#include "app/CheckVer.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdBase.h"
#include "app/core/Loader.h"

namespace app::core {

void BugReport::Log(const std::string& msg) {
  const auto loader = Loader::make({});
  loader->LibAdd(CmdBase::SaveBugLog(GlobalConfig().CXNAME + ":" + CheckVer::VerSion, msg),
                 {"errmsg"});
  loader->LibStart({}, false);
}

}  // namespace app::core
