#include "app/application.h"

#include "calc/calculators.h"
#include "core/version.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSettings>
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

// Calls back once the events of a user's action (a key, a click, a closed window) are handled.
class ActionWatch : public QObject {
public:
    explicit ActionWatch(std::function<void()> after)
        : m_after(std::move(after)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Close:
        case QEvent::Shortcut:
            if (!m_pending) {
                m_pending = true;
                QTimer::singleShot(0, this, [this] {
                    m_pending = false;
                    m_after();
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_after;
    bool m_pending = false;
};

} // namespace

Application::Application(const units::Choice& units, QSettings* settings)
    : m_settings(settings) {
    m_calculators.units().set(units);
    if (m_settings) m_recent = m_settings->value(QStringLiteral("recentCases")).toStringList();
    // Desktops match the windows to the desktop entry example.kestrava.quarvik.desktop and show
    // the program's icon on every window.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kestrava.quarvik"));
    QApplication::setWindowIcon(QIcon(new ProgramIcon));
    createMainWindow();
    m_savedCase = currentCase();
    m_watch = std::make_unique<ActionWatch>([this] { showCaseState(); });
    qApp->installEventFilter(m_watch.get());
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
    m_main = new MainWindow(m_handOver, m_calculators, *this, [this] { newSearch(); });
    m_main->show();
}

Language Application::mainLanguage() const {
    return m_main ? m_main->search().language : Language::English;
}

calc::Case Application::currentCase() const {
    calc::Case c;
    if (m_main) m_main->putInCase(c);
    c.units = m_calculators.units().choice();
    for (CalcWindow* window : m_calculators.windows())
        c.windows.push_back(calc::caseWindow(window->calculator(), window->form()));
    return c;
}

void Application::showCaseState() {
    if (!m_main) return;
    const QString mark = caseModified() ? QStringLiteral("*") : QString();
    m_main->setWindowTitle(m_casePath.isEmpty()
                               ? kProgramName + mark
                               : calc::caseName(m_casePath) + mark + QStringLiteral(" – ") + kProgramName);
}

void Application::caseIs(const QString& path) {
    m_casePath = path;
    m_calculators.setCaseName(calc::caseName(path));
    m_savedCase = currentCase();
    if (!path.isEmpty()) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        m_recent.removeAll(absolute);
        m_recent.prepend(absolute);
        while (m_recent.size() > 8)
            m_recent.removeLast();
        if (m_settings) m_settings->setValue(QStringLiteral("recentCases"), m_recent);
    }
    showCaseState();
}

void Application::newCase() {
    m_calculators.closeAll();
    newSearch();
    caseIs(QString());
}

bool Application::openCase(const QString& path) {
    const Language shownIn = mainLanguage();
    const auto refuse = [&](const Bilingual& why) {
        const bool de = shownIn == Language::German;
        ui::showMessage(m_main, {Message::Icon::Exclamation,
                                 de ? QStringLiteral("Fall öffnen") : QStringLiteral("Open Case"),
                                 QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + why.in(shownIn)});
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse({QStringLiteral("Die Datei lässt sich nicht lesen: %1").arg(file.errorString()),
                       QStringLiteral("The file cannot be read: %1").arg(file.errorString())});
    // A file larger than any case is refused by its size, without reading it.
    if (file.size() > calc::kLargestCase) return refuse(calc::caseTooLarge(file.size()));
    const std::variant<calc::Case, Bilingual> read = calc::readCase(file.read(calc::kLargestCase + 1));
    if (const auto* why = std::get_if<Bilingual>(&read)) return refuse(*why);
    const calc::Case& c = std::get<calc::Case>(read);
    // Every window tried without a window first: a value a control cannot take refuses the case
    // before anything that is open changes.
    for (const calc::CaseWindow& w : c.windows) {
        QString error;
        if (!calc::runCaseWindow(w, c.units, QLocale(), &error))
            return refuse({QStringLiteral("Der Fall lässt sich nicht einstellen: %1").arg(error),
                           QStringLiteral("The case cannot be set: %1").arg(error)});
    }

    m_calculators.closeAll();
    m_calculators.units().set(c.units);
    m_main->showCase(c);
    for (const calc::CaseWindow& w : c.windows) {
        const calc::CalculatorDescription& calculator = *calc::find(w.calculator);
        CalcWindow* window = m_calculators.open(calculator, w.language);
        for (const auto& [name, text] : w.settings())
            calc::setControl(calculator, window->form(), name, text);
        for (const calc::Button& button : calculator.buttons)
            if (button.role == calc::Button::Role::Calculate) window->press(button.name);
        for (const auto& [table, names] : w.chosen)
            window->form().choose(table, window->form().table(table).named(names));
    }
    m_main->raise();
    caseIs(path);
    return true;
}

bool Application::saveCase(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(calc::writeCase(currentCase())) < 0 ||
        !file.commit()) {
        const bool de = mainLanguage() == Language::German;
        ui::showMessage(m_main, {Message::Icon::Exclamation,
                                 de ? QStringLiteral("Fall speichern") : QStringLiteral("Save Case"),
                                 QDir::toNativeSeparators(path) + QStringLiteral("\n\n") +
                                     (de ? QStringLiteral("Der Fall wurde nicht gespeichert: %1")
                                         : QStringLiteral("The case was not saved: %1"))
                                         .arg(file.errorString())});
        return false;
    }
    caseIs(path);
    return true;
}

bool Application::mayDiscard() {
    // A session that was never a case file is closed as it always was; a case file asks.
    if (m_casePath.isEmpty() || !caseModified()) return true;
    const bool de = mainLanguage() == Language::German;
    const QString name = QFileInfo(m_casePath).fileName();
    switch (ui::askToSave(m_main,
                          {Message::Icon::Exclamation, kProgramName,
                           de ? QStringLiteral("Der Fall \"%1\" hat ungespeicherte Änderungen.\nSollen sie "
                                               "gespeichert werden?")
                                    .arg(name)
                              : QStringLiteral("The case \"%1\" has unsaved changes.\nSave them?").arg(name)},
                          mainLanguage())) {
    case ui::Answer::Save:
        return saveCase(m_casePath);
    case ui::Answer::Discard:
        return true;
    case ui::Answer::Cancel:
        return false;
    }
    return false;
}
