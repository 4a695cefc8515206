#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// The number conventions every window shares: reading a typed text by the user's locale, the
// shortest number text of a single- or double-precision value, and the two rounding idioms.
namespace num {

// Reads a typed number by the locale's conventions. Blanks around the number are ignored.
// Unreadable (nullopt): "", blank-only texts, anything that is not a whole number text, texts
// with group separators ("1,500" in English, "1.500" in German: a group separator in a
// measurement is far more often a mistyped decimal separator than a thousands mark), values
// beyond double range ("1e400") and the texts of infinity or NaN. Signs and an exponent ("1e-5",
// "1,5E3" in German) are accepted.
std::optional<double> read(QStringView text, const QLocale& locale);

// Shortest number text with at most 7 (float) or 15 (double) significant digits: the locale's
// decimal separator, no group separators, "0" before the separator below 1, "-" for negatives,
// and the exponent form "1E-05" / "1E+15" only where the decimal exponent is below -4 or reaches
// the digit count. Zero of either sign is "0".
QString text(float x, const QLocale& locale);
QString text(double x, const QLocale& locale);

// Texts for plot labels, where every label of an axis shares one form: a fixed count of decimals
// ("2.50"), or the exponent form with the shortest digits ("2.5E-05", "1E+03").
QString fixed(double x, int decimals, const QLocale& locale);
QString scientific(double x, const QLocale& locale);
// The number text with at most `digits` significant digits, as text() writes it: a value a plot
// writes beside a point ("16.67" of 16.6666…).
QString text(double x, int digits, const QLocale& locale);

// The value a double's number text reads back as (rounded to 15 significant digits), as a window
// gets it back from a label it has written. Throws StepFailure where that text lies beyond double
// range (the largest doubles, shown as "1.79769313486232E+308"), as reading it back would.
double throughText(double x);

// Half-up rounding to n decimals: floor(x * 10^n + 0.5) / 10^n computed in double on the exact
// value of x, so -2.5 becomes -2. The float overload stores the result back in single precision.
// Both roundings throw StepFailure where x * 10^n lies beyond double range, as that product
// overflows.
double roundHalfUp(double x, int decimals);
float roundHalfUp(float x, int decimals);

// Half-even rounding to n decimals: a tie is judged on x * 10^n computed in double and goes to
// the even last digit (2.25 to one decimal gives 2.2).
double roundHalfEven(double x, int decimals);
float roundHalfEven(float x, int decimals);

} // namespace num
