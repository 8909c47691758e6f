/*
 * Checks what the rest of the platform stands on: events and owners, the loop and its clock,
 * caches, parallel work, text and number forms, limits on input, settings and stored values. The
 * Base tests use the fixture's runtime and compare its log and its list of errors with what they
 * expect. Tests of timers, tweens and rests move the virtual clock with runtime.wait. The cache
 * tests make runtimes of their own, because they check what happens before one starts and after it
 * ends.
 */
#include <atomic>
#include <latch>
#include <thread>

#include "platform/base/Json.h"
#include "platform/base/Parallel.h"
#include "platform/base/Recent.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"
#include "platform/display/Picture.h"
#include "platform/display/TextLayout.h"
#include "platform/movie/Archive.h"
#include "platform/tween/Tween.h"
#include "support/PlatformTest.h"

namespace support {
namespace {

using Base = PlatformTest;

TEST_F(Base, ListenersKeepTheirOrderCountOnceAndStopWhenRemovedOrEnded) {
  struct Counter : Owner {
    void count() { ++calls; }
    int calls = 0;
  } counter;
  EventSource source;
  Scope removed;
  Scope ended(*this);
  // The first listener changes the list while the event is being raised. Both the removed and the
  // ended listener must already be skipped, and the added one must not be called in this same
  // raise.
  source.on(EventType("a"), *this, [&] {
    note("first")();
    source.off("a", removed);
    ended.reset();
    source.on(EventType("a"), *this, note("added"));
  });
  source.on(EventType("a"), removed, note("removed"));
  source.on(EventType("a"), ended, note("ended"));
  source.on(EventType("a"), counter, &Counter::count);
  // The same owner and method a second time: the event must still call it once.
  source.on(EventType("a"), counter, &Counter::count);
  source.on(EventType("a"), *this, note("last"));
  source.raise("a");
  EXPECT_EQ(log, "first last");
  EXPECT_EQ(counter.calls, 1);
}

TEST_F(Base, AContentErrorGoesToTheOwnerOfTheCallback) {
  struct Screen : Owner {
    bool recover(const ContentError& error) override {
      recovered = error.what();
      // Returning true settles the error, so it does not reach the fixture's list of errors.
      return true;
    }
    std::string recovered;
    Scope round{*this};
  } screen;
  runtime.loop.post(screen.round, [&] {
    // The callback ends its own scope before it throws. The error still has to find the screen,
    // the parent of that scope.
    screen.round.reset();
    throw ContentError("mine");
  });
  // This callback belongs to the fixture, where no recover of the screen's applies, so its error
  // ends up in the list.
  runtime.loop.post(*this, [] { throw ContentError("nobody's"); });
  runtime.settle();
  EXPECT_EQ(screen.recovered, "mine");
  EXPECT_THAT(errors, testing::ElementsAre("nobody's"));
}

TEST_F(Base, TimersAndTweensRunOnTheVirtualClockAndDieWithTheirOwner) {
  Timer timer(1000, 3);
  timer.on(Timer::tick, *this, [this] { note(concat(runtime.loop.now()))(); });
  timer.start();
  double finished = 0;
  double cutOff = 0;
  Scope scope;
  tweenValue(
      *this, {500, Ease::OutBack}, 0, 10, [&](double value) { finished = value; }, note("done"));
  tweenValue(
      scope, {1000}, 0, 10, [&](double value) { cutOff = value; }, note("never"));
  runtime.wait(500);
  // The second tween is halfway at 500 of 1000 ms. Its value has to stay at 5, and "never" must
  // not be noted.
  scope.reset();
  runtime.wait(9000);
  // The order follows the clock: the tween is done at 500 ms, before the first of the timer's
  // three ticks.
  EXPECT_EQ(log, "done 1000 2000 3000");
  EXPECT_EQ(finished, 10);
  EXPECT_EQ(cutOff, 5);
  // A timer that has used up its ticks and a tween that was cut off must both have left the loop.
  EXPECT_EQ(runtime.loop.liveTimers(), 0);
}

TEST_F(Base, TheLoopRestsOnceASecondAfterSomethingHasGoneAndNoFrameHasRun) {
  int rests = 0;
  runtime.loop.onRest = [&] { ++rests; };
  runtime.wait(3000);
  EXPECT_EQ(rests, 0) << "nothing has gone";
  struct Task : Owner {};
  // An owner that is launched and ended at once counts as something gone, which makes a rest due.
  runtime.loop.post(*this, [] { launch<Task>()->end(); });
  runtime.wait(500);
  // Frames run while the tween does, until 1.5 s after it began.
  double moved = 0;
  tweenValue(*this, {1500}, 0, 1, [&](double value) { moved = value; });
  // Counted from the ended task, the tween runs from 500 to 2000 ms, so the rest is due at 3000.
  // This wait stops at 2900, the next one at 3100.
  runtime.wait(2400);
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(rests, 0);
  runtime.wait(200);
  EXPECT_EQ(rests, 1);
  runtime.wait(5000);
  // Nothing more has gone since, so five further quiet seconds bring no second rest.
  EXPECT_EQ(rests, 1);
}

TEST(Recent, KeepsWhatWasMadeWithinItsBudgetAndDropsTheLeastRecentlyUsedFirst) {
  // Four values of 25 fill the budget exactly, and 25 is also the largest size that is kept.
  Recent<std::string> recent(100);
  int made = 0;
  const auto find = [&](std::uint64_t key, std::size_t size) {
    return recent.find(
        key,
        [&] {
          ++made;
          return std::make_shared<const std::string>(size, 'x');
        },
        [](const std::string& value) { return value.size(); });
  };
  const auto first = find(1, 25);
  EXPECT_EQ(find(1, 25), first);
  find(2, 25);
  find(3, 25);
  // Asking for 1 again makes it recent, so 2 is now the one that has waited longest.
  find(1, 25);
  find(4, 25);
  find(5, 25);  // Over the budget: 2 has waited longest.
  EXPECT_EQ(made, 5);
  EXPECT_LE(recent.bytesUsed(), 100U);
  // Making 2 again pushes out 3, not 1, so the next line finds 1 still there and the count rises
  // by one.
  find(2, 25);
  find(1, 25);
  EXPECT_EQ(made, 6);
  // Larger than a quarter of the budget: given, not kept.
  find(6, 26);
  find(6, 26);
  EXPECT_EQ(made, 8);
  // An error while making a value goes through to the caller.
  EXPECT_THROW(recent.find(
                   7, []() -> Ptr<const std::string> { throw ContentError("broken"); },
                   [](const std::string& value) { return value.size(); }),
               ContentError);
}

// What a runtime parses, decodes, lays out or unpacks is kept for that runtime alone: a restart
// inside one process starts with nothing kept, and what was kept goes with the runtime that kept
// it.
TEST(Caches, EachRuntimeKeepsWhatItMadeAndLetsItGoWithItself) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">)"
                          R"(<circle cx="4" cy="4" r="3" fill="#369"/></svg>)";
  const Rect box{0, 0, 8, 8};
  const Bytes png = Picture::capture(DisplayObject(readSvg(svg, box)), box.size())->encodePng();
  const Bytes zip = writeArchive({{"a.xml", "<a/>"}});
  // The results are held as pointers to void, so one loop can put all four caches to the same
  // test.
  const std::map<std::string, std::function<Ptr<const void>()>> lookups{
      {"picture", [&] { return readSvg(svg, box); }},
      {"file", [&] { return Picture::decode(png); }},
      {"text",
       [] {
         return TextLayout::make("七加八", {}, {{100, 40}});
       }},
      {"archive", [&] { return readArchiveOnce(zip); }}};
  for (const auto& [name, lookup] : lookups) {
    // Both results are alive while they are compared, so equal addresses could only mean one
    // shared object.
    EXPECT_NE(lookup(), lookup()) << name << " is kept without a runtime to let it go";
    // A weak pointer, so that the test itself does not keep the value alive.
    std::weak_ptr<const void> kept;
    // The second run is the one that matters: at its start, the value from the first runtime must
    // be gone although the process goes on.
    for (int run = 0; run < 2; ++run) {
      const TemporaryFolder folder;
      const Runtime runtime{
          {.folders = Folders::under(folder.path()), .virtualEpoch = 0, .seed = 1}};
      EXPECT_TRUE(kept.expired()) << name << " outlived the runtime that kept it";
      // The shared pointer returned here is dropped at the end of the statement. From then on the
      // value lives only if the runtime's caches hold it.
      kept = lookup();
      EXPECT_EQ(lookup(), kept.lock()) << name << " is made again within one runtime";
    }
    EXPECT_TRUE(kept.expired()) << name;
  }
}

TEST(Caches, WorkersFindTheCachesOfTheThreadThatWaitsForThem) {
  const auto cachesFound = [] {
    // Both pieces at once, so one of them runs on a worker.
    std::latch together(2);
    std::array<const Caches*, 2> found{};
    inParallel(2, [&](std::size_t index) {
      together.arrive_and_wait();
      // Each piece writes to its own slot, so the array needs no lock.
      found[index] = Caches::exists() ? &Caches::current() : nullptr;
    });
    return found;
  };
  {
    const TemporaryFolder folder;
    const Runtime runtime{{.folders = Folders::under(folder.path()), .virtualEpoch = 0, .seed = 1}};
    EXPECT_THAT(cachesFound(), testing::Each(&runtime.caches));
  }
  // The runtime has ended with the block above. A worker that still pointed to its caches would
  // show up here.
  EXPECT_THAT(cachesFound(), testing::Each(nullptr));
}

TEST(Parallel, EachPieceRunsOnceHereRunsOnThisThreadAndAFailureWaitsForTheRest) {
  // With a count of 0 there are no pieces, yet the last function must still run, and on the
  // calling thread.
  for (const std::size_t count : {0, 1, 2, 64}) {
    // The counters are built in place by count, since atomics can be neither copied nor moved.
    std::vector<std::atomic<int>> runs(count);
    std::thread::id ranHere;
    inParallel(
        count, [&](std::size_t index) { ++runs[index]; },
        [&] { ranHere = std::this_thread::get_id(); });
    EXPECT_EQ(ranHere, std::this_thread::get_id());
    EXPECT_TRUE(std::ranges::all_of(runs, [](const auto& run) { return run == 1; })) << count;
  }
  std::atomic<int> finished = 0;
  const auto failOnce = [&] {
    inParallel(32, [&](std::size_t index) {
      if (index == 3) {
        throw std::runtime_error("three");
      }
      // The pause makes it likely that other pieces are still under way when piece 3 throws.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ++finished;
    });
  };
  EXPECT_THROW(failOnce(), std::runtime_error);
  // All but the failing one of the 32 pieces have finished before the exception comes out. Pieces
  // that ran on would use the captured counter after its time.
  EXPECT_EQ(finished, 31);
}

TEST(Text, NumbersAreWrittenInTheirShortestFormAndTextGoesByCharacters) {
  // Digits are the fewest that read back as the same number. The exponent appears from 1e21
  // upwards and below 1e-6, and negative zero loses its sign.
  for (const auto& [number, text] : {std::pair{12.0, "12"},
                                     {12.345, "12.345"},
                                     {-0.0, "0"},
                                     {0.1 + 0.2, "0.30000000000000004"},
                                     {1e-6, "0.000001"},
                                     {1.5e-7, "1.5e-7"},
                                     {1e20, "100000000000000000000"},
                                     {1e21, "1e+21"}}) {
    EXPECT_EQ(numberText(number), text);
  }
  // A leading zero and a trailing point are accepted, but a point without a digit is no number.
  EXPECT_EQ(parseNumber("07."), 7);
  for (const char* bad : {"", ".", "7a", "inf", "1 2"}) {
    EXPECT_FALSE(parseNumber(bad)) << bad;
  }
  // Positions count whole characters, not bytes: from position 2, two characters are the second 豆
  // and the face, seven bytes in UTF-8.
  EXPECT_EQ(characters("a豆豆🙂b", 2, 2), "豆🙂");
  EXPECT_EQ(withoutLastCharacter("1+豆"), "1+");
}

TEST(Formats, HostileInputIsRefused) {
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  const Bytes stream = deflateZlib(std::string(300'000, 'x'));
  EXPECT_EQ(inflateZlib(stream, 300'000), std::string(300'000, 'x'));
  // The limit is exact: 300,000 bytes pass, and one less refuses the stream instead of cutting the
  // result short.
  EXPECT_FALSE(inflateZlib(stream, 299'999));
  // The missing byte belongs to the closing checksum, so a stream counts as broken even when its
  // data is all there.
  EXPECT_FALSE(inflateZlib(stream.substr(0, stream.size() - 1), 300'000));
  // The brackets match, so it is the depth that gets this refused. The same goes for the 999
  // nested elements below.
  EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
  const std::string nested(100'000, 'x');
  EXPECT_FALSE(parseXml(replaceAll(nested.substr(0, 999), "x", "<a>") +
                        replaceAll(nested.substr(0, 999), "x", "</a>")));
}

TEST_F(Base, SettingsOverrideDefaultsAndSayInBothLanguagesWhatIsWrong) {
  const FilePath file = folder.path() / "settings.json";
  ASSERT_TRUE(writeFile(file, R"({"apiServer": "https://api.example/", "movieMask": 7})"));
  Settings settings = Settings::read(file);
  settings.useServer("https://local");
  // The address from the file wins over useServer and loses its closing slash; the asset server,
  // which the file does not name, takes the new address.
  EXPECT_EQ(settings.apiServer, "https://api.example");
  EXPECT_EQ(settings.assetServer, "https://local");
  EXPECT_EQ(settings.movieMask, 7);
  struct Broken {
    const char* text;
    const char* english;
    const char* chinese;
  };
  // Each entry has a fragment of the English and of the Chinese message. A null text stands for a
  // file that does not exist.
  const Broken broken[] = {
      {nullptr, "there is no such file", "找不到设置文件"},
      {"{\"apiServer\": ", "is not JSON", "不是 JSON 格式"},
      {"[1, 2]", "one JSON object", "一个 JSON 对象"},
      {R"({"apiServer": "http://api.example"})", "\"apiServer\" must be an address that starts",
       "“apiServer”应是以 https:// 开头的地址，而不是“http://api.example”"},
      {R"({"shareServer": 443})", "\"shareServer\" must be a text", "“shareServer”应是一段"},
      {R"({"salt": ["mavo"]})", "\"salt\" must be a text", "“salt”应是一段"},
      {R"({"movieMask": 256})", "from 0 to 255", "0 到 255 之间的整数"},
      {R"({"movieMask": "7"})", "from 0 to 255", "0 到 255 之间的整数"},
      {R"({"debug": "yes"})", "true or false", "true 或 false"},
      {R"({"apiSever": "https://api.example"})", "\"apiSever\" is not a setting", "不是一项设置"},
  };
  for (const Broken& test : broken) {
    // Clears away the previous case's file, so that the case without a file really has none.
    std::filesystem::remove(file);
    ASSERT_TRUE(!test.text || writeFile(file, test.text));
    try {
      Settings::read(file);
      // Reached only if read returned instead of throwing.
      ADD_FAILURE() << "read: " << (test.text ? test.text : "no file");
    } catch (const SettingsError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(file.string() + ": "));
      EXPECT_THAT(error.what(), testing::HasSubstr(test.english));
      EXPECT_THAT(error.chinese, testing::HasSubstr(file.string()));
      EXPECT_THAT(error.chinese, testing::HasSubstr(test.chinese));
    }
  }
}

TEST_F(Base, ASessionBusIsLookedForWhereTheMessageLibraryWouldFindOrStartOne) {
  const FilePath runtime = folder.path() / "run";
  const FilePath programs = folder.path() / "bin";
  const FilePath other = folder.path() / "other";
  for (const FilePath& made : {runtime, programs, other}) {
    std::filesystem::create_directory(made);
  }
  // The folder without the program comes first, so the search has to go on to the second entry.
  const std::string path = other.string() + ":" + programs.string();
  EXPECT_FALSE(sessionBusCanBeFound(runtime, path, other));
  EXPECT_FALSE(sessionBusCanBeFound("", "", other));
  ASSERT_TRUE(writeFile(programs / "dbus-launch", ""));
  // An empty file by that name is enough. The next two lines show that the folder given last is
  // searched as well as the path.
  EXPECT_TRUE(sessionBusCanBeFound(runtime, path, other));
  EXPECT_TRUE(sessionBusCanBeFound(runtime, "", programs));
  EXPECT_FALSE(sessionBusCanBeFound(runtime, other.string(), other));
  ASSERT_TRUE(writeFile(runtime / "bus", ""));
  // A bus in the runtime folder is enough without any program to start one.
  EXPECT_TRUE(sessionBusCanBeFound(runtime, "", other));
}

TEST_F(Base, WhatAKilledWriteLeftIsSweptAtStartOnceItHasStoodAMinute) {
  namespace fs = std::filesystem;
  const FilePath cache = runtime.device.cacheFolder() / "lib";
  ASSERT_TRUE(writeFile(cache / "a.movie", "kept"));
  // The ending after "partial-" has four characters here, not six as in the strays below, so the
  // sweep must leave this file alone.
  ASSERT_TRUE(writeFile(cache / "name.partial-kept", "a name of the cache's own"));
  std::vector<FilePath> stray;
  for (const char* name : {"a.movie.partial-Ab12Cd", "b.zip.partial-000000"}) {
    ASSERT_TRUE(writeFile(stray.emplace_back(cache / name), "half"));
  }
  // This name has the form of a stray, but the file is fresh: it may belong to a write still going
  // on.
  ASSERT_TRUE(writeFile(cache / "c.xml.partial-xyzXYZ", "still being written"));
  for (const FilePath& file : stray) {
    // Sets the files back by two minutes, past the minute they are allowed.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  }
  // The device sweeps its folders as the application starts.
  { const Device again({runtime.device.storageFolder(), runtime.device.cacheFolder()}); }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(cache)) {
    left.push_back(entry.path().filename().string());
  }
  // A folder lists its entries in no fixed order.
  std::ranges::sort(left);
  EXPECT_THAT(left, testing::ElementsAre("a.movie", "c.xml.partial-xyzXYZ", "name.partial-kept"));
}

TEST_F(Base, TheStoreSealsSecretsAndIsWrittenOnDeactivation) {
  Store& store = runtime.device.store("Home");
  store.set("UserName", "12345678");
  store.setSecret("PassWord", "open sesame");
  // Nothing asks the store to save; going inactive alone must write it to disk.
  stage.setActive(false);
  const FilePath stores = runtime.device.storageFolder() / "stores";
  EXPECT_THAT(readFile(stores / "Home.json").value(), testing::Not(testing::HasSubstr("sesame")));
  using std::filesystem::perms;
  EXPECT_EQ(status(stores / "key").permissions(), perms::owner_read | perms::owner_write);
  // A second store opened from the same two files gives the secret back, so it comes from the disk
  // and not from memory.
  EXPECT_EQ(Store(stores / "Home.json", stores / "key").get("PassWord"), "open sesame");

  const Store withoutKey(stores / "Home.json", stores / "another key");
  // With a different key file the secret reads as empty text and nothing is thrown, while the
  // plain value stays readable.
  EXPECT_EQ(withoutKey.get("PassWord"), "");
  EXPECT_EQ(withoutKey.get("UserName"), "12345678");
}

}  // namespace
}  // namespace support
