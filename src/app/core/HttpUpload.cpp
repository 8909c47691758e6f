/*
 * Collects a multipart body in one string and posts it. Each part writes its own separator line
 * first, and `request` adds the closing line if that has not been done, so `UpLoad` sends a closed
 * form. The outcome reaches listeners as one of two events.
 */
#include "app/core/HttpUpload.h"

#include "platform/base/Text.h"

namespace app::core {
namespace {

/// A name for a header line, escaped as browsers do it, so that it cannot end the line.
std::string quotedName(std::string name) {
  for (const auto& [character, escape] : {std::pair{"\"", "%22"}, {"\r", "%0D"}, {"\n", "%0A"}}) {
    name = replaceAll(name, character, escape);
  }
  return concat('"', name, '"');
}

std::string disposition(const std::string& name) {
  return "Content-Disposition: form-data; name=" + quotedName(name);
}

}  // namespace

HttpUpload::HttpUpload(std::string address, std::string separator)
    : _separator(std::move(separator)), _request(std::move(address)) {
  _request.method = "POST";
  _request.contentType = "multipart/form-data; boundary=" + boundary();
}

void HttpUpload::writeVariable(const std::string& name, std::string_view value) {
  writeSeparator();
  _request.body += concat(disposition(name), "\r\n\r\n", value);
}

void HttpUpload::writeBin(const std::string& name, const std::string& fileName,
                          std::string_view contentType, std::string_view bytes) {
  writeSeparator();
  _request.body += concat(disposition(name), "; filename=", quotedName(fileName),
                          "\r\nContent-Type: ", contentType, "\r\n\r\n");
  _request.body += bytes;
}

void HttpUpload::writeSeparator() {
  // The leading line break belongs to the delimiter, not to the part before it, so a file's bytes
  // arrive without an added line end. The two dashes come on top of the boundary's own ten: the
  // header names ten, the body shows twelve.
  _request.body += concat("\r\n--", boundary(), "\r\n");
}

void HttpUpload::writeHttpEnd() {
  if (_isClosed) {
    throw std::logic_error("Write the Http End More Than Once");
  }
  _isClosed = true;
  _request.body += concat("\r\n--", boundary(), "--");
}

const Request& HttpUpload::request() {
  if (!_isClosed) {
    writeHttpEnd();
  }
  return _request;
}

void HttpUpload::UpLoad() {
  Http::current().send(request(), *this, [this](Response& response) {
    if (response.succeeded()) {
      raise(UIEvent::HttpUploadComplete, std::move(response.body));
    } else {
      raise(UIEvent::HttpUploadError);
    }
  });
}

}  // namespace app::core
