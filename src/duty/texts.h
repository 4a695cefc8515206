#pragma once

#include "core/language.h"
#include "core/units.h"
#include "duty/duty.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// What the engine's results say, in either language, numbers in the locale's form and in the units
// chosen (the engine's own by default).
namespace duty {

// The columns of a table of the machines a search by duty finds, and their heads as the window
// and the command line show them, for vacuum pumps or compressors: a caption and its unit.
// With a line: the speed at the vessel at the end pressure, the mark where the line limits the
// machine (lineLimitedMark), the bore the line would need; with a time for it, the base pressure.
enum class Column {
    Name,
    Principle,
    Time,
    Limit,
    EndFlow,
    Equilibrium,
    Reason,
    EffectiveSpeed,
    LineLimited,
    SuggestedDiameter,
    BasePressure
};
Bilingual columnHead(Column column, bool vacuum, const units::Choice& units = {});
// A column's caption without its unit, and the quantity its unit is of (none: it has no unit).
Bilingual columnCaption(Column column, bool vacuum);
std::optional<units::Quantity> columnQuantity(Column column, bool vacuum);
// What the LineLimited column shows for a machine the line limits ("line" / "Leitung"), and the
// explanation of the mark, for a legend or a tooltip.
Bilingual lineLimitedMark();
Bilingual lineLimitedExplanation();

// The names of the gases, materials, valve kinds and line elements as the window lists them.
Bilingual gasName(Gas gas);
Bilingual materialName(Material material);
Bilingual valveName(ValveKind kind);
Bilingual elementName(LineElement::Kind kind);
// That the table's outgassing rates are typical values, and that the pumps' speeds are taken as
// measured on air whatever the gas.
Bilingual typicalRatesNote();
Bilingual speedsOnAirNote();

// A number as a single-precision result is shown: seven significant digits.
QString singleText(double x, const QLocale& locale);

// A time as the evacuation time calculator shows one: seven digits, three decimals from 1 s;
// beyond single-precision range as a double. In another unit than s converted, in single
// precision.
QString timeText(double seconds, const QLocale& locale, units::Unit unit = units::Unit::Second);
// An equilibrium pressure (mbar) as the program shows a pressure it has computed: in single
// precision, in the unit.
QString equilibriumText(double pressure, const QLocale& locale, units::Unit unit = units::Unit::Millibar);
// Why a search with a required time finds no machine, numbers in the locale's form: no machine reaches the
// end (below every ultimate pressure, the leak too large for every machine, ...), or those that reach it are
// all too fast or too slow for the time band. The query must pass check().
QString noneFoundText(const Query& query, Language language, const QLocale& locale,
                      const units::Choice& units = {});

// The reason as a text for the user ("below the ultimate pressure of 0.1
// mbar" / "unter dem Endvakuum von 0,1 mbar"), numbers in the locale's form; empty for Reason::None.
QString reasonText(const Outcome& outcome, Language language, const QLocale& locale,
                   const units::Choice& units = {});

} // namespace duty
