// The arithmetic drills.
#include "app/module_Math/operationModule/OperationModuleUI.h"
#include "app/module_Math/operationModule/SuanSuUI.h"
#include "app/module_Math/operationModule/koujue/ChengUI.h"
#include "app/module_Math/operationModule/koujue/ChuUI.h"
#include "app/module_Math/operationModule/koujue/JiaUI.h"
#include "app/module_Math/operationModule/koujue/JianUI.h"
#include "app/module_Math/operationModule/koujue/KouJueUI.h"
#include "app/module_Math/operationModule/liangongfang/LianGongFangUI.h"
#include "app/module_Math/operationModule/shushi/ShuShiUI.h"
#include "app/module_Math/operationModule/yuyinkousuan/YuYinKouSuanUI.h"
#include "app/module_Math/operationModule/zhinengchuti/ZhiNengChuTiUI.h"
#include "drive/Driver.h"
#include "facts/module_Math/operationModule/liangongfang/RoomTopics.h"

namespace drive {
namespace {

using namespace app::module_Math::operationModule;

/// The number is a topic of the practice room, counted round when there are fewer.
void openWorksheet(int number) {
  // Numbers count from 1: with 20 topics, 20 opens the last and 21 the first again. Anything below
  // 1 is raised to 1, because a negative value would turn into a huge unsigned one in the
  // remainder. The list must not be empty, or the remainder would divide by zero.
  const auto& topics = liangongfang::roomTopics();
  const auto& topic = topics.at((std::max(number, 1) - 1) % topics.size());
  launch<SuanSuUI>(nullptr, topic.topicInfo, topic.title);
}

// Takes the number only to fit the form of a screen entry and drops it.
template <class Screen>
void open(int) {
  launch<Screen>();
}

// SuanSuUI alone makes use of the number; the other screens open the same way for any value.
const ScreenEntry entries[] = {
    {"OperationModuleUI", open<OperationModuleUI>},
    {"SuanSuUI", openWorksheet},
    {"LianGongFangUI", open<liangongfang::LianGongFangUI>},
    {"ZhiNengChuTiUI", open<zhinengchuti::ZhiNengChuTiUI>},
    {"ShuShiUI", open<shushi::ShuShiUI>},
    {"YuYinKouSuanUI", open<yuyinkousuan::YuYinKouSuanUI>},
    {"KouJueUI", open<koujue::KouJueUI>},
    {"JiaUI", open<koujue::JiaUI>},
    {"JianUI", open<koujue::JianUI>},
    {"ChengUI", open<koujue::ChengUI>},
    {"ChuUI", open<koujue::ChuUI>},
};

}  // namespace
}  // namespace drive
