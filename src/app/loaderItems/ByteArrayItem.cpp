#include "app/loaderItems/ByteArrayItem.h"

#include "app/core/Cache/Cache.h"
#include "platform/movie/Archive.h"

namespace app::loaderItems {

using core::Cache;

void ByteArrayItem::load() {
  Request conditional = request();
  conditional.knownTag = Cache::Inst().tagOf(request().address);
  download(conditional, [this](Response& response) { onReply(response); });
}

void ByteArrayItem::onReply(Response& response) {
  const std::string& address = request().address;
  _sourceBytes = response.unchanged ? readFile(_localFile).value_or("") : std::move(response.body);
  auto content = tryDecode();
  if (!content || !response.unchanged) {
    Cache::Inst().remove(address);
  }
  if (content && !response.unchanged && !response.tag.empty()) {
    Cache::Inst().addFileCache(address, _sourceBytes, response.tag);
  }

  if (content) {
    complete(std::move(*content));
  } else if (response.unchanged) {
    download(request(), [this](Response& fresh) { onReply(fresh); });
  } else {
    fail("the file is broken");
  }
}

std::optional<LoadItem::Content> ByteArrayItem::tryDecode() const {
  try {
    if (request().address.ends_with(".zip")) {
      readArchive(_sourceBytes);
    }
    return decode(_sourceBytes);
  } catch (const ContentError&) {
    return {};
  }
}

}  // namespace app::loaderItems
