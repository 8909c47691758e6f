/*
 * Keeps one instance of each tool per run and opens its context on first use; if construction
 * throws, the slot stays empty and the next call tries again.
 */
#include "app/bridges/Ane.h"

#include "platform/base/Keeper.h"
#include "platform/device/Device.h"

namespace app::bridges {
namespace {

template <class Tool>
Tool& toolOn(std::string_view contextType) {
  auto& tool = perRun<std::optional<Tool>>();
  if (!tool) {
    tool.emplace(Device::current().installer->openContext("app.tkw4410.Ane", contextType));
  }
  return *tool;
}

}  // namespace

ToolOther& Ane::TOther() {
  return toolOn<ToolOther>("");
}

ToolPermission& Ane::TPermission() {
  return toolOn<ToolPermission>("permission");
}

}  // namespace app::bridges
