#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "ServerTest.h"

namespace support {
namespace {

using namespace std::chrono;

/// A TCP connection from a loopback address of its own that never says a word.
class IdleConnection {
 public:
  IdleConnection(const std::string& from, int port) : _from(from), _port(port) { open(); }
  IdleConnection(const IdleConnection&) = delete;
  ~IdleConnection() { close(_socket); }

  bool isClosed() const {
    pollfd state{.fd = _socket, .events = POLLIN};
    return poll(&state, 1, 0) != 0;
  }
  /// Connects again once the server has closed it.
  void keepOpen() {
    if (isClosed()) {
      close(_socket);
      open();
    }
  }

 private:
  void open() {
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, _from.c_str(), &address.sin_addr);
    bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(_port);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }

  std::string _from;
  int _port;
  int _socket = -1;
};

class ServerConnections : public ServerTest {
 protected:
  int port() const { return std::stoi(server->address().substr(server->address().rfind(':') + 1)); }
};

TEST_F(ServerConnections, IdleAndBusyClientsLeaveANewClientServedWithinASecond) {
  constexpr int idleCount = 200, busyCount = 50, probeCount = 100;
  constexpr auto patience = seconds(3);
  std::atomic<bool> isOver = false;

  // Twenty from each of ten addresses: within what one address may hold.
  std::vector<std::unique_ptr<IdleConnection>> idle;
  for (int index = 0; index < idleCount; ++index) {
    idle.push_back(std::make_unique<IdleConnection>(concat("127.0.0.", 2 + index % 10), port()));
  }
  std::thread keeper([&] {
    while (!isOver) {
      for (auto& connection : idle) {
        connection->keepOpen();
      }
      std::this_thread::sleep_for(milliseconds(50));
    }
  });

  std::atomic<int> busyCalls = 0;
  std::vector<std::thread> busy;
  for (int index = 0; index < busyCount; ++index) {
    busy.emplace_back([&, index] {
      drive::ApiClient own(server->address(), server->certificate(), options.clock);
      own.sendFrom(concat("127.0.1.", 1 + index));
      own.https().set_read_timeout(patience);
      try {
        const Login who = own.newVisitor();
        for (int round = 0; !isOver; ++round) {
          own.call(who, "/api/MathGame/FinishedSmallLevel", stagePost(1 + round % 100, 1));
          own.call(who, "/api/MathGame/GetGamesStatus2", {{"GameId", 1}});
          ++busyCalls;
        }
      } catch (const std::runtime_error&) {
        // Counted below by what the busy clients got done.
      }
    });
  }
  while (busyCalls < busyCount) {
    std::this_thread::sleep_for(milliseconds(10));
  }

  std::vector<duration<double>> waits;
  for (int index = 0; index < probeCount; ++index) {
    drive::ApiClient newcomer(server->address(), server->certificate(), options.clock);
    newcomer.https().set_connection_timeout(patience);
    newcomer.https().set_read_timeout(patience);
    const auto start = steady_clock::now();
    try {
      EXPECT_EQ(newcomer.call(child, "/api/MathGame/GetGamesStatus2", {{"GameId", 1}})["Code"], 0);
      waits.push_back(steady_clock::now() - start);
    } catch (const std::runtime_error& error) {
      ADD_FAILURE() << error.what();
      waits.push_back(patience);
    }
  }
  const int callsMeanwhile = busyCalls;
  isOver = true;
  keeper.join();
  for (std::thread& thread : busy) {
    thread.join();
  }

  std::ranges::sort(waits);
  const double percentile99 = waits[probeCount * 99 / 100 - 1].count();
  EXPECT_LT(percentile99, 1.0) << "seconds; the slowest took " << waits.back().count();
  EXPECT_GT(callsMeanwhile, 2 * busyCount) << "the busy clients were served too";
  std::cout << "new client served in " << waits[probeCount / 2].count() * 1000 << " ms (median), "
            << percentile99 * 1000 << " ms (99th percentile); " << callsMeanwhile
            << " busy rounds meanwhile\n";
}

TEST_F(ServerConnections, ARequestThatDoesNotArriveIsDroppedAndOneAddressHoldsFewConnections) {
  // Far more than one address may hold.
  std::vector<std::unique_ptr<IdleConnection>> idle;
  for (int index = 0; index < 100; ++index) {
    idle.push_back(std::make_unique<IdleConnection>("127.0.0.2", port()));
  }
  drive::ApiClient same(server->address(), server->certificate(), options.clock);
  same.sendFrom("127.0.0.2");
  same.https().set_read_timeout(seconds(1));
  EXPECT_THROW(same.call(child, "/api/MathGame/GetGamesStatus2", {{"GameId", 1}}),
               std::runtime_error);
  EXPECT_THAT(client->call(child, "/api/MathGame/GetGamesStatus2", {{"GameId", 1}}), IsAccepted())
      << "from another address";

  // Those that have said nothing are closed soon, and the address is served again.
  const auto start = steady_clock::now();
  while (steady_clock::now() - start < seconds(10) && !idle.front()->isClosed()) {
    std::this_thread::sleep_for(milliseconds(100));
  }
  EXPECT_TRUE(idle.front()->isClosed());
  EXPECT_THAT(same.call(child, "/api/MathGame/GetGamesStatus2", {{"GameId", 1}}), IsAccepted());
}

}  // namespace
}  // namespace support
