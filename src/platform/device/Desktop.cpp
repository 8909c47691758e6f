/*
 * Gives a Device its desktop services: choosing pictures, printing and holding off the screen
 * saver. Both printers get a paged device from the same on-demand library and wrap it in the same
 * job, which draws display objects as vectors. A job begins painting with its first page and is
 * finished by sending it.
 */
#include "platform/device/Desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "platform/base/Loop.h"
#include "platform/display/DrawList.h"
#include "platform/ondemand/OnDemand.h"

namespace platform {
namespace {

class FileDialogAlbum final : public Album {
  bool canBrowse() const override { return true; }

  // The dialog blocks until it is closed. Cancelling still returns true, but `chosen` is then
  // never called.
  bool browse(Tie owner, std::function<void(const Choice&)> chosen) override {
    // A folder that is not there would be taken for the name of a file in the one above.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    folder = QDir(folder).exists() ? folder : QDir::homePath();
    const QString file = QFileDialog::getOpenFileName(nullptr, "选择照片", folder,
                                                      "图片 (*.jpg *.jpeg *.png *.gif *.bmp)");
    if (!file.isEmpty()) {
      // The choice goes through the loop, tied to `owner`, instead of being reported from inside
      // this call.
      Loop::current().post(std::move(owner),
                           std::bind_front(std::move(chosen), choiceOf(file.toStdString())));
    }
    return true;
  }
};

/// Printing needs a library that only printing uses; it is loaded for the first job.
std::unique_ptr<QPagedPaintDevice> makePrinter(const QString* pdfFile) {
  // Being static, the lookup happens once, and a failed one is kept as well: later calls return
  // null without trying again.
  static const auto make = reinterpret_cast<decltype(&mathladderPrinter)>(
      loadOnDemand("mathladder-print", "mathladderPrinter"));
  return std::unique_ptr<QPagedPaintDevice>(make ? make(pdfFile) : nullptr);
}

class QtPrintJob final : public PrintJob {
 public:
  explicit QtPrintJob(std::unique_ptr<QPagedPaintDevice> printer) : _printer(std::move(printer)) {}

  Size pageSize() const override {
    return fromQt(_printer->pageLayout().paintRect(QPageLayout::Point)).size();
  }

  // The first page starts the painter on the printer and later ones ask for a new sheet. An empty
  // page is refused before either, so it uses no paper.
  bool addPage(const DisplayObject& page) override {
    const Rect source = page.localBounds();
    if (source.isEmpty() ||
        !(_painter.isActive() ? _printer->newPage() : _painter.begin(_printer.get()))) {
      return false;
    }
    const QRect paper = _painter.viewport();
    // The smaller ratio fits the whole page without distortion: a 300 by 200 source on 600 by 800
    // paper gives min(2, 4) = 2 and fills 600 by 400.
    const double scale = std::min(paper.width() / source.width, paper.height() / source.height);
    // The origin is moved to zero before scaling; in the other order the offset would have to be
    // scaled too.
    const Transform toPaper =
        Transform::translation(-source.origin()).then(Transform::scaling(scale, scale));
    paintFromVectors(_painter, flatten(page, toPaper, {{}, paper.size()}));
    return true;
  }

  // False when no page was added, since the painter was never started.
  bool send() override { return _painter.isActive() && _painter.end(); }

 private:
  // Declared before the painter so that it is destroyed after it; a painter must not outlive the
  // device it paints on.
  std::unique_ptr<QPagedPaintDevice> _printer;
  QPainter _painter;
};

std::unique_ptr<PrintJob> jobOn(std::unique_ptr<QPagedPaintDevice> printer) {
  // Without a printer there is no job, and the caller gets null.
  return printer ? std::make_unique<QtPrintJob>(std::move(printer)) : nullptr;
}

class DialogPrinter final : public Printer {
  std::unique_ptr<PrintJob> startJob() override { return jobOn(makePrinter(nullptr)); }
};

class PdfPrinter final : public Printer {
 public:
  explicit PdfPrinter(FilePath file) : _file(std::move(file)) {}

  std::unique_ptr<PrintJob> startJob() override {
    const QString file = toQt(_file.native());
    return jobOn(makePrinter(&file));
  }

 private:
  FilePath _file;
};

/// Asks the desktop's screen saver to stay off. Where there is none, the screen does not sleep
/// anyway.
class ScreenSaverHold {
 public:
  // Blocks for up to 200 ms waiting for the reply.
  void operator()(bool hold) {
    constexpr int patience = 200;
    const QString service = "org.freedesktop.ScreenSaver";
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
      return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver",
                                                       service, hold ? "Inhibit" : "UnInhibit");
    call.setArguments(hold ? QVariantList{"mathladder", "正在学习"} : QVariantList{_cookie});
    // Inhibit answers with a cookie that UnInhibit must hand back. A reply without arguments, as
    // from UnInhibit or a failed call, leaves 0 here.
    _cookie = QDBusConnection::sessionBus()
                  .call(call, QDBus::Block, patience)
                  .arguments()
                  .value(0)
                  .toUInt();
  }

 private:
  uint _cookie = 0;
};

}  // namespace

std::unique_ptr<Printer> Printer::toPdf(FilePath file) {
  return std::make_unique<PdfPrinter>(std::move(file));
}

void useDesktopServices(Device& device) {
  device.album = std::make_unique<FileDialogAlbum>();
  device.printer = std::make_unique<DialogPrinter>();
  // The function object keeps its cookie between calls, so the hold and its release must go
  // through this same handler.
  device.onKeepAwake = ScreenSaverHold();
}

}  // namespace platform
