/*
 * Opens real sockets to a running server and checks that new clients get through beside many
 * silent or busy ones, which TLS suites are accepted and whose address a limit counts. Clients
 * take loopback addresses of their own, since the server limits what one address may hold. Where
 * background threads hold silent connections open, they run until a shared flag is set and must be
 * joined before the connections and the flag go away.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <thread>

#include "ServerTest.h"
#include "drive/IdleConnection.h"

namespace support {
namespace {

using namespace std::chrono;

using drive::IdleConnection;

class ServerConnections : public ServerTest {
 protected:
  // Searches from the end, as the scheme is followed by a colon too.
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
  // From here this thread alone touches the connections, so they need no lock. Nothing may return
  // before the joins below, as a failed ASSERT would: destroying a std::thread that is still
  // joinable ends the program.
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
  // Probing starts once the busy clients have done 50 rounds between them, so the first probe
  // already meets the load.
  while (busyCalls < busyCount) {
    std::this_thread::sleep_for(milliseconds(10));
  }

  std::vector<duration<double>> waits;
  for (int index = 0; index < probeCount; ++index) {
    drive::ApiClient newcomer(server->address(), server->certificate(), options.clock);
    newcomer.https().set_connection_timeout(patience);
    newcomer.https().set_read_timeout(patience);
    // Taken before the call because the client connects at its first request: connecting and the
    // TLS handshake are part of the wait.
    const auto start = steady_clock::now();
    try {
      EXPECT_EQ(newcomer.call(child, "/api/MathGame/GetGamesStatus2", {{"GameId", 1}})["Code"], 0);
      waits.push_back(steady_clock::now() - start);
    } catch (const std::runtime_error& error) {
      ADD_FAILURE() << error.what();
      // A failed probe counts as the full three seconds. It also keeps the list at 100 entries,
      // which the index below relies on.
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
  // Index 100 * 99 / 100 - 1 = 98 is the 99th of the 100 sorted waits, so one probe may take
  // longer than a second.
  const double percentile99 = waits[probeCount * 99 / 100 - 1].count();
  EXPECT_LT(percentile99, 1.0) << "seconds; the slowest took " << waits.back().count();
  // The count runs from the start, so it includes the 50 or more rounds done before probing.
  EXPECT_GT(callsMeanwhile, 2 * busyCount) << "the busy clients were served too";
  std::cout << "new client served in " << waits[probeCount / 2].count() * 1000 << " ms (median), "
            << percentile99 * 1000 << " ms (99th percentile); " << callsMeanwhile
            << " busy rounds meanwhile\n";
}

TEST_F(ServerConnections, ARequestThatDoesNotArriveIsDroppedAndAFullAddressMakesRoomForItsNext) {
  // Past what one address may hold: the oldest make room.
  std::vector<std::unique_ptr<IdleConnection>> idle;
  // No thread reopens these, so a connection that the server has closed stays closed and can be
  // recognised.
  for (int index = 0; index < 150; ++index) {
    idle.push_back(std::make_unique<IdleConnection>("127.0.0.2", port()));
  }
  drive::ApiClient same(server->address(), server->certificate(), options.clock);
  same.sendFrom("127.0.0.2");
  same.https().set_read_timeout(seconds(3));
  EXPECT_THAT(same.call(child, "/api/MathGame/GetGamesStatus2", {{"GameId", 1}}), IsAccepted());
  EXPECT_TRUE(idle.front()->isClosed()) << "the one silent longest";
  EXPECT_FALSE(idle.back()->isClosed());

  // Those that have said nothing are closed soon.
  const auto start = steady_clock::now();
  while (steady_clock::now() - start < seconds(10) && !idle.back()->isClosed()) {
    std::this_thread::sleep_for(milliseconds(100));
  }
  EXPECT_TRUE(idle.back()->isClosed());
}

/// Whether a TLS 1.2 handshake that offers only these suites succeeds.
bool shakesHands(int port, const char* suites) {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                  &SSL_CTX_free);
  // TLS 1.3 has suites of its own, which the list below does not govern; without this cap the
  // handshake could succeed with one of them.
  SSL_CTX_set_max_proto_version(context.get(), TLS1_2_VERSION);
  // Fails when the local library knows none of the suites; the answer is then false before a
  // connection is tried.
  if (SSL_CTX_set_cipher_list(context.get(), suites) != 1) {
    return false;
  }
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  SSL* tls = SSL_new(context.get());
  SSL_set_fd(tls, socket);
  // An OpenSSL client does not verify the certificate unless told to, so the result depends on the
  // suites alone once the server is reached.
  const bool isShaken = SSL_connect(tls) == 1;
  SSL_free(tls);
  // SSL_set_fd leaves the socket to its caller, so freeing the session has not closed it.
  close(socket);
  return isShaken;
}

TEST_F(ServerConnections, TlsTwelveOffersAuthenticatedEncryptionOnly) {
  // One suite for each handshake: offered together, one that is accepted would hide the rest.
  // These must succeed, which also shows that the failures below come from the suites and not from
  // an unreachable server.
  for (const char* suites : {"ECDHE-ECDSA-AES128-GCM-SHA256", "ECDHE-ECDSA-AES256-GCM-SHA384",
                             "ECDHE-ECDSA-CHACHA20-POLY1305"}) {
    EXPECT_TRUE(shakesHands(port(), suites)) << suites;
  }
  for (const char* suites : {"ECDHE-ECDSA-AES128-SHA", "ECDHE-ECDSA-AES256-SHA",
                             "ECDHE-ECDSA-AES128-SHA256", "ECDHE-ECDSA-AES256-SHA384"}) {
    EXPECT_FALSE(shakesHands(port(), suites)) << suites;
  }
}

TEST_F(ServerConnections, BehindTheTrustedProxyEveryLimitCountsTheForwardedAddress) {
  options.listen = "127.0.0.6";
  options.trustedProxy = "127.0.0.7";
  start();
  EXPECT_THAT(server->address(), testing::StartsWith("https://127.0.0.6:"));
  EXPECT_TRUE(IdleConnection("127.0.0.2", port()).isClosed()) << "nothing on 127.0.0.1";

  const auto device = [&](const std::string& from, const std::string& forwarded) {
    auto own =
        std::make_unique<drive::ApiClient>(server->address(), server->certificate(), options.clock);
    // The certificate names 127.0.0.1, where a proxy on the same machine would reach the server.
    own->https().enable_server_certificate_verification(false);
    own->sendFrom(from);
    own->https().set_default_headers({{"X-Forwarded-For", forwarded}});
    return own;
  };
  const auto proxied = device("127.0.0.7", "192.0.2.1, 198.51.100.1");
  for (int count = 0; count < 60; ++count) {
    ASSERT_THAT(proxied->open("/api/Account/GetUserName", Json::object()), IsAccepted());
  }
  // The 61st visitor is refused, yet the next device comes through the same proxy with another
  // forwarded address and is served. So the count is not kept for 127.0.0.7.
  EXPECT_THAT(proxied->open("/api/Account/GetUserName", Json::object()), IsRefusedAs(4));
  EXPECT_THAT(device("127.0.0.7", "198.51.100.2")->open("/api/Account/GetUserName", Json::object()),
              IsAccepted());
  EXPECT_THAT(device("127.0.0.8", "198.51.100.1")->open("/api/Account/GetUserName", Json::object()),
              IsAccepted())
      << "only the trusted proxy is believed";
}

/// 640 silent connections from 16 addresses, opened again whenever they are closed, beside a
/// server that holds 100.
class ServerInACrowd : public ServerConnections {
 protected:
  // The server starts again to take the new limit, and the child is made anew on it. Each address
  // gets 640 / 16 = 40 connections. All of them exist before the keeper starts, which alone uses
  // them afterwards.
  ServerInACrowd() {
    options.connectionLimit = 100;
    start();
    child = client->newVisitor();
    for (int index = 0; index < 640; ++index) {
      idle.push_back(std::make_unique<IdleConnection>(concat("127.0.3.", 1 + index % 16), port()));
    }
    keeper = std::thread([this] {
      while (!isOver) {
        for (auto& connection : idle) {
          connection->keepOpen();
        }
        std::this_thread::sleep_for(milliseconds(20));
      }
    });
  }
  // The keeper reads the flag and the connections, so it has to end before the members are
  // destroyed.
  ~ServerInACrowd() override {
    isOver = true;
    keeper.join();
  }

  /// Of `tries` new clients from `address`, how many were served.
  int served(const std::function<std::string(int)>& address, int tries) {
    int count = 0;
    for (int index = 0; index < tries; ++index) {
      drive::ApiClient newcomer(server->address(), server->certificate(), options.clock);
      newcomer.sendFrom(address(index));
      newcomer.https().set_connection_timeout(seconds(3));
      newcomer.https().set_read_timeout(seconds(3));
      try {
        const Json reply = newcomer.call(child, "/api/MathGame/GetGamesStatus2", {{"GameId", 1}});
        count += field(reply, "Code") == 0 ? 1 : 0;
      } catch (const std::runtime_error&) {
        // Not served.
      }
    }
    return count;
  }

  std::vector<std::unique_ptr<IdleConnection>> idle;
  std::atomic<bool> isOver = false;
  std::thread keeper;
};

TEST_F(ServerInACrowd, ANewChildIsServedBesideSilentConnectionsFromManyAddresses) {
  EXPECT_GE(served([](int index) { return concat("127.0.4.", 1 + index); }, 20), 19)
      << "from addresses of their own";
  EXPECT_GE(served([](int) { return std::string("127.0.0.1"); }, 20), 19)
      << "from the application's own";
}

}  // namespace
}  // namespace support
