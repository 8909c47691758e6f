/*
 * Makes an A4 printer that writes a PDF file or is chosen in Qt's dialog. The caller owns the
 * result; a declined dialog deletes the printer.
 */
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "platform/ondemand/OnDemand.h"

QPagedPaintDevice* mathladderPrinter(const QString* pdfFile) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(QPageSize(QPageSize::A4));
  if (pdfFile) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(*pdfFile);
  } else if (QPrintDialog(printer.get()).exec() != QDialog::Accepted) {
    return nullptr;
  }
  return printer.release();
}
