#include "app/application.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

Application::Application() {
    // Desktops match the windows to the desktop entry example.kestrava.quarvik.desktop and show
    // the program's icon on every window.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kestrava.quarvik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quarvik.svg")));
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
    m_main = new MainWindow(m_state, m_calculators, [this] { newSearch(); });
    m_main->show();
}
