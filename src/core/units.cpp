/*
 * Holds the table of units, each with its kind, symbols, spellings and a factor to its kind's
 * default unit, and converts values and typed text through that default. Values are stored in the
 * default unit: toDefault multiplies by the factor and fromDefault divides by it. A Choice holds
 * one unit per quantity, and the presets of each System are built with Choice::of. The text
 * helpers use these conversions to carry a figure's precision across units, to keep an exact value
 * behind rounded text, and to read a number with a unit written after it.
 */
#include "core/units.h"

#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace units {

namespace {

// Exact factors from NIST Special Publication 811 (2008), Appendix B: the foot is 0.3048 m and the
// inch 0.0254 m exactly, so the cubic foot is 0.028316846592 m³; the US gallon is 231 in³,
// 3.785411784 l; the torr is 101325/760 Pa; the pound-force per square inch is 4.4482216152605 N
// on 6.4516 cm², 6894.757293168361 Pa; the conventional inch of mercury is 25.4 conventional
// millimetres of mercury of 133.322387415 Pa each.
constexpr double kCubicFoot = 0.028316846592;      // m³
// mbar per Torr: 101325/760 Pa is about 133.32 Pa, and dividing by 100 Pa per mbar gives about
// 1.3332 mbar.
constexpr double kTorr = 101325.0 / 760.0 / 100.0; // mbar
constexpr double kPsi = 4.4482216152605 / 6.4516e-4 / 100.0;
// 25.4 × 133.322387415 Pa is about 3386.4 Pa, or about 33.86 mbar.
constexpr double kInchOfMercury = 25.4 * 133.322387415 / 100.0;

// Kinds in their order, each unit's default first.
constexpr UnitInfo kTable[] = {
    {Unit::CubicMetrePerHour, Kind::Flow, "m3/h", "m³/h", "m³/h", 1, "m³/h|m^3/h"},
    {Unit::CubicMetrePerMinute, Kind::Flow, "m3/min", "m³/min", "m³/min", 60, "m³/min|m^3/min"},
    {Unit::LitrePerMinute, Kind::Flow, "l/min", "l/min", "l/min", 0.06, "L/min"},
    {Unit::LitrePerSecond, Kind::Flow, "l/s", "l/s", "l/s", 3.6, "L/s"},
    {Unit::CubicFootPerMinute, Kind::Flow, "cfm", "cfm", "cfm", kCubicFoot * 60, "ft3/min|ft³/min|CFM"},
    {Unit::Millibar, Kind::Pressure, "mbar", "mbar", "mbar", 1, ""},
    {Unit::Hectopascal, Kind::Pressure, "hPa", "hPa", "hPa", 1, ""},
    {Unit::Pascal, Kind::Pressure, "Pa", "Pa", "Pa", 0.01, ""},
    {Unit::Kilopascal, Kind::Pressure, "kPa", "kPa", "kPa", 10, ""},
    {Unit::Bar, Kind::Pressure, "bar", "bar", "bar", 1000, ""},
    {Unit::Torr, Kind::Pressure, "Torr", "Torr", "Torr", kTorr, "torr"},
    {Unit::PoundPerSquareInch, Kind::Pressure, "psi", "psi", "psi", kPsi, ""},
    {Unit::InchOfMercury, Kind::Pressure, "inHg", "inHg", "inHg", kInchOfMercury, ""},
    {Unit::Litre, Kind::Volume, "l", "l", "l", 1, "L"},
    {Unit::CubicMetre, Kind::Volume, "m3", "m³", "m³", 1000, "m³|m^3"},
    {Unit::CubicFoot, Kind::Volume, "ft3", "ft³", "ft³", kCubicFoot * 1000, "ft³|ft^3|cu ft"},
    {Unit::UsGallon, Kind::Volume, "gal", "US-gal", "US gal", 3.785411784, "US gal|US-gal|USgal"},
    {Unit::Second, Kind::Time, "s", "s", "s", 1, ""},
    {Unit::Minute, Kind::Time, "min", "min", "min", 60, ""},
    {Unit::Hour, Kind::Time, "h", "h", "h", 3600, ""},
    {Unit::Metre, Kind::Length, "m", "m", "m", 1, ""},
    {Unit::Foot, Kind::Length, "ft", "ft", "ft", 0.3048, ""},
    {Unit::Millimetre, Kind::Diameter, "mm", "mm", "mm", 1, ""},
    {Unit::Inch, Kind::Diameter, "in", "in", "in", 25.4, ""},
    {Unit::MillibarLitrePerSecond, Kind::Leak, "mbar.l/s", "mbar·l/s", "mbar·l/s", 1,
     "mbar·l/s|mbar l/s|mbar*l/s"},
    {Unit::PascalCubicMetrePerSecond, Kind::Leak, "Pa.m3/s", "Pa·m³/s", "Pa·m³/s", 10,
     "Pa·m³/s|Pa m3/s|Pa*m3/s|Pa m³/s"},
    {Unit::TorrLitrePerSecond, Kind::Leak, "Torr.l/s", "Torr·l/s", "Torr·l/s", kTorr,
     "Torr·l/s|Torr l/s|Torr*l/s"},
};

// The value rounded to `digits` significant digits, the nearest double to the decimal result.
double significant(double x, int digits) {
    // to_chars in scientific form with digits − 1 decimals rounds to exactly `digits` significant
    // digits, and from_chars reads the nearest double back. For example, 1.23456 at 3 digits is
    // written as "1.23e+00" and read back as 1.23.
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::scientific, digits - 1);
    // Starting from x means a failed read returns the value unrounded, because from_chars leaves
    // its output untouched on failure.
    double rounded = x;
    std::from_chars(text.data(), written.ptr, rounded);
    return rounded;
}

// The significant digits of a number text: from its first digit that is not 0 to its last digit
// before an exponent, zeros at the end of a whole number included.
int significantDigits(QStringView text) {
    // Leading zeros are skipped and the exponent is ignored. For example, "0.0450" gives 3 (4, 5,
    // 0), "1200" gives 4, "1.5e3" gives 2, and "0" gives 0.
    int count = 0;
    bool started = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('e') || c == QLatin1Char('E')) break;
        if (!c.isDigit()) continue;
        if (c != QLatin1Char('0')) started = true;
        if (started) ++count;
    }
    return count;
}

// info() indexes kTable by the enumerator's value, so that index is valid only while each row sits
// at its unit's position.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (static_cast<std::size_t>(kTable[i].unit) != i) return false;
    return true;
}
static_assert(inOrder(), "the table lists the units in the order of their enumeration");

} // namespace

std::span<const UnitInfo> table() {
    return kTable;
}

const UnitInfo& info(Unit unit) {
    return kTable[static_cast<std::size_t>(unit)];
}

// Relies on each kind's units lying next to each other in the table, and returns the first such
// run. A kind with no rows gives an empty span.
std::span<const UnitInfo> ofKind(Kind kind) {
    const auto first = std::find_if(std::begin(kTable), std::end(kTable),
                                    [kind](const UnitInfo& u) { return u.kind == kind; });
    const auto last =
        std::find_if(first, std::end(kTable), [kind](const UnitInfo& u) { return u.kind != kind; });
    return {first, last};
}

Unit defaultUnit(Kind kind) {
    return ofKind(kind).front().unit;
}

// Only the plain id is matched, not the other spellings, and only among units of the given kind.
std::optional<Unit> byId(QStringView id, Kind kind) {
    for (const UnitInfo& u : ofKind(kind))
        if (id == QLatin1String(u.id)) return u.unit;
    return std::nullopt;
}

// Vacuum and overpressure share one kind, so both offer the same pressure units. The return after
// the switch covers a value outside the enumerators.
Kind kindOf(Quantity quantity) {
    switch (quantity) {
    case Quantity::Flow:
        return Kind::Flow;
    case Quantity::Vacuum:
    case Quantity::Overpressure:
        return Kind::Pressure;
    case Quantity::Volume:
        return Kind::Volume;
    case Quantity::Time:
        return Kind::Time;
    case Quantity::Length:
        return Kind::Length;
    case Quantity::Diameter:
        return Kind::Diameter;
    case Quantity::Leak:
        return Kind::Leak;
    }
    return Kind::Flow;
}

Bilingual quantityName(Quantity quantity) {
    switch (quantity) {
    case Quantity::Flow:
        return {"Volumenstrom", "Volume Flow"};
    case Quantity::Vacuum:
        return {"Druck (Vakuum, absolut)", "Pressure (Vacuum, Absolute)"};
    case Quantity::Overpressure:
        return {"Überdruck (Verdichter)", "Overpressure (Compressors, Gauge)"};
    case Quantity::Volume:
        return {"Volumen", "Volume"};
    case Quantity::Time:
        return {"Zeit", "Time"};
    case Quantity::Length:
        return {"Länge", "Length"};
    case Quantity::Diameter:
        return {"Durchmesser", "Diameter"};
    case Quantity::Leak:
        return {"Leckrate", "Leak Rate"};
    }
    return {};
}

// The ids are indexed by the enumerator's value, so their order must follow Quantity's.
const char* quantityId(Quantity quantity) {
    constexpr const char* ids[] = {"flow", "vacuum", "overpressure", "volume",
                                   "time", "length", "diameter",     "leak"};
    return ids[static_cast<std::size_t>(quantity)];
}

const char* systemId(System system) {
    switch (system) {
    case System::Metric:
        return "metric";
    case System::SI:
        return "si";
    case System::US:
        return "us";
    }
    return "metric";
}

Bilingual systemName(System system) {
    switch (system) {
    case System::Metric:
        return {"Metrisch (m³/h, mbar)", "Metric (m³/h, mbar)"};
    case System::SI:
        return {"SI (l/s, Pa)", "SI (l/s, Pa)"};
    case System::US:
        return {"US (cfm, Torr, psi)", "US (cfm, Torr, psi)"};
    }
    return {};
}

std::optional<System> systemById(QStringView id) {
    for (const System s : kSystems)
        if (id == QLatin1String(systemId(s))) return s;
    return std::nullopt;
}

// Metric leaves the Choice as constructed. SI and US set only the quantities listed, and every
// other quantity keeps its constructed unit.
Choice Choice::of(System system) {
    Choice c;
    switch (system) {
    case System::Metric:
        break;
    case System::SI:
        c.set(Quantity::Flow, Unit::LitrePerSecond);
        c.set(Quantity::Vacuum, Unit::Pascal);
        c.set(Quantity::Overpressure, Unit::Pascal);
        c.set(Quantity::Volume, Unit::CubicMetre);
        c.set(Quantity::Leak, Unit::PascalCubicMetrePerSecond);
        break;
    case System::US:
        c.set(Quantity::Flow, Unit::CubicFootPerMinute);
        c.set(Quantity::Vacuum, Unit::Torr);
        c.set(Quantity::Overpressure, Unit::PoundPerSquareInch);
        c.set(Quantity::Volume, Unit::CubicFoot);
        c.set(Quantity::Length, Unit::Foot);
        c.set(Quantity::Diameter, Unit::Inch);
        c.set(Quantity::Leak, Unit::TorrLitrePerSecond);
        break;
    }
    return c;
}

// A unit of another kind is refused with false, and the choice stays unchanged.
bool Choice::set(Quantity quantity, Unit unit) {
    if (info(unit).kind != kindOf(quantity)) return false;
    m_units[index(quantity)] = unit;
    return true;
}

// The whole choice must equal a preset. A mix of units from different systems matches none and
// gives nullopt.
std::optional<System> Choice::system() const {
    for (const System s : kSystems)
        if (*this == of(s)) return s;
    return std::nullopt;
}

// For example, 2 bar has factor 1000 and becomes 2000 mbar. fromDefault turns 2000 mbar back into
// 2 bar.
double toDefault(double value, Unit unit) {
    const double factor = info(unit).factor;
    return factor == 1 ? value : value * factor;
}

double fromDefault(double value, Unit unit) {
    const double factor = info(unit).factor;
    return factor == 1 ? value : value / factor;
}

QString symbol(Unit unit, Language language) {
    const UnitInfo& u = info(unit);
    return QString::fromUtf8(language == Language::German ? u.symbolDe : u.symbolEn);
}

// psi names its absolute form by its own symbol "psia" instead of appending " (abs.)".
QString absolute(Unit unit, Language language) {
    if (unit == Unit::PoundPerSquareInch) return QStringLiteral("psia");
    return symbol(unit, language) + QStringLiteral(" (abs.)");
}

// In German every gauge unit takes " (ü)", psi included. Only in English does psi become "psig".
QString gauge(Unit unit, Language language) {
    if (language == Language::German) return symbol(unit, language) + QStringLiteral(" (ü)");
    if (unit == Unit::PoundPerSquareInch) return QStringLiteral("psig");
    return symbol(unit, language) + QStringLiteral(" (g)");
}

QString shown(const Choice& choice, Quantity quantity, Language language) {
    const Unit unit = choice[quantity];
    switch (quantity) {
    case Quantity::Vacuum:
        return absolute(unit, language);
    case Quantity::Overpressure:
        return gauge(unit, language);
    default:
        return symbol(unit, language);
    }
}

QString convertFigure(const QString& text, Unit unit, const QLocale& locale) {
    if (info(unit).factor == 1) return text;
    const std::optional<double> value = num::read(text, locale);
    const int digits = significantDigits(text);
    if (!value || digits == 0 || !std::isfinite(*value)) return text;
    return num::text(significant(fromDefault(*value, unit), digits), locale);
}

// digits == 15 asks for full text of the converted double. Otherwise the branches below choose
// between the float's own text and rounding to `digits`.
QString convertValue(double value, Unit unit, const QLocale& locale, int digits) {
    const double converted = fromDefault(value, unit);
    if (digits == 15) return num::text(converted, locale);
    // A single-precision result in its own unit is the float's text; converted, the exact value's
    // digits, which a float between would round a second time.
    if (info(unit).factor == 1 && std::fabs(converted) <= std::numeric_limits<float>::max())
        return num::text(static_cast<float>(converted), locale);
    return num::text(converted, digits, locale);
}

// The value is converted through the default unit. Unreadable text, or a result that overflows to
// infinity, leaves the text as typed.
QString convertTyped(const QString& text, Unit from, Unit to, const QLocale& locale) {
    if (from == to) return text;
    const std::optional<double> value = num::read(text, locale);
    if (!value) return text;
    const double converted = fromDefault(toDefault(*value, from), to);
    if (!std::isfinite(converted)) return text;
    return num::text(converted, locale);
}

std::optional<double> readAsDefault(QStringView text, Unit unit, const QLocale& locale) {
    const std::optional<double> value = num::read(text, locale);
    if (!value) return std::nullopt;
    return toDefault(*value, unit);
}

// Pairs the shown text with the exact value it was made from, so valueOf can recover that value
// later.
Converted Converted::of(double value, Unit unit, const QLocale& locale) {
    return {convertValue(value, unit, locale), value};
}

// If the field still shows the converted text, the exact value is returned rather than a re-read
// of rounded digits. So displaying a value and reading it back loses nothing until the user edits
// the text.
std::optional<double> valueOf(const QString& text, Unit unit, const std::optional<Converted>& converted,
                              const QLocale& locale) {
    if (converted && converted->text == text) return converted->value;
    return readAsDefault(text, unit, locale);
}

// A bare number is taken in `unit`. Otherwise the kind's units are tried in table order, with each
// id before its spellings, and the first name ending the text whose remainder reads as a number
// decides the unit. For example, "5 cfm" with Kind::Flow gives 5 in CubicFootPerMinute.
std::optional<Quantified> parse(QStringView text, Kind kind, Unit unit, const QLocale& locale) {
    const QStringView trimmed = text.trimmed();
    if (const std::optional<double> value = num::read(trimmed, locale)) return Quantified{*value, unit};
    // A unit is a known spelling at the end, after a number with or without a blank.
    for (const UnitInfo& u : ofKind(kind)) {
        // SkipEmptyParts makes an empty spelling string add no names, so units without alternative
        // spellings are matched by id alone.
        QStringList names = QString::fromUtf8(u.spellings).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        names.prepend(QString::fromLatin1(u.id));
        for (const QString& name : names) {
            if (!trimmed.endsWith(name)) continue;
            const QStringView number = trimmed.chopped(name.size());
            if (const std::optional<double> value = num::read(number, locale))
                return Quantified{*value, u.unit};
        }
    }
    return std::nullopt;
}

} // namespace units
