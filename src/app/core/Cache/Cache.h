// Local copies of downloaded files, at versioned paths in the storage folder.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Bytes.h"
#include "platform/base/Xml.h"

namespace app::core {

class Cache {
 public:
  static Cache& Inst();

  /// Elements that mirror the server's folders and files, each with its version in `v`.
  void setVerXml(Xml tree) { _verXml = std::move(tree); }
  /// The storage folder needs no permission on any device that we run on.
  bool Check() const { return true; }

  /// Relative to the storage folder; empty for an address that would lead outside it.
  std::string UrlToLocal(std::string_view address) const;
  /// Empty for such an address too.
  FilePath getLocalFullPath(std::string_view address) const;
  bool exists(std::string_view address) const;
  /// False when it cannot be written, or a copy lies there already.
  bool addFileCache(std::string_view address, std::string_view bytes,
                    std::string_view tag = {}) const;
  /// What the server called the version that the copy is of; empty when that is not known.
  std::string tagOf(std::string_view address) const;
  void remove(std::string_view address) const;

  bool DEBUG = false;

 private:
  Xml _verXml;
};

}  // namespace app::core
