// A picture of pixels: downloaded, picked from the album, or drawn from display objects.
#pragma once

#include "platform/base/Bytes.h"
#include "platform/display/Drawable.h"

class QImage;

namespace platform {

class DisplayObject;

class Picture final : public Drawable {
 public:
  /// `density` is pixels per stage unit.
  explicit Picture(const QImage& image, double density = 1);
  /// The id of a picture that follows from the file that it was read from.
  struct FileId {
    std::uint64_t value;
  };
  Picture(const QImage& image, FileId id);
  ~Picture() override;

  /// Reads a PNG, JPEG, GIF or BMP file and turns it upright by its orientation tag. Throws
  /// ContentError when it is none, or too large.
  static Ptr<const Picture> decode(std::string_view bytes);
  /// Draws `object` and its children, visible or not, through `transform` in place of its own pose.
  static Ptr<const Picture> capture(const DisplayObject& object, Size size,
                                    const Transform& transform = {}, Color background = {0, 0},
                                    double density = 1);

  /// In pixels.
  int width() const;
  int height() const;
  /// 0xAARRGGBB, not premultiplied.
  std::uint32_t pixel(int x, int y) const;
  /// At least one pixel each way.
  Ptr<const Picture> scaledTo(int width, int height) const;
  Bytes encodePng() const;
  Bytes encodeJpeg(int quality) const;

  Rect bounds() const override;
  void paint(QPainter& painter) const override;
  const void* paintingKey() const override { return this; }

 private:
  static QImage decodeImage(std::string_view bytes);

  std::unique_ptr<QImage> _image;
  double _density;
};

}  // namespace platform
