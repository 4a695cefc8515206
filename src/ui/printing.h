#pragma once

#include "core/language.h"
#include "core/version.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

class QAbstractItemView;

// The one seam through which every window is printed. The program prints the window's contents
// on the system's default printer, without a dialog: the widgets drawn straight onto the page as
// vector text and lines, scaled to fit inside the margins at no more than their size on screen,
// at the top of the first page, under a header line with the program, the window's title, the date
// and time and, on more than one page, the page number. What is there to act on rather than to read
// is left out: push buttons, the menu bar, the text cursor, focus and selections. A list prints all
// its entries: those its box does not show go on below the window and on further pages, each part
// under the list's column heads. Where no printer is available the program offers, in the window's
// language, to save the print as a PDF file named after the window's title and the date. Tests may
// install a handler.
namespace ui {

using PrintHandler = std::function<void(QWidget* window)>;

void printWindow(QWidget* window, Language language);

PrintHandler setPrintHandler(PrintHandler handler);

// The column heads standing above a list, printed again above each part of the list that goes on
// below the window or on a further page.
void setHeads(QAbstractItemView* list, const QStringList& heads);
// A list the user chooses an entry from: printed as its box shows it, the entry chosen in view and
// marked as chosen, rather than with every entry.
void setChoice(QAbstractItemView* list);
// A window too wide for the page at its size on screen that can lay itself out for paper (a plot
// below a table rather than beside it): a print that would show its text smaller than 8 pt asks it
// to, prints it so where that shows it larger, and lays it out for the screen again.
class LaysOutForPaper {
public:
    virtual void layOutForPaper(bool paper) = 0;

protected:
    ~LaysOutForPaper() = default;
};

// The parts of the real print, for the program and its tests:
// prints the window on the default printer; false when there is none;
bool printOnDefaultPrinter(QWidget* window, Language language);
// writes the same print as a PDF file; false when the file cannot be written;
bool saveAsPdf(QWidget* window, Language language, const QString& path);
// the header line's two parts: the program and the window's title on the left, the date and time
// (in the window's language and the locale's country) on the right;
std::pair<QString, QString> printHeader(QWidget* window, Language language, const QDateTime& when);
// the file name offered for the PDF: the window's title and the date.
QString pdfFileName(const QString& title, QDate date);

// Save as PDF…: the print written to a PDF file the user chooses (offered as pdfFileName in the
// documents folder), with a message where it cannot be written.
void savePdfAs(QWidget* window, Language language);
// The caption of Save as PDF… in the language, with its access key.
QString savePdfCaption(Language language);

} // namespace ui
