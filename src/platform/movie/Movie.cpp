/*
 * Turns a movie archive into its running root clip and makes new clips from the symbols that the
 * archive exports by name.
 */
#include "platform/movie/Movie.h"

#include "platform/base/Text.h"
#include "platform/movie/SymbolReader.h"

namespace platform {

Ptr<Movie> Movie::read(const std::string& address, std::string_view bytes) {
  SymbolReader reader(address, bytes, "movie.xml");
  Exports exports;
  for (const XmlNode node : reader.root().children()) {
    if (std::string_view(node.name()) == "export") {
      exports[node.attribute("name").value()] = reader.symbol(node);
    } else if (!reader.read(node)) {
      throw ContentError(concat("a movie cannot hold <", node.name(), ">"));
    }
  }
  // Looked up after the loop, because symbol() finds only what has been read and defined by then.
  auto root = std::dynamic_pointer_cast<const ClipSymbol>(reader.symbol(reader.root(), "root"));
  if (!root) {
    throw ContentError("the movie's root is no clip");
  }
  auto movie = std::make_shared<Movie>(std::move(root), std::move(exports));
  movie->setName(FilePath(address).stem());
  movie->begin();
  return movie;
}

Ptr<Clip> Movie::make(std::string_view name) const {
  const auto found = _exports.find(name);
  // An unknown name and an export that makes something other than a clip both end as null and
  // share one error.
  auto clip =
      found == _exports.end() ? nullptr : std::dynamic_pointer_cast<Clip>(found->second->make());
  if (!clip) {
    throw ContentError(concat('"', this->name(), "\" offers no clip \"", name, '"'));
  }
  return clip;
}

// Number 3 of "door" is the export "door#3".
Ptr<Clip> Movie::make(std::string_view name, int number) const {
  return make(concat(name, '#', number));
}

}  // namespace platform
