/*
 * Loads queued items side by side and turns each reply into typed content. `start` marks a queued
 * item as loading and calls its `load`; the bytes then go through `decode` to `complete`. Failures
 * end in `complete` too, with the error set first, so the one listener hears of both. An item must
 * be added before it loads, because progress and completion go through the queue pointer that
 * `add` sets.
 */
#include "platform/net/LoadQueue.h"

#include "platform/base/Text.h"

namespace platform {
namespace {

// Method, content type and known tag do not count, so requests that differ only in these are the
// same to `holds` and `remove`.
bool isSame(const Request& a, const Request& b) {
  return a.address == b.address && a.body == b.body;
}

}  // namespace

ItemType itemTypeOf(std::string_view address) {
  static const std::map<std::string, ItemType> types{
      {movieExtension, ItemType::Movie}, {".xml", ItemType::Xml},     {".mp3", ItemType::Sound},
      {".png", ItemType::Picture},       {".jpg", ItemType::Picture}, {".jpeg", ItemType::Picture},
      {".gif", ItemType::Picture},       {".zip", ItemType::Binary}};
  // Query and fragment go first: "a/B.PNG?v=2" becomes "a/B.PNG", whose extension in lower case is
  // ".png", a Picture.
  const FilePath path(address.substr(0, address.find_first_of("?#")));
  const auto found = types.find(lowerCase(path.extension()));
  return found == types.end() ? ItemType::Text : found->second;
}

void LoadItem::load() {
  download(_request, [this](Response& response) { completeWith(std::move(response.body)); });
}

void LoadItem::download(const Request& request, Http::Done done, Http::Done failed) {
  Http::current().send(
      request, *this,
      [this, done = std::move(done), failed = std::move(failed)](Response& response) {
        if (response.succeeded()) {
          done(response);
        } else if (failed) {
          failed(response);
        } else {
          fail(response.error);
        }
      },
      [this](std::int64_t loaded, std::int64_t total) {
        _loaded = loaded;
        // Never less than what has arrived: 500 bytes loaded of a reported total of 0 count as 500
        // of 500.
        _total = std::max(loaded, total);
        _queue->reportProgress();
      });
}

LoadItem::Content LoadItem::decode(Bytes bytes) const {
  switch (_type) {
    case ItemType::Picture:
      return Picture::decode(bytes);
    case ItemType::Sound:
      return Sound::decode(_request.address, std::move(bytes));
    case ItemType::Movie:
      return Movie::read(_request.address, bytes);
    case ItemType::Xml:
      if (Xml xml = parseXml(bytes)) {
        return xml;
      }
      throw ContentError("the file is no XML");
    default:
      return bytes;
  }
}

void LoadItem::completeWith(Bytes bytes) {
  Content content;
  try {
    // Only the decoding is inside the try, so a ContentError from the listener that `complete`
    // calls is not taken for a broken file.
    content = decode(std::move(bytes));
  } catch (const ContentError& error) {
    failBroken(error.what());
    return;
  }
  complete(std::move(content));
}

void LoadItem::complete(Content content) {
  _content = std::move(content);
  _state = State::Finished;
  // A copy, because the listener may destroy the queue.
  if (const auto listener = _queue->onItemFinished) {
    listener(*this);
  }
}

void LoadItem::fail(std::string error) {
  // Set before `complete`, whose listener may ask `hasFailed`. It must not be empty, or the item
  // would pass as loaded.
  _error = std::move(error);
  complete({});
}

void LoadItem::failBroken(std::string error) {
  _broken = true;
  fail(std::move(error));
}

bool LoadQueue::holds(const Request& request) const {
  return std::ranges::any_of(_items,
                             [&](const auto& item) { return isSame(item->request(), request); });
}

void LoadQueue::add(Ptr<LoadItem> item) {
  item->_queue = this;
  _items.push_back(std::move(item));
}

void LoadQueue::remove(const Request& request) {
  const auto found = std::ranges::find_if(
      _items, [&](const auto& item) { return isSame(item->request(), request); });
  if (found != _items.end()) {
    (*found)->end();
    Keeper::current().park(*found);
    _items.erase(found);
  }
}

void LoadQueue::start() {
  // Items still loading from an earlier start go on, but no longer count in the progress.
  _batch.clear();
  for (const auto& item : _items) {
    if (item->_state == LoadItem::State::Queued) {
      item->_state = LoadItem::State::Loading;
      _batch.push_back(item);
      // Must not complete the item within the call, as a listener that adds or removes items would
      // upset this loop.
      item->load();
    }
  }
}

Ptr<LoadItem> LoadQueue::find(std::string_view id) const {
  const auto found = std::find_if(_items.rbegin(), _items.rend(),
                                  [&](const auto& item) { return item->id() == id; });
  return found == _items.rend() ? nullptr : *found;
}

// An item whose size is not known yet counts as an average one, so that the bar does not run full
// with the first small file.
void LoadQueue::reportProgress() const {
  std::int64_t loaded = 0;
  std::int64_t total = 0;
  std::int64_t known = 0;
  std::int64_t unknown = 0;
  for (const auto& weak : _batch) {
    if (const auto item = weak.lock()) {
      loaded += item->_loaded;
      total += item->_total;
      known += item->_total > 0;
      unknown += item->_total == 0 && item->_state == LoadItem::State::Loading;
    }
  }
  if (onProgress && known > 0) {
    // With two known items of 300 bytes together and one unknown, the total is 300 + 300 / 2 * 1 =
    // 450.
    onProgress(loaded, total + total / known * unknown);
  }
}

}  // namespace platform
