#include "ui/printing.h"

#include "calc/datasheet.h"

#include "ui/filechooser.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/pageplan.h"
#include "ui/paper.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ui {

namespace {

constexpr char kHeads[] = "printedHeads";
constexpr char kChoice[] = "printedAsChoice";
// No text on paper is smaller than this, where a window laid out for paper avoids it.
constexpr double kSmallestPoints = 8;
// The page's margins in mm: room on the left to punch and file the page.
const QMarginsF kMargins(20, 12, 12, 12);
constexpr double kHeaderPoints = 9;

PrintHandler& installedPrintHandler() {
    static PrintHandler installed;
    return installed;
}

// What is there to act on, not to read.
bool leftOut(const QWidget* widget) {
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget) ||
           qobject_cast<const QMenuBar*>(widget);
}

// The widget whose contents are printed: a main window's central widget, else the window; of a
// window that scrolls on a small screen, everything it scrolls, not the part in view.
QWidget* contentsOf(QWidget* window) {
    QWidget* contents = window;
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget())
        contents = main->centralWidget();
    auto* area = qobject_cast<QScrollArea*>(contents);
    if (!area) area = window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    return area && area->widget() ? area->widget() : contents;
}

// Calls `visit` for every widget the print shows, parents before their children, in the order
// they are stacked; of a list's or table's own parts (its viewport, its scroll bars) only a
// table's column heads, which are visited as a whole.
void forEachPrinted(QWidget* parent, const std::function<void(QWidget*)>& visit) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || widget->isHidden() || leftOut(widget)) continue;
        visit(widget);
        if (auto* table = qobject_cast<QTableView*>(widget)) {
            if (!table->horizontalHeader()->isHidden()) visit(table->horizontalHeader());
        } else if (!qobject_cast<QAbstractItemView*>(widget)) {
            forEachPrinted(widget, visit);
        }
    }
}

// The part of the contents the print shows: everything printed, with the layout's margins around
// it, so room left by buttons at the edges is not printed blank.
QRect printedArea(QWidget* root) {
    QRect bounds;
    forEachPrinted(root, [&](QWidget* w) { bounds |= QRect(w->mapTo(root, QPoint(0, 0)), w->size()); });
    if (bounds.isEmpty()) return root->rect();
    const QMargins margins = root->layout() ? root->layout()->contentsMargins() : QMargins();
    return bounds.marginsAdded(margins).intersected(root->rect());
}

// The size of the smallest text printed, in points on screen.
double smallestPoints(QWidget* root) {
    double smallest = std::numeric_limits<double>::infinity();
    forEachPrinted(root, [&](QWidget* w) {
        const QFont& font = w->font();
        const double points = font.pointSizeF() > 0 ? font.pointSizeF()
                                                    : font.pixelSize() * 72.0 / std::max(1, w->logicalDpiY());
        smallest = std::min(smallest, points);
    });
    return smallest;
}

// While it lives, the window shows no text cursor, focus or selection; afterwards it shows them
// as before. Nothing the window's handlers watch changes: no text, no entry, no value.
class PrintPose {
public:
    explicit PrintPose(QWidget* window) {
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (!edit->hasSelectedText()) continue;
            const int start = edit->selectionStart();
            const int length = edit->selectionLength();
            // A selection made backwards keeps the cursor at its start.
            const bool backwards = edit->cursorPosition() == start;
            m_edits.push_back({edit, backwards ? start + length : start, backwards ? -length : length});
            edit->deselect();
        }
        // An information text draws its selection even without the focus.
        for (QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>()) {
            QTextCursor cursor = text->textCursor();
            if (!cursor.hasSelection()) continue;
            m_texts.push_back({text, cursor});
            cursor.clearSelection();
            text->setTextCursor(cursor);
        }
        if (QWidget* focus = window->focusWidget(); focus && focus->hasFocus()) {
            m_focus = focus;
            focus->clearFocus();
        }
        // Access keys are for the keyboard: captions, options and frames print without their
        // underlines.
        const auto plain = [this](QWidget* widget, const QString& text, auto set) {
            if (!text.contains(QLatin1Char('&'))) return;
            m_captions.push_back({widget, text, [widget, set](const QString& shown) { set(widget, shown); }});
            set(widget, withoutAccessKey(text));
        };
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy())
                plain(label, label->text(),
                      [](QWidget* w, const QString& t) { static_cast<QLabel*>(w)->setText(t); });
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (!leftOut(button))
                plain(button, button->text(),
                      [](QWidget* w, const QString& t) { static_cast<QAbstractButton*>(w)->setText(t); });
        for (QGroupBox* frame : window->findChildren<QGroupBox*>())
            plain(frame, frame->title(),
                  [](QWidget* w, const QString& t) { static_cast<QGroupBox*>(w)->setTitle(t); });
    }

    ~PrintPose() {
        for (const Caption& caption : m_captions)
            if (caption.widget) caption.restore(caption.text);
        if (m_focus) m_focus->setFocus(Qt::OtherFocusReason);
        for (const Selection& s : m_edits)
            if (s.widget) s.widget->setSelection(s.start, s.length);
        for (const auto& [text, cursor] : m_texts)
            if (text) text->setTextCursor(cursor);
    }

    PrintPose(const PrintPose&) = delete;
    PrintPose& operator=(const PrintPose&) = delete;

private:
    struct Selection {
        QPointer<QLineEdit> widget;
        int start;
        int length; // negative: selected backwards
    };
    struct Caption {
        QPointer<QWidget> widget;
        QString text; // as the window shows it, with its access key
        std::function<void(const QString&)> restore;
    };
    QPointer<QWidget> m_focus;
    std::vector<Selection> m_edits;
    std::vector<Caption> m_captions;
    std::vector<std::pair<QPointer<QPlainTextEdit>, QTextCursor>> m_texts;
};

// While it lives, a window is laid out for paper.
class PaperLayout {
public:
    explicit PaperLayout(LaysOutForPaper* window)
        : m_window(window) {
        m_window->layOutForPaper(true);
    }
    ~PaperLayout() { m_window->layOutForPaper(false); }
    PaperLayout(const PaperLayout&) = delete;
    PaperLayout& operator=(const PaperLayout&) = delete;

private:
    LaysOutForPaper* m_window;
};

// A list or table as the print shows it: the entries its box holds, the others below the window.
struct PrintedList {
    QAbstractItemView* view;
    QRectF box; // where its entries stand, in the contents' coordinates
    double row; // the height of an entry, in the same
    // The columns printed (a table's hidden ones left out): the model's column, where its text
    // stands from the box's left edge, and how wide it is.
    struct Column {
        int column;
        double x;
        double width;
    };
    std::vector<Column> columns;
    int shown;                // entries in the box
    int count;                // entries printed, in the box and after it
    QList<QStringList> heads; // column heads, lines of cells, standing above the entries
    QString caption;
    int first = 0;   // the entry at the top of the box
    int chosen = -1; // of a list the user chooses from: the entry chosen, marked on paper

    QStringList cells(int entry) const {
        QStringList texts;
        for (const Column& c : columns)
            texts.append(view->model()->index(entry, c.column).data().toString());
        return texts;
    }
    Qt::Alignment alignment(int entry, int column) const {
        const QVariant set = view->model()->index(entry, column).data(Qt::TextAlignmentRole);
        return set.isValid() ? Qt::Alignment(set.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
    }
};

std::vector<PrintedList> printedLists(QWidget* root) {
    std::vector<PrintedList> lists;
    forEachPrinted(root, [&](QWidget* w) {
        auto* view = qobject_cast<QAbstractItemView*>(w);
        if (!view || qobject_cast<QHeaderView*>(w)) return;
        const QWidget* inside = view->viewport();
        const QRectF box(inside->mapTo(root, QPoint(0, 0)), inside->size());
        const int count = view->model()->rowCount();
        const double row = std::max(1, count > 0 ? view->visualRect(view->model()->index(0, 0)).height()
                                                 : view->fontMetrics().height());
        const double indent = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        PrintedList list{view,
                         box,
                         row,
                         {},
                         std::clamp(static_cast<int>(std::floor(box.height() / row)), 0, count),
                         count,
                         {},
                         view->accessibleName()};
        if (view->property(kChoice).toBool()) {
            // The entries the box holds, as far down as the one chosen: nothing goes on below.
            const QModelIndex current = view->currentIndex();
            list.chosen =
                current.isValid() && view->selectionModel()->isSelected(current) ? current.row() : -1;
            list.first = std::clamp(list.chosen - list.shown / 2, 0, std::max(0, count - list.shown));
            if (list.chosen < 0) list.first = 0;
            list.count = list.shown;
        }
        if (auto* table = qobject_cast<QTableView*>(view)) {
            const QHeaderView* heads = table->horizontalHeader();
            QStringList line;
            int last = view->model()->columnCount() - 1;
            while (last > 0 && table->isColumnHidden(last))
                --last;
            for (int c = 0; c <= last; ++c) {
                if (table->isColumnHidden(c)) continue;
                const double left = heads->sectionViewportPosition(c);
                const double right = c < last ? left + heads->sectionSize(c) : box.width();
                list.columns.push_back({c, left + indent, std::max(0.0, right - left - 2 * indent)});
                line.append(view->model()->headerData(c, Qt::Horizontal).toString());
            }
            list.heads.append(line);
        } else {
            list.columns.push_back({0, indent, box.width() - 2 * indent});
            for (const QString& head : view->property(kHeads).toStringList())
                list.heads.append(QStringList{head});
        }
        lists.push_back(std::move(list));
    });
    return lists;
}

// A widget's font as printed at `relative` times its size on screen, for text the print draws
// itself on the page rather than through the widget.
QFont printedFont(const QFont& font, double relative) {
    QFont printed = font;
    if (font.pointSizeF() > 0)
        printed.setPointSizeF(font.pointSizeF() * relative);
    else
        printed.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * relative))));
    return printed;
}

QString continued(const QString& caption, Language language) {
    return caption +
           (language == Language::German ? QStringLiteral(" (Fortsetzung)") : QStringLiteral(" (continued)"));
}

} // namespace

void setHeads(QAbstractItemView* list, const QStringList& heads) {
    list->setProperty(kHeads, heads);
}

void setChoice(QAbstractItemView* list) {
    list->setProperty(kChoice, true);
}

std::pair<QString, QString> printHeader(QWidget* window, Language language, const QDateTime& when) {
    const QString title = window->windowTitle();
    const QString left =
        title.isEmpty() || title == kProgramName ? kProgramName : kProgramName + "  –  " + title;
    const QLocale locale(language == Language::German ? QLocale::German : QLocale::English,
                         QLocale().territory());
    return {left, calc::dateText(when.date(), language) + "  " +
                      locale.toString(when.time(), QLocale::ShortFormat)};
}

QString pdfFileName(const QString& title, QDate date) {
    QString name = title;
    name.replace(QRegularExpression(QStringLiteral(R"([/\\:*?"<>|]+)")), QStringLiteral("-"));
    return name.simplified() + QLatin1Char(' ') + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

namespace {

// The header line: `left` at the left, shortened where it would reach `right` at the right, and a
// rule below.
void drawHeader(QPainter& painter, const QFont& font, double width, const QString& left,
                const QString& right) {
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    const QRectF line(0, 0, width, metrics.height());
    const double rightWidth = metrics.horizontalAdvance(right) + metrics.height();
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, right);
    painter.drawText(line.adjusted(0, 0, -rightWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(left, Qt::ElideRight, line.width() - rightWidth));
    painter.setPen(QPen(painter.pen().color(), painter.device()->logicalDpiY() / 144.0)); // half a point
    painter.drawLine(QPointF(0, metrics.height() * 1.3), QPointF(width, metrics.height() * 1.3));
}

bool printOn(QWidget* window, Language language, QPrinter& device) {
    QWidget* root = contentsOf(window);
    const PrintPose pose(window);
    // The page in the screen's pixels: a picture replays its texts' fonts at the resolution of the
    // device it is played on, so the printer takes the screen's. Text and lines stay vectors, so
    // nothing is lost by it.
    const int dpi = root->logicalDpiX();
    device.setResolution(dpi);

    device.setPageMargins(kMargins, QPageLayout::Millimeter);
    QFont headerFont = QApplication::font();
    headerFont.setPointSizeF(kHeaderPoints);
    const QFontMetricsF headerMetrics(headerFont, &device);
    const double headerHeight = headerMetrics.height() * 2.2;

    // As large as on screen where the page allows, else as large as fits; across the page where
    // that shows the window larger. A window that would print text smaller than 8 pt so, and can
    // lay itself out for paper, prints laid out for paper, where that shows it larger.
    QRect area;
    const auto fit = [&] {
        area = printedArea(root);
        const auto fitting = [&] {
            const QRect page = device.pageLayout().paintRectPixels(dpi);
            return std::min({1.0, page.width() / static_cast<double>(area.width()),
                             (page.height() - headerHeight) / area.height()});
        };
        device.setPageOrientation(QPageLayout::Portrait);
        const double portrait = fitting();
        device.setPageOrientation(QPageLayout::Landscape);
        const double landscape = fitting();
        const bool across = landscape > portrait * 1.02;
        if (!across) device.setPageOrientation(QPageLayout::Portrait);
        return across ? landscape : portrait;
    };
    double scale = fit();
    std::optional<PaperLayout> paper;
    if (auto* layout = dynamic_cast<LaysOutForPaper*>(window);
        layout && smallestPoints(root) * scale < kSmallestPoints) {
        paper.emplace(layout);
        const double laidOut = fit();
        if (laidOut > scale) {
            scale = laidOut;
        } else {
            paper.reset();
            scale = fit();
        }
    }
    if (!(scale > 0)) return false;
    const QRect page = device.pageLayout().paintRectPixels(dpi);
    const QTransform toPage =
        QTransform::fromTranslate(0, headerHeight).scale(scale, scale).translate(-area.left(), -area.top());

    // The entries the lists' boxes do not show, below the window and on further pages.
    const std::vector<PrintedList> lists = printedLists(root);
    std::vector<ListToPlan> planned;
    for (const PrintedList& list : lists)
        planned.push_back({list.row * scale, list.shown, list.count,
                           (list.caption.isEmpty() ? 0 : 1) + static_cast<int>(list.heads.size())});
    const std::optional<PagePlan> pages =
        planPages(planned, headerHeight, headerHeight + area.height() * scale, page.height());
    if (!pages) return false;

    // The widgets, each without its children, which follow it: what is left out is not drawn. Qt
    // renders a widget onto a printer as an image; recorded as a picture, its text and lines stay
    // text and lines on the page. Drawn as paper shows it: opaque.
    QPicture drawing;
    {
        QPainter recorder(&drawing);
        PaperDevice paperDevice(&recorder);
        QPainter painter(&paperDevice);
        forEachPrinted(root, [&](QWidget* w) {
            // A table's heads are drawn with their own parts.
            w->render(&painter, w->mapTo(root, QPoint(0, 0)), QRegion(),
                      qobject_cast<QHeaderView*>(w) ? QWidget::DrawChildren : QWidget::RenderFlags());
        });
    }

    const auto [headerLeft, when] = printHeader(window, language, QDateTime::currentDateTime());
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // A line of a list's cells at `left` (the box's left edge), each in its column, as the entry
    // `entry` aligns them (-1: left, as heads and captions).
    const auto drawRow = [&](const PrintedList& list, const QStringList& cells, int entry, double left,
                             double rowTop) {
        const QFont font = printedFont(list.view->font(), scale);
        const QFontMetricsF metrics(font, &device);
        painter.setFont(font);
        const double baseline = rowTop + (list.row * scale - metrics.height()) / 2 + metrics.ascent();
        for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(list.columns.size()); ++c) {
            const auto [column, x, width] = list.columns[static_cast<std::size_t>(c)];
            // The last column goes on to the right, as far as the box or the page lets it.
            const bool last = c + 1 == static_cast<qsizetype>(list.columns.size());
            const QString text =
                last ? cells[c] : metrics.elidedText(cells[c], Qt::ElideRight, width * scale);
            const bool right = entry >= 0 && list.alignment(entry, column) & Qt::AlignRight;
            painter.drawText(
                QPointF(left + x * scale + (right ? width * scale - metrics.horizontalAdvance(text) : 0),
                        baseline),
                text);
        }
    };
    for (std::size_t number = 0; number < pages->size(); ++number) {
        if (number > 0 && !device.newPage()) return false;
        QString right = when;
        if (pages->size() > 1)
            right += QStringLiteral("    ") +
                     (language == Language::German ? QStringLiteral("Seite ") : QStringLiteral("Page ")) +
                     QString::number(number + 1) + QStringLiteral(" / ") + QString::number(pages->size());
        painter.setPen(window->palette().color(QPalette::WindowText));
        drawHeader(painter, headerFont, page.width(), headerLeft, right);

        if (number == 0) {
            painter.save();
            painter.setWorldTransform(toPage);
            painter.drawPicture(0, 0, drawing);
            painter.restore();
            // The entries each list's box holds, from the first, without selection; in a list the
            // user chooses from, the entry chosen marked.
            for (const PrintedList& list : lists) {
                const QRectF box = toPage.mapRect(list.box);
                painter.save();
                // The last column goes on to the page's edge, as on the pages that follow.
                painter.setClipRect(QRectF(
                    box.topLeft(), QPointF(std::max(box.right(), double(page.width())), box.bottom())));
                painter.setPen(list.view->palette().color(QPalette::Text));
                for (int i = 0; i < list.shown; ++i) {
                    const int entry = list.first + i;
                    const double top = box.top() + i * list.row * scale;
                    if (entry != list.chosen) {
                        drawRow(list, list.cells(entry), entry, box.left(), top);
                        continue;
                    }
                    QStringList cells = list.cells(entry);
                    cells.last() += language == Language::German ? QStringLiteral("  (gewählt)")
                                                                 : QStringLiteral("  (chosen)");
                    painter.save();
                    painter.setPen(QPen(painter.pen().color(), device.logicalDpiY() / 144.0));
                    painter.drawRect(QRectF(box.left() + 1, top, box.width() - 2, list.row * scale));
                    painter.restore();
                    drawRow(list, cells, entry, box.left(), top);
                }
                painter.restore();
            }
        }
        for (const Run& run : (*pages)[number]) {
            const PrintedList& list = lists[static_cast<std::size_t>(run.list)];
            const double x = toPage.map(list.box.topLeft()).x();
            const double row = list.row * scale;
            double at = run.top;
            painter.setPen(list.view->palette().color(QPalette::Text));
            if (!list.caption.isEmpty()) {
                // Across the columns.
                PrintedList spanning = list;
                spanning.columns = {{0, list.columns.front().x, list.box.width()}};
                drawRow(spanning, {continued(list.caption, language)}, -1, x, at);
                at += row;
            }
            for (const QStringList& head : list.heads) {
                drawRow(list, head, -1, x, at);
                at += row;
            }
            for (int i = run.from; i < run.to; ++i, at += row)
                drawRow(list, list.cells(i), i, x, at);
        }
    }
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
    savePdfAs(window, language);
}

} // namespace

QString savePdfCaption(Language language) {
    return language == Language::German ? QStringLiteral("Als &PDF speichern…")
                                        : QStringLiteral("Save as P&DF…");
}

void savePdfAs(QWidget* window, Language language) {
    const bool german = language == Language::German;
    const QString title = german ? QStringLiteral("Als PDF speichern") : QStringLiteral("Save as PDF");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = chooseFile(window, FileChoice::Save, title,
                                    folder + "/" + pdfFileName(window->windowTitle(), QDate::currentDate()),
                                    QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    if (!saveAsPdf(window, language, path))
        showMessage(window, {Message::Icon::Exclamation, title,
                             (german ? QStringLiteral("Die Datei konnte nicht geschrieben werden:\n")
                                     : QStringLiteral("The file could not be written:\n")) +
                                 QDir::toNativeSeparators(path)});
}

bool printOnDefaultPrinter(QWidget* window, Language language) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    QPrinter printer(info);
    printer.setDocName(window->windowTitle());
    return printOn(window, language, printer);
}

bool saveAsPdf(QWidget* window, Language language, const QString& path) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(window->windowTitle());
    return printOn(window, language, printer);
}

void printWindow(QWidget* window, Language language) {
    if (installedPrintHandler()) {
        installedPrintHandler()(window);
        return;
    }
    if (!printOnDefaultPrinter(window, language)) offerPdf(window, language);
}

PrintHandler setPrintHandler(PrintHandler replacement) {
    return std::exchange(installedPrintHandler(), std::move(replacement));
}

} // namespace ui
