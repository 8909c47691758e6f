/*
 * Unpacks zip files held in memory to a map from name to content, and packs such a map again, with
 * libzip. open() gives both directions an archive over a memory source that is counted by
 * reference, so the source can outlive the archive that uses it. readArchiveOnce() puts a cache,
 * keyed by a hash of the bytes, before readArchive().
 */
#include "platform/movie/Archive.h"

#include <zip.h>

#include <memory>

#include "platform/base/Owner.h"
#include "platform/base/Recent.h"

namespace platform {
namespace {

constexpr zip_int64_t mostEntries = 4096;
constexpr zip_uint64_t mostBytes = 64 << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Zip open(const Source& source, int flags) {
  Zip zip(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
  if (!zip) {
    throw ContentError("the file is no archive, or is cut short");
  }
  // Only a successful open takes the reference, so this may not come before the check; the archive
  // and `source` then each give back one.
  zip_source_keep(source.get());  // The archive has taken over one reference.
  return zip;
}

}  // namespace

Archive readArchive(std::string_view bytes) {
  // The 0 tells libzip not to free the buffer. It reads `bytes` in place, so they must live as
  // long as the archive.
  const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                      &zip_source_free);
  const Zip zip = open(source, ZIP_RDONLY);
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  Archive entries;
  zip_uint64_t room = mostBytes;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    // The stated size is checked before memory is taken for it, and against what earlier entries
    // left: after 40 MiB of the 64, an entry of 30 is refused.
    if (count > mostEntries || zip_stat_index(zip.get(), index, 0, &entry) != 0 ||
        entry.size > room) {
      throw ContentError("the archive is too large");
    }
    room -= entry.size;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(zip.get(), index, 0), &zip_fclose);
    Bytes content(entry.size, '\0');
    // Reading on past the end is what checks the length and the checksum.
    char beyond = 0;
    if (!file || zip_fread(file.get(), content.data(), entry.size) != std::ssize(content) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
      throw ContentError("an entry of the archive is broken");
    }
    entries[entry.name] = std::move(content);
  }
  return entries;
}

// A file that comes again, as when a screen is built anew, is unpacked once.
Ptr<const Archive> readArchiveOnce(std::string_view zip) {
  constexpr std::size_t budget = 8 << 20;
  return findRecent<Archive>(
      budget, contentHash(zip), [&] { return std::make_shared<const Archive>(readArchive(zip)); },
      [](const Archive& archive) {
        std::size_t size = 0;
        for (const auto& [name, bytes] : archive) {
          size += name.size() + bytes.size();
        }
        return size;
      });
}

Bytes writeArchive(const Archive& entries) {
  constexpr zip_uint16_t firstOfJanuary1980 = 0x21;
  const Source source(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  Zip zip = open(source, ZIP_TRUNCATE);
  for (const auto& [name, content] : entries) {
    // Nothing is copied here: zip_close() reads the contents, so `entries` must stay unchanged
    // until then.
    zip_source_t* data = zip_source_buffer(zip.get(), content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), data, ZIP_FL_ENC_UTF_8);
    const bool packed = name.ends_with(".mp3") || name.ends_with(".png");
    zip_set_file_compression(zip.get(), index, packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                             packed ? 0 : 6);
    zip_file_set_dostime(zip.get(), index, 0, firstOfJanuary1980, 0);
  }
  zip_stat_t written;
  // zip_close() writes the archive into the source and frees the zip, hence release(). The source
  // lives on through its kept reference, and only now has the final size to read.
  if (zip_close(zip.release()) != 0 || zip_source_stat(source.get(), &written) != 0 ||
      zip_source_open(source.get()) != 0) {
    throw std::runtime_error("cannot write an archive");
  }
  Bytes bytes(written.size, '\0');
  zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  return bytes;
}

}  // namespace platform
