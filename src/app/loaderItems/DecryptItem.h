// Loads a movie file that may be protected: a magic text, then a zlib stream of the movie with
// every second byte masked. Any other file is used as it is.
#pragma once

#include "facts/Namespaces.h"
#include "platform/net/LoadQueue.h"

namespace app::loaderItems {

class DecryptItem final : public LoadItem {
 public:
  using LoadItem::LoadItem;

  /// Nothing when a protected file is broken or inflates beyond reason.
  static std::optional<Bytes> unprotect(Bytes file, std::uint8_t mask);

 private:
  void load() override;
};

}  // namespace app::loaderItems
