#pragma once

#include "app/mainwindow.h"
#include "core/globalstate.h"
#include "ui/calculatorwindows.h"

#include <QPointer>

// The program: its global state, the open calculator windows and the main window, which New
// Search replaces while the rest stays.
class Application {
public:
    Application();
    ~Application();

    MainWindow* mainWindow() const { return m_main; }
    GlobalState& state() { return m_state; }
    CalculatorWindows& calculators() { return m_calculators; }

    // Closes the main window and shows a fresh one, which runs the start-up again.
    void newSearch();

private:
    void createMainWindow();

    GlobalState m_state;
    CalculatorWindows m_calculators{m_state};
    QPointer<MainWindow> m_main;
};
