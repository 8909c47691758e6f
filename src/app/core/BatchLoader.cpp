/*
 * Runs queued items as one batch. `LibAdd` counts items in, each finished item counts one out, and
 * the last one ends the batch and runs the callback through the owner. Loaded results stay in the
 * queue for the getters; failed items leave it, and `_failures` keeps what `throwAbsent` needs to
 * explain them.
 */
#include "app/core/BatchLoader.h"

#include <utility>

#include "app/com/utils/Log.h"
#include "app/com/utils/PopTip.h"
#include "app/core/BugReport.h"
#include "app/core/Cache/Cache.h"
#include "app/loaderItems/ByteArrayItem.h"
#include "app/loaderItems/DecryptItem.h"
#include "facts/com/utils/UtilRandom.h"
#include "platform/base/Text.h"

namespace app::core {
namespace {

bool isAccepted(const Json& reply) {
  const Json& code = field(reply, "Code");
  return code == "0" || code == 0 || code == false;
}

/// The address without its server, for messages.
std::string withoutServer(const std::string& address) {
  // A server followed by `/a/b.png` gives `a/b.png`; an address with a server but no path stays
  // whole.
  const auto host = address.find("://");
  const auto path = host == std::string::npos ? 0 : address.find('/', host + 3);
  return path == std::string::npos ? address : address.substr(path + 1);
}

Ptr<LoadItem> makeItem(const Request& request, const ItemOptions& props) {
  const ItemType type = props.type.value_or(itemTypeOf(request.address));
  // Movies are settled before `cache` is looked at, so that option changes nothing for them here.
  if (type == ItemType::Movie) {
    return std::make_shared<loaderItems::DecryptItem>(request, type, props.id);
  }
  if (props.cache) {
    const FilePath copy = Cache::Inst().getLocalFullPath(request.address);
    return std::make_shared<loaderItems::ByteArrayItem>(request, copy, type, props.id);
  }
  return std::make_shared<LoadItem>(request, type, props.id);
}

}  // namespace

// Owns the loader while the batch runs. The loader points back only weakly, so the two do not keep
// each other alive.
struct BatchLoader::Batch : Owner {
  explicit Batch(Ptr<BatchLoader> loader) : loader(std::move(loader)) {}
  Ptr<BatchLoader> loader;
};

BatchLoader::BatchLoader(Tie owner) : _owner(std::move(owner)) {
  m_loaderLib.onProgress = [this](std::int64_t loaded, std::int64_t total) {
    onProgress(loaded, total);
  };
  m_loaderLib.onItemFinished = [this](const LoadItem& item) { onItemFinished(item); };
}

void BatchLoader::LibAdd(Request url, const ItemOptions& props, bool IsHttps) {
  // A request with a body keeps its address as given.
  if (IsHttps && url.body.empty()) {
    url.address = UtilHelp::UrlToHttps(url.address);
  }
  // The count must match the items that will report back, so a duplicate must not raise it: the
  // batch would never reach zero.
  if (!m_runing && !m_loaderLib.holds(url)) {
    _failures.erase(props.id);
    m_loaderLib.add(makeItem(url, props));
    ++m_libCount;
  }
}

void BatchLoader::LibStart(Action funSuccess, bool boolShowProBar, std::string LoadingMsg) {
  if (m_runing) {
    return;
  }
  onStart();
  if (m_libCount == 0) {
    _owner.call(funSuccess);
    return;
  }
  m_libSuccessFun = std::move(funSuccess);
  m_LoadingMsg = std::move(LoadingMsg);
  if (boolShowProBar) {
    showProgress();
  }
  // Set before the queue starts, so that an item finishing during `start` would already find the
  // batch in place.
  m_runing = true;
  _batch = launch<Batch>(shared_from_this());
  m_loaderLib.start();
}

void BatchLoader::onProgress(std::int64_t loaded, std::int64_t total) {
  const double percent =
      moveBar(loaded < total ? std::optional(1.0 * loaded / total) : std::nullopt);
  setProgressText(m_LoadingMsg.empty() ? concat("正在载入相关资源...剩余", m_libCount, "文件")
                                       : replaceFirst(m_LoadingMsg, "@sd", concat(percent, '%')));
}

void BatchLoader::onItemFinished(const LoadItem& item) {
  if (item.hasFailed()) {
    const std::string file = withoutServer(item.request().address);
    _failures[item.id()] = {file, item.error(), item.isBroken()};
    if (item.isBroken()) {
      Loop::current().report(ContentError(concat(file, " is broken: ", item.error())));
    }
    onItemFailed(item);
    // Comes after the last use of the item. Once it is out of the queue, `LibAdd` accepts the same
    // request again.
    m_loaderLib.remove(item.request());
  }
  if (--m_libCount > 0) {
    return;
  }
  if (const auto batch = _batch.lock()) {
    batch->end();
  }
  onBatchEnd();
  // Idle first, so that the callback can start the next batch.
  m_runing = false;
  // Empties the member before the call, so that a callback given to `LibStart` from inside this
  // one is kept.
  _owner.call(std::exchange(m_libSuccessFun, {}));
}

std::optional<Json> BatchLoader::getCMD(const std::string& key, bool ShowMsg) {
  if (key.empty()) {
    return {};
  }
  // Looked up before the read below frees the item, so that the report can tell an empty reply
  // from an absent one.
  const bool arrived = m_loaderLib.find(key) != nullptr;
  const Bytes text = m_loaderLib.get<Bytes>(key, true);
  std::optional<Json> reply = parseJson(text);
  // Every screen reads its replies here, so the debug trace names each one here.
  com::utils::Log::print(key);
  // Text that arrived but is not a JSON object also counts as no reply, and `PopTitel` then keeps
  // its earlier value.
  _hadNoReply = !reply || !reply->is_object();
  if (!_hadNoReply && isAccepted(*reply)) {
    return reply;
  }
  if (!_hadNoReply) {
    PopTitel = textOf(field(*reply, "Msg"));
  }
  if (ShowMsg) {
    PopTip::make()->Show(_hadNoReply ? communicationError : PopTitel,
                         _hadNoReply ? communicationErrorTitle : "获取数据失败");
    BugReport::Log(concat("通讯错误:", key, ':', arrived ? text : "null"));
  }
  return {};
}

Ptr<Movie> BatchLoader::requireMovie(const std::string& key) {
  if (auto movie = getMovie(key)) {
    return movie;
  }
  throwAbsent(key);
}

std::string BatchLoader::fileOf(const std::string& key) const {
  const Ptr<LoadItem> item = m_loaderLib.find(key);
  return item ? withoutServer(item->request().address) : key;
}

void BatchLoader::throwAbsent(const std::string& key) const {
  const auto found = _failures.find(key);
  // Without a recorded failure, either the item is held but gave nothing usable under this id, or
  // the id is unknown to the queue.
  if (found == _failures.end()) {
    const Ptr<LoadItem> item = m_loaderLib.find(key);
    throw ContentError(item ? concat(withoutServer(item->request().address), " did not give ", key)
                            : concat("nothing was loaded as ", key));
  }
  const auto& [file, error, broken] = found->second;
  if (broken) {
    throw ContentError(concat(file, " is broken: ", error));
  }
  throw MissingFile(concat(file, " did not come: ", error));
}

}  // namespace app::core
