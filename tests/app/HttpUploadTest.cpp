#include "app/core/HttpUpload.h"

#include "support/PlatformTest.h"

namespace support {
namespace {

using namespace std::string_literals;
using app::core::HttpUpload;
using app::core::UIEvent;
using Upload = PlatformTest;

TEST_F(Upload, WritesItsPartsInOrderWithSafeNamesAndClosesOnce) {
  HttpUpload upload("https://pictures.test/up", "SEP");
  upload.writeBin("file", "a\"\r\nX: 1.jpg", HttpUpload::Type_JPG, "\0\xFF"s);
  upload.writeVariable("U\"id", "七");
  const std::string body =
      "\r\n------------SEP\r\nContent-Disposition: form-data; name=\"file\"; "
      "filename=\"a%22%0D%0AX: 1.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n\0\xFF"
      "\r\n------------SEP\r\nContent-Disposition: form-data; name=\"U%22id\"\r\n\r\n七"
      "\r\n------------SEP--"s;
  EXPECT_EQ(upload.request().body, body);
  EXPECT_THROW(upload.writeHttpEnd(), std::logic_error);
  EXPECT_EQ(upload.request().body, body);
  EXPECT_EQ(upload.request().contentType, "multipart/form-data; boundary=----------SEP");
}

TEST_F(Upload, ReportsTheReplyOrAnyFailure) {
  for (const Response& response :
       {Response{.status = 200, .body = "<ok/>"}, Response{.error = "certificate refused"}}) {
    runtime.http.intercept = [&](const Request&) { return response; };
    HttpUpload upload("https://pictures.test/up");
    upload.on(UIEvent::HttpUploadComplete, *this,
              [this](Event& event) { note(std::any_cast<Bytes>(event.data))(); });
    upload.on(UIEvent::HttpUploadError, *this, note("error"));
    upload.UpLoad();
    runtime.settle();
  }
  EXPECT_EQ(log, "<ok/> error");
}

}  // namespace
}  // namespace support
