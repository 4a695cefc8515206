#pragma once

#include "calc/framework/description.h"

#include <QHash>
#include <QWidget>

// A calculator window built from its description in one language. Its widgets carry the
// controls' names as object names and are bound to the window's Form: what the user types or
// moves goes into the form and runs its handlers; what the program writes shows in the widgets.
class CalcWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its load step. The window deletes itself when it is closed.
    CalcWindow(const CalculatorDescription& calculator, Language language, GlobalState& global,
               KeptValues& kept);

    const CalculatorDescription& calculator() const { return m_calculator; }
    Form& form() { return m_form; }

    // Calculate, Print, Close and the custom buttons, as their clicks run them.
    void press(const QString& button);

private:
    void build();
    void buildRow(class QGridLayout* grid, int row, const Row& element);
    QWidget* buildScrollBars();
    void showControl(const QString& name);
    void print();

    const CalculatorDescription& m_calculator;
    Language m_language;
    Form m_form;
    QHash<QString, QWidget*> m_controls;
};
