/*
 * Holds pixels as one premultiplied ARGB image, made by decoding a file or by drawing display
 * objects, and paints it into bounds of its pixel size divided by its density. Decoded pictures
 * take their id from the file's bytes and are shared through a cache of recent ones; the others
 * get a new id each. Scaling makes a new picture and leaves this one as it is.
 */
#include "platform/display/Picture.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/base/Recent.h"
#include "platform/display/DrawList.h"

namespace platform {
namespace {

Bytes encode(const QImage& image, const char* format, int quality) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return buffer.data().toStdString();
}

}  // namespace

Picture::Picture(const QImage& image, double density)
    : _image(std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))),
      _density(density) {}

Picture::Picture(const QImage& image, FileId id)
    : Drawable(id.value),
      _image(std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))),
      _density(1) {}

Picture::~Picture() = default;

// A file that comes again, as on a screen built anew, is decoded once.
Ptr<const Picture> Picture::decode(std::string_view bytes) {
  constexpr std::size_t budget = 16 << 20;
  const std::uint64_t key = contentHash(bytes);
  return findRecent<Picture>(
      budget, key, [&] { return std::make_shared<const Picture>(decodeImage(bytes), FileId{key}); },
      [](const Picture& picture) {
        // Four bytes a pixel, as the constructor converts to 32-bit: a picture of 1000 by 500
        // counts as 2,000,000 bytes of the budget.
        return std::size_t(picture.width()) * std::size_t(picture.height()) * 4;
      });
}

QImage Picture::decodeImage(std::string_view bytes) {
  constexpr qint64 maximumPixels = 60'000'000;
  QByteArray data = toQtBytes(bytes);
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  reader.setAllocationLimit(256);
  const bool isKnown = QByteArrayList{"png", "jpeg", "gif", "bmp"}.contains(reader.format());
  // The size is asked for before anything is decoded, and multiplied in 64 bits so that it cannot
  // overflow. At four bytes a pixel the maximum takes 240 million bytes, within the reader's limit
  // of 256 MB; an image that needs more than that limit comes back null and counts as broken.
  if (isKnown && qint64{reader.size().width()} * reader.size().height() > maximumPixels) {
    throw ContentError("a picture is too large");
  }
  QImage image = isKnown ? reader.read() : QImage();
  if (image.isNull()) {
    throw ContentError("a picture is broken");
  }
  return image;
}

Ptr<const Picture> Picture::capture(const DisplayObject& object, Size size,
                                    const Transform& transform, Color background, double density) {
  // A size of 100 by 50 at density 2 gives 200 by 100 pixels, and bounds() divides them back to
  // 100 by 50.
  QImage image = clearImage(pixelsOf({0, 0, size.width * density, size.height * density}).size());
  image.fill(toQt(background));
  {
    QPainter painter(&image);
    const Transform toPixels = transform.then(Transform::scaling(density, density));
    paintFromVectors(painter, flatten(object, toPixels, image.rect()));
  }
  return std::make_shared<Picture>(image, density);
}

int Picture::width() const {
  return _image->width();
}

int Picture::height() const {
  return _image->height();
}

std::uint32_t Picture::pixel(int x, int y) const {
  return _image->valid(x, y) ? qUnpremultiply(_image->pixel(x, y)) : 0;
}

// The result has density 1, so its bounds equal its new pixel size whatever the density here.
Ptr<const Picture> Picture::scaledTo(int width, int height) const {
  return std::make_shared<Picture>(_image->scaled(std::max(width, 1), std::max(height, 1),
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Bytes Picture::encodePng() const {
  return encode(*_image, "png", 60);
}

Bytes Picture::encodeJpeg(int quality) const {
  return encode(*_image, "jpeg", quality);
}

Rect Picture::bounds() const {
  return {0, 0, width() / _density, height() / _density};
}

void Picture::paint(QPainter& painter) const {
  // The painter's own filter looks at four pixels only, which makes a much reduced picture ragged.
  const QSize shown = pixelsOf(fromQt(painter.transform().mapRect(toQt(bounds())))).size();
  // True below two thirds of the stored width: a picture 300 pixels wide is scaled beforehand when
  // shown at 199 pixels, but not at 200.
  const bool muchSmaller = !shown.isEmpty() && shown.width() * 3 < width() * 2;
  painter.drawImage(toQt(bounds()), muchSmaller ? _image->scaled(shown, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation)
                                                : *_image);
}

}  // namespace platform
