#include "app/application.h"

#include <QTimer>

Application::Application() {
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
