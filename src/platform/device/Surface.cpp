#include "platform/device/Surface.h"

#include <filesystem>
#include <future>

#include <QBackingStore>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "platform/base/Text.h"
#include "platform/ondemand/OnDemand.h"

namespace platform {
namespace {

class CpuSurface final : public Surface {
 public:
  explicit CpuSurface(QWindow& window) : _window(window), _store(&window) {}

  // The store's memory, shared with the display server, is slow to touch for the first time, a
  // few milliseconds for a whole window. A thread touches it while the application loads, so that
  // the first frame, which waits on that loading, need not.
  void prepare() override {
    _store.resize(_window.size());
    if (QPaintDevice* device = _store.paintDevice();
        device && device->devType() == QInternal::Image) {
      const auto& image = static_cast<const QImage&>(*device);
      _touching = std::async(std::launch::async, [pixels = const_cast<uchar*>(image.constBits()),
                                                  size = image.sizeInBytes()] {
        for (qsizetype at = 0; at < size; at += 4096) {
          pixels[at] = 0;
        }
      });
    }
  }

  // Where the window's pixels are the device's, the renderer paints straight into the store, which
  // keeps them from frame to frame. Otherwise the frame is kept in an image of device pixels, which
  // spares the renderer the window's scaling.
  void present(Renderer& renderer, const QRegion& changes) override {
    if (_touching.valid()) {
      _touching.get();
    }
    if (_store.size() != _window.size()) {
      _store.resize(_window.size());
    }
    if (_window.devicePixelRatio() == 1 && renderer.view().size() == _window.size()) {
      _frame = QImage();
      _store.beginPaint(changes);
      {
        QPainter painter(_store.paintDevice());
        renderer.paint(painter, changes);
      }
      _store.endPaint();
      _store.flush(changes);
      return;
    }
    if (_frame.size() != renderer.view().size()) {
      _frame = freshImage(renderer.view().size(), QImage::Format_RGB32);
    }
    {
      QPainter painter(&_frame);
      renderer.paint(painter, changes);
    }
    const double density = _window.devicePixelRatio();
    const QTransform toWindow = QTransform::fromScale(1 / density, 1 / density);
    QRegion shown;
    for (const QRect& rect : changes) {
      shown += toWindow.mapRect(QRectF(rect)).toAlignedRect();
    }
    _store.beginPaint(shown);
    {
      // Rectangle by rectangle: under a clip of several, Qt copies the image span by span and
      // hands each to its thread pool, which costs far more than the copy.
      QPainter painter(_store.paintDevice());
      painter.setTransform(toWindow);
      for (const QRect& rect : changes) {
        painter.drawImage(rect, _frame, rect);
      }
    }
    _store.endPaint();
    _store.flush(shown);
  }

 private:
  QWindow& _window;
  QBackingStore _store;
  QImage _frame;
  /// Last, so that the store outlasts the thread that touches it: going, it waits for that.
  std::future<void> _touching;
};

class OpenGLSurface final : public Surface {
 public:
  explicit OpenGLSurface(QWindow& window) : _window(window) {
    QSurfaceFormat format;
    format.setSamples(4);
    format.setStencilBufferSize(8);
    window.setSurfaceType(QWindow::OpenGLSurface);
    window.setFormat(format);
    _context.setFormat(format);
    if (!_makeDevice || !_context.create()) {
      throw std::runtime_error("OpenGL is not available here; try --renderer cpu");
    }
  }

  // A swap leaves the buffer undefined, so every frame is painted whole.
  void present(Renderer& renderer, const QRegion&) override {
    if (!_context.makeCurrent(&_window)) {
      return;
    }
    {
      const QSize size = renderer.view().size();
      const std::unique_ptr<QPaintDevice> device(_makeDevice(size.width(), size.height()));
      QPainter painter(device.get());
      renderer.paint(painter, renderer.view());
    }
    _context.swapBuffers(&_window);
  }

 private:
  QWindow& _window;
  QOpenGLContext _context;
  decltype(&mathladderOpenGLPaintDevice) _makeDevice = reinterpret_cast<decltype(_makeDevice)>(
      loadOnDemand("mathladder-opengl", "mathladderOpenGLPaintDevice"));
};

}  // namespace

bool Surface::hasRealGpu() {
  // Checked first, because starting a software OpenGL only to refuse it takes long.
  if (!std::filesystem::exists("/dev/dri") && !std::filesystem::exists("/dev/nvidiactl")) {
    return false;
  }
  QOpenGLContext context;
  QOffscreenSurface surface;
  surface.create();
  if (!context.create() || !context.makeCurrent(&surface)) {
    return false;
  }
  const auto* renderer =
      reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  const std::string name = lowerCase(renderer ? renderer : "software");
  return std::ranges::none_of(
      std::array{"llvmpipe", "softpipe", "software", "swrast", "swiftshader"},
      [&](const char* word) { return contains(name, word); });
}

std::unique_ptr<Surface> Surface::onCpu(QWindow& window) {
  return std::make_unique<CpuSurface>(window);
}

std::unique_ptr<Surface> Surface::onOpenGL(QWindow& window) {
  return std::make_unique<OpenGLSurface>(window);
}

}  // namespace platform
