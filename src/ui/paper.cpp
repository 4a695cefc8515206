#include "ui/paper.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <optional>

namespace {

// A colour as it shows over white paper at `opacity`; nullopt where nothing shows.
std::optional<QColor> onPaper(const QColor& colour, double opacity) {
    const double share = colour.alphaF() * opacity;
    if (!(share > 0)) return std::nullopt;
    const auto mixed = [share](double channel) { return static_cast<float>(channel * share + (1 - share)); };
    return QColor::fromRgbF(mixed(colour.redF()), mixed(colour.greenF()), mixed(colour.blueF()));
}

QImage imageOnPaper(const QImage& image, double opacity) {
    if (!image.hasAlphaChannel() && opacity >= 1) return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.setDevicePixelRatio(image.devicePixelRatio());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.setOpacity(opacity);
    painter.drawImage(QPointF(0, 0), image);
    return flat;
}

QBrush brushOnPaper(const QBrush& brush, double opacity) {
    switch (brush.style()) {
    case Qt::NoBrush:
        return brush;
    case Qt::TexturePattern:
        return QBrush(imageOnPaper(brush.textureImage(), opacity));
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern: {
        QGradientStops stops = brush.gradient()->stops();
        for (auto& [at, colour] : stops)
            colour = onPaper(colour, opacity).value_or(QColor(Qt::white));
        QBrush flat = brush;
        if (brush.style() == Qt::LinearGradientPattern) {
            QLinearGradient gradient(*static_cast<const QLinearGradient*>(brush.gradient()));
            gradient.setStops(stops);
            flat = QBrush(gradient);
        } else if (brush.style() == Qt::RadialGradientPattern) {
            QRadialGradient gradient(*static_cast<const QRadialGradient*>(brush.gradient()));
            gradient.setStops(stops);
            flat = QBrush(gradient);
        } else {
            QConicalGradient gradient(*static_cast<const QConicalGradient*>(brush.gradient()));
            gradient.setStops(stops);
            flat = QBrush(gradient);
        }
        flat.setTransform(brush.transform());
        return flat;
    }
    default: {
        const std::optional<QColor> colour = onPaper(brush.color(), opacity);
        if (!colour) return Qt::NoBrush;
        QBrush flat = brush;
        flat.setColor(*colour);
        return flat;
    }
    }
}

QPen penOnPaper(const QPen& pen, double opacity) {
    if (pen.style() == Qt::NoPen) return pen;
    QPen flat = pen;
    const QBrush brush = brushOnPaper(pen.brush(), opacity);
    if (brush.style() == Qt::NoBrush) return Qt::NoPen;
    flat.setBrush(brush);
    return flat;
}

} // namespace

// Passes every painting operation on to the target painter, with the state's colours and images
// made opaque as they look on paper.
class PaperEngine : public QPaintEngine {
public:
    explicit PaperEngine(QPainter* target)
        : QPaintEngine(AllFeatures)
        , m_target(target) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& now) override {
        const DirtyFlags dirty = now.state();
        // The transform first: a clip set with it is given in its coordinates.
        if (dirty & DirtyTransform) m_target->setWorldTransform(now.transform());
        if (dirty & DirtyOpacity) m_opacity = now.opacity();
        if (dirty & (DirtyPen | DirtyOpacity)) m_target->setPen(penOnPaper(now.pen(), m_opacity));
        if (dirty & (DirtyBrush | DirtyOpacity)) m_target->setBrush(brushOnPaper(now.brush(), m_opacity));
        if (dirty & DirtyBrushOrigin) m_target->setBrushOrigin(now.brushOrigin());
        if (dirty & DirtyFont) {
            m_font = now.font();
            m_target->setFont(m_font);
        }
        if (dirty & (DirtyBackground | DirtyOpacity))
            m_target->setBackground(brushOnPaper(now.backgroundBrush(), m_opacity));
        if (dirty & DirtyBackgroundMode) m_target->setBackgroundMode(now.backgroundMode());
        if (dirty & DirtyClipRegion) m_target->setClipRegion(now.clipRegion(), now.clipOperation());
        if (dirty & DirtyClipPath) m_target->setClipPath(now.clipPath(), now.clipOperation());
        if (dirty & DirtyClipEnabled) m_target->setClipping(now.isClipEnabled());
        if (dirty & DirtyHints) m_target->setRenderHints(now.renderHints());
        // Composition modes other than drawing over what is there need transparency on paper.
    }

    void drawRects(const QRect* rects, int count) override { m_target->drawRects(rects, count); }
    void drawRects(const QRectF* rects, int count) override { m_target->drawRects(rects, count); }
    void drawLines(const QLine* lines, int count) override { m_target->drawLines(lines, count); }
    void drawLines(const QLineF* lines, int count) override { m_target->drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { m_target->drawEllipse(rect); }
    void drawEllipse(const QRect& rect) override { m_target->drawEllipse(rect); }
    void drawPath(const QPainterPath& path) override { m_target->drawPath(path); }
    void drawPoints(const QPointF* points, int count) override { m_target->drawPoints(points, count); }
    void drawPoints(const QPoint* points, int count) override { m_target->drawPoints(points, count); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode)
            m_target->drawPolyline(points, count);
        else
            m_target->drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode)
            m_target->drawPolyline(points, count);
        else
            m_target->drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }

    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        m_target->drawImage(rect, imageOnPaper(pixmap.toImage(), m_opacity), source);
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override {
        m_target->drawTiledPixmap(rect, QPixmap::fromImage(imageOnPaper(pixmap.toImage(), m_opacity)),
                                  offset);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        m_target->drawImage(rect, imageOnPaper(image, m_opacity), source, flags);
    }

    // The glyphs in the item's font; its lines (an underline, say) come as lines of their own.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        QFont font = item.font();
        font.setUnderline(false);
        font.setOverline(false);
        font.setStrikeOut(false);
        m_target->setFont(font);
        m_target->drawText(at, item.text());
        m_target->setFont(m_font);
    }

private:
    QPainter* m_target;
    double m_opacity = 1;
    QFont m_font;
};

PaperDevice::PaperDevice(QPainter* target)
    : m_target(target)
    , m_engine(std::make_unique<PaperEngine>(target)) {}

PaperDevice::~PaperDevice() = default;

QPaintEngine* PaperDevice::paintEngine() const {
    return m_engine.get();
}

int PaperDevice::metric(PaintDeviceMetric metric) const {
    const QPaintDevice* device = m_target->device();
    switch (metric) {
    case PdmWidth:
        return device->width();
    case PdmHeight:
        return device->height();
    case PdmWidthMM:
        return device->widthMM();
    case PdmHeightMM:
        return device->heightMM();
    case PdmNumColors:
        return device->colorCount();
    case PdmDepth:
        return device->depth();
    case PdmDpiX:
        return device->logicalDpiX();
    case PdmDpiY:
        return device->logicalDpiY();
    case PdmPhysicalDpiX:
        return device->physicalDpiX();
    case PdmPhysicalDpiY:
        return device->physicalDpiY();
    case PdmDevicePixelRatio:
        return static_cast<int>(std::lround(device->devicePixelRatio()));
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(std::lround(device->devicePixelRatio() * devicePixelRatioFScale()));
    default:
        return 0;
    }
}
