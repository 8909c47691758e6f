// Posts a multipart form. Add its parts in order, then call `UpLoad` once.
#pragma once

#include "app/core/UIEvent.h"
#include "platform/net/Http.h"

namespace app::core {

/// Sends `UIEvent::HttpUploadComplete`, whose data is the reply as `Bytes`, or
/// `UIEvent::HttpUploadError` for a transfer that has failed in any way.
class HttpUpload : public EventSource {
 public:
  static constexpr const char* Type_JPG = "image/jpeg";
  static constexpr const char* Type_PNG = "image/x-png";
  static constexpr const char* Type_Mp3 = "audio/mpeg";
  static constexpr const char* Type_Default = "application/octet-stream";

  explicit HttpUpload(std::string address,
                      std::string separator = "gL6GI3Ef1gL6ei4ae0Ef1cH2Ef1ae0");

  void writeVariable(const std::string& name, std::string_view value);
  void writeBin(const std::string& name, const std::string& fileName, std::string_view contentType,
                std::string_view bytes);
  void writeSeparator();
  /// Throws std::logic_error when the form is closed already.
  void writeHttpEnd();

  const std::string& separator() const { return _separator; }
  /// Closes the form if it is still open.
  const Request& request();
  void UpLoad();

 private:
  std::string boundary() const { return "----------" + _separator; }

  std::string _separator;
  Request _request;
  bool _isClosed = false;
};

}  // namespace app::core
