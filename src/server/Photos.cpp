#include "server/Photos.h"

#include <fcntl.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/Workload.h"

namespace server {
namespace {

using namespace platform;

constexpr int longestSide = 2048;
constexpr int storedQuality = 90;
/// A progressive picture has about ten; thousands of tiny ones would take seconds to decode.
constexpr int mostScans = 100;

/// The pixels of a picture, three bytes each, row after row.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<JSAMPLE> rgb;
};

enum class Decoding { Clean, Broken, Empty, TooLarge };

/// libjpeg reports a failure by a jump back to the call, and a warning (such as data that ends too
/// soon or is not what a scan holds) by a count.
struct Errors {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
  /// What the encoder writes: here, so that it survives the jump.
  unsigned char* output = nullptr;
  unsigned long outputSize = 0;
};

void attach(Errors& errors, jpeg_common_struct& work) {
  work.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = [](j_common_ptr failed) {
    // NOLINTNEXTLINE(cert-err52-cpp): the way back out of libjpeg that it documents
    std::longjmp(reinterpret_cast<Errors*>(failed->err)->jump, 1);
  };
  errors.manager.output_message = [](j_common_ptr /*work*/) {};
}

/// Fills `pixels` only when the picture decodes without a warning.
Decoding decode(std::string_view bytes, Pixels& pixels) {
  jpeg_decompress_struct reader{};
  Errors errors;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = [](j_common_ptr work) {
    if (reinterpret_cast<j_decompress_ptr>(work)->input_scan_number > mostScans) {
      work->err->error_exit(work);
    }
  };
  attach(errors, *reinterpret_cast<jpeg_common_struct*>(&reader));
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&reader);
    return Decoding::Broken;
  }
  jpeg_create_decompress(&reader);
  reader.progress = &progress;
  jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&reader, TRUE);
  if (reader.image_width == 0 || reader.image_height == 0) {
    jpeg_destroy_decompress(&reader);
    return Decoding::Empty;
  }
  if (std::max(reader.image_width, reader.image_height) > longestSide) {
    jpeg_destroy_decompress(&reader);
    return Decoding::TooLarge;
  }
  reader.out_color_space = JCS_RGB;
  jpeg_start_decompress(&reader);
  pixels.width = static_cast<int>(reader.output_width);
  pixels.height = static_cast<int>(reader.output_height);
  const std::size_t stride = 3 * reader.output_width;
  pixels.rgb.resize(stride * reader.output_height);
  while (reader.output_scanline < reader.output_height) {
    JSAMPROW row = &pixels.rgb[reader.output_scanline * stride];
    jpeg_read_scanlines(&reader, &row, 1);
  }
  jpeg_finish_decompress(&reader);
  const bool isClean = errors.manager.num_warnings == 0;
  jpeg_destroy_decompress(&reader);
  return isClean ? Decoding::Clean : Decoding::Broken;
}

Bytes encode(Pixels& pixels) {
  jpeg_compress_struct writer{};
  Errors errors;
  attach(errors, *reinterpret_cast<jpeg_common_struct*>(&writer));
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&writer);
    std::free(errors.output);
    throw std::runtime_error("cannot write a photo anew");
  }
  jpeg_create_compress(&writer);
  jpeg_mem_dest(&writer, &errors.output, &errors.outputSize);
  writer.image_width = pixels.width;
  writer.image_height = pixels.height;
  writer.input_components = 3;
  writer.in_color_space = JCS_RGB;
  jpeg_set_defaults(&writer);
  jpeg_set_quality(&writer, storedQuality, TRUE);
  jpeg_start_compress(&writer, TRUE);
  const std::size_t stride = 3 * writer.image_width;
  while (writer.next_scanline < writer.image_height) {
    JSAMPROW row = &pixels.rgb[writer.next_scanline * stride];
    jpeg_write_scanlines(&writer, &row, 1);
  }
  jpeg_finish_compress(&writer);
  jpeg_destroy_compress(&writer);
  Bytes jpeg(reinterpret_cast<const char*>(errors.output), errors.outputSize);
  std::free(errors.output);
  return jpeg;
}

/// A file's name is only safe from a power cut once its folder has been written out.
bool syncFolder(const FilePath& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    return false;
  }
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

}  // namespace

std::string Photos::add(std::string_view upload, const std::string& who) {
  if (upload.size() > largestFile) {
    throw Refusal(Refusal::BadInput, "头像图片太大了");
  }
  // Only pixels are kept: whatever else the file held, a script in a comment or a page after the
  // picture, is left behind.
  Pixels pixels;
  Decoding decoding = Decoding::Broken;
  Bytes encoded;
  runHeavy(
      [&] {
        decoding = decode(upload, pixels);
        if (decoding == Decoding::Clean) {
          encoded = encode(pixels);
        }
      },
      who);
  switch (decoding) {
    case Decoding::Clean:
      break;
    case Decoding::TooLarge:
      throw Refusal(Refusal::BadInput, "头像图片太大了");
    case Decoding::Broken:
    case Decoding::Empty:
      throw Refusal(Refusal::BadInput, "头像必须是JPEG图片");
  }
  std::string name = randomName() + ".jpg";
  if (!writeFile(_folder / name, encoded, Readers::OnlyUser) || !syncFolder(_folder)) {
    throw std::runtime_error("cannot write into " + _folder.string());
  }
  return name;
}

void Photos::remove(const std::string& name) {
  std::error_code onlyWastesSpace;
  std::filesystem::remove(_folder / name, onlyWastesSpace);
}

void Photos::keepOnly(const std::set<std::string>& names) {
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, noFolder)) {
    if (!names.contains(entry.path().filename())) {
      std::error_code onlyWastesSpace;
      std::filesystem::remove(entry.path(), onlyWastesSpace);
    }
  }
}

}  // namespace server
