// The parts of the toolkit that few runs need, each in a library of its own that is loaded when
// first asked for, so that every start does not load it: the loader looks up each symbol that a
// library refers to as it loads it, a millisecond or more for each of these.
#pragma once

#include <sndfile.h>

#include <QPagedPaintDevice>
#include <QString>
#include <cstdint>

extern "C" {
/// Paints into the current OpenGL context; `width` × `height` device pixels.
QPaintDevice* mathladderOpenGLPaintDevice(int width, int height);
/// An A4 printer at high resolution. With a file name it writes a PDF file there; otherwise it asks
/// the user for a printer first and gives null when they decline.
QPagedPaintDevice* mathladderPrinter(const QString* pdfFile);

/// What the loudspeaker plays: `mix` fills a block of 16-bit samples.
struct MathladderSoundFeed {
  void* context;
  void (*mix)(void* context, std::int16_t* block, std::size_t count);
  /// Told once whether anything will be heard.
  void (*heard)(void* context, bool heard);
};
/// Plays the feed on the default sound device, one channel at `rate`, and runs the calling
/// thread's event loop until that is told to quit.
void mathladderPlaySound(const MathladderSoundFeed* feed, int rate);

/// The functions of libsndfile that sound files are read and written with.
struct MathladderSoundFiles {
  decltype(&sf_open_virtual) open;
  decltype(&sf_close) close;
  decltype(&sf_readf_float) read;
  decltype(&sf_writef_float) write;
  decltype(&sf_strerror) error;
};
const MathladderSoundFiles* mathladderSoundFiles();
}

namespace platform {

/// The function `name` of the library `part` beside the program, or null, having said why.
QFunctionPointer loadOnDemand(const char* part, const char* name);
/// Those functions, loaded once; throws ContentError where they cannot be.
const MathladderSoundFiles& soundFiles();

}  // namespace platform
