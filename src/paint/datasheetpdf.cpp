#include "paint/datasheetpdf.h"

#include "core/version.h"
#include "paint/plotpainter.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace paint {

namespace {

// Device units per inch: fine enough that text measured on the page sits where it is drawn.
constexpr int kResolution = 1200;

double mm(double millimetres) {
    return millimetres * kResolution / 25.4;
}

// The program's font at a size; without ligatures, so that a reader copying text out of the PDF
// gets "specified", not "speciﬁed".
QFont font(double points, bool bold = false) {
    QFont f = QGuiApplication::font();
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Paper's colours: black text on white, the curve in a dark blue that a grey-scale print keeps
// apart from the grid, the band in a lighter one.
const PlotColours kPaper{Qt::black, Qt::white, QColor(0x1f, 0x4e, 0x9a), QColor(0x30, 0x8c, 0xc6)};

class SheetPainter {
public:
    SheetPainter(QPainter& painter, const QPaintDevice& device, double width)
        : m_painter(painter)
        , m_device(device)
        , m_width(width) {}

    void paint(const calc::Datasheet& sheet, double height) {
        double y = header(sheet);
        y = title(sheet, y);
        const double half = (m_width - mm(8)) / 2;
        y += std::max(block(sheet.duty, QPointF(0, y), half),
                      block(sheet.machine, QPointF(half + mm(8), y), half)) +
             mm(6);
        const double table = pointsHeight(sheet);
        const double room = height - y - (table > 0 ? table + mm(6) : 0);
        const std::size_t count = sheet.plots.size();
        if (count > 0 && room > 0) {
            const double across = count == 1 ? m_width : (m_width - mm(6)) / 2;
            const double high = std::min(room, count == 1 ? mm(120) : mm(100));
            for (std::size_t i = 0; i < count && i < 2; ++i)
                plot(sheet.plots[i], QRectF(QPointF(double(i) * (across + mm(6)), y), QSizeF(across, high)));
            y += high + mm(6);
        }
        points(sheet, y);
    }

private:
    QFontMetricsF metrics(const QFont& f) const { return QFontMetricsF(f, &m_device); }

    // The program, the case and the date over a rule; where the next line starts.
    double header(const calc::Datasheet& sheet) {
        const QFont small = font(8);
        const double line = metrics(small).height();
        m_painter.setFont(small);
        m_painter.setPen(Qt::black);
        const QRectF row(0, 0, m_width, line);
        m_painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, sheet.program);
        if (!sheet.caseName.isEmpty())
            m_painter.drawText(
                row, Qt::AlignHCenter | Qt::AlignVCenter,
                (sheet.language == Language::German ? QStringLiteral("Fall: ") : QStringLiteral("Case: ")) +
                    sheet.caseName);
        m_painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, sheet.date);
        m_painter.setPen(QPen(Qt::black, mm(0.2)));
        m_painter.drawLine(QPointF(0, line + mm(1)), QPointF(m_width, line + mm(1)));
        return line + mm(5);
    }

    double title(const calc::Datasheet& sheet, double y) {
        const QFont big = font(16, true);
        const QFont sub = font(10);
        m_painter.setPen(Qt::black);
        m_painter.setFont(big);
        const double high = metrics(big).height();
        m_painter.drawText(QRectF(0, y, m_width, high), Qt::AlignLeft | Qt::AlignVCenter, sheet.title);
        y += high;
        m_painter.setFont(sub);
        const double line = metrics(sub).height();
        m_painter.drawText(QRectF(0, y, m_width, line), Qt::AlignLeft | Qt::AlignVCenter, sheet.subtitle);
        return y + line + mm(5);
    }

    // A block's title over its lines: caption left, value right-aligned, unit after it; captions and
    // long values wrap. Its height.
    double block(const calc::DatasheetBlock& block, QPointF at, double width) {
        const QFont bold = font(10, true);
        const QFont body = font(9);
        const QFontMetricsF lines = metrics(body);
        m_painter.setPen(Qt::black);
        m_painter.setFont(bold);
        const double titleHeight = metrics(bold).height();
        m_painter.drawText(QRectF(at, QSizeF(width, titleHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                           block.title);
        m_painter.setPen(QPen(Qt::black, mm(0.15)));
        m_painter.drawLine(at + QPointF(0, titleHeight + mm(0.5)),
                           at + QPointF(width, titleHeight + mm(0.5)));
        double y = at.y() + titleHeight + mm(2);
        const double gap = mm(2);
        double valueWidth = 0;
        double unitWidth = 0;
        for (const calc::DatasheetLine& line : block.lines) {
            valueWidth = std::max(valueWidth, lines.horizontalAdvance(line.value));
            unitWidth = std::max(unitWidth, lines.horizontalAdvance(line.unit));
        }
        valueWidth = std::min(valueWidth, width * 0.35);
        unitWidth = std::min(unitWidth, width * 0.3);
        const double captionWidth = width - valueWidth - unitWidth - 2 * gap;
        m_painter.setFont(body);
        m_painter.setPen(Qt::black);
        const int wrapped = Qt::TextWordWrap | Qt::AlignTop;
        for (const calc::DatasheetLine& line : block.lines) {
            const double high = std::max(
                {lines.height(),
                 lines.boundingRect(QRectF(0, 0, captionWidth, 1e9), wrapped | Qt::AlignLeft, line.caption)
                     .height(),
                 lines.boundingRect(QRectF(0, 0, valueWidth, 1e9), wrapped | Qt::AlignRight, line.value)
                     .height(),
                 lines.boundingRect(QRectF(0, 0, unitWidth, 1e9), wrapped | Qt::AlignLeft, line.unit)
                     .height()});
            m_painter.drawText(QRectF(at.x(), y, captionWidth, high), wrapped | Qt::AlignLeft, line.caption);
            m_painter.drawText(QRectF(at.x() + captionWidth + gap, y, valueWidth, high),
                               wrapped | Qt::AlignRight, line.value);
            m_painter.drawText(QRectF(at.x() + captionWidth + 2 * gap + valueWidth, y, unitWidth, high),
                               wrapped | Qt::AlignLeft, line.unit);
            y += high + lines.height() * 0.25;
        }
        return y - at.y();
    }

    void plot(const PlotData& data, const QRectF& place) {
        m_painter.save();
        m_painter.translate(place.topLeft());
        PlotPainter(data, font(7.5), kPaper, &m_device).paint(m_painter, place.size());
        m_painter.restore();
        m_painter.setPen(QPen(Qt::black, mm(0.15)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(place);
    }

    // The points' table: its title, heads (caption over unit) and rows, in two halves side by side
    // where it is long.
    int halves(const calc::Datasheet& sheet) const { return sheet.points.size() > 5 ? 2 : 1; }
    std::size_t rowsPerHalf(const calc::Datasheet& sheet) const {
        return (sheet.points.size() + std::size_t(halves(sheet)) - 1) / std::size_t(halves(sheet));
    }
    double pointsHeight(const calc::Datasheet& sheet) const {
        if (sheet.points.empty()) return 0;
        const double line = metrics(font(9)).height() * 1.25;
        return metrics(font(10, true)).height() + mm(3) + line * double(rowsPerHalf(sheet) + 2);
    }

    void points(const calc::Datasheet& sheet, double y) {
        if (sheet.points.empty()) return;
        const QFont bold = font(10, true);
        const QFont body = font(9);
        const QFontMetricsF lines = metrics(body);
        const double line = lines.height() * 1.25;
        m_painter.setPen(Qt::black);
        m_painter.setFont(bold);
        const double titleHeight = metrics(bold).height();
        m_painter.drawText(QRectF(0, y, m_width, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                           sheet.pointsTitle);
        y += titleHeight + mm(2);
        // Each column as wide as its head's longer line or its widest value.
        std::vector<double> widths;
        for (qsizetype c = 0; c < sheet.pointHeads.size(); ++c) {
            double w = 0;
            for (const QString& part : sheet.pointHeads[c].split(QLatin1Char('\n')))
                w = std::max(w, lines.horizontalAdvance(part));
            for (const QStringList& row : sheet.points)
                if (c < row.size()) w = std::max(w, lines.horizontalAdvance(row[c]));
            widths.push_back(w + mm(6));
        }
        double tableWidth = 0;
        for (const double w : widths)
            tableWidth += w;
        m_painter.setFont(body);
        const std::size_t perHalf = rowsPerHalf(sheet);
        const double heads = 2 * line;
        for (int half = 0; half < halves(sheet); ++half) {
            const double left = half * m_width / 2;
            double x = left;
            for (qsizetype c = 0; c < sheet.pointHeads.size(); ++c) {
                m_painter.drawText(QRectF(x, y, widths[std::size_t(c)] - mm(2), heads),
                                   Qt::AlignRight | Qt::AlignBottom, sheet.pointHeads[c]);
                x += widths[std::size_t(c)];
            }
            m_painter.setPen(QPen(Qt::black, mm(0.15)));
            m_painter.drawLine(QPointF(left, y + heads + mm(0.5)),
                               QPointF(left + tableWidth, y + heads + mm(0.5)));
            m_painter.setPen(Qt::black);
            for (std::size_t r = 0; r < perHalf; ++r) {
                const std::size_t index = std::size_t(half) * perHalf + r;
                if (index >= sheet.points.size()) break;
                x = left;
                for (qsizetype c = 0; c < sheet.points[index].size() && c < qsizetype(widths.size()); ++c) {
                    m_painter.drawText(
                        QRectF(x, y + heads + mm(1) + line * double(r), widths[std::size_t(c)] - mm(2), line),
                        Qt::AlignRight | Qt::AlignVCenter, sheet.points[index][c]);
                    x += widths[std::size_t(c)];
                }
            }
        }
    }

    QPainter& m_painter;
    const QPaintDevice& m_device;
    double m_width;
};

} // namespace

bool writeDatasheets(const std::vector<calc::Datasheet>& sheets, const QString& path, QString* error) {
    const auto fail = [&](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    if (sheets.empty()) return fail(QStringLiteral("no datasheet to write"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(sheets.front().title);
        writer.setCreator(kProgramName);
        QPainter painter;
        if (!painter.begin(&writer)) return fail(QStringLiteral("the PDF could not be started"));
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF page = writer.pageLayout().paintRectPixels(kResolution);
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            if (i > 0) writer.newPage();
            SheetPainter(painter, writer, page.width()).paint(sheets[i], page.height());
        }
        painter.end();
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

} // namespace paint
