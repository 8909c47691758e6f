// The practice room's fixed topics.
#pragma once

#include "facts/module_Math/operationModule/WorksheetTopic.h"

namespace app::module_Math::operationModule::liangongfang {

struct RoomTopic {
  std::string title;
  TopicInfo topicInfo;
};

/// The first is that of the button "btn1".
const std::vector<RoomTopic>& roomTopics();

}  // namespace app::module_Math::operationModule::liangongfang
