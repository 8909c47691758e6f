// The base of the device tools: holds an open context of the native extension.
#pragma once

#include "facts/Namespaces.h"
#include "platform/device/Services.h"

namespace app::bridges {

/// The device lacks the extension, or the tool has been disposed.
class MissingContext : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ToolBase : public EventSource {
 public:
  /// Throws MissingContext when it is given none.
  explicit ToolBase(Ptr<ExtensionContext> context);
  /// Throws MissingContext after `dispose`.
  ExtensionContext& extension() const;
  void dispose();

  bool EnabledLog = false;
  /// Takes the log's lines in place of the debug output.
  std::function<void(const std::string&)> LogFun;

 protected:
  virtual void onStatus(StatusEvent& event);
  void log(const std::string& line) const;

 private:
  Ptr<ExtensionContext> _context;
};

}  // namespace app::bridges
