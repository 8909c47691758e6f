/*
 * Copies user data from server replies into the shared GlobalConfig. The texts table pairs reply
 * names with members, and read, readSaved and clear all walk it, so a new entry takes part in all
 * three. logIn belongs before read, because it wipes the profile when the user changes.
 */
#include "app/com/utils/Profile.h"

#include "app/com/conf/GlobalConfig.h"
#include "app/com/utils/UtilHelp.h"

namespace app::com::utils {
namespace {

constexpr std::pair<const char*, std::string GlobalConfigState::*> texts[] = {
    {"Name", &GlobalConfigState::userName},
    {"Sex", &GlobalConfigState::userSex},
    {"Birthday", &GlobalConfigState::birthDay},
    {"PhoneNum", &GlobalConfigState::telephone},
    {"UserProvince", &GlobalConfigState::UserProvince},
    {"UserCity", &GlobalConfigState::UserCity},
    {"UserTown", &GlobalConfigState::UserTown},
};

// An empty text, the number 0 and false say nothing; the text "0" does. False needs its own test,
// since a Json boolean does not equal a number.
bool saysSomething(const Json& value) {
  return !textOf(value).empty() && value != 0 && value != false;
}

}  // namespace

void Profile::logIn(const Json& reply) {
  const std::string uid = textOf(field(reply, "Uid"));
  // Compared before the new Uid is stored, as otherwise a change of user would go unnoticed.
  if (uid != GlobalConfig().Uid) {
    clear();
  }
  GlobalConfig().Uid = uid;
  GlobalConfig().Token = textOf(field(reply, "Token"));
}

void Profile::read(const Json& reply) {
  GlobalConfigState& config = GlobalConfig();
  const Json& data = field(reply, "Data");
  for (const auto& [name, member] : texts) {
    if (saysSomething(field(data, name))) {
      config.*member = textOf(field(data, name));
    }
  }
  config.faceMini = UtilHelp::UrlToHttps(textOf(field(data, "FaceMini")));
  config.faceBig = UtilHelp::UrlToHttps(textOf(field(data, "FaceBig")));
  // A reply can set this flag but not take it back; that is left to clear.
  if (saysSomething(field(data, "IsPhoneNumberConfirmed"))) {
    config.IsPhoneNumberConfirmed = true;
  }
}

void Profile::readSaved(const Json& reply) {
  GlobalConfigState& config = GlobalConfig();
  const Json& data = field(reply, "Data");
  for (const auto& [name, member] : texts) {
    // The phone number keeps its value here, whatever the reply has under that name.
    if (member != &GlobalConfigState::telephone) {
      config.*member = textOf(field(data, name));
    }
  }
  if (saysSomething(field(data, "FaceBig"))) {
    config.faceBig = UtilHelp::UrlToHttps(textOf(field(data, "FaceBig")));
  }
  if (saysSomething(field(data, "IsPhoneNumberConfirmed"))) {
    config.IsPhoneNumberConfirmed = true;
  }
}

void Profile::clear() {
  GlobalConfigState& config = GlobalConfig();
  for (const auto& [name, member] : texts) {
    (config.*member).clear();
  }
  config.faceMini.clear();
  config.faceBig.clear();
  config.PhoneNum.clear();
  config.IsPhoneNumberConfirmed = false;
}

}  // namespace app::com::utils
