/*
 * Makes the files of a site, passing over those whose description has the digest that the last
 * finished run left in the manifest. Content is reduced to a description and a function that
 * yields the bytes, and both go to `write`, which decides under the mutex and makes outside it.
 * The constructor takes the manifest away and `finish` puts it back, so `finish` must follow the
 * last write on any thread. The rest splits sentences into words, keeps a run's notes of its
 * screens and registers recipes by name.
 */
#include "kit/Site.h"

#include <fstream>

#include "kit/BuildRun.h"
#include "kit/sound/Readings.h"
#include "kit/sound/Voice.h"
#include "platform/base/Settings.h"
#include "platform/display/Picture.h"

namespace kit {
namespace {

std::optional<Audio> recordingFor(const std::string& path) {
  auto bytes = readFile(contentFolder() / "recordings" / path);
  return bytes ? std::optional(Audio::fromMp3(std::move(*bytes))) : std::nullopt;
}

// Masks the odd bytes, then compresses, then puts the tag in front, so a reader drops eight
// characters, inflates and applies the same XOR again. Of four bytes, those at 1 and 3 change.
Bytes protect(Bytes movie) {
  const auto mask = static_cast<char>(Settings().movieMask);
  for (std::size_t index = 1; index < movie.size(); index += 2) {
    movie[index] ^= mask;
  }
  return "MavoData" + deflateZlib(movie);
}

/// Runs `work`, naming the file in any error.
template <class Work>
auto forFile(const std::string& path, Work work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw BuildError(path, ": ", error.what());
  }
}

}  // namespace

Site::Site(FilePath folder, Mode mode) : _folder(std::move(folder)), _mode(mode) {
  if (mode == Mode::DryRun) {
    return;
  }
  std::ifstream manifest(manifestFile());
  // `>>` stops at the space and getline takes the rest, so a path may hold spaces. Without a
  // manifest the first read fails and everything counts as changed.
  for (std::string digest, path; manifest >> digest && std::getline(manifest >> std::ws, path);) {
    _manifest[path] = digest;
  }
  // A build that is cut short must not leave a manifest that vouches for files it has replaced.
  std::filesystem::remove(manifestFile());
}

void Site::write(const std::string& path, std::string_view description,
                 const std::function<Bytes()>& make) {
  const std::string digest = md5Hex(description);
  std::unique_lock lock(_mutex);
  // Claimed before the other checks, so that a dry run finds duplicates too and `finish` knows of
  // files left as they are.
  if (!_made.insert(path).second) {
    throw BuildError(path, ": two recipes make this file");
  }
  if (_mode == Mode::DryRun) {
    return;
  }
  // A new path gets an empty digest here, which equals no MD5 and which `finish` leaves out. A
  // file deleted by hand is made again, though its digest matches.
  if (_manifest[path] == digest && std::filesystem::exists(_folder / path)) {
    return;
  }
  // Other threads go on while this file is made; the claim above keeps them off its path. The new
  // digest is noted only once the file is written.
  lock.unlock();
  if (!writeFile(_folder / path, forFile(path, make))) {
    throw BuildError("cannot write ", (_folder / path).native());
  }
  lock.lock();
  _manifest[path] = digest;
  ++_changed;
}

void Site::archive(const std::string& path, const std::function<Archive()>& describe) {
  // Described even when nothing has changed, since the digest comes from the entries; an unchanged
  // description saves the packing and writing.
  const Archive entries = forFile(path, describe);
  // The mask joins the description of a protected movie, so that a new mask makes it afresh.
  const bool isProtected = path.starts_with(moduleRoot + "/courses/");
  // The other entries are named after their digests, so the descriptor stands for them all.
  std::string description = isProtected ? concat(Settings().movieMask) : "";
  for (const auto& [name, content] : entries) {
    description += name.ends_with(".xml") ? content : "";
  }
  write(path, description,
        [&] { return isProtected ? protect(writeArchive(entries)) : writeArchive(entries); });
}

void Site::movie(const std::string& path, const Movie& movie) {
  archive(path + movieExtension, [&] { return movie.archive(); });
}

void Site::package(const std::string& file, const Package& package) {
  archive(uiRoot + "/" + file, [&] { return package.archive(); });
}

void Site::sound(const std::string& path, const Audio& audio) {
  file(path, forFile(path, [&] { return recordingFor(path).value_or(audio); }).mp3());
}

void Site::speech(const std::string& path, const std::string& text) {
  file(path, narration(path, text).mp3());
}

void Site::picture(const std::string& path, const Art& art, Rect frame, double density) {
  const std::string svg = art.cropped(frame).svg();
  // Nothing is rendered while the SVG and the density stay the same. The translation brings the
  // frame's top left corner to the origin of the captured picture.
  write(path, concat(svg, density), [&] {
    const DisplayObject object(readSvg(svg, frame));
    const auto pixels = Picture::capture(object, frame.size(),
                                         Transform::translation(-frame.origin()), {0, 0}, density);
    constexpr int jpegQuality = 92;
    return path.ends_with(".jpg") ? pixels->encodeJpeg(jpegQuality) : pixels->encodePng();
  });
}

void Site::file(const std::string& path, const Bytes& bytes) {
  write(path, bytes, [&] { return bytes; });
}

void Site::finish(bool isWhole) {
  if (_mode == Mode::DryRun) {
    return;
  }
  if (isWhole) {
    std::erase_if(_manifest, [this](const auto& entry) { return !_made.contains(entry.first); });
    // Collected first, because it is unspecified what the iterator visits once entries are removed
    // during the walk.
    std::vector<FilePath> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder)) {
      const FilePath path = entry.path().lexically_relative(_folder);
      // Only below the folder that the recipes fill, in case the site was pointed at the wrong
      // place.
      if (entry.is_regular_file() && !_made.contains(path) && *path.begin() == "lib") {
        stale.push_back(entry.path());
      }
    }
    for (const FilePath& path : stale) {
      std::filesystem::remove(path);
    }
  }
  std::string manifest;
  for (const auto& [path, digest] : _manifest) {
    manifest += digest.empty() ? "" : concat(digest, ' ', path, '\n');
  }
  if (!writeFile(manifestFile(), manifest)) {
    throw BuildError("cannot write ", manifestFile().native());
  }
}

Audio narration(const std::string& path, const std::string& text) {
  return forFile(path, [&] {
    const auto recording = recordingFor(path);
    if (recording) {
      noteRecorded(text);
      return *recording;
    }
    return spoken(text, path);
  });
}

namespace {

/// By sound and sentence, what the screen shows as the sentence ends.
struct ScreensNoted {
  std::mutex mutex;
  std::map<std::pair<std::string, std::string>, std::string> words;
};

}  // namespace

// Takes a whole run of digits, letters or remainder signs at a time, and any other sign alone:
// "12÷5=2……2" gives 12, ÷, 5, =, 2, …… and 2. Chinese characters count as letters, so "3只鸡" gives
// 3 and 只鸡.
std::vector<std::string> wordsIn(const std::string& text) {
  std::vector<std::string> words;
  const std::u32string signs = decodeUtf8(text);
  const auto isDigit = [](char32_t sign) { return sign >= U'0' && sign <= U'9'; };
  const auto isLetter = [](char32_t sign) {
    return (sign >= U'a' && sign <= U'z') || (sign >= U'A' && sign <= U'Z') ||
           (sign >= 0x3400 && sign <= 0x9FFF);
  };
  // Punctuation within a sentence parts words but says nothing of its own.
  const std::u32string_view silent = U" \t\n，。、；：！“”";
  const auto isSilent = [&](char32_t sign) { return silent.find(sign) != silent.npos; };
  for (std::size_t at = 0; at < signs.size();) {
    std::size_t end = at + 1;
    if (isDigit(signs[at])) {
      // A point joins a number only with a digit behind it: "2.4" is one word, while "3." gives 3
      // and a lone point.
      while (end < signs.size() &&
             (isDigit(signs[end]) ||
              (signs[end] == U'.' && end + 1 < signs.size() && isDigit(signs[end + 1])))) {
        ++end;
      }
    } else if (signs[at] == U'…') {
      // The sign of a remainder.
      while (end < signs.size() && signs[end] == U'…') {
        ++end;
      }
    } else if (isLetter(signs[at]) && !isSilent(signs[at])) {
      while (end < signs.size() && isLetter(signs[end]) && !isSilent(signs[end])) {
        ++end;
      }
    }
    if (!isSilent(signs[at])) {
      words.push_back(encodeUtf8(std::u32string_view(signs).substr(at, end - at)));
    }
    at = end;
  }
  return words;
}

void noteScreen(const std::string& path, const std::string& sentence,
                const std::vector<std::string>& shown) {
  std::string words;
  for (const std::string& word : shown) {
    words += concat(words.empty() ? "" : " ", word);
  }
  if (ScreensNoted* const noted = recordOfRun<ScreensNoted>()) {
    const std::scoped_lock lock(noted->mutex);
    noted->words[{path, sentence}] = words;
  }
}

std::string screensNoted() {
  ScreensNoted& noted = BuildRun::current().record<ScreensNoted>();
  const std::scoped_lock lock(noted.mutex);
  std::string list;
  for (const auto& [key, words] : noted.words) {
    list += concat(key.first, '\t', key.second, '\t', words, '\n');
  }
  return list;
}

namespace {

/// "courses" for a file content/courses/Course1.cpp, however the compiler was given its path.
std::string folderOf(std::source_location where) {
  const std::string file = where.file_name();
  const auto start = file.rfind("content/");
  const auto end = file.rfind('/');
  // For content/courses/Course1.cpp `start` is 0 and `end` 15, so seven characters from 8 are
  // taken. A file directly in content/ has its last slash at 7 and is refused.
  if (start == std::string::npos || end < start + 8) {
    throw BuildError("a recipe in ", file, " is outside the content folder");
  }
  return file.substr(start + 8, end - start - 8);
}

}  // namespace

Recipe::Recipe(std::string name, Make make, std::source_location where) {
  if (!registry().emplace(name, Entry{std::move(make), folderOf(where)}).second) {
    throw BuildError("two recipes are named ", name);
  }
}

Recipe::Recipe(const std::string& name, int first, int last, std::function<void(Site&, int)> make,
               std::source_location where) {
  for (int number = first; number <= last; ++number) {
    // `where` is handed on because its default would be evaluated here and file these recipes
    // under "kit".
    Recipe(
        concat(name, number), [make, number](Site& site) { make(site, number); }, where);
  }
}

// A local static is created at the first call, so recipes in other files can register in whatever
// order those files are initialised.
std::map<std::string, Recipe::Entry>& Recipe::registry() {
  static std::map<std::string, Entry> recipes;
  return recipes;
}

}  // namespace kit
