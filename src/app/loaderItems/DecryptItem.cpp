/*
 * Downloads a file, passes it through `unprotect`, and completes with the movie or fails the item
 * when nothing comes back.
 */
#include "app/loaderItems/DecryptItem.h"

#include "app/com/conf/GlobalConfig.h"

namespace app::loaderItems {

std::optional<Bytes> DecryptItem::unprotect(Bytes file, std::uint8_t mask) {
  constexpr std::string_view magic = "MavoData";
  // 64 << 20 is 67,108,864 bytes, the limit for the inflated movie.
  constexpr std::size_t largestMovie = 64 << 20;
  if (!file.starts_with(magic)) {
    return file;
  }
  auto movie = inflateZlib(std::string_view(file).substr(magic.size()), largestMovie);
  // Bytes 1, 3, 5 and so on are masked; in a movie of five bytes, 1 and 3 change. A failed
  // inflation skips the loop and is returned empty.
  for (std::size_t index = 1; movie && index < movie->size(); index += 2) {
    (*movie)[index] ^= static_cast<char>(mask);
  }
  return movie;
}

void DecryptItem::load() {
  download(request(), [this](Response& response) {
    if (auto movie = unprotect(std::move(response.body), GlobalConfig().movieMask)) {
      completeWith(std::move(*movie));
    } else {
      failBroken("the protected file is broken");
    }
  });
}

}  // namespace app::loaderItems
