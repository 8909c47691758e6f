#include <httplib.h>

#include "ServerTest.h"
#include "platform/base/Xml.h"
#include "platform/display/Container.h"
#include "platform/display/Picture.h"
#include "server/Database.h"
#include "server/Refusal.h"

namespace support {
namespace {

using enum server::Refusal::Reason;

const std::string finishPath = "/api/MathGame/FinishedSmallLevel";
const std::string logPath = "/api/Account/hBug";

class ServerRequests : public ServerTest {
 protected:
  Json report(const Login& who, const std::string& text,
              const std::string& salt = Settings().salt) {
    const Json envelope = client->envelope(who, {{"title", "QB:3.5"}, {"Description", text}});
    return client->open(logPath, with(envelope, {{"Salt", salt}}));
  }

  /// The form as the application writes it: a line break before it and none after it.
  static std::string photoForm(const Login& who, Millis time, const Bytes& picture) {
    std::string form;
    const auto part = [&form](const char* name, const char* rest, const std::string& value) {
      form += concat("\r\n----edge\r\nContent-Disposition: form-data; name=\"", name, '"', rest,
                     "\r\n\r\n", value);
    };
    part("txtfile", "; filename=\"../face.jpg\"\r\nContent-Type: image/jpeg", picture);
    part("Uid", "", who.uid);
    part("Timestamp", "", concat(time));
    part("Signature", "", md5Hex(concat(who.uid, time, who.token)));
    return form + "\r\n----edge--";
  }
  bool uploads(const std::string& form) {
    const Xml reply = parseXml(
        client->post("/home/RV_Upface.ashx", form, "multipart/form-data; boundary=--edge"));
    return reply && reply->document_element().child("Success").text().as_int() == 1;
  }
  Bytes photo() {
    const std::string address = userInfo(child)["Data"]["FaceBig"];
    EXPECT_THAT(address, testing::StartsWith(server->address()));
    return client->https().Get(replaceFirst(address, server->address(), ""))->body;
  }
  static Bytes jpeg(int width, int height) {
    return Picture::capture(Container(), {1, 1})->scaledTo(width, height)->encodeJpeg(100);
  }
};

TEST_F(ServerRequests, OnlyARecentSignatureOfTheUserHerselfIsAccepted) {
  const Login other = client->newVisitor();
  const Json post = stagePost(3, 1);
  const Json good = client->envelope(child, post);
  const Json forged[] = {
      client->envelope({}, post),
      client->envelope({.uid = child.uid}, post),
      client->envelope({.uid = child.uid, .token = other.token}, post),
      client->envelope({.uid = "' OR 1 --", .token = child.token}, post),
      with(good, {{"Data", stagePost(99, 1)}}),
      with(good, {{"Timestamp", now + 1}}),
      with(good, {{"Signature", ""}}),
      with(client->envelope({}, post), {{"Salt", Settings().salt}}),
  };
  for (const Json& envelope : forged) {
    EXPECT_THAT(client->open(finishPath, envelope), IsRefusedAs(NotSignedIn)) << envelope;
  }
  const Millis signedAt = now;
  for (const Millis skew : {5 * minute + 1, -5 * minute - 1}) {
    now = signedAt + skew;
    EXPECT_THAT(client->open(finishPath, good), IsRefusedAs(NotSignedIn));
  }
  EXPECT_EQ(status(child), "none");
  now = signedAt + 5 * minute;
  EXPECT_THAT(client->open(finishPath, good), IsAccepted());
  EXPECT_THAT(client->open(finishPath, good), IsRefusedAs(Denied)) << "sent again";
  EXPECT_THAT(client->call(child, finishPath, post), IsAccepted()) << "made anew";
}

TEST_F(ServerRequests, BadInputIsRefusedAndChangesNothing) {
  const Json post = stagePost(3, 1, 5000);
  const std::string profilePath = "/api/Home/UpdateSettingInfo";
  const std::pair<std::string, Json> calls[] = {
      {finishPath, Json::object()},
      {finishPath, with(post, {{"GameId", 2}})},
      {finishPath, with(post, {{"GameLevel", 0}})},
      {finishPath, with(post, {{"GameLevel", 102}})},
      {finishPath, with(post, {{"GameLevel", "3"}})},
      {finishPath, with(post, {{"GameLevel", 2.5}})},
      {finishPath, with(post, {{"GameLevel", Json::array({3})}})},
      {finishPath, with(post, {{"SmallLevel", -2}})},
      {finishPath, with(post, {{"SmallLevel", 5}})},
      {finishPath, with(post, {{"UseTime", -1}})},
      {finishPath, with(post, {{"UseTime", 1e300}})},
      {finishPath, with(post, {{"IfComplete", nullptr}})},
      {profilePath, profileOf("")},
      {profilePath, profileOf("13800138000")},
      {profilePath, profileOf("\u202E\x01")},
      {profilePath, with(profileOf("朵朵"), {{"Birth", "2020-13-1"}})},
      {profilePath, with(profileOf("朵朵"), {{"Birth", "2020-2-30"}})},
      {profilePath, with(profileOf("朵朵"), {{"Birth", "2019-2-29"}})},
      {profilePath, with(profileOf("朵朵"), {{"Birth", "9999-1-1"}})},
      {profilePath, with(profileOf("朵朵"), {{"Birth", "2025-6-3"}})},
      {profilePath, with(profileOf("朵朵"), {{"Birth", "1899-12-31"}})},
      {profilePath, with(profileOf("朵朵"), {{"Sex", 1}})},
      {"/api/Home/UpdatePwd", {{"Password", ""}}},
      {"/api/Home/SetPhoneNumSendCode", {{"PhoneNumber", "1/../../a/b"}}},
      {"/api/MathExam/sendExamTim", {{"PaperID", 1}, {"Time", 0}}},
      {"/api/MathExam/Usergame", {{"Gameid", 1008}, {"Score", 1}}},
      {"/api/MathExam/GamePaihang", {{"Gameid", 1001}, {"Page", 0}}},
  };
  server::Database observer(options.dataFolder);
  const auto versionBefore = observer.number("PRAGMA data_version");
  for (const auto& [path, fields] : calls) {
    EXPECT_THAT(call(path, fields), IsRefusedAs(BadInput)) << fields;
  }
  for (const std::string& body :
       std::vector<std::string>{"", "{", "[]", "{}", "{\"Uid\":\"\xFF\"}", Bytes(50'000, '[')}) {
    for (const std::string& path : {finishPath, std::string("/api/Account/Login")}) {
      EXPECT_THAT(Json::parse(client->post(path, body)), IsRefusedAs(BadInput));
    }
  }
  EXPECT_EQ(observer.number("PRAGMA data_version"), versionBefore);
}

TEST_F(ServerRequests, OversizedOrCompressedBodiesAndUnknownPathsGetHttpErrors) {
  httplib::Client& https = client->https();
  const std::string post = client->envelope(child, stagePost(3, 1)).dump();
  const std::string padded = post + Bytes(100'000, ' ');
  const auto inChunks = [&padded](std::size_t, httplib::DataSink& sink) {
    sink.write(padded.data(), padded.size());
    sink.done();
    return true;
  };
  EXPECT_EQ(https.Post(finishPath, padded, "application/json")->status, 413);
  EXPECT_EQ(https.Post(finishPath, inChunks, "application/json")->status, 413);
  EXPECT_EQ(https.Post("/home/RV_Upface.ashx", Bytes(5 << 20, 'x'), "image/jpeg")->status, 413);
  EXPECT_EQ(https.Post("/api/Account/Register", post, "application/json")->status, 404);
  https.set_compress(true);
  EXPECT_EQ(https.Post(finishPath, post, "application/json")->status, 415) << "no compressed body";
  https.set_compress(false);
  EXPECT_EQ(status(child), "none");
}

TEST_F(ServerRequests, TheErrorLogWorksBeforeALoginIsSharedOutAndHoldsNoToken) {
  EXPECT_THAT(report({}, "x", "nope"), IsRefusedAs(BadInput));
  EXPECT_THAT(report({.token = "made up"}, "x"), IsRefusedAs(NotSignedIn));
  EXPECT_THAT(report({.uid = child.uid}, "x"), IsRefusedAs(NotSignedIn));
  for (int count = 0; count < 9; ++count) {
    ASSERT_THAT(report(child, concat("first ", count)), IsAccepted());
  }
  ASSERT_THAT(report({}, "before a login"), IsAccepted());
  // Anonymous reports from many devices, and a flood from one.
  drive::ApiClient other(server->address(), server->certificate(), options.clock);
  for (int device = 2; device <= 12; ++device) {
    other.sendFrom(concat("127.0.0.", device));
    for (int count = 0; count < (device == 12 ? 500 : 50); ++count) {
      const Json envelope =
          other.envelope({}, {{"title", "QB:3.5"}, {"Description", Bytes(2001, 'x')}});
      ASSERT_THAT(other.open(logPath, with(envelope, {{"Salt", Settings().salt}})), IsAccepted());
    }
  }
  report(child, "通讯错误:Login:{\"Code\":0,\"Token\":\"" + child.token);

  server::Database database(options.dataFolder);
  EXPECT_EQ(database.number("SELECT count(*) FROM error_log WHERE account IS NULL"), 250);
  EXPECT_EQ(database.number("SELECT count(*) FROM error_log WHERE sender = '127.0.0.12'"), 25);
  EXPECT_EQ(database.number("SELECT count(*) FROM error_log WHERE sender = '127.0.0.1'"), 10)
      << "the floods pushed out other anonymous reports, not a child's";
  EXPECT_EQ(database.number("SELECT max(length(description)) FROM error_log"), 2000);
  {
    auto latest = database.query("SELECT description FROM error_log ORDER BY id DESC");
    ASSERT_TRUE(latest.next());
    EXPECT_EQ(latest.text(0), "通讯错误:Login:{\"Code\":0,\"Token\":\"");
  }
  for (int count = 0; count < 30; ++count) {
    report(child, "again");
  }
  EXPECT_EQ(database.number("SELECT count(*) FROM error_log WHERE account IS NOT NULL"), 20)
      << "one child's own";
}

TEST_F(ServerRequests, APhotoIsASignedJpegOfBoundedSizeThatReplacesTheLast) {
  const std::string first = photoForm(child, now, jpeg(10, 10));
  ASSERT_TRUE(uploads(first));
  ASSERT_TRUE(uploads(photoForm(child, now + 1, jpeg(400, 300))));
  EXPECT_FALSE(uploads(first)) << "sent again";

  const Bytes small = jpeg(20, 20);
  // A real header, with a page in place of the scan.
  const Bytes header = small.substr(0, small.find("\xFF\xDA") + 14);
  Bytes empty = small;
  empty.replace(empty.find("\xFF\xC0") + 5, 4, Bytes(4, '\0'));
  const std::string whole = photoForm(child, now, small);
  for (const std::string& form : {
           photoForm({.uid = child.uid}, now, small),
           photoForm(child, now - 6 * minute, small),
           photoForm(child, now, "<html>"),
           photoForm(child, now, "\xFF\xD8<html><script>\xFF\xD9"),
           photoForm(child, now, header + "<html><script>alert(1)</script></html>\xFF\xD9"),
           photoForm(child, now, empty),
           photoForm(child, now, small.substr(0, small.size() - 9)),
           photoForm(child, now, jpeg(2049, 8)),
           photoForm(child, now, small + Bytes(1 << 20, 'x') + "\xFF\xD9"),
           whole.substr(0, whole.size() - 2),
       }) {
    EXPECT_FALSE(uploads(form));
  }

  // What a server that was killed may leave.
  const FilePath photos = options.dataFolder / "photos";
  ASSERT_TRUE(writeFile(photos / "0123.jpg", small));
  ASSERT_TRUE(writeFile(photos / "4567.jpg.partial-Ab12Cd", small));
  ASSERT_TRUE(writeFile(options.dataFolder / "sms/13800138000.txt.partial-Ab12Cd", "cut"));
  start();
  const auto stored = Picture::decode(photo());
  ASSERT_TRUE(stored) << "on the new port";
  EXPECT_EQ(stored->width(), 400);
  using Listing = std::filesystem::directory_iterator;
  EXPECT_EQ(std::distance(Listing(photos), Listing()), 1);
  EXPECT_EQ(std::distance(Listing(options.dataFolder / "sms"), Listing()), 0);
  for (const char* path : {"/photos/../server.db", "/photos/%2E%2E/key.pem", "/photos/"}) {
    EXPECT_EQ(client->https().Get(path)->status, 404) << path;
  }
}

TEST_F(ServerRequests, TheHomePageGetsANoticeAndAShareCardWhosePictureLoads) {
  ASSERT_TRUE(writeFile(options.siteFolder / "lib/qb/share.png", "picture"));
  EXPECT_TRUE(call("/api/Notice/GetNotice", {{"ModuleID", 10}})["Data"][0].is_string());
  const std::string address = call("/api/Home/WeiXinShare", {{"Comefrom", "QB"}})["Data"]["Img"];
  EXPECT_EQ(client->https().Get(replaceFirst(address, server->address(), ""))->body, "picture");
}

}  // namespace
}  // namespace support
