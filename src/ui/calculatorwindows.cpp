#include "ui/calculatorwindows.h"

CalculatorWindows::~CalculatorWindows() {
    for (const QPointer<CalcWindow>& window : std::as_const(m_open))
        delete window.data();
}

CalcWindow* CalculatorWindows::open(const CalculatorDescription& calculator, Language language) {
    const QString name = calculator.windowName(language);
    CalcWindow* window = m_open.value(name);
    if (!window) {
        window = new CalcWindow(calculator, language, m_global, m_kept[name]);
        m_open.insert(name, window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
