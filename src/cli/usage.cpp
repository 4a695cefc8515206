#include "cli/usage.h"

#include "calc/batch.h"
#include "calc/calculators.h"

using calc::CalculatorDescription;

namespace cli {

namespace {

// Laid out as GNU programs lay out their help (usage lines, then headed lists of items with
// their descriptions aligned), so that help2man makes the manual page from it.
const char* const kUsage =
    R"(Usage: quarvik-cli search --type TYPE --flow TEXT --pressure TEXT [OPTION]...
  or:  quarvik-cli curve --type TYPE --name DESIGNATION [--freq 50|60] [--json]
  or:  quarvik-cli calc NAME [CONTROL=TEXT]... [--lang en|de] [--json]
  or:  quarvik-cli pumpdown --volume LITRES --from MBAR --to MBAR [OPTION]...
  or:  quarvik-cli charge --volume LITRES --to MBAR [OPTION]...
  or:  quarvik-cli --help | --version
Runs the machine search of Kestrava Quarvik, the pump-down and loading of a vessel along each
machine's curve, and each of its calculators from scripts.

Commands:
  search     Runs the machine search of the main window: the inputs are normalised as Start
             Search does, every machine of the type is evaluated at the operating point, and
             the machines whose volume flow lies within the tolerance band are printed in
             catalogue order with designation, working principle, volume flow at the
             operating point (m3/h), capacity reserve (%), pressure limit (mbar) and
             pressure-difference reserve (%); or the message that no suitable machine was
             found.
  curve      Prints the characteristic curve of one machine, pressure (mbar) and volume flow
             (m3/h) per point. An unknown machine is an error.
  calc       Runs a calculator as its Calculate button does on a freshly opened window (its
             load step first) whose controls were set in the order given: a field to TEXT, an
             option button to selected (any TEXT), a list or drop-down to the entry TEXT (or
             its index from 0), a scroll bar to a whole number. Prints the result texts, every
             input field as it stands afterwards (with the given text where the computation
             replaced it), the result tables with their chosen rows marked "*", the message
             boxes shown and the hand-over record for "Get Data from Application". The
             calculators and what can be set are listed below.
  pumpdown   Evacuates a vessel of --volume litres from --from to --to mbar (abs.) with each
             vacuum pump along its own characteristic curve, optionally through a pipe and
             against a leak. With --time the pumps whose time t lies within --time / (1 +
             reserve/100) <= t <= --time * (1 + undersize/100) (--reserve default 50,
             --undersize default 5), in catalogue order; without it every pump, with its time
             or why it cannot reach the end pressure. Prints name, working principle, time
             (s), suction capacity at the end pressure (m3/h), ultimate vacuum (mbar) and,
             with a leak, the equilibrium pressure (mbar). --machine takes one pump only.
  charge     Loads a vessel of --volume litres from --from (default 0) to --to mbar
             overpressure with each compressor along its curve, drawing in ambient air at
             1000 mbar (abs.); the same selection and output, with the volume flow at the end
             overpressure and the maximum overpressure.

Options:
  --type TYPE            vacuum (suction pressure in mbar absolute) or compressor (back
                         pressure in mbar gauge)
  --freq 50|60           mains frequency in Hz (default 50)
  --flow TEXT            required volume flow, m3/h
  --pressure TEXT        required pressure, mbar
  --reserve TEXT         maximum capacity reserve, % (default "50"); for pumpdown and charge
                         the reserve of the time band
  --undersize TEXT       maximum undersize of capacity, % (default "5"); for pumpdown and
                         charge the undersize of the time band
  --name DESIGNATION     the machine whose curve is printed
  --volume LITRES        the vessel's volume, litres
  --from MBAR            the vessel's pressure at the start, mbar
  --to MBAR              the vessel's pressure at the end, mbar
  --time S               the required time, s
  --machine NAME         the one machine to evaluate
  --pipe-length M        length of the pipe between pump and vessel, m
  --pipe-diameter MM     inside diameter of that pipe, mm (air at 20 C)
  --leak MBAR_L_PER_S    leak into the vessel, mbar l/s
  --lang en|de           search, pumpdown and charge: the language of working principles,
                         captions and messages; calc: the window's language (default en)
  --json                 one JSON object instead of text. search: {"inputs": {"flow",
                         "pressure", "reserve", "undersize"}, "machines": [{"name",
                         "principle", "flow", "reserve", "pressure_limit",
                         "pressure_reserve"}], "message"}; values are the texts the window
                         shows, the inputs as normalised, "message" null or the not-found
                         text. curve: {"points": [["1000","50"], ...]}. calc: {"calculator",
                         "results": {}, "inputs": {}, "replaced": {name: given}, "lists":
                         {name: [lines]}, "tables": {name: {"heads", "rows", "chosen"
                         (rows from 0)}}, "messages": [{"title", "text"}], "handover":
                         {"type", "volume", "pressure"} (absent fields null)}. pumpdown and
                         charge: {"machines": [{"name", "time" (s, full precision, or null),
                         "reachable", "reason" (text or null), "end_speed" (m3/h), "limit"
                         (mbar), "equilibrium" (mbar or null)}]}.
  -h, --help             prints this text
  -v, --version          prints the version

Calculators and what can be set:
%1
Numbers are read and written with the decimal separator of the environment's locale.

Exit status: 0 success, 2 bad arguments or unknown machine.
)";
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
    return QString::fromUtf8(kUsage).arg(calculatorList());
}

} // namespace cli
