#pragma once

#include "calc/framework/form.h"

#include <QString>
#include <QWidget>

#include <functional>

// The one seam through which every window is printed. The program prints the image of the
// window's contents (without its menu bar) on the system's default printer, without a dialog;
// where no printer is available it offers, in the window's language, to save that image as a PDF
// file instead. Tests may install a handler.
namespace ui {

using PrintHandler = std::function<void(QWidget* window)>;

void printWindow(QWidget* window, Language language);

PrintHandler setPrintHandler(PrintHandler handler);

// The parts of the real print, for the program and its tests:
// the image of the window's contents, below its menu bar;
QPixmap contentImage(QWidget* window);
// prints the window's image on the default printer; false when there is none;
bool printOnDefaultPrinter(QWidget* window);
// writes the window's image as a one-page PDF file; false when the file cannot be written.
bool saveAsPdf(QWidget* window, const QString& path);

} // namespace ui
