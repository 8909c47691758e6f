// The settings, the login and the user's profile: `GlobalConfig().Uid`. An empty text is "none".
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Json.h"
#include "platform/base/Keeper.h"
#include "platform/base/Xml.h"

namespace app::com::conf {

struct GlobalConfigState {
  /// The product code and the code of the app store that this build is for.
  std::string CXNAME;
  std::string PLATNANE;
  bool IsDebug = false;

  /// The API server and the asset server, without a closing "/".
  std::string PostServer;
  std::string LibRemotePage;
  /// The version file's server, ending in "/".
  std::string LibRemote;
  /// The picture server, ending in "/home".
  std::string LibRemoteImg;
  std::string openLoginServer;
  std::string shareServer;
  std::string visitorPassword;
  std::string salt;
  std::string weChatAppId;
  std::uint8_t movieMask = 0;

  std::string Uid;
  std::string Token;
  bool isVisitor = false;
  std::string VisitorName;
  /// The login came from the account window or an account switch, and is to be saved.
  bool isFormal = false;

  std::string userName;
  std::string userSex;
  std::string birthDay;
  std::string UserProvince;
  std::string UserCity;
  std::string UserTown;
  std::string faceMini;
  std::string faceBig;
  std::string telephone;
  bool IsPhoneNumberConfirmed = false;
  /// The phone that was bound in this run.
  std::string PhoneNum;

  /// Provinces holding cities holding areas.
  Xml AddressXml;
  /// The whole reply of the share-text call.
  Json weixinData;
  int currentModuleID = 0;
};

inline GlobalConfigState& GlobalConfig() {
  return perRun<GlobalConfigState>();
}

/// The one value of a sibling product's state that the account screens send.
struct GlobalConfig_rv {
  static constexpr int currentStoryId = 0;
};

}  // namespace app::com::conf
