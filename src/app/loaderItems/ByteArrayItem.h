// Loads a file from its local copy while the server says that it is unchanged or cannot be reached,
// and keeps a copy of what it downloads.
#pragma once

#include "facts/Namespaces.h"
#include "platform/net/LoadQueue.h"

namespace app::loaderItems {

class ByteArrayItem final : public LoadItem {
 public:
  ByteArrayItem(Request request, FilePath localFile, ItemType type, std::string id)
      : LoadItem(std::move(request), type, std::move(id)), _localFile(std::move(localFile)) {}

  /// The file's bytes, local or downloaded; empty before it has loaded.
  const Bytes& SourceBytes() const { return _sourceBytes; }

 private:
  void load() override;
  void onReply(Response& response);
  void onFailure(Response& response);
  /// Nothing when the bytes are not what the address promises; `_whyBroken` then says why.
  std::optional<Content> tryDecode();

  FilePath _localFile;
  Bytes _sourceBytes;
  std::string _whyBroken;
};

}  // namespace app::loaderItems
