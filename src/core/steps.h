#pragma once

#include <QLocale>
#include <QStringView>

#include <exception>
#include <utility>

// Skip-on-error mode. Calculators run their statements as steps: a step that fails (unreadable
// text, division by zero, overflow, a logarithm, root or power outside its domain) is skipped and
// the variable it assigns keeps its value; a failing test counts as passed. In the stopping mode
// the first failing step ends the procedure: later steps do nothing and later tests fail.
//
//     Steps s;
//     if (s.test([&] { return num(f.text("p")) < 0; })) f.setText("p", "0");
//     s.run([&] { rho = single(100 * num(f.text("p")) / (287.063596 * (num(f.text("t")) + 273.15))); });
//
// C++ raises none of these faults by itself, so every checked operation below detects its fault
// explicitly and throws StepFailure.

struct StepFailure : std::exception {
    const char* what() const noexcept override { return "arithmetic or conversion fault"; }
};

class Steps {
public:
    enum class Mode { SkipFailing, StopAtFirst };

    explicit Steps(Mode mode = Mode::SkipFailing)
        : m_mode(mode) {}

    template <typename F> void run(F&& step) {
        if (m_stopped) return;
        try {
            std::forward<F>(step)();
        } catch (const StepFailure&) {
            fail();
        }
    }

    // The condition's value; when it fails, true in skipping mode (the guarded action runs) and
    // false in stopping mode (the procedure has ended).
    template <typename F> bool test(F&& condition) {
        if (m_stopped) return false;
        try {
            return std::forward<F>(condition)();
        } catch (const StepFailure&) {
            fail();
            return !m_stopped;
        }
    }

private:
    void fail() { m_stopped = m_mode == Mode::StopAtFirst; }

    Mode m_mode;
    bool m_stopped = false;
};

// Checked operations. Each throws StepFailure where the arithmetic has no proper result.
namespace checked {

double num(QStringView text, const QLocale& locale); // unreadable text
double finite(double x);                             // double overflow on assignment (inf, nan)
float single(double x);                              // beyond single-precision range on assignment
double divide(double dividend, double divisor);      // division by zero
double ln(double x);                                 // x <= 0
double log10(double x);                              // x <= 0
double root(double x);                               // x < 0
double expo(double x);                               // overflow
double power(double base, double exponent);          // 0 to a negative power, negative base to a
                                                     // fractional power, overflow
int whole(double x); // the nearest whole number, halves to even; beyond the range of int

} // namespace checked
