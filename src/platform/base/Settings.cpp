/*
 * Reads a settings file strictly: the first field that is unknown, of the wrong type or out of
 * range ends the reading with a message in English and Chinese. Two tables map names to members,
 * so another server or text needs only a member and a row. Fields that the file leaves out keep
 * their defaults.
 */
#include "platform/base/Settings.h"

#include <map>

#include "platform/base/Json.h"
#include "platform/base/Text.h"

namespace platform {
namespace {

using TextFields = std::map<std::string, std::string Settings::*>;

// A row here has its value checked as an https address and also takes part in `namesEveryServer`
// and `useServer`.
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

/// What is wrong with one field, in both languages.
struct Fault {
  // Both continue a sentence that `read` begins with the quoted field name, as in "debug" must be
  // true or false.
  std::string english;
  std::string chinese;
};

// Returns nothing on success. Each fault is returned before its field is written.
std::optional<Fault> assign(Settings& settings, const std::string& name, const Json& value) {
  if (servers.contains(name) || texts.contains(name)) {
    if (!value.is_string()) {
      return Fault{"must be a text in double quotes", "应是一段加了双引号的文字"};
    }
    const std::string text = value.get<std::string>();
    constexpr std::string_view scheme = "https://";
    if (texts.contains(name)) {
      settings.*texts.at(name) = text;
    } else if (text.starts_with(scheme) && text.size() > scheme.size()) {
      // Drops trailing slashes, so a server reads the same with or without them: an ending
      // "host//" becomes "host". The position found is that of the last character kept, hence the
      // + 1.
      settings.*servers.at(name) = text.substr(0, text.find_last_not_of('/') + 1);
    } else {
      return Fault{concat("must be an address that starts with https://, not \"", text, '"'),
                   concat("应是以 https:// 开头的地址，而不是“", text, "”")};
    }
  } else if (name == "movieMask") {
    // `integerOf` alone would also take a number in quotes, so the type is checked first. The
    // limit of 255 makes the cast below lossless.
    const auto mask = value.is_number() ? integerOf(value, 0, 255) : std::nullopt;
    if (!mask) {
      return Fault{"must be a whole number from 0 to 255", "应是 0 到 255 之间的整数"};
    }
    settings.movieMask = static_cast<std::uint8_t>(*mask);
  } else if (name == "debug") {
    if (!value.is_boolean()) {
      return Fault{"must be true or false", "应是 true 或 false"};
    }
    settings.debug = value.get<bool>();
  } else {
    return Fault{"is not a setting", "不是一项设置"};
  }
  return {};
}

}  // namespace

Settings Settings::read(const FilePath& file) {
  const std::string name = file.string();
  std::error_code error;
  // With an error code this does not throw; a path that cannot be looked up counts as missing too.
  if (!std::filesystem::exists(file, error)) {
    throw SettingsError(concat(name, ": there is no such file"),
                        concat("找不到设置文件 ", name, "。"));
  }
  const auto bytes = readFile(file);
  if (!bytes) {
    throw SettingsError(concat(name, ": the file cannot be opened"),
                        concat("设置文件 ", name, " 打不开。"));
  }
  const auto json = parseJson(*bytes);
  if (!json) {
    throw SettingsError(concat(name, ": this is not JSON"),
                        concat("设置文件 ", name, " 不是 JSON 格式。"));
  }
  if (!json->is_object()) {
    throw SettingsError(concat(name, ": the settings must be one JSON object, in { }"),
                        concat("设置文件 ", name, " 应是用 { } 括起来的一个 JSON 对象。"));
  }
  Settings settings;
  // Json keeps its members sorted by name, so of several faults the one reported is first by name,
  // not by place in the file.
  for (const auto& [field, value] : json->items()) {
    if (const auto fault = assign(settings, field, value)) {
      throw SettingsError(concat(name, ": \"", field, "\" ", fault->english),
                          concat("设置文件 ", name, " 里的“", field, "”", fault->chinese, "。"));
    }
  }
  return settings;
}

FilePath Settings::builtSite() {
  return MATHLADDER_SITE;
}

// Empty marks a server as not named. A file cannot set one to empty, because `assign` insists on
// more than the bare scheme.
bool Settings::namesEveryServer() const {
  return std::ranges::none_of(servers,
                              [this](auto entry) { return (this->*entry.second).empty(); });
}

// Fills only the servers that are still empty, so it belongs after `read`, and addresses from the
// file win over this one.
void Settings::useServer(const std::string& address) {
  for (const auto& [name, member] : servers) {
    if ((this->*member).empty()) {
      this->*member = address;
    }
  }
}

}  // namespace platform
