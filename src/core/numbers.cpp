#include "core/numbers.h"

#include "core/steps.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace num {

namespace {

double scale(int decimals) {
    return std::pow(10.0, decimals);
}

// A finite, non-zero value rounded to at most `digits` significant digits: its digits without
// trailing zeros and the decimal exponent of the first one (x = d.ddd * 10^exponent).
struct Decimal {
    std::array<char, 32> digits{};
    int count = 0;
    int exponent = 0;
    bool negative = false;
    bool exact = false; // the digits are the value's shortest round-trip form
};

// Reads to_chars' scientific output "-d.ddde+XX".
void parseScientific(const char* first, const char* last, Decimal& d) {
    d.negative = *first == '-';
    if (d.negative) ++first;
    d.count = 0;
    for (; first != last && *first != 'e'; ++first)
        if (*first != '.') d.digits[static_cast<std::size_t>(d.count++)] = *first;
    std::from_chars(first + 1 + (first[1] == '+'), last, d.exponent);
    while (d.count > 1 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0')
        --d.count;
}

template <typename T> Decimal decompose(T x, int digits) {
    Decimal d;
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    if constexpr (std::is_same_v<T, double>) {
        // For a normal double, a shortest form of at most 15 digits is also the value rounded to 15
        // digits: the value lies within half a unit in the last place of it, far closer than half a
        // step of the 15th decimal digit. The shortest form is much faster to produce. A subnormal
        // value has fewer significant bits, so its shortest form can be far coarser ("4E-323" for
        // 3.95252516672997E-323).
        if (std::fabs(x) >= std::numeric_limits<double>::min()) {
            const auto shortest = std::to_chars(first, last, x, std::chars_format::scientific);
            parseScientific(first, shortest.ptr, d);
            if (d.count <= digits) {
                d.exact = true;
                return d;
            }
        }
    }
    const auto rounded = std::to_chars(first, last, x, std::chars_format::scientific, digits - 1);
    parseScientific(first, rounded.ptr, d);
    return d;
}

// Writes a decimal like C's %.<digits>G: plain where the exponent is -4 up to digits - 1,
// otherwise the exponent form with at least two exponent digits.
// With `exponentForm`, always the exponent form.
QString render(const Decimal& d, int digits, QChar decimalPoint, bool exponentForm = false) {
    QString out;
    out.reserve(d.count + 8);
    if (d.negative) out += QLatin1Char('-');
    const auto digit = [&](int i) {
        return QLatin1Char(i < d.count ? d.digits[static_cast<std::size_t>(i)] : '0');
    };
    if (exponentForm || d.exponent < -4 || d.exponent >= digits) {
        out += digit(0);
        if (d.count > 1) {
            out += decimalPoint;
            for (int i = 1; i < d.count; ++i)
                out += digit(i);
        }
        out += d.exponent < 0 ? QLatin1String("E-") : QLatin1String("E+");
        const int magnitude = std::abs(d.exponent);
        if (magnitude < 10) out += QLatin1Char('0');
        out += QString::number(magnitude);
    } else if (d.exponent < 0) {
        out += QLatin1Char('0');
        out += decimalPoint;
        for (int i = d.exponent; i < -1; ++i)
            out += QLatin1Char('0');
        for (int i = 0; i < d.count; ++i)
            out += digit(i);
    } else {
        for (int i = 0; i <= d.exponent; ++i)
            out += digit(i);
        if (d.count > d.exponent + 1) {
            out += decimalPoint;
            for (int i = d.exponent + 1; i < d.count; ++i)
                out += digit(i);
        }
    }
    return out;
}

template <typename T> QString format(T x, int digits, QChar decimalPoint) {
    if (x == 0) return QStringLiteral("0");
    // Whole numbers that fit the digits are their integer text: the common case, and fast.
    const T limit = digits == 7 ? T(1e7) : digits == 15 ? T(1e15) : static_cast<T>(std::pow(10.0, digits));
    if (std::fabs(x) < limit && x == std::trunc(x)) return QString::number(static_cast<qint64>(x));
    return render(decompose(x, digits), digits, decimalPoint);
}

QChar decimalPointOf(const QLocale& locale) {
    // QLocale hands out the separator as a new string each time; the program uses one or two
    // locales, so the last one asked for is kept.
    thread_local QLocale last = QLocale::c();
    thread_local QChar point = QLatin1Char('.');
    if (locale != last) {
        last = locale;
        point = locale.decimalPoint().front();
    }
    return point;
}

} // namespace

std::optional<double> read(QStringView text, const QLocale& locale) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    QLocale reader = locale;
    reader.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = reader.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString text(float x, const QLocale& locale) {
    return format(x, 7, decimalPointOf(locale));
}

QString text(double x, const QLocale& locale) {
    return format(x, 15, decimalPointOf(locale));
}

QString fixed(double x, int decimals, const QLocale& locale) {
    std::array<char, 400> buffer{}; // the largest double has 309 digits before the point
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, decimals);
    QString out = QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
    // A negative value that rounds to zero shows no sign, as text() writes zero.
    if (std::all_of(out.cbegin(), out.cend(), [](QChar c) { return c == u'-' || c == u'0' || c == u'.'; }))
        out.remove(QLatin1Char('-'));
    return out.replace(QLatin1Char('.'), decimalPointOf(locale));
}

QString scientific(double x, const QLocale& locale) {
    if (x == 0) return QStringLiteral("0E+00");
    return render(decompose(x, 15), 15, decimalPointOf(locale), true);
}

QString text(double x, int digits, const QLocale& locale) {
    return format(x, digits, decimalPointOf(locale));
}

double throughText(double x) {
    if (x == 0 || !std::isfinite(x) || (std::fabs(x) < 1e15 && x == std::trunc(x))) return x;
    const Decimal d = decompose(x, 15);
    if (d.exact) return x;
    std::array<char, 48> text{};
    char* out = text.data();
    if (d.negative) *out++ = '-';
    *out++ = d.digits[0];
    *out++ = '.';
    out = std::copy_n(d.digits.data() + 1, d.count - 1, out);
    *out++ = 'e';
    out = std::to_chars(out, text.data() + text.size(), d.exponent).ptr;
    double value = 0;
    if (std::from_chars(text.data(), out, value).ec == std::errc::result_out_of_range) throw StepFailure();
    return value;
}

double roundHalfUp(double x, int decimals) {
    const double factor = scale(decimals);
    return std::floor(checked::finite(x * factor) + 0.5) / factor;
}

float roundHalfUp(float x, int decimals) {
    return static_cast<float>(roundHalfUp(static_cast<double>(x), decimals));
}

double roundHalfEven(double x, int decimals) {
    const double factor = scale(decimals);
    // nearbyint rounds ties to even under the default rounding mode, which the program never changes.
    return std::nearbyint(checked::finite(x * factor)) / factor;
}

float roundHalfEven(float x, int decimals) {
    return static_cast<float>(roundHalfEven(static_cast<double>(x), decimals));
}

} // namespace num
