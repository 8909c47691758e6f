#include "platform/base/Settings.h"

#include <map>

#include "platform/base/Json.h"

namespace platform {
namespace {

using TextFields = std::map<std::string, std::string Settings::*>;

const TextFields servers{
    {"apiServer", &Settings::apiServer},
    {"assetServer", &Settings::assetServer},
    {"versionServer", &Settings::versionServer},
    {"pictureServer", &Settings::pictureServer},
    {"openLoginServer", &Settings::openLoginServer},
    {"shareServer", &Settings::shareServer},
};

const TextFields texts{
    {"trustedCertificate", &Settings::trustedCertificate},
    {"visitorPassword", &Settings::visitorPassword},
    {"salt", &Settings::salt},
    {"weChatAppId", &Settings::weChatAppId},
};

bool assign(Settings& settings, const std::string& name, const Json& value) {
  const std::string text = textOf(value);
  if (servers.contains(name) && text.starts_with("https://")) {
    settings.*servers.at(name) = text.substr(0, text.find_last_not_of('/') + 1);
  } else if (texts.contains(name) && value.is_string()) {
    settings.*texts.at(name) = text;
  } else if (const auto mask = integerOf(value, 0, 255); name == "movieMask" && mask) {
    settings.movieMask = static_cast<std::uint8_t>(*mask);
  } else if (name == "debug" && value.is_boolean()) {
    settings.debug = value.get<bool>();
  } else {
    return false;
  }
  return true;
}

}  // namespace

Settings Settings::read(const FilePath& file) {
  const auto json = parseJson(readFile(file).value_or(""));
  if (!json || !json->is_object()) {
    throw std::runtime_error(file.string() + " cannot be read as a JSON object");
  }
  Settings settings;
  for (const auto& [name, value] : json->items()) {
    if (!assign(settings, name, value)) {
      throw std::runtime_error(file.string() + ": \"" + name + "\" is unknown or has a bad value");
    }
  }
  return settings;
}

FilePath Settings::builtSite() {
  return MATHLADDER_SITE;
}

bool Settings::namesEveryServer() const {
  return std::ranges::none_of(servers,
                              [this](auto entry) { return (this->*entry.second).empty(); });
}

void Settings::useServer(const std::string& address) {
  for (const auto& [name, member] : servers) {
    if ((this->*member).empty()) {
      this->*member = address;
    }
  }
}

}  // namespace platform
