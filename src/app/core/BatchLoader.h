// What the two load queues share: items under ids, one batch at a time, one callback for each
// batch, and the check of a server's reply. They differ in how they show progress.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Json.h"
#include "platform/net/LoadQueue.h"

namespace app::core {

struct ItemOptions {
  std::string id;
  /// By default what the address's extension says.
  std::optional<ItemType> type;
  /// The file may be kept in, and served from, the local cache.
  bool cache = false;
};

/// A running batch keeps its queue alive, so a post outlives the screen that sent it. Its callback
/// is tied to the owner that the queue was made for.
class BatchLoader : public std::enable_shared_from_this<BatchLoader> {
 public:
  /// What a popup says when no reply has come.
  static constexpr const char* communicationErrorTitle = "获取数据失败！";
  static constexpr const char* communicationError = "通讯错误!\n请检查网络是否正常！”";
  /// What a popup says when a screen's file came but cannot be read.
  static constexpr const char* brokenFileTitle = "文件坏了";
  static constexpr const char* brokenFile = "这个画面的文件坏了。\n请稍后再试一次。";

  explicit BatchLoader(Tie owner);
  virtual ~BatchLoader() = default;

  /// Ignored while a batch runs, and for what the queue holds already.
  void LibAdd(Request url, const ItemOptions& props = {}, bool IsHttps = true);
  /// Refused while a batch runs. `funSuccess` runs when every item has finished, failed ones
  /// included, or at once with nothing queued. "@sd" in `LoadingMsg` stands for the percentage.
  void LibStart(Action funSuccess, bool boolShowProBar = true, std::string LoadingMsg = {});
  bool isRunning() const { return m_runing; }

  /// Reads and frees a reply, and gives it when its `Code` is 0. Otherwise `PopTitel` takes its
  /// `Msg`, and with `ShowMsg` the user sees a popup and the error log gets a report.
  std::optional<Json> getCMD(const std::string& key, bool ShowMsg = true);
  /// Whether the last `getCMD` found no reply at all, as opposed to a refusal.
  bool hadNoReply() const { return _hadNoReply; }

  // Null for an item that failed or was never queued.
  Ptr<const Picture> getPic(const std::string& key) { return get<Ptr<const Picture>>(key, false); }
  Xml getXML(const std::string& key, bool clearMemory = false) {
    return get<Xml>(key, clearMemory);
  }
  Ptr<Sound> getSound(const std::string& key, bool clearMemory = false) {
    return get<Ptr<Sound>>(key, clearMemory);
  }
  Ptr<Movie> getMovie(const std::string& key, bool clearMemory = false) {
    return get<Ptr<Movie>>(key, clearMemory);
  }
  /// For a movie that a screen cannot do without: throws in place of giving null, MissingFile
  /// when it did not come.
  Ptr<Movie> requireMovie(const std::string& key);
  /// The address of what the queue holds under the id, without its server; the id when none.
  std::string fileOf(const std::string& key) const;
  /// Throws for an item that is not there: ContentError naming the file when it broke, otherwise
  /// MissingFile.
  [[noreturn]] void throwAbsent(const std::string& key) const;
  LoadQueue& getLoader() { return m_loaderLib; }

  // As the source of a window's package.
  bool loaded() const { return !m_runing && m_libCount == 0; }
  void load(Action callback) { LibStart(std::move(callback)); }

  /// The `Msg` of the last reply that `getCMD` refused.
  std::string PopTitel;

 protected:
  /// `LibStart` has been accepted, with or without items.
  virtual void onStart() {}
  virtual void showProgress() = 0;
  /// `share` is nothing when the bar is to stay as it is; gives the percentage that the bar shows.
  virtual double moveBar(std::optional<double> share) = 0;
  virtual void setProgressText(const std::string& text) = 0;
  virtual void onItemFailed(const LoadItem&) {}
  virtual void onBatchEnd() = 0;

 private:
  struct Batch;

  template <class T>
  T get(const std::string& key, bool free) {
    return key.empty() ? T{} : m_loaderLib.get<T>(key, free);
  }
  void onProgress(std::int64_t loaded, std::int64_t total);
  void onItemFinished(const LoadItem& item);

  Tie _owner;
  int m_libCount = 0;
  bool m_runing = false;
  bool _hadNoReply = false;
  Action m_libSuccessFun;
  std::string m_LoadingMsg;
  LoadQueue m_loaderLib;
  std::weak_ptr<Batch> _batch;
  struct Failure {
    std::string file;
    std::string error;
    bool broken;
  };
  /// The items of the queue's batches that failed, by id.
  std::map<std::string, Failure, std::less<>> _failures;
};

}  // namespace app::core
