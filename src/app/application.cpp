#include "app/application.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// The program's icon: PNG renderings of its SVG at the sizes desktops ask for, each read when a
// size is first asked for. Qt reads PNG itself; QIcon::addFile would read every rendering at once.
class ProgramIcon : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest rendering at least as large, else the largest, scaled to the size.
        const int wanted = std::min(size.width(), size.height());
        const auto at = std::find_if(kSizes.begin(), kSizes.end(), [wanted](int s) { return s >= wanted; });
        const int rendered = at == kSizes.end() ? kSizes.back() : *at;
        QPixmap shown(QStringLiteral(":/icons/quarvik-%1.png").arg(rendered));
        if (rendered != wanted && wanted > 0)
            shown = shown.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return shown;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIcon; }
    QString key() const override { return QStringLiteral("ProgramIcon"); }

private:
    // A window's icon up to 128 pixels: the desktop entry takes the installed icons, 256 too.
    static constexpr std::array<int, 6> kSizes{16, 24, 32, 48, 64, 128};
};

} // namespace

Application::Application(const units::Choice& units) {
    m_calculators.units().set(units);
    // Desktops match the windows to the desktop entry example.kestrava.quarvik.desktop and show
    // the program's icon on every window.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kestrava.quarvik"));
    QApplication::setWindowIcon(QIcon(new ProgramIcon));
    createMainWindow();
}

Application::~Application() {
    delete m_main.data();
}

void Application::newSearch() {
    // The old window goes once its menu handler has returned.
    if (m_main) {
        m_main->hide();
        m_main->deleteLater();
    }
    createMainWindow();
}

void Application::createMainWindow() {
    m_main = new MainWindow(m_handOver, m_calculators, [this] { newSearch(); });
    m_main->show();
}
