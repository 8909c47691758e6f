#include <sstream>

#include "app/com/conf/Global.h"
#include "app/com/data/CmdRequset_Math.h"
#include "app/com/data/MathData/Mark.h"
#include "app/core/Cache/Cache.h"
#include "app/core/Loader.h"
#include "app/core/Math_core/Loader.h"
#include "app/loaderItems/DecryptItem.h"
#include "support/Journey.h"

namespace app {
namespace {

class Loaders : public support::Journey, public Owner {
 protected:
  Loaders() {
    closeAll();
    sent();
  }
  std::vector<std::string> errorReports() {
    std::vector<std::string> reports;
    for (const auto& [path, body] : sent()) {
      if (path.ends_with("/hBug")) {
        reports.push_back(Json::parse(body)["Data"]["Description"]);
      }
    }
    return reports;
  }

  Ptr<core::Loader> loader = core::Loader::make(*this);
};

TEST_F(Loaders, RequestsAreSignedOverTheirFieldsInCaseBlindOrder) {
  GlobalConfig().Uid = "7";
  GlobalConfig().Token = "token";
  const std::string start = concat("7", runtime().loop.unixTime(), "token");
  const Json post =
      Json::parse(CmdRequset_Math::GetFinishedSmallLevel(1, 2, -1, "now", true, 1500).body);
  EXPECT_EQ(post["Signature"],
            md5Hex(start + "FinishTimenowGameId1GameLevel2IfCompletetrueSmallLevel-1UseTime1500"));
  EXPECT_FALSE(post.contains("Salt"));
  const Json other = Json::parse(CmdBase::postData({{"b", nullptr}, {"C", 0.5}}, "/x", false).body);
  EXPECT_EQ(other["Signature"], md5Hex(start + "bnullC0.5"));
  EXPECT_EQ(other["Salt"], "mavo");
  EXPECT_EQ(Json::parse(CmdRequset_Math::GetGamesProgress().body)["Data"], Json::object());
}

TEST_F(Loaders, ABatchCallsBackOnceReportsItsFailuresAndOutlivesItsQueue) {
  fail("2.mp3");
  int calls = 0;
  act([&] {
    for (const char* name : {"/1", "/2", "/1"}) {
      loader->LibAdd(Mark::sound(name), {name});
    }
    loader->LibStart([&] { ++calls; });
    loader->LibAdd(Mark::sound("/3"), {"late"});
    EXPECT_TRUE(stage().find("ProgressPage"));
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sees("ProgressPage"));
  EXPECT_TRUE(loader->getSound("/1"));
  EXPECT_FALSE(loader->getSound("/2") || loader->getSound("late"));
  EXPECT_THAT(errorReports(), testing::ElementsAre(Mark::sound("/2")));

  fail("");
  act([&] {
    loader->LibAdd(Mark::sound("/2"), {"/2"});
    loader->LibStart([&] { ++calls; });
    loader.reset();
  });
  EXPECT_EQ(calls, 2);
}

TEST_F(Loaders, OnlyAReplyWithCodeZeroIsAccepted) {
  const auto read = [&](const std::string& reply, bool showMessage) {
    tamper = [reply](const Request&, Response& response) { return response.body = reply, 0; };
    act([&] {
      loader->LibAdd(Mark::sound("/1"), {"id", ItemType::Text});
      loader->LibStart({});
    });
    return loader->getCMD("id", showMessage).has_value();
  };
  for (const char* accepted : {R"({"Code":0})", R"({"Code":"0"})", R"({"Code":false})"}) {
    EXPECT_TRUE(read(accepted, true)) << accepted;
  }
  for (const char* refused : {R"({"Code":"00"})", R"({"Code":1})", "{}", "[0]", "<a/>"}) {
    EXPECT_FALSE(read(refused, false)) << refused;
  }
  EXPECT_FALSE(sees("poptip"));
  EXPECT_FALSE(read(R"({"Code":1,"Msg":"不行"})", true));
  EXPECT_EQ(text("poptip/content"), "不行");
  EXPECT_THAT(errorReports(), testing::ElementsAre(R"(通讯错误:id:{"Code":1,"Msg":"不行"})"));
}

TEST_F(Loaders, TheDebugTraceNamesEachReplyThatIsRead) {
  std::ostringstream trace;
  std::streambuf* const before = std::clog.rdbuf(trace.rdbuf());
  const auto readOne = [&] {
    act([&] {
      loader->LibAdd(Mark::sound("/1"), {"id", ItemType::Text});
      loader->LibStart({});
    });
    loader->getCMD("id", false);
  };
  readOne();
  GlobalConfig().IsDebug = true;
  readOne();
  GlobalConfig().IsDebug = false;
  std::clog.rdbuf(before);
  const std::string dashes(34, '-');
  EXPECT_EQ(trace.str(), dashes + ">服务器返回的id信息☟☟☟<" + dashes + "\n");
}

TEST_F(Loaders, ACachedCopyServesOnlyWhileItIsUnchangedAndWhole) {
  const std::string address = LibBase::getUIPath("LoginUI.zip");
  const auto bytesDownloaded = [&] {
    std::size_t downloaded = 0;
    tamper = [&](const Request&, Response& response) {
      return downloaded += response.body.size(), 0;
    };
    act([&] {
      loader->LibAdd(address, {"id", ItemType::Binary, true});
      loader->LibStart({});
    });
    tamper = {};
    EXPECT_EQ(loader->getLoader().get<Bytes>("id", true),
              readFile(Settings::builtSite() / "lib/qb/LoginUI.zip"));
    return downloaded;
  };
  const FilePath copy = core::Cache::Inst().getLocalFullPath(address);
  EXPECT_GT(bytesDownloaded(), 0U);
  EXPECT_EQ(bytesDownloaded(), 0U);
  ASSERT_TRUE(writeFile(copy, "damaged"));
  EXPECT_GT(bytesDownloaded(), 0U);
  EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("the kept copy")));
  ASSERT_TRUE(writeFile(copy.string() + ".tag", "\"older\""));
  EXPECT_GT(bytesDownloaded(), 0U);
}

TEST_F(Loaders, CachePathsCarryVersionsAndStayInside) {
  core::Cache& cache = core::Cache::Inst();
  cache.setVerXml(
      parseXml(R"(<r><lib v="3"><qb v="7"><Public v="12"/></qb><FN12ab v="9"/></lib></r>)"));
  for (const auto& [address, local] :
       {std::pair{"https://host.cn/lib/qb/Public.zip", "3lib/7qb/12Public.zip"},
        {"lib/12ab/old.2/x", "3lib/9FN12ab/old.2/x"},
        {"https://host.cn/lib/../../x", ""},
        {"https://host.cn//etc/x", ""}}) {
    EXPECT_EQ(cache.UrlToLocal(address), local);
  }
  EXPECT_FALSE(cache.addFileCache("../x", "bytes"));
}

TEST(DecryptItem, UnmasksProtectedFilesAndPassesOthers) {
  using loaderItems::DecryptItem;
  EXPECT_EQ(DecryptItem::unprotect("MavoData" + deflateZlib("aBcD"), 0x20), "abcd");
  EXPECT_EQ(DecryptItem::unprotect("PK plain", 0x20), "PK plain");
  EXPECT_FALSE(DecryptItem::unprotect("MavoData broken", 0x20));
  EXPECT_FALSE(DecryptItem::unprotect("MavoData" + deflateZlib(Bytes(65 << 20, '\0')), 0x20));
}

TEST_F(Loaders, TheMovieQueueHidesTheWindowsUntilHalfASecondAfterAndLetsSoundsPlay) {
  const auto movies = core::Math_core::Loader::make(*this);
  const auto channel = playSound(Global().TipSound);
  fail("none");
  act([&] {
    movies->LibAdd(Mark::sound("/none"), {"id"});
    movies->LibStart({});
  });
  EXPECT_TRUE(channel->isPlaying());
  EXPECT_THAT(errorReports(), testing::IsEmpty());
  wait(499);
  EXPECT_FALSE(stage().windowLayer().isVisible());
  wait(1);
  EXPECT_TRUE(stage().windowLayer().isVisible());
  EXPECT_FALSE(sees("PB1"));
}

}  // namespace
}  // namespace app
