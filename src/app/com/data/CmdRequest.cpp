/*
 * Turns the arguments of the account, profile and phone calls into requests, and leaves the
 * sending to the caller. Calls that work without a login go through `accountForm`, which needs a
 * full address and so names its server here. The others go through `postData`, which takes a bare
 * path, puts the API server before it and signs the fields. Field names are signed as they are
 * spelled, so changing even the case of one changes the signed text as well as the body.
 */
#include "app/com/data/CmdRequest.h"

#include "app/CheckVer.h"
#include "app/com/conf/GlobalConfig.h"
#include "facts/com/utils/UtilRandom.h"
#include "platform/base/Text.h"

namespace app::com::data {

Request CmdRequest::Login(const std::string& passPort, const std::string& passWord) {
  return accountForm(
      {{"PassPort", passPort}, {"PassWord", passWord}, {"version", CheckVer::VerSion}},
      GlobalConfig().PostServer + "/api/Account/Login");
}

// Carries no user at all: the version and the two codes from `accountForm` are the whole body.
Request CmdRequest::GetUserName() {
  return accountForm({{"version", CheckVer::VerSion}},
                     GlobalConfig().PostServer + "/api/Account/GetUserName");
}

// Goes to `openLoginServer`, unlike the password login, which goes to `PostServer`.
Request CmdRequest::WeiXinLogin(const std::string& code) {
  return accountForm({{"code", code}, {"version", CheckVer::VerSion}},
                     GlobalConfig().openLoginServer + "/api/weixin/login");
}

// The phone travels as "Login", the same field that `Register` uses for its login name. No
// signature is sent, so the code is the one field besides the phone that can vouch for the user.
Request CmdRequest::ForgetPwd(const std::string& phone, const std::string& password,
                              const std::string& code) {
  return accountForm({{"Login", phone}, {"Pwd", password}, {"Code", code}},
                     GlobalConfig().PostServer + "/api/Account/ForgetPwd");
}

Request CmdRequest::IfRegister(const std::string& phone, int issms) {
  return accountForm({{"phonenumber", phone}, {"issms", issms}},
                     GlobalConfig().PostServer + "/api/Account/IfRegister");
}

Request CmdRequest::GetUserInfo() {
  return postData({}, "/api/Home/GetUserInfo");
}

Request CmdRequest::UpdatePwd(const std::string& password) {
  return postData({{"Password", password}}, "/api/Home/UpdatePwd");
}

// The server's path says "Update" where the method says "Upload". All six fields are sent each
// time, so a value that the user left alone must be passed again, or it goes out as whatever the
// caller gave.
Request CmdRequest::UploadSettingInfo(const std::string& name, const std::string& sex,
                                      const std::string& birth, const std::string& province,
                                      const std::string& city, const std::string& town) {
  return postData({{"Name", name},
                   {"Sex", sex},
                   {"Birth", birth},
                   {"UserProvince", province},
                   {"UserCity", city},
                   {"UserTown", town}},
                  "/api/Home/UpdateSettingInfo");
}

Request CmdRequest::GetNotice(int moduleId) {
  return postData({{"ModuleID", moduleId}}, "/api/Notice/GetNotice");
}

Request CmdRequest::WeiXinShare() {
  return postData({{"Comefrom", GlobalConfig().CXNAME}}, "/api/Home/WeiXinShare");
}

Request CmdRequest::SetPhoneNumSendCode(const std::string& phone) {
  return postData({{"PhoneNumber", phone}}, "/api/Home/SetPhoneNumSendCode");
}

Request CmdRequest::SetPhoneNum(const std::string& code, const std::string& phone) {
  return postData({{"Code", code}, {"PhoneNumber", phone}}, "/api/Home/SetPhoneNum");
}

// No phone is passed: the signed envelope's "Uid" is all that tells whose phone is meant.
// `RelievePhoneNum` then sends the code alone, in the same way.
Request CmdRequest::RelievePhoneNumSendcCode() {
  return postData({}, "/api/Notice/RelievePhoneNumSendCode");
}

Request CmdRequest::RelievePhoneNum(const std::string& code) {
  return postData({{"Code", code}}, "/api/Notice/RelievePhoneNum");
}

// Despite its name this posts to a path that sends a code, for the application that `FwzApply`
// makes with its `code` argument.
Request CmdRequest::IfJoiningPhone(const std::string& phone) {
  return postData({{"phonenumber", phone}}, "/api/Notice/FWZApplyPhoneNumSendCode");
}

// The phone goes out as "Iphone", and the signature covers that name, so the two cannot be renamed
// apart.
Request CmdRequest::FwzApply(const std::string& name, const std::string& phone,
                             const std::string& detail, const std::string& province,
                             const std::string& city, const std::string& town,
                             const std::string& code) {
  return postData({{"Name", name},
                   {"Iphone", phone},
                   {"Detail", detail},
                   {"Province", province},
                   {"City", city},
                   {"Town", town},
                   {"Code", code}},
                  "/api/Home/FwzApply2");
}

Request CmdRequest::Register(const std::string& login, const std::string& password,
                             const std::string& code) {
  return accountForm({{"Login", login}, {"Pwd", password}, {"Code", code}},
                     GlobalConfig().PostServer + "/api/Account/Register");
}

// The caller names the SMS server, without a closing "/", since the path appended here begins with
// one.
Request CmdRequest::GetCode(const std::string& smsService, const Json& fields) {
  return accountForm(fields, smsService + "/api/Sms/sendcode");
}

// `LibRemote` already ends in "/", so the file name follows directly. The random number is drawn
// on each call; an address that is kept and used again repeats its query.
std::string CmdRequest::GetVer() {
  return concat(GlobalConfig().LibRemote, "ver.xml?", UtilHelp::getRand(1000, 1));
}

}  // namespace app::com::data
