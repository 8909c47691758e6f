/*
 * Ties an extension context to a tool: the constructor rejects an empty one and listens for its
 * status events, and `dispose` undoes this. Afterwards `extension` throws, while a second
 * `dispose` does nothing.
 */
#include "app/bridges/ToolBase.h"

#include <iostream>

namespace app::bridges {

ToolBase::ToolBase(Ptr<ExtensionContext> context) : _context(std::move(context)) {
  if (!_context) {
    throw MissingContext("an extension context must be given");
  }
  _context->on(ExtensionContext::status, *this, &ToolBase::onStatus);
}

ExtensionContext& ToolBase::extension() const {
  if (!_context) {
    throw MissingContext("the extension context is empty");
  }
  return *_context;
}

void ToolBase::dispose() {
  if (_context) {
    // Stops listening before the context ends, so a status sent during the end does not reach the
    // tool.
    _context->off(ExtensionContext::status, *this);
    _context->end();
    _context.reset();
  }
}

void ToolBase::onStatus(StatusEvent& event) {
  log("onStatus code:" + event.code + " level:" + event.level);
}

void ToolBase::log(const std::string& line) const {
  if (EnabledLog && LogFun) {
    LogFun(line);
  } else if (EnabledLog) {
    std::clog << line << '\n';
  }
}

}  // namespace app::bridges
