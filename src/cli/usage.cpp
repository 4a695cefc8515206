#include "cli/usage.h"

#include "calc/batch.h"
#include "calc/calculators.h"
#include "core/units.h"

using calc::CalculatorDescription;

namespace cli {

namespace {

// Laid out as GNU programs lay out their help (usage lines, then headed lists of items with
// their descriptions aligned), so that help2man makes the manual page from it.
const char* const kUsage =
    R"usage(Usage: quarvik-cli search --type TYPE --flow VALUE --pressure VALUE [OPTION]...
  or:  quarvik-cli curve --type TYPE --name DESIGNATION [OPTION]...
  or:  quarvik-cli calc NAME [CONTROL=TEXT]... [--lang en|de] [--json]
  or:  quarvik-cli case FILE [--lang en|de] [--json]
  or:  quarvik-cli pumpdown --volume VALUE --from VALUE --to VALUE [OPTION]...
  or:  quarvik-cli charge --volume VALUE --to VALUE [OPTION]...
  or:  quarvik-cli datasheet --type TYPE --name DESIGNATION --output FILE [OPTION]...
  or:  quarvik-cli --help | --version
Runs the machine search of Kestrava Quarvik, the pump-down and loading of a vessel along each
machine's curve, each of its calculators and its sizing cases from scripts, and writes
machines' datasheets.

Commands:
  search     Runs the machine search of the main window: the inputs are normalised as Start
             Search does, every machine of the type is evaluated at the operating point, and
             the machines whose volume flow lies within the tolerance band are printed in
             catalogue order with designation, working principle, volume flow at the
             operating point, capacity reserve (%), pressure limit and pressure-difference
             reserve (%); or the message that no suitable machine was found. Volume flows and
             pressures are printed in the units of --units (m3/h and mbar by default), as the
             window shows them in those units.
  curve      Prints the characteristic curve of one machine, pressure and volume flow per
             point, in the units of --units. An unknown machine is an error.
  calc       Runs a calculator as its Calculate button does on a freshly opened window (its
             load step first) whose controls were set in the order given: a field to TEXT, an
             option button to selected (any TEXT), a list or drop-down to the entry TEXT (or
             its index from 0), a scroll bar to a whole number, a table the user fills in to
             its rows, parted by "|", their cells by ";" (a choice by its number from 0).
             Prints the result texts, every input field as it stands afterwards (with the
             given text where the computation replaced it), the result tables with their
             chosen rows marked "*", the message boxes shown and the hand-over record for "Get
             Data from Application". The calculators and what can be set are listed below.
  case       Computes a sizing case (a .quarvik file) as opening it in the program does: the
             machine search of the main window in the case's machine type, frequency,
             language and units on the inputs it holds, with the machine it names chosen
             where the search finds it, and then each of its calculator windows in the
             order opened, set as the case sets them and calculated. Prints the search's
             inputs as normalised, the machines found as search prints them, the machine
             chosen, and each window as calc prints it under its title. A file that cannot
             be read, is not a case, is damaged, larger than 1 MiB or of a newer format, names
             what does not exist, or sets a control to what it cannot take is refused.
  pumpdown   Evacuates a vessel of --volume from the absolute pressure --from to --to with
             each vacuum pump along its own characteristic curve, optionally through a pipe
             and against a leak. With --time the pumps whose time t lies within --time / (1 +
             reserve/100) <= t <= --time * (1 + undersize/100) (--reserve default 50,
             --undersize default 5), in catalogue order; without it every pump, with its time
             or why it cannot reach the end pressure. Prints name, working principle, time,
             suction capacity at the end pressure, ultimate vacuum and, with a leak, the
             equilibrium pressure, in the units of --units (s, m3/h and mbar by default).
             --machine takes one pump only.
  charge     Loads a vessel of --volume from the overpressure --from (default 0) to --to with
             each compressor along its curve, drawing in ambient air at 1000 mbar (abs.); the
             same selection and output, with the volume flow at the end overpressure and the
             maximum overpressure.
  datasheet  Writes the datasheet of the machine --name to the PDF file --output, one A4
             page as the program exports it: at the operating point of --flow and --pressure
             (with --reserve and --undersize) as the main window evaluates it, and at the
             duty of --volume, --from, --to, --time, --pipe-length, --pipe-diameter and
             --leak as the pump-down and loading window computes it (with --reserve and
             --undersize as its time band), or at both; the machine's data, its
             characteristic curve (and its pump-down or loading curve) and the curve's
             points, in the language of --lang and the units of --units. A machine without a
             curve at --freq, or one whose time lies outside the time band, is an error.

Options:
  --type TYPE            vacuum (suction pressure, absolute) or compressor (back pressure,
                         gauge)
  --freq 50|60           mains frequency in Hz (default 50)
  --flow VALUE           required volume flow, e.g. "100" (in the unit of --units, m3/h by
                         default) or "100 cfm"
  --pressure VALUE       required pressure, e.g. "500" (mbar by default) or "75 Torr"
  --reserve TEXT         maximum capacity reserve, % (default "50"); for pumpdown and charge
                         the reserve of the time band
  --undersize TEXT       maximum undersize of capacity, % (default "5"); for pumpdown and
                         charge the undersize of the time band
  --name DESIGNATION     the machine whose curve is printed or whose datasheet is written
  --volume VALUE         the vessel's volume (l by default)
  --from VALUE           the vessel's pressure at the start (mbar by default)
  --to VALUE             the vessel's pressure at the end (mbar by default)
  --time VALUE           the required time (s by default)
  --machine NAME         the one machine to evaluate
  --pipe-length VALUE    length of the pipe between pump and vessel (m by default)
  --pipe-diameter VALUE  inside diameter of that pipe (mm by default; air at 20 C)
  --leak VALUE           leak into the vessel (mbar l/s by default)
  --system FILE          pumpdown: a vacuum system described in JSON (docs/pump-down.md):
                         the gas and its temperature, the line of pipe sections, elbows,
                         valves and the vessel outlet, the gas loads (leak, process gas,
                         outgassing surfaces) and the time "after" for the base pressure, in
                         the units the page gives whatever --units; its line and loads replace
                         --pipe-length, --pipe-diameter and --leak. A key it cannot read is
                         named in a one-line refusal.
  --output FILE          datasheet: the PDF file written (replaced whole)
  --units SYSTEM         search, curve, pumpdown, charge and datasheet: the units they
                         print in and read a number without a unit in: metric (default:
                         m3/h, mbar, l, s, m, mm, mbar.l/s), si (l/s, Pa, m3, s, m, mm,
                         Pa.m3/s) or us (cfm, Torr (abs.) and psi (g), ft3, s, ft, in,
                         Torr.l/s)
  --lang en|de           search, pumpdown, charge and datasheet: the language of working
                         principles, captions and messages; calc: the window's language;
                         case: the language of a refusal (default en)
  --json                 one JSON object instead of text. search: {"inputs": {"flow",
                         "pressure", "reserve", "undersize"}, "machines": [{"name",
                         "principle", "flow", "reserve", "pressure_limit",
                         "pressure_reserve"}], "message", "given", "units"}; values are the
                         texts the window shows, the inputs as normalised, "message" null or
                         the not-found text. curve: {"points": [["1000","50"], ...] (pressure
                         and volume flow), "units": {"pressure", "flow"}}. calc:
                         {"calculator", "results": {}, "inputs": {}, "replaced": {name:
                         given}, "lists": {name: [lines]}, "tables": {name: {"heads", "rows",
                         "chosen" (rows from 0)}}, "messages": [{"title", "text"}],
                         "handover": {"type", "volume", "pressure"} (absent fields null)}.
                         case: {"search": {as search, "given" holding the inputs as the case
                         holds them}, "chosen" (the machine chosen, "" for none), "windows":
                         [{as calc}, ...]}.
                         pumpdown and charge: {"machines": [{"name", "time" (full precision,
                         or null), "reachable", "reason" (text or null), "end_speed", "limit",
                         "equilibrium" (or null)}], "given", "units"}. Numbers and texts are
                         in the units of --units; "given" holds each value option given, named
                         without its "--", with its text as typed ({"flow": "100 cfm"});
                         "units" names the unit of each number printed by its key ({"flow":
                         "cfm", "pressure": "Torr (abs.)", "reserve": "%", ...}; pumpdown and
                         charge: "time", "end_speed", "limit" and pumpdown's "equilibrium").
                         With --system each machine adds "effective_speed" (at the vessel at
                         the end pressure), "line_limited", "suggested_diameter" and
                         "base_pressure" (or null), "units" names them, and "system" echoes
                         the description as read with its "units".
                         datasheet: {"machine", "output", "pages"}.
  -h, --help             prints this text
  -v, --version          prints the version

Units:
  A VALUE is a number with an optional unit after it, with or without a blank ("100 cfm",
  "0.5Torr"); a number alone is in the unit --units chooses for it. Pressures are absolute
  for vacuum pumps and gauge (above the atmosphere) for compressors, in any unit. The units
  and their further spellings:
%1
Calculators and what can be set:
%2
Numbers are read and written with the decimal separator of the environment's locale.

Exit status: 0 success, 2 bad arguments (a value that is no number with a unit of its
option's kind among them), unknown machine or a case file refused.
)usage";

// The options that take a value of each kind and the units they take, each unit with its further
// spellings, as an item of the help: the options, then the units wrapped in the column of the
// descriptions.
QString unitList() {
    const std::pair<units::Kind, const char*> options[] = {
        {units::Kind::Flow, "--flow"},          {units::Kind::Pressure, "--pressure, --from, --to"},
        {units::Kind::Volume, "--volume"},      {units::Kind::Time, "--time"},
        {units::Kind::Length, "--pipe-length"}, {units::Kind::Diameter, "--pipe-diameter"},
        {units::Kind::Leak, "--leak"},
    };
    constexpr qsizetype kColumn = 25; // where the descriptions start
    constexpr qsizetype kWidth = 94;  // as the lines of the help above
    QString text;
    for (const auto& [kind, names] : options) {
        QString line = QStringLiteral("  ") + QString::fromLatin1(names);
        line = line.size() < kColumn - 1 ? line.leftJustified(kColumn)
                                         : line + QLatin1Char('\n') + QString(kColumn, QLatin1Char(' '));
        qsizetype width = kColumn; // of the line being filled
        const std::span<const units::UnitInfo> all = units::ofKind(kind);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const units::UnitInfo& u = all[i];
            QString item = QString::fromUtf8(u.id);
            if (*u.spellings)
                item += " (" +
                        QString::fromUtf8(u.spellings).replace(QLatin1Char('|'), QStringLiteral(", ")) + ")";
            if (i + 1 < all.size()) item += QLatin1Char(',');
            if (width > kColumn && width + 1 + item.size() > kWidth) {
                line += QLatin1Char('\n') + QString(kColumn, QLatin1Char(' '));
                width = kColumn;
            } else if (width > kColumn) {
                line += QLatin1Char(' ');
                ++width;
            }
            line += item;
            width += item.size();
        }
        text += line + QLatin1Char('\n');
    }
    return text;
}

// The calculators and their settable controls.
QString calculatorList() {
    QString text;
    for (const CalculatorDescription* calculator : calc::all()) {
        text += QStringLiteral("  %1  %2\n").arg(calculator->id, calculator->title.en);
        for (const calc::SettableControl& control : calc::settableControls(*calculator, Language::English)) {
            const QString line =
                QStringLiteral("%1 %2 %3")
                    .arg(control.name.leftJustified(16), "(" + control.kind + ")", control.caption);
            text += QStringLiteral("    ") + line.trimmed() + QLatin1Char('\n');
        }
    }
    return text;
}

} // namespace

QString usage() {
    return QString::fromUtf8(kUsage).arg(unitList(), calculatorList());
}

} // namespace cli
