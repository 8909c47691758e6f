#include "platform/ui/Controls.h"
#include "support/AccountJourney.h"
#include "support/StandInDevice.h"

namespace support {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Update : public AccountJourney {
 protected:
  /// Opens the start screen against a version file with these attributes.
  void publish(const std::string& attributes, Bytes package = StandInInstaller::ownSignature) {
    // The captures are copies because the handler goes on serving after publish() has returned.
    runtime().http.intercept = [=](const Request& request) -> std::optional<Response> {
      if (contains(request.address, "ver.xml")) {
        return Response{.body = "<all><rv ver='9'/><qb url='http://updates.test/new' " +
                                attributes + "/></all>"};
      }
      // The version file names an http address, but the package is answered at the https one, so
      // the app has to change the scheme itself.
      const bool isPackage = request.address == "https://updates.test/new";
      return isPackage ? std::optional(Response{.body = package}) : std::nullopt;
    };
    open("LoginView");
  }
  std::vector<std::string>& installed() { return _tools->installed; }
  FilePath cache() { return runtime().device.cacheFolder(); }
  std::vector<std::string> packagesOnDevice() {
    std::vector<std::string> paths;
    // Folders match too. Paths are relative to the cache, so a package elsewhere in the data
    // folder would show up with ".." in front.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
      if (entry.path().string().ends_with(".apk")) {
        paths.push_back(entry.path().lexically_relative(cache()));
      }
    }
    return paths;
  }

 private:
  Ptr<StandInTools> _tools = replace<StandInInstaller>(runtime().device.installer).tools;
};

TEST_F(Update, OnlyANewerDecimalNumberIsOffered) {
  EXPECT_FALSE(sees("poptip")) << "the site's own version file";
  // In turn: no version, 3.5 which is not newer, 3.10 which counts as 3.1, and one that is no
  // decimal number.
  for (const char* attributes : {"", "ver='3.5' minVer='3.5'", "ver='3.10'", "ver='4.0.1'"}) {
    publish(attributes);
    EXPECT_FALSE(sees("poptip")) << attributes;
    EXPECT_EQ(stats().screens, 1) << attributes;
  }
}

TEST_F(Update, AnOfferCanBeDeclinedOrInstalledInPlaceOfOlderPackages) {
  // The old package file must go, while a folder whose name ends in .apk stays.
  ASSERT_TRUE(writeFile(cache() / "3.4.apk", "old") && writeFile(cache() / "dir.apk/a", "kept"));
  publish("ver='3.6' minVer='3.5'");
  EXPECT_EQ(text("poptip/title"), "版本更新");
  EXPECT_EQ(dismiss(), "检测到新版本：3.6，是否下载？");
  EXPECT_THAT(installed(), IsEmpty());

  open("LoginView");
  tap("Btn_Yes");
  EXPECT_THAT(installed(), UnorderedElementsAre((cache() / "3.6.apk").string()));
  EXPECT_THAT(packagesOnDevice(), UnorderedElementsAre("3.6.apk", "dir.apk"));
  EXPECT_EQ(stats().screens, 1);
}

TEST_F(Update, AForcedOneHasNoWayRoundAndItsVersionTextCannotLeaveTheCache) {
  // The x and the slashes fall out of the file name: "../x/4" becomes "..4.apk" inside the cache.
  // With minVer above the running version there is no Btn_No, and Enter accepts.
  publish("ver='../x/4' minVer='3.6'");
  EXPECT_EQ(text("poptip/content"), "检测到新版本：../x/4，现有旧版本已经停止使用");
  EXPECT_FALSE(sees("Btn_No"));
  key(keys::enter);
  EXPECT_THAT(packagesOnDevice(), UnorderedElementsAre("..4.apk"));
  EXPECT_EQ(installed().size(), 1U);
}

TEST_F(Update, APackageWithAnotherCertificateIsDeleted) {
  // The package's text stands for its certificate here; publish() uses the app's own signature
  // unless told otherwise.
  publish("ver='3.6'", "signed by a stranger");
  tap("Btn_Yes");
  EXPECT_THAT(dismiss(), HasSubstr("安全检查"));
  EXPECT_THAT(packagesOnDevice(), IsEmpty());
  EXPECT_THAT(installed(), IsEmpty());
}

TEST_F(Update, ADeviceWithoutTheInstallerSaysSo) {
  replace<Installer>(runtime().device.installer);
  publish("ver='3.6'");
  tap("Btn_Yes");
  EXPECT_THAT(dismiss(), HasSubstr("不能自动安装"));
  EXPECT_TRUE(reach(get("Btn_Visition")));
}

TEST_F(Update, TheDownloadPageShowsTheStoresPictureAndClosesAlsoWithoutIt) {
  open("LoadApk");
  EXPECT_TRUE(get<ui::Image>("Img").picture());
  fail("mi.png");
  open("LoadApk");
  EXPECT_FALSE(get<ui::Image>("Img").picture());
  tap("Btn_Close");
  EXPECT_FALSE(sees("LoadApk"));
}

}  // namespace
}  // namespace support
