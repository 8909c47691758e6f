#include "server/calls/Call.h"

#include <ctime>

namespace server {

std::string dateText(platform::Millis moment, const char* pattern) {
  const std::time_t seconds = moment / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  return {text, std::strftime(text, sizeof text, pattern, &local)};
}

}  // namespace server
