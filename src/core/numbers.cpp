#include "core/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace num {

namespace {

double scale(int decimals) {
    return std::pow(10.0, decimals);
}

// Formats like C's %.<digits>G: shortest text after rounding to the given significant digits,
// exponent form where the decimal exponent is < -4 or >= digits.
template <typename T> QString format(T x, int digits, QChar decimalPoint) {
    if (x == 0) return QStringLiteral("0");
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::general, digits);
    QString out;
    out.reserve(static_cast<qsizetype>(result.ptr - buffer.data()));
    for (const char* c = buffer.data(); c != result.ptr; ++c) {
        switch (*c) {
        case '.':
            out += decimalPoint;
            break;
        case 'e':
            out += QLatin1Char('E');
            break;
        default:
            out += QLatin1Char(*c);
        }
    }
    return out;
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
    return format(x, 7, locale.decimalPoint().front());
}

QString text(double x, const QLocale& locale) {
    return format(x, 15, locale.decimalPoint().front());
}

QString plainText(float x) {
    return format(x, 7, QLatin1Char('.'));
}

QString plainText(double x) {
    return format(x, 15, QLatin1Char('.'));
}

double roundHalfUp(double x, int decimals) {
    const double factor = scale(decimals);
    return std::floor(x * factor + 0.5) / factor;
}

float roundHalfUp(float x, int decimals) {
    return static_cast<float>(roundHalfUp(static_cast<double>(x), decimals));
}

double roundHalfEven(double x, int decimals) {
    const double factor = scale(decimals);
    // nearbyint rounds ties to even under the default rounding mode, which the program never changes.
    return std::nearbyint(x * factor) / factor;
}

float roundHalfEven(float x, int decimals) {
    return static_cast<float>(roundHalfEven(static_cast<double>(x), decimals));
}

} // namespace num
