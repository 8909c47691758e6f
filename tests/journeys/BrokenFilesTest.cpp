// Files that come but cannot be read: each is named as broken, to the child and in the log, its
// kept copy goes, and a second failure leads to a screen that works.
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/LibBase.h"
#include "app/core/Cache/Cache.h"
#include "drive/Commands.h"
#include "platform/movie/Archive.h"
#include "support/AccountJourney.h"

namespace support {
namespace {

using app::com::data::LibBase;

constexpr const char* brokenScreen = "这个画面的文件坏了";

// The file starts as it should and stops halfway. A zip archive has its directory at the end, so a
// cut one has lost it.
Bytes cut(Bytes bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// Length, beginning and end stay as they were, and 200 bytes from the first third on are changed,
// since XOR with a value other than zero alters every byte. The file needs about 300 bytes: in a
// shorter one at() throws.
Bytes garble(Bytes bytes) {
  for (std::size_t index = bytes.size() / 3; index < bytes.size() / 3 + 200; ++index) {
    bytes.at(index) ^= 0x5A;
  }
  return bytes;
}

// Well-formed XML with a province and a city but nothing below them, so reading it as XML succeeds
// and only a look at its content can tell that it is wrong.
Bytes anotherDocument(Bytes) {
  return R"(<address><province name="北京市"><city name="北京市"/></province></address>)";
}

Bytes noSound(Bytes) {
  return "<a/>";
}

// Spoils files on their way from the server or in the kept copies on disk. There is one tamper
// hook, so a second call of damage replaces the first, and the damage lasts until tamper is set
// anew or emptied.
class BrokenFiles : public AccountJourney {
 protected:
  /// From now on, what is downloaded from an address that ends so comes changed.
  void damage(std::string ending, Bytes (*how)(Bytes)) {
    // The hook outlives this call, so it holds its own copies of the ending and the function.
    // Failed answers stay failures, and an unchanged one is passed over because the app then goes
    // by the copy it has.
    tamper = [=](const Request& request, Response& response) {
      if (request.address.ends_with(ending) && response.succeeded() && !response.unchanged) {
        response.body = how(std::move(response.body));
      }
      return 0;
    };
  }
  /// Takes the problems, each of which must name the file as broken.
  void expectNamedBroken(const std::string& file) {
    const auto taken = problems();
    // Each is also true of an empty list, so without this line a file that failed in silence would
    // pass.
    EXPECT_THAT(taken, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(taken, testing::Each(testing::AllOf(HasSubstr(file), HasSubstr("broken"))));
  }
  // Asks the app itself for the path, so a test spoils the very copy that the app will read.
  FilePath keptCopy(const std::string& package) {
    return app::core::Cache::Inst().getLocalFullPath(LibBase::getUIPath(package));
  }
};

// One row of the table below. The functions are plain pointers, so the lambdas given for them
// cannot capture anything, and the journey is handed to them.
struct Damage {
  const char* name;
  const char* file;
  Bytes (*how)(Bytes);
  /// Opens what needs the file, from the start screen.
  void (*open)(BrokenFiles&);
  /// What is left to play on once the message has gone.
  const char* after;
};

class EachDamage : public BrokenFiles, public testing::WithParamInterface<Damage> {};

TEST_P(EachDamage, IsNamedAsABrokenFileAndLeavesAScreenThatWorks) {
  const Damage& damaged = GetParam();
  damage(damaged.file, damaged.how);
  damaged.open(*this);
  // The title is read before dismiss, which takes the message away.
  EXPECT_EQ(text("poptip/title"), "文件坏了");
  EXPECT_THAT(dismiss(), HasSubstr(brokenScreen));
  // Being shown is not enough: the control must also be within reach, which fails as long as
  // something lies over it.
  waitUntil([&] { return sees(damaged.after) && reach(get(damaged.after)); });
  EXPECT_FALSE(sees("poptip"));
  expectNamedBroken(damaged.file);
}

void openExam(BrokenFiles& journey) {
  journey.login();
  journey.open("ExamUI", 1);
}

// Two kinds of file are each spoilt in two ways, by an early end and by wrong bytes inside, and
// the paper comes whole but as another kind of document. The names become part of the test names,
// so they must differ and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, EachDamage,
    testing::Values(
        Damage{"CutPackage", "LoginUI.zip", cut,
               [](BrokenFiles& journey) { journey.tap("Btn_Login"); }, "LoginView/Btn_Login"},
        Damage{"GarbledPackage", "LoginUI.zip", garble,
               [](BrokenFiles& journey) { journey.tap("Btn_Login"); }, "LoginView/Btn_Login"},
        Damage{"CutMovie", "examModule/exam.movie", cut, openExam, "menu/Btn_task"},
        Damage{"GarbledMovie", "examModule/exam.movie", garble, openExam, "menu/Btn_task"},
        Damage{"PaperOfAnotherKind", "papers/1.xml", anotherDocument, openExam, "menu/Btn_task"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrokenFiles, WhatOnceCameWithoutAWordIsNamed) {
  login();
  damage("Address.xml", cut);
  open("MainUI");
  expectNamedBroken("Address.xml");
  // Replaces the cut from above. This time the file can be read, so the log must say what it
  // lacks, and exactly one problem may be left.
  damage("Address.xml", anotherDocument);
  open("MainUI");
  EXPECT_THAT(problems(),
              testing::ElementsAre(HasSubstr("Address.xml is broken: \"北京市\" has no area")));

  damage("course1/tip1.mp3", noSound);
  play(1, 1);
  wait(3000);
  EXPECT_THAT(heard(), testing::Not(testing::Contains(HasSubstr("tip1.mp3"))));
  expectNamedBroken("course1/tip1.mp3");
}

TEST_F(BrokenFiles, ABrokenKeptCopyIsDroppedAndTheFileFetchedAgain) {
  tap("Btn_Login");
  EXPECT_TRUE(sees("Input_Login"));
  const FilePath copy = keptCopy("LoginUI.zip");
  const Bytes good = readFile(copy).value();

  // Only the copy on disk is spoilt and no tamper is set, so fetching the file again brings good
  // bytes.
  ASSERT_TRUE(writeFile(copy, cut(good)));
  restart();
  tap("Btn_Login");
  EXPECT_TRUE(sees("Input_Login")) << "fetched again without a word to the child";
  EXPECT_THAT(problems(), testing::ElementsAre(HasSubstr("the kept copy")));
  EXPECT_EQ(readFile(copy), good);

  // An archive that opens, but is no package, shows only when the window is built.
  ASSERT_TRUE(writeFile(copy, writeArchive({{"a.xml", "<a/>"}})));
  restart();
  tap("Btn_Login");
  EXPECT_THAT(dismiss(), HasSubstr(brokenScreen));
  expectNamedBroken("LoginUI.zip");
  // The copy must be gone by now, or the next tap would open the same useless archive again.
  EXPECT_FALSE(exists(copy));
  tap("Btn_Login");
  EXPECT_TRUE(sees("Input_Login"));
}

TEST_F(BrokenFiles, AKeptWindowOpensWithoutTheServerAndAKeptCopyThatDoesNotReadGoes) {
  tap("Btn_Login");
  ASSERT_TRUE(sees("Input_Login"));
  const FilePath start = keptCopy("LoginView.zip");
  const FilePath login = keptCopy("LoginUI.zip");
  const Bytes good = readFile(login).value();

  // From here on no package can be fetched, also after the restart, so whatever window opens has
  // come from its kept copy.
  fail(".zip");
  restart();
  EXPECT_TRUE(sees("LoginView/Btn_Login")) << "the start screen from its kept copy";
  tap("Btn_Login");
  EXPECT_TRUE(sees("Input_Login"));
  EXPECT_FALSE(sees("poptip"));
  EXPECT_TRUE(exists(start));
  EXPECT_EQ(readFile(login), good);

  // Offline, a copy that does not read cannot serve: it goes, and the window says nothing came.
  ASSERT_TRUE(writeFile(login, cut(good)));
  restart();
  tap("Btn_Login");
  EXPECT_EQ(text("poptip/title"), "获取数据失败！");
  // The order counts: first the copy turns out unreadable, then the attempt to fetch a new one
  // fails.
  EXPECT_THAT(problems(), testing::ElementsAre(HasSubstr("the kept copy"),
                                               HasSubstr("LoginUI.zip did not come")));
  EXPECT_FALSE(exists(login));
  // Only the copy that could not be read is dropped. The start screen's copy, just as old, still
  // serves.
  EXPECT_TRUE(exists(start));
  dismiss();
  fail("");
  tap("Btn_Login");
  EXPECT_TRUE(sees("Input_Login")) << "fetched again once the server answers";
  EXPECT_EQ(readFile(login), good);
}

TEST_F(BrokenFiles, ABrokenMenuTwiceLeavesTheStartScreenWaiting) {
  damage("menu(3.3).zip", garble);
  login();
  EXPECT_THAT(dismiss(), HasSubstr(brokenScreen));
  // The start screen logs in with the saved account, and the child's first time is a title film.
  tapWhenReady("titlesAnimation/next_btn");
  EXPECT_THAT(dismiss(), HasSubstr(brokenScreen));
  // Leaves time for a third message, which must not come.
  wait(3000);
  EXPECT_FALSE(sees("poptip"));
  EXPECT_TRUE(reach(get("LoginView/Btn_Visition")));
  expectNamedBroken("menu(3.3).zip");

  // With whole files again, the visitor's way in must work from the very screen that was left
  // waiting, without a restart.
  tamper = {};
  tap("Btn_Visition");
  tapWhenReady("RandomLogin/Btn_Sure");
  waitUntil([this] { return isInside(); });
}

TEST_F(BrokenFiles, ABrokenStartScreenTwiceLeavesAPageThatTriesAgain) {
  damage("LoginView.zip", cut);
  // With a kept copy on disk the start screen could open without the spoilt download, so it has to
  // go before the restart.
  std::filesystem::remove(keptCopy("LoginView.zip"));
  restart();
  EXPECT_THAT(dismiss(), HasSubstr(brokenScreen));
  // The second message shows that the start screen was tried once more before the page with the
  // failure took its place.
  EXPECT_THAT(dismiss(), HasSubstr(brokenScreen));
  EXPECT_THAT(text("startFailure/message"), HasSubstr(brokenScreen));
  expectNamedBroken("LoginView.zip");
  // The damage has to end before the tap, since the tap is what tries again.
  tamper = {};
  tap("startFailure");
  EXPECT_FALSE(sees("startFailure"));
  EXPECT_TRUE(reach(get("LoginView/Btn_Visition")));
}

TEST_F(BrokenFiles, ABrokenSharedPackageIsSaidSoAndTheDriverRefusesWhatNeedsIt) {
  damage("Public.zip", cut);
  std::filesystem::remove(keptCopy("Public.zip"));
  restart();
  EXPECT_THAT(text("startFailure/message"), HasSubstr("程序的文件坏了"));
  // The driver must answer with ok set to false and a reason when there is no app to log in to,
  // and the two commands below are refused likewise.
  const Json answer = drive::runCommand(*this, "login 1 2");
  EXPECT_EQ(answer["ok"], false);
  EXPECT_THAT(textOf(answer["error"]), HasSubstr("has not started"));
  for (const char* command : {"play 1 1", "open MainUI"}) {
    EXPECT_EQ(drive::runCommand(*this, command)["ok"], false) << command;
  }
  // Checked after the commands, so it also shows that the refused ones left no problems of another
  // kind.
  expectNamedBroken("Public.zip");
  tamper = {};
  tap("startFailure");
  EXPECT_TRUE(reach(get("LoginView/Btn_Visition")));
}

}  // namespace
}  // namespace support
