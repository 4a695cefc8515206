#include "ui/calculatorwindows.h"

using calc::CalculatorDescription;

CalculatorWindows::~CalculatorWindows() {
    for (const QPointer<CalcWindow>& window : std::as_const(m_open))
        delete window.data();
}

CalcWindow* CalculatorWindows::open(const CalculatorDescription& calculator, Language language) {
    const QString name = calculator.windowName(language);
    CalcWindow* window = m_open.value(name);
    if (!window) {
        const auto reopen = [this, &calculator, language] { return open(calculator, language); };
        window = new CalcWindow(calculator, language, m_global, m_kept[name], m_units, reopen);
        window->setCaseName(m_caseName);
        // A closed window is deleted later; until then it is no longer the open one.
        QObject::connect(window, &CalcWindow::closed, [this, name, window] {
            if (m_open.value(name) != window) return;
            m_open.remove(name);
            m_opened.removeOne(name);
        });
        m_open.insert(name, window);
        m_opened.append(name);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QList<CalcWindow*> CalculatorWindows::windows() const {
    QList<CalcWindow*> open;
    for (const QString& name : m_opened)
        if (CalcWindow* window = m_open.value(name)) open.append(window);
    return open;
}

void CalculatorWindows::closeAll() {
    for (CalcWindow* window : windows())
        window->close();
}

void CalculatorWindows::setCaseName(const QString& name) {
    m_caseName = name;
    for (const QPointer<CalcWindow>& window : std::as_const(m_open))
        if (window) window->setCaseName(name);
}
