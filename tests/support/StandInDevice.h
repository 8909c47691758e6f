// WeChat and the device tools, as a test wants them to behave.
#pragma once

#include "platform/base/Loop.h"
#include "platform/device/Services.h"

namespace support {

using namespace platform;

struct StandInWeChat : WeChat {
  void registerApplication(const std::string&) override { ++registrations; }
  void authorise(Tie owner, std::function<void(const Authorisation&)> answer) override {
    Loop::current().post(std::move(owner), std::bind_front(std::move(answer), outcome));
  }

  Authorisation outcome{0, "granted"};
  int registrations = 0;
};

struct StandInTools : ExtensionContext {
  std::string call(std::string_view operation, const std::vector<std::string>& arguments) override {
    if (operation == "AppInstall") {
      installed.push_back(arguments.at(0));
    }
    return answer;
  }

  std::string answer;
  std::vector<std::string> installed;
};

struct StandInInstaller : Installer {
  /// A package that begins with this bears the application's certificate.
  static constexpr const char* ownSignature = "signed by us";

  Ptr<ExtensionContext> openContext(std::string_view, std::string_view) override { return tools; }
  bool isSignedLikeApplication(const FilePath& package) override {
    return readFile(package).value_or("").starts_with(ownSignature);
  }

  Ptr<StandInTools> tools = std::make_shared<StandInTools>();
};

/// Puts a new stand-in in the place of one of the device's services.
template <class StandIn, class Service>
StandIn& replace(std::unique_ptr<Service>& service) {
  service = std::make_unique<StandIn>();
  return static_cast<StandIn&>(*service);
}

}  // namespace support
