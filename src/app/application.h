#pragma once

#include "app/mainwindow.h"
#include "core/handover.h"
#include "ui/calculatorwindows.h"

#include <QPointer>

// The program: its hand-over record, the open calculator windows and the main window, which New
// Search replaces while the rest stays.
class Application {
public:
    // The windows open in the units given (as the settings remember them).
    explicit Application(const units::Choice& units = {});
    ~Application();

    MainWindow* mainWindow() const { return m_main; }
    HandOver& handOver() { return m_handOver; }
    CalculatorWindows& calculators() { return m_calculators; }

    // Closes the main window and shows a fresh one, which runs the start-up again.
    void newSearch();

private:
    void createMainWindow();

    HandOver m_handOver;
    CalculatorWindows m_calculators{m_handOver};
    QPointer<MainWindow> m_main;
};
