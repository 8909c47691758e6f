/*
 * Loads libraries that lie beside the program when they are first needed, and finds functions in
 * them by name. `soundFiles` gets its table through `loadOnDemand` and keeps the outcome for the
 * rest of the process.
 */
#include "platform/ondemand/OnDemand.h"

#include <QLibrary>
#include <filesystem>
#include <iostream>

#include "platform/base/Bytes.h"
#include "platform/base/Owner.h"
#include "platform/base/Text.h"

namespace platform {

QFunctionPointer loadOnDemand(const char* part, const char* name) {
  std::error_code failed;
  const FilePath folder = std::filesystem::read_symlink("/proc/self/exe", failed).parent_path();
  QLibrary library(QString::fromStdString((folder / concat("lib", part, ".so")).native()));
  if (const QFunctionPointer found = library.resolve(name)) {
    // Stays valid after `library` is destroyed, since QLibrary unloads only when told to.
    return found;
  }
  std::cerr << "mathladder: " << library.errorString().toStdString() << '\n';
  return nullptr;
}

const MathladderSoundFiles& soundFiles() {
  // A failure is kept as null too, so later calls throw without trying again.
  static const MathladderSoundFiles* const functions = [] {
    const auto get = reinterpret_cast<decltype(&mathladderSoundFiles)>(
        loadOnDemand("mathladder-soundfiles", "mathladderSoundFiles"));
    return get ? get() : nullptr;
  }();
  if (!functions) {
    throw ContentError("sounds cannot be read here: the library for them is missing");
  }
  return *functions;
}

}  // namespace platform
