// The site that the recipes fill, and the recipes themselves.
#pragma once

#include <functional>
#include <mutex>
#include <source_location>

#include "kit/Component.h"

namespace kit {

// The site's folders, to which a path such as "/mp3/1.mp3" is appended.
inline const std::string uiRoot = "lib/qb";
inline const std::string moduleRoot = "lib/qb/qbmodule";
inline const std::string libraryRoot = "lib/qb/qblib";

/// Writes files, from any thread, leaving alone those whose description has not changed.
class Site {
 public:
  enum class Mode { Write, DryRun };
  /// A dry run writes nothing and leaves the folder as it is.
  explicit Site(FilePath folder, Mode mode = Mode::Write);

  /// `path` is without the extension. Movies of courses are written in the protected form.
  void movie(const std::string& path, const Movie& movie);
  /// `file` is its name in the folder of the UI packages.
  void package(const std::string& file, const Package& package);
  /// A recording at the same path under content/recordings takes the place of a sound or speech.
  void sound(const std::string& path, const Audio& audio);
  void speech(const std::string& path, const std::string& text);
  /// A PNG file of the part `frame` of the picture, at `density` pixels per unit.
  void picture(const std::string& path, const Art& art, Rect frame, double density = 1);
  void file(const std::string& path, const Bytes& bytes);

  /// Saves what was written. With `isWhole`, files that no recipe has made are deleted.
  void finish(bool isWhole);
  int fileCount() const { return static_cast<int>(_made.size()); }
  int changedCount() const { return _changed; }

 private:
  void write(const std::string& path, std::string_view description,
             const std::function<Bytes()>& make);
  void archive(const std::string& path, const std::function<Archive()>& describe);
  FilePath manifestFile() const { return _folder.string() + ".manifest"; }

  FilePath _folder;
  Mode _mode;
  std::mutex _mutex;
  /// Digests of descriptions, by path.
  std::map<std::string, std::string> _manifest;
  std::set<std::string> _made;
  int _changed = 0;
};

/// The voice for a sentence inside a movie. It has no file of its own on the site; `path` says
/// where under content/recordings a recording can take its place.
Audio narration(const std::string& path, const std::string& text);

/// Its numbers, signs and runs of other letters, in their order: "2.4×3=?" holds 2.4, ×, 3, = and
/// ?.
std::vector<std::string> wordsIn(const std::string& text);
/// Notes, for the list of screens, what the screen shows as `sentence` ends: its numbers, signs and
/// words. `path` is that of the sentence's sound.
void noteScreen(const std::string& path, const std::string& sentence,
                const std::vector<std::string>& shown);
/// All that was noted, a line each in the order of the paths: the path, the sentence and what is
/// shown, apart by tabs, and the last apart by spaces.
std::string screensNoted();

/// Enters a piece of content into the build. Define one as a constant in the file that describes
/// it; recipes run side by side, each with a random source seeded by its name.
class Recipe {
 public:
  using Make = std::function<void(Site&)>;
  struct Entry {
    Make make;
    /// The folder under content/ of the file that defines it, such as "courses".
    std::string folder;
  };

  Recipe(std::string name, Make make, std::source_location where = std::source_location::current());
  /// One recipe for each number from `first` to `last`, named `name` and the number.
  Recipe(const std::string& name, int first, int last, std::function<void(Site&, int)> make,
         std::source_location where = std::source_location::current());

  static const std::map<std::string, Entry>& all() { return registry(); }

 private:
  static std::map<std::string, Entry>& registry();
};

}  // namespace kit
