#pragma once

#include "calc/framework/description.h"
#include "ui/calcwindow.h"
#include "ui/unitsmenu.h"

#include <QHash>
#include <QPointer>

#include <map>

// The open calculator windows. Each window of a language pair exists at most once; opening an
// open one brings it to the front unchanged, opening a closed (or closing) one loads it anew. The
// windows and the variables each keeps outlive the main window; the variables also outlive the
// window's closing. The units the user has chosen, which the main window shares with the
// calculator windows, live as long as they do.
class CalculatorWindows {
public:
    explicit CalculatorWindows(HandOver& global)
        : m_global(global) {}
    ~CalculatorWindows();

    CalcWindow* open(const calc::CalculatorDescription& calculator, Language language);
    CalcWindow* window(const QString& name) const { return m_open.value(name); }
    // The open windows in the order they were opened.
    QList<CalcWindow*> windows() const;
    // Closes every open window now.
    void closeAll();
    // The case's name, which every window's datasheets carry.
    void setCaseName(const QString& name);
    ui::UnitChoice& units() { return m_units; }
    const ui::UnitChoice& units() const { return m_units; }

private:
    HandOver& m_global;
    ui::UnitChoice m_units;
    QString m_caseName;
    QHash<QString, QPointer<CalcWindow>> m_open;
    QStringList m_opened;                       // the names of m_open, in the order opened
    std::map<QString, calc::KeptValues> m_kept; // by window name; a node stays where it is
};
