// Number reading and number text, in an English and a German locale.
//
// The input is read as a typed text; its first bytes also make a double and a float. Checked:
// - a text that reads as a number reads as a finite value, the value the text writes (as the C
//   library reads it with '.' for the locale's decimal separator); nothing throws;
// - the number text of a finite double or float is the C library's %.15G or %.7G text with the
//   locale's decimal separator ("0" for zero of either sign), and it reads back as the value it
//   shows, which for a double is also what throughText gives (a text beyond double range, that of
//   the largest doubles, is unreadable and throughText fails on it);
// - roundings and the checked conversions run without undefined behaviour.

#include "core/numbers.h"
#include "core/steps.h"
#include "fuzzinput.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

using fuzz::fail;

namespace {

// The value of a plain ASCII number text with '.' as decimal separator, as strtod reads it whole;
// nullopt when strtod stops early or the text holds anything else.
std::optional<double> cValue(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    QByteArray ascii;
    ascii.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7f || c.unicode() == 0) return std::nullopt;
        if (c == locale.decimalPoint().front())
            ascii.append('.');
        else if (c == QLatin1Char('.'))
            ascii.append('?'); // a '.' that is not the decimal separator is no part of a number
        else
            ascii.append(static_cast<char>(c.unicode()));
    }
    char* end = nullptr;
    const double value = std::strtod(ascii.constData(), &end);
    if (ascii.isEmpty() || end != ascii.constData() + ascii.size()) return std::nullopt;
    return value;
}

// printf's %.<digits>G with the locale's decimal separator: the number text the program promises.
QString expectedText(double x, int digits, const QLocale& locale) {
    if (x == 0) return QStringLiteral("0");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, x);
    QString text = QString::fromLatin1(buffer);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

void checkReading(const QString& text, const QLocale& locale) {
    const std::optional<double> value = num::read(text, locale);
    if (!value) return;
    if (!std::isfinite(*value)) fail("a text reads as a value that is not finite", text);
    const std::optional<double> c = cValue(text, locale);
    if (!c) fail("a text reads as a number that is no plain number text", text);
    if (*c != *value)
        fail("a text reads as another value than it writes",
             text + QStringLiteral(" -> %1, not %2").arg(*value, 0, 'g', 17).arg(*c, 0, 'g', 17));
}

template <typename T> void checkText(T x, int digits, const QLocale& locale) {
    const QString text = num::text(x, locale);
    const QString expected = expectedText(static_cast<double>(x), digits, locale);
    if (text != expected)
        fail("a number text is not the value's text",
             QStringLiteral("%1 -> %2, not %3").arg(static_cast<double>(x), 0, 'g', 17).arg(text, expected));
    const std::optional<double> back = num::read(text, locale);
    const std::optional<double> shown = cValue(text, locale);
    if (!shown) fail("a number text is no plain number text", text);
    if (!std::isfinite(*shown)) {
        // The largest doubles' text rounds up beyond the range: unreadable, as is the way through it.
        if (back) fail("a number text beyond the range reads", text);
        if constexpr (std::is_same_v<T, double>) {
            try {
                (void)num::throughText(x);
                fail("a value goes through a number text beyond the range", text);
            } catch (const StepFailure&) {
            }
        }
        return;
    }
    if (!back || *back != *shown) fail("a number text does not read back as the value it shows", text);
    if constexpr (std::is_same_v<T, double>)
        if (*back != num::throughText(x))
            fail("throughText is not the value of the number text",
                 text + QStringLiteral(" -> %1").arg(num::throughText(x), 0, 'g', 17));
}

void checkValue(double x, int decimals, const QLocale& locale) {
    if (!std::isfinite(x)) return;
    checkText(x, 15, locale);
    if (std::fabs(x) <= FLT_MAX) checkText(static_cast<float>(x), 7, locale);

    // Display roundings and the checked conversions: undefined behaviour is what is looked for, and
    // a double's rounding faults exactly where the value scaled to its decimals lies beyond range.
    const bool beyond = !std::isfinite(x * std::pow(10.0, decimals));
    for (double (*round)(double, int) : {static_cast<double (*)(double, int)>(num::roundHalfUp),
                                         static_cast<double (*)(double, int)>(num::roundHalfEven)}) {
        const QString where = QStringLiteral("%1 to %2 decimals").arg(x, 0, 'g', 17).arg(decimals);
        try {
            const double rounded = round(x, decimals);
            if (beyond) fail("a rounding beyond the range of double does not fault", where);
            if (!std::isfinite(rounded)) fail("a rounding is not finite", where);
        } catch (const StepFailure&) {
            if (!beyond) fail("a rounding faults within the range of double", where);
        }
    }
    if (std::fabs(x) <= FLT_MAX) {
        (void)num::roundHalfUp(static_cast<float>(x), decimals);
        (void)num::roundHalfEven(static_cast<float>(x), decimals);
    }
    try {
        (void)checked::whole(x);
    } catch (const StepFailure&) {
    }
    try {
        (void)checked::single(x);
    } catch (const StepFailure&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int decimals = size > 0 ? data[0] % 8 : 0;
    double raw = 0;
    float rawSingle = 0;
    if (size >= sizeof raw) std::memcpy(&raw, data, sizeof raw);
    if (size >= sizeof rawSingle) std::memcpy(&rawSingle, data, sizeof rawSingle);

    for (const QLocale& locale : {fuzz::english, fuzz::german}) {
        checkReading(text, locale);
        if (const std::optional<double> value = num::read(text, locale)) checkValue(*value, decimals, locale);
        checkValue(raw, decimals, locale);
        if (std::isfinite(rawSingle)) checkText(rawSingle, 7, locale);
    }
    return 0;
}
