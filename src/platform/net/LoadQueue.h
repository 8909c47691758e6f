// The queued loader: items under ids, loaded side by side and decoded by their type.
#pragma once

#include <variant>

#include "platform/base/Xml.h"
#include "platform/display/Picture.h"
#include "platform/movie/Movie.h"
#include "platform/net/Http.h"

namespace platform {

enum class ItemType { Text, Binary, Xml, Picture, Sound, Movie };

/// By the address's extension; `Text` for any other, and so for replies.
ItemType itemTypeOf(std::string_view address);

class LoadQueue;

/// One file or request. A subclass gets its bytes another way, or changes them before they are
/// decoded.
class LoadItem : public Owner {
 public:
  using Content =
      std::variant<std::monostate, Bytes, Xml, Ptr<const Picture>, Ptr<Sound>, Ptr<Movie>>;

  LoadItem(Request request, ItemType type, std::string id)
      : _request(std::move(request)), _type(type), _id(std::move(id)) {}

  const Request& request() const { return _request; }
  ItemType type() const { return _type; }
  const std::string& id() const { return _id; }
  bool hasFailed() const { return !_error.empty(); }
  /// Failed because what arrived cannot be read, not because nothing came.
  bool isBroken() const { return _broken; }
  const std::string& error() const { return _error; }
  const Content& content() const { return _content; }

 protected:
  /// Must lead to one `complete` or `fail`, and not within this call.
  virtual void load();
  /// Sends a request whose progress counts as the item's. A failed transfer fails the item, unless
  /// `failed` is given: it then has the failed reply, and must itself complete or fail the item.
  void download(const Request& request, Http::Done done, Http::Done failed = {});
  /// Throws ContentError when the bytes are not of the item's type.
  Content decode(Bytes bytes) const;
  void complete(Content content);
  /// Completes with the decoded bytes, or fails as broken.
  void completeWith(Bytes bytes);
  void fail(std::string error);
  /// Fails because the bytes that came are not what the item's type needs.
  void failBroken(std::string error);

 private:
  friend class LoadQueue;
  enum class State { Queued, Loading, Finished };

  Request _request;
  ItemType _type;
  std::string _id;
  State _state = State::Queued;
  LoadQueue* _queue = nullptr;
  std::int64_t _loaded = 0;
  std::int64_t _total = 0;
  Content _content;
  std::string _error;
  bool _broken = false;
};

/// Its items fall silent when it is destroyed.
class LoadQueue {
 public:
  /// Files are told apart by address, requests by address and body.
  bool holds(const Request& request) const;
  /// An earlier item with the same id stays held, but the id now means this one.
  void add(Ptr<LoadItem> item);
  void remove(const Request& request);
  /// Starts what is queued.
  void start();

  /// Each item reports once, completed or failed.
  std::function<void(LoadItem&)> onItemFinished;
  /// The bytes of all items of the batch that `start` began.
  std::function<void(std::int64_t loaded, std::int64_t total)> onProgress;

  /// The content under the id when it is a T, else an empty T. `free` also drops the item.
  template <class T>
  T get(std::string_view id, bool free = false) {
    const Ptr<LoadItem> item = find(id);
    const T* content = item ? std::get_if<T>(&item->content()) : nullptr;
    if (item && free) {
      remove(item->request());
    }
    return content ? *content : T{};
  }
  Ptr<LoadItem> find(std::string_view id) const;

 private:
  friend class LoadItem;
  void reportProgress() const;

  std::vector<Ptr<LoadItem>> _items;
  std::vector<std::weak_ptr<LoadItem>> _batch;
};

}  // namespace platform
