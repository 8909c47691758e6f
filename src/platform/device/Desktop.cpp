#include "platform/device/Desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "platform/base/Loop.h"
#include "platform/display/DrawList.h"

namespace platform {
namespace {

class FileDialogAlbum final : public Album {
  bool canBrowse() const override { return true; }

  bool browse(Tie owner, std::function<void(const Choice&)> chosen) override {
    // A folder that is not there would be taken for the name of a file in the one above.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    folder = QDir(folder).exists() ? folder : QDir::homePath();
    const QString file = QFileDialog::getOpenFileName(nullptr, "选择照片", folder,
                                                      "图片 (*.jpg *.jpeg *.png *.gif *.bmp)");
    if (!file.isEmpty()) {
      Loop::current().post(std::move(owner),
                           std::bind_front(std::move(chosen), choiceOf(file.toStdString())));
    }
    return true;
  }
};

class QtPrintJob final : public PrintJob {
 public:
  QtPrintJob() { printer.setPageSize(QPageSize(QPageSize::A4)); }

  Size pageSize() const override { return fromQt(printer.pageRect(QPrinter::Point)).size(); }

  bool addPage(const DisplayObject& page) override {
    const Rect source = page.localBounds();
    if (source.isEmpty() || !(_painter.isActive() ? printer.newPage() : _painter.begin(&printer))) {
      return false;
    }
    const QRect paper = _painter.viewport();
    const double scale = std::min(paper.width() / source.width, paper.height() / source.height);
    const Transform toPaper =
        Transform::translation(-source.origin()).then(Transform::scaling(scale, scale));
    paintFromVectors(_painter, flatten(page, toPaper, {{}, paper.size()}));
    return true;
  }

  bool send() override { return _painter.isActive() && _painter.end(); }

  QPrinter printer{QPrinter::HighResolution};

 private:
  QPainter _painter;
};

class DialogPrinter final : public Printer {
  std::unique_ptr<PrintJob> startJob() override {
    auto job = std::make_unique<QtPrintJob>();
    return QPrintDialog(&job->printer).exec() == QDialog::Accepted ? std::move(job) : nullptr;
  }
};

class PdfPrinter final : public Printer {
 public:
  explicit PdfPrinter(FilePath file) : _file(std::move(file)) {}

  std::unique_ptr<PrintJob> startJob() override {
    auto job = std::make_unique<QtPrintJob>();
    job->printer.setOutputFormat(QPrinter::PdfFormat);
    job->printer.setOutputFileName(toQt(_file.native()));
    return job;
  }

 private:
  FilePath _file;
};

/// Asks the desktop's screen saver to stay off. Where there is none, the screen does not sleep
/// anyway.
class ScreenSaverHold {
 public:
  void operator()(bool hold) {
    constexpr int patience = 200;
    const QString service = "org.freedesktop.ScreenSaver";
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
      return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver",
                                                       service, hold ? "Inhibit" : "UnInhibit");
    call.setArguments(hold ? QVariantList{"mathladder", "正在学习"} : QVariantList{_cookie});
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
  device.onKeepAwake = ScreenSaverHold();
}

}  // namespace platform
