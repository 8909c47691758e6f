// The root clip of a movie file, which also hands out the clips that the file offers by name.
#pragma once

#include "platform/movie/Clip.h"

namespace platform {

class Movie final : public Clip {
 public:
  using Exports = std::map<std::string, Ptr<const Symbol>, std::less<>>;

  /// Named after the file. Throws ContentError when the bytes are no sound movie.
  static Ptr<Movie> read(const std::string& address, std::string_view bytes);
  Movie(Ptr<const ClipSymbol> symbol, Exports exports)
      : Clip(std::move(symbol)), _exports(std::move(exports)) {}

  /// A new clip from an exported symbol or a factory. Throws ContentError when there is none.
  Ptr<Clip> make(std::string_view name) const;
  Ptr<Clip> make(std::string_view name, int number) const;

 private:
  Exports _exports;
};

}  // namespace platform
