/*
 * Resolves a function by name from a library beside the executable, logging the reason and
 * returning null on failure.
 */
#include "platform/device/ondemand/OnDemand.h"

#include <QCoreApplication>
#include <QLibrary>
#include <iostream>

namespace platform {

QFunctionPointer loadOnDemand(const char* part, const char* name) {
  QLibrary library(QCoreApplication::applicationDirPath() + "/lib" + part);
  if (const QFunctionPointer found = library.resolve(name)) {
    return found;
  }
  std::cerr << "mathladder: " << library.errorString().toStdString() << '\n';
  return nullptr;
}

}  // namespace platform
