#include "ui/printing.h"

#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace ui {

namespace {

PrintHandler& handler() {
    static PrintHandler installed;
    return installed;
}

// The window's image scaled to the page's width (never enlarged), at the top left of the page.
bool paintImage(QWidget* window, QPrinter& printer) {
    const QPixmap image = contentImage(window);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    const double toDevice = printer.resolution() / static_cast<double>(window->logicalDpiX());
    double scale = toDevice;
    if (image.width() * scale > page.width()) scale = page.width() / static_cast<double>(image.width());
    painter.scale(scale, scale);
    painter.drawPixmap(0, 0, image);
    return painter.end();
}

void offerPdf(QWidget* window, Language language) {
    const bool german = language == Language::German;
    const QString title = german ? QStringLiteral("Drucken") : QStringLiteral("Print");
    const QString question = german
                                 ? QStringLiteral("Es ist kein Drucker verfügbar.\nSoll das Fenster als "
                                                  "PDF-Datei gespeichert werden?")
                                 : QStringLiteral("No printer is available.\nSave the window as a PDF file "
                                                  "instead?");
    if (QMessageBox::question(window, title, question) != QMessageBox::Yes) return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        window, title, folder + "/" + window->objectName() + ".pdf", QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    if (!saveAsPdf(window, path))
        QMessageBox::warning(window, title,
                             (german ? QStringLiteral("Die Datei konnte nicht geschrieben werden:\n")
                                     : QStringLiteral("The file could not be written:\n")) +
                                 path);
}

} // namespace

QPixmap contentImage(QWidget* window) {
    const auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || !bar->isVisible()) return window->grab();
    const int top = bar->geometry().bottom() + 1;
    return window->grab(QRect(0, top, window->width(), window->height() - top));
}

bool printOnDefaultPrinter(QWidget* window) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(window->windowTitle());
    return paintImage(window, printer);
}

bool saveAsPdf(QWidget* window, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(window->windowTitle());
    return paintImage(window, printer);
}

void printWindow(QWidget* window, Language language) {
    if (handler()) {
        handler()(window);
        return;
    }
    if (!printOnDefaultPrinter(window)) offerPdf(window, language);
}

PrintHandler setPrintHandler(PrintHandler replacement) {
    return std::exchange(handler(), std::move(replacement));
}

} // namespace ui
