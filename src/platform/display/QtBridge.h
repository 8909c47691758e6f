// Conversions to Qt's types, for the platform's own source files.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <string_view>

#include "platform/base/Geometry.h"

namespace platform {

inline QString toQt(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}
inline QByteArray toQtBytes(std::string_view bytes) {
  return {bytes.data(), std::ssize(bytes)};
}
inline QPointF toQt(Point point) {
  return {point.x, point.y};
}
inline QRectF toQt(Rect rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}
inline QTransform toQt(const Transform& t) {
  return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}
inline QColor toQt(Color color) {
  QColor result(QRgb{color.rgb});
  result.setAlphaF(static_cast<float>(std::clamp(color.alpha, 0.0, 1.0)));
  return result;
}
inline Rect fromQt(const QRectF& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

/// The whole pixels that `rect` touches, kept within what an int can hold.
inline QRect pixelsOf(Rect rect) {
  const Rect near = rect.intersected({-1e6, -1e6, 2e6, 2e6});
  return near.isEmpty() ? QRect() : toQt(near.grown(-1e-4)).toAlignedRect();
}

/// An image of `size` whose pixels are all zero: transparent, or black without alpha. Large ones
/// get memory of their own from the system, in pages of 2 MB where it has them, as a fresh 4 kB
/// page costs far more to touch first than to paint. When they go, their memory is kept for the
/// next ones of the same size.
QImage freshImage(QSize size, QImage::Format format);
/// Gives the memory kept that way back to the system; for when the program rests.
void releaseKeptImages();

inline QImage clearImage(QSize size) {
  return freshImage(size, QImage::Format_ARGB32_Premultiplied);
}

inline void smoothen(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
}

}  // namespace platform
