// The arithmetic drills.
#include "app/module_Math/operationModule/OperationModuleUI.h"
#include "drive/Driver.h"

namespace drive {
namespace {

using namespace app::module_Math::operationModule;

const ScreenEntry entries[] = {
    {"OperationModuleUI", [](int) { launch<OperationModuleUI>(); }},
};

}  // namespace
}  // namespace drive
