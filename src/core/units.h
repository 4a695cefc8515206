#pragma once

#include "core/language.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

// The units a user can choose for the quantities of a sizing job. The engine works in the default
// units (m³/h, mbar, l, s, m, mm, mbar·l/s); a value the user types is converted into them once, in
// double precision, where it enters, and a figure the engine gives is converted out of them where
// it is shown. Pressures are absolute for vacuum and gauge (above the atmosphere) for compressors;
// a gauge pressure converts by the same factor, as both ends of its scale move together.
namespace units {

// What a unit measures. Length and diameter are apart because their defaults differ (m, mm).
enum class Kind { Flow, Pressure, Volume, Time, Length, Diameter, Leak };

enum class Unit {
    CubicMetrePerHour,
    CubicMetrePerMinute,
    LitrePerMinute,
    LitrePerSecond,
    CubicFootPerMinute,
    Millibar,
    Hectopascal,
    Pascal,
    Kilopascal,
    Bar,
    Torr,
    PoundPerSquareInch,
    InchOfMercury,
    Litre,
    CubicMetre,
    CubicFoot,
    UsGallon,
    Second,
    Minute,
    Hour,
    Metre,
    Foot,
    Millimetre,
    Inch,
    MillibarLitrePerSecond,
    PascalCubicMetrePerSecond,
    TorrLitrePerSecond,
};

struct UnitInfo {
    Unit unit;
    Kind kind;
    const char* id;       // its name in settings and on the command line: "m3/h", "cfm", "Torr"
    const char* symbolDe; // as a window shows it, German and English: "m³/h", "US-gal" / "US gal"
    const char* symbolEn;
    double factor;         // a value in this unit times factor is the value in the kind's default unit
    const char* spellings; // further names the command line accepts, separated by '|'
};

// Every unit, the defaults first in each kind, in the order a menu offers them.
std::span<const UnitInfo> table();
const UnitInfo& info(Unit unit);
// The units of a kind, its default first.
std::span<const UnitInfo> ofKind(Kind kind);
Unit defaultUnit(Kind kind);
std::optional<Unit> byId(QStringView id, Kind kind);

// What the user chooses a unit for; vacuum pressures are absolute, overpressures gauge.
enum class Quantity { Flow, Vacuum, Overpressure, Volume, Time, Length, Diameter, Leak };
inline constexpr std::array kQuantities{Quantity::Flow,     Quantity::Vacuum, Quantity::Overpressure,
                                        Quantity::Volume,   Quantity::Time,   Quantity::Length,
                                        Quantity::Diameter, Quantity::Leak};
Kind kindOf(Quantity quantity);
// The quantity's name in a menu ("Volume flow" / "Volumenstrom") and in settings ("flow").
Bilingual quantityName(Quantity quantity);
const char* quantityId(Quantity quantity);

// The named sets of units a menu offers at once.
enum class System { Metric, SI, US };
inline constexpr std::array kSystems{System::Metric, System::SI, System::US};
const char* systemId(System system); // "metric", "si", "us"
Bilingual systemName(System system);
std::optional<System> systemById(QStringView id);

// The unit chosen for each quantity.
class Choice {
public:
    Choice() = default; // the default units: metric
    static Choice of(System system);
    Unit operator[](Quantity quantity) const { return m_units[index(quantity)]; }
    // False, and nothing changed, where the unit does not measure the quantity.
    bool set(Quantity quantity, Unit unit);
    // The system whose units these are, if any.
    std::optional<System> system() const;
    bool operator==(const Choice&) const = default;

private:
    static std::size_t index(Quantity quantity) { return static_cast<std::size_t>(quantity); }
    std::array<Unit, kQuantities.size()> m_units{Unit::CubicMetrePerHour,
                                                 Unit::Millibar,
                                                 Unit::Millibar,
                                                 Unit::Litre,
                                                 Unit::Second,
                                                 Unit::Metre,
                                                 Unit::Millimetre,
                                                 Unit::MillibarLitrePerSecond};
};

// Conversion into and out of the default unit of the unit's kind; exact for a default unit.
double toDefault(double value, Unit unit);
double fromDefault(double value, Unit unit);

// A unit's name as shown beside a value: its symbol, or for a pressure its absolute form
// ("mbar (abs.)", "psia") or its gauge form ("mbar (g)", "psig"; German "mbar (ü)").
QString symbol(Unit unit, Language language);
QString absolute(Unit unit, Language language);
QString gauge(Unit unit, Language language);
// The unit of a quantity as shown: a vacuum pressure absolute, an overpressure gauge.
QString shown(const Choice& choice, Quantity quantity, Language language);

// A figure the engine shows in a default unit, shown in another: the text's value converted and
// rounded to as many significant digits as the text has ("123.4" m³/h in cfm: "72.63"; "1200"
// counts four), in the locale's number form. In the default unit, and for a text that is no
// number, the text itself.
QString convertFigure(const QString& text, Unit unit, const QLocale& locale);
// A computed value (in the default unit) in the unit, in the shortest text of at most 15 (or, as
// a single-precision result is shown, 7) significant digits; with 7 in the default unit the text
// of the value held in single precision, as the program shows such a result.
QString convertValue(double value, Unit unit, const QLocale& locale, int digits = 15);
// A typed text in one unit as the same value typed in another, in the shortest text of 15
// significant digits; a text that is no number stays as it is, and so does every text where the
// units are the same.
QString convertTyped(const QString& text, Unit from, Unit to, const QLocale& locale);
// A typed text read as a number in the unit and converted into the default unit.
std::optional<double> readAsDefault(QStringView text, Unit unit, const QLocale& locale);

// A value (in the default unit) the program put into a field in a unit: the field's text, and the
// value it stands for, which reading the text back could miss in its last digit.
struct Converted {
    QString text;
    double value = 0;
    // Put into the unit: convertValue's text of the value.
    static Converted of(double value, Unit unit, const QLocale& locale);
};
// A field's value in the default unit: the value it was put in with while it still shows that
// text, else its text read in the unit (a text typed over it is read as typed).
std::optional<double> valueOf(const QString& text, Unit unit, const std::optional<Converted>& converted,
                              const QLocale& locale);

// A value with an optional unit, as the command line takes one: "100", "100 cfm", "0.5Torr",
// "1e-3 Pa·m³/s". The number is read by the locale; without a unit it is in `unit`. Nullopt for
// anything else: no number, an unknown unit or a unit of another kind, trailing text.
struct Quantified {
    double value = 0; // in the unit given
    Unit unit = Unit::CubicMetrePerHour;
};
std::optional<Quantified> parse(QStringView text, Kind kind, Unit unit, const QLocale& locale);

} // namespace units
