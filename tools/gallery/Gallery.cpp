/*
 * Saves each picture at full size as a PNG and keeps a shrunk copy for a contact sheet. The
 * twelfth copy completes a sheet, which is written at once and empties the list. A failed write
 * throws, so the caller learns of it.
 */
#include "gallery/Gallery.h"

namespace gallery {
namespace {

constexpr int columns = 4;
constexpr int rows = 3;
constexpr Size thumbnail{640, 400};
constexpr Size cell{650, 436};

void save(const FilePath& file, const Picture& picture) {
  if (!writeFile(file, picture.encodePng())) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

void Album::add(const std::string& name, const Picture& picture) {
  save(_folder / (name + ".png"), picture);
  // The smaller ratio fits both sides and keeps the shape: 1280x720 gives 0.5, so 640x360.
  const double scale =
      std::min(thumbnail.width / picture.width(), thumbnail.height / picture.height());
  _thumbnails.emplace_back(name,
                           picture.scaledTo(picture.width() * scale, picture.height() * scale));
  if (_thumbnails.size() == columns * rows) {
    finishSheet();
  }
}

void Album::finishSheet() {
  if (_thumbnails.empty()) {
    return;
  }
  const auto sheet = std::make_shared<Container>();
  for (int index = 0; const auto& [name, picture] : _thumbnails) {
    // Cells fill row by row: index 5 is column 1 of row 1, at 655, 440.
    const Point corner{index % columns * cell.width + 5, index / columns * cell.height + 4};
    sheet->add<TextField>(name, TextFormat{.size = 20, .color = 0xFFFFFF}).setPosition(corner);
    sheet->add<DisplayObject>(picture).setPosition(corner + Point{0, 28});
    ++index;
  }
  // Rounds the rows up: five thumbnails need (5 + 3) / 4 = 2.
  const Size size{columns * cell.width, (_thumbnails.size() + columns - 1) / columns * cell.height};
  // Adding 1000 and dropping the first digit pads the number, so sheet 1 becomes "sheet-001.png".
  save(_folder / concat("sheet-", concat(1000 + ++_sheets).substr(1), ".png"),
       *Picture::capture(*sheet, size, {}, 0x303030));
  _thumbnails.clear();
}

}  // namespace gallery
