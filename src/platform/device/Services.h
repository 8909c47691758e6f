// What the application asks of the device beyond screen, sound and network. Each base class is the
// device that lacks the service; a port, or a test, derives from it. Answers come after the call
// has returned, on the application's thread.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Bytes.h"
#include "platform/base/Events.h"
#include "platform/display/Picture.h"

namespace platform {

class Album {
 public:
  /// Gives the chosen file's bytes, or nothing when it cannot be read.
  using Fetch = std::function<void(Tie owner, std::function<void(std::optional<Bytes>)>)>;
  struct Choice {
    /// Whether `fetch` answers later rather than at once.
    bool takesTime = true;
    Fetch fetch;
  };

  virtual ~Album() = default;
  virtual bool canBrowse() const { return false; }
  virtual bool hasPermission() const { return true; }
  virtual void requestPermission(Tie owner, std::function<void(bool granted)> answer);
  /// False when the device refuses for want of permission. Nothing comes when the user cancels.
  virtual bool browse(Tie /*owner*/, std::function<void(const Choice&)> /*chosen*/) {
    return false;
  }

  /// The choice of a file on this machine.
  static Choice choiceOf(const FilePath& file);
};

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  /// The printable area, in points.
  virtual Size pageSize() const = 0;
  /// Draws the object from its vectors, visible or not, as wide as the page or as high if that is
  /// less.
  virtual bool addPage(const DisplayObject& page) = 0;
  virtual bool send() = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  /// Asks the user; null when there is no printer or the user cancels.
  virtual std::unique_ptr<PrintJob> startJob() { return nullptr; }

  /// A printer that writes A4 pages into a PDF file without asking.
  static std::unique_ptr<Printer> toPdf(FilePath file);
};

class WeChat {
 public:
  static constexpr int cancelled = -2, sendingFailed = -3, denied = -4;
  struct Authorisation {
    int errorCode = 0;
    std::string code;
  };
  struct Message {
    enum class Kind { Link, Picture, App };
    Kind kind = Kind::Link;
    std::string scene, title, description, link, pictureAddress;
    Ptr<const Picture> picture;
  };

  virtual ~WeChat() = default;
  virtual void registerApplication(const std::string& /*appId*/) {}
  virtual bool isInstalled() const { return false; }
  virtual void authorise(Tie owner, std::function<void(const Authorisation&)> answer);
  /// False when the message could not be handed over.
  virtual bool share(const Message&) { return false; }
};

struct StatusEvent : Event {
  StatusEvent(std::string code, std::string level)
      : Event("status"), code(std::move(code)), level(std::move(level)) {}
  std::string code;
  std::string level;
};

/// An open line to native code, whose operations go by name.
class ExtensionContext : public EventSource {
 public:
  static constexpr EventType<StatusEvent> status{"status"};
  virtual std::string call(std::string_view operation,
                           const std::vector<std::string>& arguments) = 0;
};

/// The device tools, among them the package installer.
class Installer {
 public:
  virtual ~Installer() = default;
  /// Null when the device has no such extension.
  virtual Ptr<ExtensionContext> openContext(std::string_view /*extensionId*/,
                                            std::string_view /*contextType*/) {
    return nullptr;
  }
  /// Whether the package file is signed with the running application's certificate.
  virtual bool isSignedLikeApplication(const FilePath& /*package*/) { return false; }
};

}  // namespace platform
