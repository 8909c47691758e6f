// The account, profile, phone and home calls. docs/server.md lists their replies.
#pragma once

#include "app/com/data/CmdBase.h"

namespace app::com::data {

// Gathers the calls for accounts, profiles and phones, as static functions that build a `Request`
// and hold no state of their own. The calls before a login send a plain form; the signed ones read
// the user and token from `GlobalConfig()`, so the login must be stored there before they are
// built. The `SignedCall` constants hold just a path and are used like functions, with the fields
// as an optional argument.
struct CmdRequest : CmdBase {
  // Before a login.
  static Request Login(const std::string& passPort, const std::string& passWord);
  static Request GetUserName();
  static Request WeiXinLogin(const std::string& code);
  // `phone` names the account, and `password` is the new one to set.
  static Request ForgetPwd(const std::string& phone, const std::string& password,
                           const std::string& code);
  // `issms` is passed on unchanged as the "issms" field; nothing here checks its range.
  static Request IfRegister(const std::string& phone, int issms);

  // Signed.
  static Request GetUserInfo();
  // Takes the new password alone; the account is the one whose `Uid` and `Token` sign the
  // envelope.
  static Request UpdatePwd(const std::string& password);
  static Request UploadSettingInfo(const std::string& name, const std::string& sex,
                                   const std::string& birth, const std::string& province,
                                   const std::string& city, const std::string& town);
  static Request GetNotice(int moduleId);
  static Request WeiXinShare();
  // Sends the phone so that a code can reach it. `SetPhoneNum` then sends that code together with
  // the phone, so the caller must keep the number between the two calls.
  static Request SetPhoneNumSendCode(const std::string& phone);
  static Request SetPhoneNum(const std::string& code, const std::string& phone);
  // The first of two steps to release the bound phone; `RelievePhoneNum` is the second and takes
  // the code.
  static Request RelievePhoneNumSendcCode();
  static Request RelievePhoneNum(const std::string& code);
  // Comes before `FwzApply`, whose last argument is a code for the phone given there.
  static Request IfJoiningPhone(const std::string& phone);
  static Request FwzApply(const std::string& name, const std::string& phone,
                          const std::string& detail, const std::string& province,
                          const std::string& city, const std::string& town,
                          const std::string& code);

  /// The version file's address, with a random query so that no cache answers.
  static std::string GetVer();

  // Calls that no screen makes.
  static Request Register(const std::string& login, const std::string& password,
                          const std::string& code);
  // An account form without a signature, although it stands among signed calls. `fields` is copied
  // before the product and store codes are added, so the caller's object stays as it was.
  static Request GetCode(const std::string& smsService, const Json& fields);
  // From here on each constant is a path alone. `GetCoinRecord()` signs an empty object and
  // `GetCoinRecord(fields)` signs the given one; the login is read at that moment, not when the
  // constant is made.
  static constexpr SignedCall GetCoinRecord{"/api/Home/GetCoinRecord"};
  static constexpr SignedCall GetLineChart{"/api/Season/GetLineChart"};
  static constexpr SignedCall GetRadarChart{"/api/Season/GetRadarChart"};
  static constexpr SignedCall GetStoryList{"/api/Story/GetStoryList"};
  static constexpr SignedCall GetStoryMyWorks{"/api/Story/GetStoryMyWorks"};
  static constexpr SignedCall GetStoryBarChart{"/api/Manage/GetStoryBarChart"};
  // `CmdRequset_Math` has a constant of the same name with another path, so the class named at the
  // call decides which address is used.
  static constexpr SignedCall GetCoinTask{"/api/Manage/GetCoinTask"};
  static constexpr SignedCall GetQinZiGoal{"/api/DearTarget/GetQinZiGoal"};
  static constexpr SignedCall GetHuiBenImg{"/api/DrawBook/GetHuiBenImg"};
  static constexpr SignedCall CompleteRead{"/api/DrawBook/CompleteRead"};
  static constexpr SignedCall GetQinZiCourse{"/api/DearTutorial/GetQinZiCourse"};
  static constexpr SignedCall GetZhiMoImg{"/api/DrawBook/GetZhiMoImg"};
  static constexpr SignedCall DeleteTaskWorks{"/api/DrawBook/DeleteTaskWorks"};
  static constexpr SignedCall GetTaskWorks{"/api/DrawBook/GetTaskWorks"};
  static constexpr SignedCall GetCourseQuestion{"/api/DearTutorial/GetCourseQuestion"};
  static constexpr SignedCall SendAnswer{"/api/DearTutorial/SendAnswer"};
  static constexpr SignedCall GetStoryIQList{"/api/Practice/GetStoryIQList"};
  static constexpr SignedCall GetTrainingInfo{"/api/Practice/GetTrainingInfo"};
  static constexpr SignedCall GetTrainingWorks{"/api/Practice/GetTrainingWorks"};
  static constexpr SignedCall DeleteTrainingWorks{"/api/Practice/DeleteTrainingWorks"};
  static constexpr SignedCall GetHuiBenSound{"/api/SeeHear/GetHuiBenSound"};
  static constexpr SignedCall CompleteHear{"/api/SeeHear/CompleteHear"};
  // This path and that of `GetStoryTasks` spell "home" in lower case where others have "Home". A
  // URL path can be case-sensitive, so keep each as written.
  static constexpr SignedCall GetModuleList{"/api/home/GetModuleList"};
  static constexpr SignedCall GetStoryProgress{"/api/Season/GetStoryProgress"};
  static constexpr SignedCall GetServiceInfo{"/api/Home/GetServiceInfo"};
  static constexpr SignedCall GetJiDuList{"/api/Season/GetJiDuList"};
  static constexpr SignedCall GetRadarAdvise{"/api/Season/GetRadarAdvise"};
  static constexpr SignedCall GetStoryListTitle{"/api/Story/GetStoryListTitle"};
  static constexpr SignedCall GetStoryInfo{"/api/Manage/GetStoryInfo"};
  static constexpr SignedCall GetStoryTasks{"/api/home/GetStoryTasks"};
  // The path is the feedback call's, which the constant's name does not show.
  static constexpr SignedCall Updatainfo{"/api/Manage/Feedback"};
};

}  // namespace app::com::data
