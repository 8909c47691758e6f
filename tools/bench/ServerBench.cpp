// The local server's answers over HTTPS on a kept-alive connection, among 10,000 children; and
// under load from other clients on loopback addresses of their own.
#include <httplib.h>
#include <sys/resource.h>

#include <random>
#include <thread>

#include "bench/Bench.h"
#include "drive/ApiClient.h"
#include "drive/IdleConnection.h"
#include "platform/base/Text.h"
#include "platform/display/Picture.h"
#include "server/Ranking.h"

namespace bench {
namespace {

constexpr int childCount = 10'000;

Millis systemTime() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// Written straight into the database in one transaction: through the calls it would take minutes.
void addChildren(const FilePath& serverFolder, Millis now) {
  server::Database database(serverFolder);
  server::Accounts accounts(database, Settings().visitorPassword, server::HashCost::Minimal);
  server::Database::Transaction transaction(database);
  for (int index = 0; index < childCount; ++index) {
    const server::AccountId child = accounts.addVisitor().id;
    accounts.addToken(child);
    server::Progress(database).finish(child, {1, 4});
    for (const int stage : {1, 2, 3}) {
      const Millis time = 5000 + index * 7919 * stage % 60'000;
      server::Ranking::ofPractice(database, {1, stage}).enter(child, time, now);
    }
  }
  transaction.commit();
}

const Measurement calls("server", [](Run& run) {
  const Millis now = run.driver.runtime().loop.unixTime();
  addChildren(run.driver.serverFolder(), now);
  ApiClient client(run.driver.serverAddress(), run.driver.serverFolder() / "cert.pem",
                   [now] { return now; });
  const ApiClient::Login child = client.newVisitor();
  const auto call = [&](const std::string& name, const Json& fields) {
    const Json reply = client.call(child, "/api/MathGame/" + name, fields);
    if (reply.at("Code") != 0) {
      throw DriveError(reply.dump());
    }
  };
  const auto practice = [](int stage) {
    return Json{{"GameId", 1},
                {"GameLevel", 1},
                {"SmallLevel", stage},
                {"IfComplete", true},
                {"UseTime", 99'000}};
  };
  // The slowest child of all, whose rank takes longest to count.
  for (const int stage : {1, 2, 3}) {
    call("FinishedSmallLevel", practice(stage));
  }

  run.calls("signed status call", 2000, [&](int) { call("GetGamesStatus2", {{"GameId", 1}}); });
  run.calls("ranking among 10,000 children", 300, [&](int) { call("RankingList", practice(1)); });
  run.calls("own three ranks among 10,000 children", 300,
            [&](int) { call("GetMyRanking", practice(1)); });
});

constexpr int flooderCount = 16;

struct Rate {
  double perSecond;
  double processors;
  int count;
};

/// The processor time of this process's threads so far.
double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
const std::string password = "right-password";

/// A server of its own with the real cost of a password hash, and children who have passwords.
struct LoadedServer {
  LoadedServer() {
    for (int index = 0; index < flooderCount + 1; ++index) {
      ApiClient client = newClient();
      const ApiClient::Login visitor = client.newVisitor();
      const Json reply = client.call(visitor, "/api/Home/UpdatePwd", {{"Password", password}});
      if (reply.at("Code") != 0) {
        throw DriveError(reply.dump());
      }
      names.push_back(visitor.name);
    }
  }

  ApiClient newClient() const {
    return {server.address(), server.certificate(), [] { return systemTime(); }};
  }
  int port() const { return std::stoi(server.address().substr(server.address().rfind(':') + 1)); }

  /// Runs `work` on a client of its own from each of 16 addresses until `measure` returns, and
  /// gives how often the work was done.
  Rate flood(const std::function<void(ApiClient&, int)>& work, const std::function<void()>& measure,
             Instructions* instructions = nullptr) {
    std::atomic<bool> isOver = false;
    std::atomic<int> done = 0;
    std::vector<std::thread> threads;
    for (int index = 0; index < flooderCount; ++index) {
      threads.emplace_back([&, index] {
        ApiClient own = newClient();
        own.sendFrom(concat("127.0.2.", 1 + index));
        while (!isOver) {
          work(own, index);
          ++done;
        }
      });
    }
    while (done < flooderCount) {
      std::this_thread::yield();
    }
    if (instructions) {
      instructions->begin();
    }
    const int before = done;
    const double processorBefore = processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    measure();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int count = done - before;
    const double processors = (processorSeconds() - processorBefore) / seconds;
    if (instructions) {
      instructions->end();
    }
    isOver = true;
    for (std::thread& thread : threads) {
      thread.join();
    }
    return {count / seconds, processors, count};
  }

  TemporaryFolder folder;
  server::LocalServer server{{.dataFolder = folder.path() / "server", .siteFolder = folder.path()}};
  std::vector<std::string> names;
};

/// With the processors that the whole process (server and clients) kept busy meanwhile: on a
/// machine that others share, fewer than it may run on.
void printRate(const char* what, const Rate& rate, Instructions& instructions) {
  const std::vector<double> counts = instructions.line(what);
  const std::string each =
      counts.empty() ? "" : " / " + instructionsText(counts.front() / rate.count) + " instr. each";
  std::printf("%-46s %8.0f a second%s  on %4.1f processors busy\n", what, rate.perSecond,
              each.c_str(), rate.processors);
}

/// A photo of smooth colours with the grain of a camera, as a JPEG.
Bytes cameraPhoto(int width, int height, int quality) {
  constexpr int headerSize = 54;
  // A bitmap of 24 bits, rows from the bottom, in blue, green and red.
  std::string bitmap(headerSize, '\0');
  const auto put = [&bitmap](int at, std::uint32_t number, int bytes) {
    for (int index = 0; index < bytes; ++index) {
      bitmap[at + index] = static_cast<char>(number >> (8 * index));
    }
  };
  bitmap[0] = 'B';
  bitmap[1] = 'M';
  put(2, headerSize + 3 * width * height, 4);
  put(10, headerSize, 4);
  put(14, 40, 4);
  put(18, width, 4);
  put(22, height, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  std::mt19937 random(1);
  std::uniform_int_distribution<int> grain(-12, 12);
  // Rows of whole words, as a width that is a multiple of four gives.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (const int level :
           {(x + y) * 120 / (width + height), y * 220 / height, x * 200 / width}) {
        bitmap += static_cast<char>(std::clamp(level + 20 + grain(random), 0, 255));
      }
    }
  }
  return Picture::decode(bitmap)->encodeJpeg(quality);
}

/// The form of the application's upload, each with a time stamp of its own.
bool uploads(ApiClient& client, const ApiClient::Login& who, const Bytes& jpeg, Millis& lastTime) {
  lastTime = std::max(systemTime(), lastTime + 1);
  std::string form;
  const auto part = [&form](const char* name, const char* rest, const std::string& value) {
    form += concat("\r\n----edge\r\nContent-Disposition: form-data; name=\"", name, '"', rest,
                   "\r\n\r\n", value);
  };
  part("txtfile", "; filename=\"face.jpg\"\r\nContent-Type: image/jpeg", jpeg);
  part("Uid", "", who.uid);
  part("Timestamp", "", concat(lastTime));
  part("Signature", "", md5Hex(concat(who.uid, lastTime, who.token)));
  form += "\r\n----edge--";
  const std::string reply =
      client.post("/home/RV_Upface.ashx", form, "multipart/form-data; boundary=--edge");
  return contains(reply, "<Success>1</Success>");
}

const Measurement load("server under load", [](Run& run) {
  LoadedServer loaded;
  const auto logIn = [&](ApiClient& client, int index) {
    if (client.logIn(loaded.names.at(index), password).token.empty()) {
      throw DriveError("a right password was refused");
    }
  };
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::seconds(3)); };
  // The instructions of the whole flood, given out over the logins it made.
  printRate("password logins, 16 clients at once", loaded.flood(logIn, pause, &run.instructions),
            run.instructions);

  ApiClient child = loaded.newClient();
  child.sendFrom("127.0.3.1");
  // Each time another child, connecting from a device of her own. A turn of heavy work goes first
  // to the address that has had fewest lately, and one child logging in forty times in a row
  // would soon have had more than any of the clients beside her.
  const auto childrenLogIn = [&](int network) {
    return [&, network](int index) {
      ApiClient own = loaded.newClient();
      own.sendFrom(concat("127.0.", network, '.', 1 + index));
      const ApiClient::Login who = own.logIn(loaded.names.back(), password);
      if (who.token.empty() || own.call(who, "/api/Home/GetUserInfo").at("Code") != 0) {
        throw DriveError("the child was refused");
      }
    };
  };
  // Mostly the one hash: what a processor takes for each login.
  run.calls("a child's login and read alone", 40, childrenLogIn(6));
  loaded.flood(logIn, [&] {
    run.calls("a child's login and read beside 16 logging in", 40, childrenLogIn(7));
  });

  std::vector<ApiClient::Login> posters;
  for (int index = 0; index < flooderCount; ++index) {
    posters.push_back(loaded.newClient().logIn(loaded.names.at(index), password));
  }
  // Each a better time than the last, so that each changes what is stored.
  std::atomic<int> posted = 0;
  const auto post = [&](ApiClient& client, int index) {
    const Json fields{{"GameId", 1},
                      {"GameLevel", 1},
                      {"SmallLevel", 1},
                      {"IfComplete", true},
                      {"UseTime", 100'000'000 - ++posted}};
    if (client.call(posters.at(index), "/api/MathGame/FinishedSmallLevel", fields)["Code"] != 0) {
      throw DriveError("a post was refused");
    }
  };
  printRate("posts, 16 clients at once", loaded.flood(post, pause, &run.instructions),
            run.instructions);
  loaded.flood(post, [&] {
    run.calls("a child's read beside 16 posting", 100, [&](int) {
      const ApiClient::Login& who = posters.front();
      if (child.call(who, "/api/MathGame/GetGamesStatus2", {{"GameId", 1}}).at("Code") != 0) {
        throw DriveError("the child was refused");
      }
    });
  });

  // The application sends 400 pixels square at quality 100; a client of its own may send the most
  // that the server takes, which it decodes longest.
  const Bytes photo = cameraPhoto(2048, 1536, 92);
  std::vector<Millis> lastTimes(flooderCount, 0);
  const auto upload = [&](ApiClient& client, int index) {
    if (!uploads(client, posters.at(index), photo, lastTimes.at(index))) {
      throw DriveError("a photo was refused");
    }
  };
  printRate(concat("photos of ", photo.size() / 1024, " KiB uploaded, 16 clients at once").c_str(),
            loaded.flood(upload, pause, &run.instructions), run.instructions);
  loaded.flood(upload, [&] {
    run.calls("a child's login and read beside 16 uploading", 40, childrenLogIn(8));
  });
});

const Measurement crowd("server beside idle sockets", [](Run& run) {
  constexpr int addressCount = 16, perAddress = 40, tries = 100;
  LoadedServer loaded;
  std::vector<std::unique_ptr<drive::IdleConnection>> idle;
  for (int index = 0; index < addressCount * perAddress; ++index) {
    idle.push_back(std::make_unique<drive::IdleConnection>(
        concat("127.0.4.", 1 + index % addressCount), loaded.port()));
  }
  std::atomic<bool> isOver = false;
  std::thread keeper([&] {
    while (!isOver) {
      for (auto& socket : idle) {
        socket->keepOpen();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  int served = 0;
  run.calls("a new child beside 640 idle sockets", tries, [&](int index) {
    ApiClient child = loaded.newClient();
    child.sendFrom(concat("127.0.5.", 1 + index));
    child.https().set_connection_timeout(std::chrono::seconds(3));
    child.https().set_read_timeout(std::chrono::seconds(3));
    try {
      served += child.logIn(loaded.names.back(), password).token.empty() ? 0 : 1;
    } catch (const std::runtime_error&) {
      // Not served.
    }
  });
  isOver = true;
  keeper.join();
  std::printf("%-46s %5d of %d served\n", "new children beside 640 idle sockets", served, tries);
});

}  // namespace
}  // namespace bench
