/*
 * Fetches a file with a conditional request that carries the tag of the kept copy. `onReply` takes
 * either that copy or the new body, and `onFailure` falls back on the copy. Both store the bytes
 * in `_sourceBytes` and complete only with what `tryDecode` accepts.
 */
#include "app/loaderItems/ByteArrayItem.h"

#include "app/core/Cache/Cache.h"
#include "platform/base/Text.h"
#include "platform/movie/Archive.h"

namespace app::loaderItems {

using core::Cache;

void ByteArrayItem::load() {
  Request conditional = request();
  conditional.knownTag = Cache::Inst().tagOf(request().address);
  download(
      conditional, [this](Response& response) { onReply(response); },
      [this](Response& response) { onFailure(response); });
}

void ByteArrayItem::onFailure(Response& response) {
  // Without the server the kept copy serves as it is; only a copy that does not read goes.
  std::optional<Bytes> kept = readFile(_localFile);
  if (!kept) {
    fail(response.error);
    return;
  }
  _sourceBytes = std::move(*kept);
  if (auto content = tryDecode()) {
    complete(std::move(*content));
    return;
  }
  Cache::Inst().remove(request().address);
  Loop::current().report(
      ContentError(concat("the kept copy ", _localFile.string(), " is broken: ", _whyBroken)));
  _sourceBytes.clear();
  fail(response.error);
}

void ByteArrayItem::onReply(Response& response) {
  const std::string& address = request().address;
  // A kept copy that cannot be read becomes empty bytes and goes through the same decoding as a
  // damaged one.
  _sourceBytes = response.unchanged ? readFile(_localFile).value_or("") : std::move(response.body);
  auto content = tryDecode();
  // The cache entry stays only when the server calls the copy unchanged and it decodes; a new body
  // or broken bytes remove it.
  if (!content || !response.unchanged) {
    Cache::Inst().remove(address);
  }
  // A body without a tag is used but not kept, since a later request would have no tag to compare.
  if (content && !response.unchanged && !response.tag.empty()) {
    Cache::Inst().addFileCache(address, _sourceBytes, response.tag);
  }

  if (content) {
    complete(std::move(*content));
  } else if (response.unchanged) {
    Loop::current().report(
        ContentError(concat("the kept copy ", _localFile.string(), " is broken: ", _whyBroken)));
    // The plain request leaves out the tag that `load` added, so that the server sends the whole
    // file. If that body is broken too, the item fails.
    download(request(), [this](Response& fresh) { onReply(fresh); });
  } else {
    failBroken(_whyBroken);
  }
}

std::optional<LoadItem::Content> ByteArrayItem::tryDecode() {
  try {
    // An archive is read through once before it is decoded. A `ContentError` from either call
    // becomes an empty result.
    if (request().address.ends_with(".zip")) {
      readArchiveOnce(_sourceBytes);
    }
    return decode(_sourceBytes);
  } catch (const ContentError& error) {
    _whyBroken = error.what();
    return {};
  }
}

}  // namespace app::loaderItems
