/*
 * Hashes and compresses byte strings, and reads, writes and cleans up files. Writes go to a marked
 * temporary file that is renamed over the target once complete. The sweep recognises leftovers by
 * the same mark, so the naming in `writeFile` and the test in `isPartialFile` must change
 * together.
 */
#include "platform/base/Bytes.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QCryptographicHash>
#include <fstream>

namespace platform {
namespace {

/// Between a file's name and the six letters that make its temporary copy's name unique.
constexpr std::string_view partialMark = ".partial-";

bool isPartialFile(const FilePath& file) {
  const std::string name = file.filename().string();
  const auto mark = name.rfind(partialMark);
  // The mark must follow a non-empty name and be followed by exactly six characters, as in
  // "a.txt.partial-Xy12Zq".
  return mark != std::string::npos && mark > 0 && name.size() - mark == partialMark.size() + 6;
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), std::ssize(bytes));
  return QCryptographicHash::hash(view, QCryptographicHash::Md5).toHex().toStdString();
}

Bytes deflateZlib(std::string_view bytes) {
  // `compressBound` gives the worst case, so the output fits; `compress` then sets `size` to the
  // length really used.
  uLongf size = compressBound(bytes.size());
  Bytes stream(size, '\0');
  compress(reinterpret_cast<Bytef*>(stream.data()), &size,
           reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  stream.resize(size);
  return stream;
}

// Unpacks in blocks of 64 KiB and checks the limit between them, so a small stream that unpacks to
// a huge size is given up at most one block past `limit`.
std::optional<Bytes> inflateZlib(std::string_view stream, std::size_t limit) {
  z_stream state{};
  state.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  state.avail_in = static_cast<uInt>(stream.size());
  int status = inflateInit(&state);
  Bytes bytes;
  char block[1 << 16];
  while (status == Z_OK && bytes.size() <= limit) {
    state.next_out = reinterpret_cast<Bytef*>(block);
    state.avail_out = sizeof block;
    // A stream cut short ends the loop too: with no input left, `inflate` makes no progress and
    // returns an error instead of `Z_OK`.
    status = inflate(&state, Z_NO_FLUSH);
    bytes.append(block, sizeof block - state.avail_out);
  }
  inflateEnd(&state);
  if (status != Z_STREAM_END || bytes.size() > limit) {
    return {};
  }
  return bytes;
}

std::optional<Bytes> readFile(const FilePath& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    return {};
  }
  Bytes bytes(size, '\0');
  // A file that shrank after its size was taken gives nothing, while an empty file gives empty
  // bytes.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    return {};
  }
  return bytes;
}

int sweepPartialFiles(const FilePath& folder, std::chrono::seconds unchangedFor) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Files are collected first and removed afterwards, so that the folders do not change while they
  // are being walked.
  std::vector<FilePath> stray;
  const auto before = fs::file_time_type::clock::now() - unchangedFor;
  for (fs::recursive_directory_iterator
           entry(folder, fs::directory_options::skip_permission_denied, error),
       end;
       !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error) && isPartialFile(entry->path()) &&
        entry->last_write_time(error) < before) {
      stray.push_back(entry->path());
    }
  }
  return static_cast<int>(
      std::ranges::count_if(stray, [&](const FilePath& file) { return fs::remove(file, error); }));
}

bool writeFile(const FilePath& path, std::string_view bytes, Readers readers) {
  std::error_code error;
  // A failure here needs no check of its own, because `mkstemp` then fails as well.
  std::filesystem::create_directories(path.parent_path(), error);
  // The temporary file lies in the target's folder, since a rename replaces in one step only
  // within one file system.
  std::string temporary = path.string() + std::string(partialMark) + "XXXXXX";
  const int file = mkstemp(temporary.data());
  if (file < 0) {
    return false;
  }
  // `mkstemp` makes the file readable by its owner alone, so only the shared kind needs its mode
  // changed.
  bool written = readers == Readers::OnlyUser || fchmod(file, 0644) == 0;
  while (written && !bytes.empty()) {
    // `write` may take only part: if 4 of 10 bytes go, the next turn offers the other 6.
    const ssize_t count = write(file, bytes.data(), bytes.size());
    written = count > 0;
    bytes.remove_prefix(written ? count : 0);
  }
  // Private files are keys and logins, which nothing can make anew after a power cut.
  written = written && (readers == Readers::Anyone || fsync(file) == 0);
  // `close` stands first so that it runs even after a failed write. The rename comes only when
  // everything succeeded, so a failure leaves the old file as it was.
  written = close(file) == 0 && written && rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) {
    unlink(temporary.c_str());
  }
  return written;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "mathladder-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    throw std::runtime_error("cannot make the folder " + pattern);
  }
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The error is dropped, as a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
