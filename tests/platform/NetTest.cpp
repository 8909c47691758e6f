/*
 * Checks loading over HTTPS against a server that the fixture runs on a folder of its own.
 * Requests go through an Http that trusts the server's certificate; it is settled first and the
 * runtime after it, and then the replies are read. The tests of connections also ask the server
 * how many it took and how many sessions were resumed.
 */
#include <thread>

#include "platform/base/Text.h"
#include "platform/net/LoadQueue.h"
#include "server/LocalServer.h"
#include "support/PlatformTest.h"

namespace support {
namespace {

class Net : public PlatformTest {
 protected:
  Net() {
    EXPECT_TRUE(writeFile(site / "a.xml", "<a/>") && writeFile(site / "broken.png", "no picture") &&
                writeFile(site / "large.zip", Bytes(100'000, 'x')) &&
                writeFile(folder.path() / "secret", "x"));
    // Its path is inside the site but it leads out to secret, so a request for it must fail.
    std::filesystem::create_symlink(folder.path() / "secret", site / "link");
  }
  Response fetch(Http& http, const Request& request) {
    Response result;
    http.send(request, *this, [&](Response& response) { result = response; });
    // Both calls have to come before the return, since the callback writes to a local variable.
    http.settle();
    runtime.settle();
    return result;
  }

  // Members are made in the order they are declared, and later ones use earlier ones: server needs
  // site, and base and trusting need server.
  FilePath site = folder.path() / "site";
  server::LocalServer server{{.dataFolder = folder.path() / "server", .siteFolder = site}};
  std::string base = server.address() + "/";
  Http trusting{
      {.trustedCertificates = {server.certificate()}, .sizeLimit = 50'000, .inLockstep = true}};
};

TEST_F(Net, OnlyVerifiedHttpsWithinTheLimitsAndTheSiteIsLoaded) {
  const Response first = fetch(trusting, base + "a.xml");
  EXPECT_EQ(first.body, "<a/>");
  Request again(base + "a.xml");
  // With the tag of the first reply the request asks only for news: unchanged while the file is
  // the same, the full body once it has been rewritten.
  again.knownTag = first.tag;
  EXPECT_TRUE(fetch(trusting, again).unchanged);
  ASSERT_TRUE(writeFile(site / "a.xml", "<b/>"));
  EXPECT_EQ(fetch(trusting, again).body, "<b/>");

  EXPECT_FALSE(fetch(runtime.http, base + "a.xml").succeeded())
      << "the certificate is not trusted there";
  // Every root given counts, as a settings file's does beside the local server's.
  EXPECT_THAT(
      [&] {
        Http({.trustedCertificates = {server.certificate(), folder.path() / "secret"}});
      },
      testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("secret")));
  // In turn: 100,000 bytes against a limit of 50,000, a file that is absent, the link out of the
  // site, an encoded step to the parent folder, a name with an encoded zero byte, and a scheme
  // other than HTTPS.
  for (const std::string& address :
       {base + "large.zip", base + "none", base + "link", base + "..%2Fsecret", base + "a.xml%00",
        "file://" + (site / "a.xml").string()}) {
    EXPECT_FALSE(fetch(trusting, address).succeeded()) << address;
  }
}

TEST_F(Net, TransfersToThisMachinesServerShareOneConnection) {
  // Sized at once, because the callbacks keep references to the elements.
  std::vector<Response> responses(6);
  for (Response& response : responses) {
    trusting.send(base + "a.xml", *this, [&](Response& reply) { response = reply; });
  }
  trusting.settle();
  runtime.settle();
  for (const Response& response : responses) {
    EXPECT_EQ(response.body, "<a/>") << response.error;
  }
  EXPECT_EQ(server.connectionsTaken(), 1);
}

TEST_F(Net, TheConnectionMadeAheadIsTheOneUsedAndALaterOneResumesItsSession) {
  trusting.connectAhead(server.address());
  // The connection is made in the background, so this looks every 5 ms and gives up after about 5
  // seconds.
  for (int waited = 0; server.connectionsTaken() == 0 && waited < 5000; waited += 5) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(server.connectionsTaken(), 1) << "made before any transfer";
  EXPECT_EQ(fetch(trusting, base + "a.xml").body, "<a/>");
  EXPECT_EQ(fetch(trusting, base + "a.xml").body, "<a/>");
  EXPECT_EQ(server.connectionsTaken(), 1);
  EXPECT_EQ(server.sessionsResumed(), 0);
  EXPECT_EQ(server.clientHellos(), 1) << "the key offered first is one that the server takes";

  trusting.dropConnections();
  EXPECT_EQ(fetch(trusting, base + "a.xml").body, "<a/>");
  EXPECT_EQ(server.connectionsTaken(), 2);
  EXPECT_GT(server.sessionsResumed(), 0);
  EXPECT_EQ(server.clientHellos(), 2);
}

TEST_F(Net, AQueueReportsEachItemOnceAndNeverInsideStart) {
  LoadQueue queue;
  queue.onItemFinished = [this](LoadItem& item) {
    note(item.id() + (item.isBroken() ? " broken" : item.hasFailed() ? " failed" : ""))();
  };
  for (const std::string name : {"a.xml", "broken.png", "none.mp3"}) {
    queue.add(std::make_shared<LoadItem>(base + name, itemTypeOf(name), name));
  }
  queue.add(std::make_shared<LoadItem>("http://plain", ItemType::Text, "plain"));
  queue.start();
  EXPECT_EQ(log, "");
  trusting.settle();
  runtime.settle();
  EXPECT_EQ(log, "a.xml broken.png broken none.mp3 failed plain failed");

  Request withBody(base + "a.xml");
  // The same address with a body counts as a different request.
  withBody.body = "{}";
  EXPECT_TRUE(queue.holds(base + "a.xml"));
  EXPECT_FALSE(queue.holds(withBody));
  // Passing true takes the item out of the queue, as the next check shows.
  EXPECT_TRUE(queue.get<Xml>("a.xml", true));
  EXPECT_FALSE(queue.holds(base + "a.xml"));
}

}  // namespace
}  // namespace support
