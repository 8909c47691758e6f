// The list of exam papers, and a paper by its number.
#include "app/module_Math/examModule/ExamModuleUI.h"
#include "app/module_Math/examModule/ExamUI.h"
#include "drive/Driver.h"

namespace drive {
namespace {

using namespace app::module_Math::examModule;

const ScreenEntry list("ExamModuleUI", [](int) { launch<ExamModuleUI>(); });
const ScreenEntry paper("ExamUI", [](int number) { launch<ExamUI>(std::max(number, 1)); });

}  // namespace
}  // namespace drive
