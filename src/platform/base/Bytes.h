// Raw bytes: digests, zlib streams and files.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Bytes = std::string;
using FilePath = std::filesystem::path;

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

Bytes deflateZlib(std::string_view bytes);
/// Nothing when the stream is broken, cut short or grows beyond `limit` bytes.
std::optional<Bytes> inflateZlib(std::string_view stream, std::size_t limit);

std::optional<Bytes> readFile(const FilePath& path);

enum class Readers { Anyone, OnlyUser };
/// Replaces the file in one step, making its folders: a reader finds the old bytes or the new ones.
[[nodiscard]] bool writeFile(const FilePath& path, std::string_view bytes,
                             Readers readers = Readers::Anyone);
/// Removes what `writeFile` left half written when its process was killed: under the folder, the
/// temporary files that have not changed for `unchangedFor`, so that another process's writes
/// under way are spared. Gives how many went.
int sweepPartialFiles(const FilePath& folder,
                      std::chrono::seconds unchangedFor = std::chrono::seconds(60));

/// A new empty folder that is removed with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();
  const FilePath& path() const { return _path; }

 private:
  FilePath _path;
};

}  // namespace platform
