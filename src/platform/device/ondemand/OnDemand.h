// The parts of the toolkit that few runs need, each in a library of its own that is loaded when
// first asked for, so that every start does not load it: the loader looks up each symbol that a
// library refers to as it loads it, a millisecond or more for each of these.
#pragma once

#include <QPagedPaintDevice>
#include <QString>

extern "C" {
/// Paints into the current OpenGL context; `width` × `height` device pixels.
QPaintDevice* mathladderOpenGLPaintDevice(int width, int height);
/// An A4 printer at high resolution. With a file name it writes a PDF file there; otherwise it asks
/// the user for a printer first and gives null when they decline.
QPagedPaintDevice* mathladderPrinter(const QString* pdfFile);
}

namespace platform {

/// The function `name` of the library `part` beside the program, or null, having said why.
QFunctionPointer loadOnDemand(const char* part, const char* name);

}  // namespace platform
