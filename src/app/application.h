#pragma once

#include "app/mainwindow.h"
#include "calc/case.h"
#include "core/handover.h"
#include "ui/calculatorwindows.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QSettings;

// The program: its hand-over record, the open calculator windows and the main window, which New
// Search replaces while the rest stays; and the sizing case they show, which the File menu opens
// and saves.
class Application : public CaseCommands {
public:
    // The windows open in the units given (as the settings remember them); the settings, where
    // given, remember the recent cases too.
    explicit Application(const units::Choice& units = {}, QSettings* settings = nullptr);
    ~Application() override;

    MainWindow* mainWindow() const { return m_main; }
    HandOver& handOver() { return m_handOver; }
    CalculatorWindows& calculators() { return m_calculators; }

    // Closes the main window and shows a fresh one, which runs the start-up again.
    void newSearch();

    // The case as the windows show it, and whether it differs from the case as last opened or
    // saved. The main window's title names the case and marks unsaved changes with "*".
    calc::Case currentCase() const;
    bool caseModified() const { return currentCase() != m_savedCase; }

    void newCase() override;
    bool openCase(const QString& path) override;
    bool saveCase(const QString& path) override;
    QString casePath() const override { return m_casePath; }
    bool mayDiscard() override;
    QStringList recentCases() const override { return m_recent; }

    // The title the case gives the main window, after every user action.
    void showCaseState();

private:
    void createMainWindow();
    void caseIs(const QString& path);
    Language mainLanguage() const;

    HandOver m_handOver;
    CalculatorWindows m_calculators{m_handOver};
    QPointer<MainWindow> m_main;
    QSettings* m_settings;
    QString m_casePath;
    calc::Case m_savedCase;
    QStringList m_recent;
    std::unique_ptr<QObject> m_watch; // follows the user's actions for the title
};
