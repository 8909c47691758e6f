/*
 * Makes a Qt OpenGL paint device, which the caller must delete.
 */
#include <QOpenGLPaintDevice>

#include "platform/ondemand/OnDemand.h"

QPaintDevice* mathladderOpenGLPaintDevice(int width, int height) {
  return new QOpenGLPaintDevice(QSize(width, height));
}
