#include "calc/applications/pumpdownbymachine.h"

#include "calc/applications/pumpdown.h"
#include "calc/framework/refusal.h"
#include "catalogue/catalogue.h"
#include "core/numbers.h"
#include "duty/duty.h"
#include "duty/texts.h"
#include "selection/evaluation.h"

#include <limits>
#include <variant>

namespace calc {

namespace {

const QString kTable = QStringLiteral("maschinen");
// The line's further elements after the pipe, and the surfaces that give off gas: tables the user fills in.
const QString kLineTable = QStringLiteral("leitung");
const QString kSurfaceTable = QStringLiteral("flaechen");

// The line's elements as its table offers them, in this order, and its columns.
enum LineColumn : qsizetype { ElementKind, ElementDiameter, ElementLength, ElementAngle, ElementCount };
struct ElementChoice {
    duty::LineElement::Kind kind;
    duty::ValveKind valve;
};
const ElementChoice kElementChoices[] = {
    {duty::LineElement::Kind::Pipe, duty::ValveKind::Angle},
    {duty::LineElement::Kind::Elbow, duty::ValveKind::Angle},
    {duty::LineElement::Kind::Valve, duty::ValveKind::Angle},
    {duty::LineElement::Kind::Valve, duty::ValveKind::Gate},
    {duty::LineElement::Kind::Valve, duty::ValveKind::Ball},
    {duty::LineElement::Kind::Valve, duty::ValveKind::Butterfly},
    {duty::LineElement::Kind::Outlet, duty::ValveKind::Angle},
};
// The heads of the line table's columns in a unit the user chooses.
struct MeasuredHead {
    const char* name;
    Bilingual caption;
    units::Quantity quantity;
};
const MeasuredHead kMeasuredHeads[] = {
    {"Kopf13", {"Innendurchmesser", "inner diameter"}, units::Quantity::Diameter},
    {"Kopf14", {"Länge", "length"}, units::Quantity::Length}};

// A caption with a unit after it ("inner diameter mm").
Bilingual withUnit(const Bilingual& caption, units::Unit unit) {
    return {caption.de + QLatin1Char(' ') + units::symbol(unit, Language::German),
            caption.en + QLatin1Char(' ') + units::symbol(unit, Language::English)};
}

// The surfaces' columns; a material past the table's is one whose rate the user gives.
enum SurfaceColumn : qsizetype { SurfaceMaterial, SurfaceArea, SurfaceRate, SurfaceExponent };

// The table's columns.
enum Column : std::size_t {
    Name,
    Principle,
    Time,
    Limit,
    EndFlow,
    Equilibrium,
    EffectiveSpeed,
    LineLimited,
    SuggestedDiameter,
    BasePressure,
    Reason // last, taking the room left
};
// The columns that mean something only for an evacuation through a line, or with a time for the
// base pressure.
const char* const kLineHeads[] = {"Kopf8", "Kopf9", "Kopf10"};
const char* const kBasePressureHead = "Kopf11";

// A text that follows the machine type.
struct Typed {
    Bilingual vacuum;
    Bilingual compressor;
    const Bilingual& of(bool isVacuum) const { return isVacuum ? vacuum : compressor; }
};

const Typed kStartCaption{{"Anfangsdruck", "start pressure"}, {"Anfangsüberdruck", "start overpressure"}};
const Typed kEndCaption{{"Enddruck", "end pressure"}, {"Endüberdruck", "end overpressure"}};

// The captions the machine type relabels.
struct Relabelled {
    const char* label;
    const Typed* texts;
};
const Relabelled kRelabelled[] = {{"Label4", &kStartCaption}, {"Label6", &kEndCaption}};

// The input fields with a unit the user chooses, their unit labels and their quantities; the
// pressures' quantity follows the machine type.
struct Measured {
    const char* field;
    const char* unitLabel;
    std::optional<units::Quantity> quantity; // none: the machine type's pressure
};
const Measured kMeasured[] = {{"vol", "Label3", units::Quantity::Volume},
                              {"p1", "Label5", std::nullopt},
                              {"p2", "Label7", std::nullopt},
                              {"zeit", "Label9", units::Quantity::Time},
                              {"rohrlaenge", "Label15", units::Quantity::Length},
                              {"rohrdurchm", "Label17", units::Quantity::Diameter},
                              {"leckrate", "Label19", units::Quantity::Leak},
                              {"prozessgas", "Label24", units::Quantity::Leak},
                              {"nach", "Label26", units::Quantity::Time}};
// The column heads that name a unit.
const std::pair<const char*, duty::Column> kHeadsWithUnits[] = {
    {"Kopf3", duty::Column::Time},           {"Kopf4", duty::Column::Limit},
    {"Kopf5", duty::Column::EndFlow},        {"Kopf6", duty::Column::Equilibrium},
    {"Kopf8", duty::Column::EffectiveSpeed}, {"Kopf10", duty::Column::SuggestedDiameter},
    {"Kopf11", duty::Column::BasePressure}};

const Bilingual kBothOrNeither{"Bitte beide Angaben oder keine eingeben für:",
                               "Please enter both values or neither for:"};
const Bilingual kPleaseCheck{"Bitte prüfen Sie:", "Please check:"};

bool vacuum(const Form& f) {
    return !f.selected("Option2");
}

catalogue::MachineType machineType(const Form& f) {
    return vacuum(f) ? catalogue::MachineType::VacuumPump : catalogue::MachineType::Compressor;
}

units::Quantity quantityOf(const Measured& m, const Form& f) {
    return m.quantity.value_or(catalogue::pressureQuantity(machineType(f)));
}

// The unit a field is typed in.
units::Unit unitOf(const Form& f, const QString& field, const units::Choice& chosen) {
    for (const Measured& m : kMeasured)
        if (field == QLatin1String(m.field)) return chosen[quantityOf(m, f)];
    return units::Unit::Litre; // a field without a unit of its own: read as typed
}

// The inputs as the search takes them, as far as they can be read; an empty optional field
// (required time, pipe, leak) is none.
struct Inputs {
    duty::Query query;
    QStringList unreadable; // fields (and tables) whose text is no number
    bool halfPipe = false;  // a pipe length without diameter, or the other way round
};

// A cell's number by the form's locale, in the default unit of `unit`; none where it is empty, and
// the table named unreadable where it is no number.
std::optional<double> cellNumber(const Form& f, const QString& table, const QString& cell,
                                 std::optional<units::Unit> unit, Inputs& in) {
    if (cell.trimmed().isEmpty()) return std::nullopt;
    const std::optional<double> x =
        unit ? units::readAsDefault(cell, *unit, f.locale()) : num::read(cell, f.locale());
    if (!x && !in.unreadable.contains(table)) in.unreadable.append(table);
    return x;
}

// The further elements of the line, after the pipe of the fields.
void readLine(const Form& f, Inputs& in) {
    duty::Evacuation& e = in.query.evacuation;
    for (const QStringList& row : f.entries(kLineTable)) {
        const ElementChoice& choice = kElementChoices[std::size_t(row.value(ElementKind).toInt())];
        duty::LineElement element;
        element.kind = choice.kind;
        element.valve = choice.valve;
        element.diameter =
            cellNumber(f, kLineTable, row.value(ElementDiameter), f.units()[units::Quantity::Diameter], in)
                .value_or(0);
        if (choice.kind == duty::LineElement::Kind::Pipe)
            element.length =
                cellNumber(f, kLineTable, row.value(ElementLength), f.units()[units::Quantity::Length], in)
                    .value_or(0);
        if (choice.kind == duty::LineElement::Kind::Elbow) {
            element.angle = cellNumber(f, kLineTable, row.value(ElementAngle), std::nullopt, in).value_or(90);
            const double count =
                cellNumber(f, kLineTable, row.value(ElementCount), std::nullopt, in).value_or(1);
            // A count that is no whole number in range is refused by the search as it stands.
            element.count = count >= 1 && count <= 1e6 && count == std::floor(count) ? int(count) : 0;
        }
        e.line.push_back(element);
    }
}

// The surfaces that give off gas: a material of the table, or the rate typed.
void readSurfaces(const Form& f, Inputs& in) {
    duty::Evacuation& e = in.query.evacuation;
    for (const QStringList& row : f.entries(kSurfaceTable)) {
        const std::size_t material = std::size_t(row.value(SurfaceMaterial).toInt());
        const double area =
            cellNumber(f, kSurfaceTable, row.value(SurfaceArea), std::nullopt, in).value_or(0);
        duty::Surface surface = material < std::size(duty::kMaterials)
                                    ? duty::Surface::of(duty::kMaterials[material], area)
                                    : duty::Surface{area, 0, 1};
        if (material >= std::size(duty::kMaterials)) {
            surface.q1h = cellNumber(f, kSurfaceTable, row.value(SurfaceRate), std::nullopt, in).value_or(0);
            surface.alpha =
                cellNumber(f, kSurfaceTable, row.value(SurfaceExponent), std::nullopt, in).value_or(1);
        }
        e.loads.surfaces.push_back(surface);
    }
}

Inputs readInputs(const Form& f) {
    Inputs in;
    duty::Query& q = in.query;
    q.type = machineType(f);
    q.frequency = f.selected("Option4") ? 60 : 50;
    const auto given = [&](const char* field) { return !f.text(field).trimmed().isEmpty(); };
    // Read in the unit chosen, converted into the engine's.
    const auto read = [&](const char* field) {
        const std::optional<double> x = f.measured(field, unitOf(f, QString::fromLatin1(field), f.units()));
        if (!x) in.unreadable.append(field);
        return x.value_or(0);
    };
    const auto optional = [&](const char* field) {
        return given(field) ? std::optional<double>(read(field)) : std::nullopt;
    };
    const double volume = read("vol");
    const double start = read("p1");
    const double end = read("p2");
    q.requiredTime = optional("zeit");
    q.reserve = read("reserve");
    q.undersize = read("unterdim");
    if (q.evacuates()) {
        const std::optional<double> length = optional("rohrlaenge");
        const std::optional<double> diameter = optional("rohrdurchm");
        in.halfPipe = length.has_value() != diameter.has_value();
        duty::Evacuation& e = q.evacuation;
        e.volume = volume;
        e.start = start;
        e.end = end;
        if (length && diameter) e.line = {duty::LineElement::pipe(*length, *diameter)};
        e.loads.leak = optional("leckrate").value_or(0);
        e.loads.process = optional("prozessgas").value_or(0);
        const int gas = f.value("gas");
        e.gas = gas >= 0 && gas < int(physics::kGases.size()) ? physics::kGases[std::size_t(gas)]
                                                              : duty::Gas::Air;
        // An empty temperature is the default one, air's 20 degrees C.
        if (given("temperatur")) {
            const std::optional<double> t = num::read(f.text("temperatur"), f.locale());
            if (!t) in.unreadable.append("temperatur");
            e.temperature = t.value_or(physics::kAirTemperature);
        }
        e.after = optional("nach");
        readLine(f, in);
        readSurfaces(f, in);
    } else {
        q.loading = {volume, start, end};
    }
    return in;
}

// The field of the window that holds an input the search refuses.
QStringList fieldOf(const duty::Problem& problem, const Form& f) {
    // The line's first element is the pipe of the fields where they give one; the others stand in
    // its table.
    const bool pipe = !f.text("rohrlaenge").trimmed().isEmpty();
    const bool inTable = problem.index >= (pipe ? 1 : 0);
    switch (problem.field) {
    case duty::Field::Volume:
        return {"vol"};
    case duty::Field::Start:
        return {"p1"};
    case duty::Field::End:
        return {"p2"};
    case duty::Field::Time:
        return {"zeit"};
    case duty::Field::Reserve:
        return {"reserve"};
    case duty::Field::Undersize:
        return {"unterdim"};
    case duty::Field::PipeLength:
        return {inTable ? kLineTable : QStringLiteral("rohrlaenge")};
    case duty::Field::PipeDiameter:
        return {inTable ? kLineTable : QStringLiteral("rohrdurchm")};
    case duty::Field::Leak:
        return {"leckrate"};
    case duty::Field::Frequency: // the options give only 50 or 60 Hz
    case duty::Field::Machine:   // the window searches the whole catalogue
    case duty::Field::ElbowAngle:
    case duty::Field::ElbowCount:
    case duty::Field::OutletPlace:
        return {kLineTable};
    case duty::Field::SurfaceArea:
    case duty::Field::OutgassingRate:
    case duty::Field::OutgassingExponent:
        return {kSurfaceTable};
    case duty::Field::Process:
        return {"prozessgas"};
    case duty::Field::Temperature:
        return {"temperatur"};
    case duty::Field::After:
        return {"nach"};
    }
    return {};
}

// Why the search cannot run: the message, and the fields it is about.
struct Refused {
    Message message;
    QStringList fields;
};

// The query the inputs give, or the message that says which field keeps the search from running.
std::variant<duty::Query, Refused> query(const Form& f) {
    const Inputs in = readInputs(f);
    const CalculatorDescription& calculator = pumpDownByMachine();
    const auto refused = [&](const Bilingual& need, const QStringList& fields) {
        return Refused{refusal(kWarningStyle, calculator, f, need, fields), fields};
    };
    if (!in.unreadable.isEmpty()) return refused(kEnterNumber, in.unreadable);
    if (in.halfPipe) return refused(kBothOrNeither, {"rohrlaenge", "rohrdurchm"});
    if (const std::optional<duty::Problem> problem = duty::check(in.query, f.locale(), f.units()))
        return refused({problem->de + '\n' + kPleaseCheck.de, problem->en + '\n' + kPleaseCheck.en},
                       fieldOf(*problem, f));
    return in.query;
}

// A machine's row in the units chosen; its cells' numbers (by which the table sorts) in the
// engine's.
TableRow row(const duty::Found& found, const Form& f) {
    const QLocale& locale = f.locale();
    const Language language = f.language();
    const units::Choice& chosen = f.units();
    const units::Unit pressure = chosen[catalogue::pressureQuantity(machineType(f))];
    const duty::Outcome& o = found.outcome;
    const double flow = selection::shownFlow(o.endFlow);
    return {
        {found.name},
        {catalogue::workingPrinciple(found.name, language)},
        o.time ? TableCell{duty::timeText(*o.time, locale, chosen[units::Quantity::Time]), *o.time}
               : TableCell{},
        {units::convertFigure(num::text(o.limit, locale), pressure, locale), o.limit},
        {units::convertFigure(num::text(flow, locale), chosen[units::Quantity::Flow], locale), flow},
        o.equilibrium ? TableCell{duty::equilibriumText(*o.equilibrium, locale, pressure), *o.equilibrium}
                      : TableCell{},
        o.time && vacuum(f)
            ? TableCell{units::convertFigure(num::text(selection::shownFlow(o.effectiveSpeed), locale),
                                             chosen[units::Quantity::Flow], locale),
                        selection::shownFlow(o.effectiveSpeed)}
            : TableCell{},
        o.lineLimited ? TableCell{duty::lineLimitedMark().in(language), 1} : TableCell{},
        o.suggestedDiameter ? TableCell{units::convertFigure(num::text(*o.suggestedDiameter, locale),
                                                             chosen[units::Quantity::Diameter], locale),
                                        *o.suggestedDiameter}
                            : TableCell{},
        o.basePressure ? TableCell{duty::equilibriumText(*o.basePressure, locale, pressure), *o.basePressure}
                       : TableCell{},
        {duty::reasonText(o, language, locale, chosen)},
    };
}

// The designations of the machines chosen in the table, in the order chosen.
QStringList chosenMachines(const Form& f) {
    const ResultRows& table = f.table(kTable);
    QStringList names;
    for (const int chosenRow : table.chosen())
        names << table.rows()[static_cast<std::size_t>(chosenRow)][Name].text;
    return names;
}

// The machine chosen last is handed over with its S (or Q) at the end pressure, as the table shows
// it in m3/h, and the end pressure as typed, in mbar; one that cannot do the duty hands nothing over.
void handOverChosen(Form& f) {
    const ResultRows& table = f.table(kTable);
    if (table.chosen().empty()) return;
    const TableRow& chosen = table.rows()[static_cast<std::size_t>(table.chosen().back())];
    if (!chosen[Time].number) return;
    const units::Unit pressure = f.units()[catalogue::pressureQuantity(machineType(f))];
    const std::optional<double> endValue = f.measured("p2", pressure);
    const QString end =
        pressure == units::Unit::Millibar || !endValue ? f.text("p2") : num::text(*endValue, f.locale());
    // A vacuum pump is handed over with its speed at the vessel, behind the line.
    const double speed = *chosen[vacuum(f) ? EffectiveSpeed : EndFlow].number;
    f.handOver().write(catalogue::typeCode(machineType(f)), num::text(speed, f.locale()), end);
}

// The units of the fields and the column heads, as the machine type and the units chosen have them.
void showUnits(Form& f) {
    const bool isVacuum = vacuum(f);
    const units::Choice& chosen = f.units();
    for (const Measured& m : kMeasured)
        f.relabel(m.unitLabel, units::shown(chosen, quantityOf(m, f), f.language()));
    for (const auto& [head, column] : kHeadsWithUnits)
        f.relabel(head, duty::columnHead(column, isVacuum, chosen).in(f.language()));
    for (const MeasuredHead& head : kMeasuredHeads)
        f.relabel(head.name, withUnit(head.caption, chosen[head.quantity]).in(f.language()));
}

// Other units: every field converted into them, and the table, if it had rows, found again and
// shown in them with the same machines chosen.
void changeUnits(Form& f, const units::Choice& before) {
    const QStringList chosenNames = chosenMachines(f);
    const bool found = !f.table(kTable).rows().empty();
    for (const Measured& m : kMeasured) {
        const units::Quantity quantity = quantityOf(m, f);
        if (before[quantity] == f.units()[quantity]) continue;
        if (const std::optional<double> value = f.measured(m.field, before[quantity]))
            f.setMeasured(m.field, *value, f.units()[quantity]);
    }
    // The line's diameters and lengths as typed in the units before, in the units now.
    std::vector<QStringList> line = f.entries(kLineTable);
    for (QStringList& row : line)
        for (const auto& [column, quantity] : {std::pair{ElementDiameter, units::Quantity::Diameter},
                                               std::pair{ElementLength, units::Quantity::Length}})
            if (column < row.size())
                row[column] =
                    units::convertTyped(row[column], before[quantity], f.units()[quantity], f.locale());
    f.setEntries(kLineTable, std::move(line));
    showUnits(f);
    if (!found) return;
    computePumpDownByMachine(f);
    std::vector<int> again;
    const ResultRows& now = f.table(kTable);
    for (std::size_t i = 0; i < now.rows().size(); ++i)
        if (chosenNames.contains(now.rows()[i][Name].text)) again.push_back(int(i));
    if (!again.empty()) f.choose(kTable, again);
}

// The columns of the speed at the vessel, the line's mark and the bore it needs for an evacuation
// through a line (the pipe of the fields or the table's elements); that of the base pressure for
// an evacuation with a time for it.
void showSystemColumns(Form& f) {
    const bool isVacuum = vacuum(f);
    const bool pipe = !f.text("rohrlaenge").trimmed().isEmpty() ||
                      !f.text("rohrdurchm").trimmed().isEmpty() || !f.entries(kLineTable).empty();
    for (const char* head : kLineHeads)
        f.setShown(head, isVacuum && pipe);
    f.setShown(kBasePressureHead, isVacuum && !f.text("nach").trimmed().isEmpty());
}

// Captions, units and heads as the machine type has them, the pipe, leak and equilibrium for
// vacuum pumps only. A change of type empties the table and starts the start pressure at the
// type's neutral value, atmospheric pressure or no overpressure.
void showType(Form& f) {
    const bool isVacuum = vacuum(f);
    for (const Relabelled& r : kRelabelled)
        f.relabel(r.label, r.texts->of(isVacuum).in(f.language()));
    showUnits(f);
    f.setEnabled("Frame3", isVacuum);
    f.setEnabled("Frame4", isVacuum);
    f.setShown("Kopf6", isVacuum); // compressors hold no equilibrium: they load without a leak
    showSystemColumns(f);
    const QString& type = catalogue::typeCode(machineType(f));
    if (f.text("typ") == type) return;
    f.setText("typ", type);
    f.setMeasured("p1", isVacuum ? 1000 : 0, f.units()[catalogue::pressureQuantity(machineType(f))]);
    f.setRows(kTable, {});
}

// The table belongs to the frequency it was searched at.
void showFrequency(Form& f) {
    const QString hertz = f.selected("Option4") ? QStringLiteral("60") : QStringLiteral("50");
    if (f.text("frequenz") == hertz) return;
    f.setText("frequenz", hertz);
    f.setRows(kTable, {});
}

Row input(const char* captionName, Bilingual caption, const char* field, const char* unitName,
          Bilingual unit) {
    return Row{captionName, std::move(caption), field, Row::Kind::Input, unitName, std::move(unit)};
}

// The line's further elements: kind, inner diameter, length (pipes), angle and count (elbows).
EntryTable lineTable() {
    std::vector<Bilingual> kinds;
    for (const ElementChoice& choice : kElementChoices)
        kinds.push_back(choice.kind == duty::LineElement::Kind::Valve ? duty::valveName(choice.valve)
                                                                      : duty::elementName(choice.kind));
    return EntryTable{kLineTable,
                      {"Weitere Leitungselemente nach dem Rohr", "further line elements after the pipe"},
                      {{"Kopf12", {"Element", "element"}, std::move(kinds)},
                       {"Kopf13", withUnit(kMeasuredHeads[0].caption, units::Unit::Millimetre)},
                       {"Kopf14", withUnit(kMeasuredHeads[1].caption, units::Unit::Metre)},
                       {"Kopf15", {"Winkel °", "angle °"}},
                       {"Kopf16", {"Anzahl", "count"}}},
                      {"0", "", "", "90", "1"},
                      3,
                      12};
}

// The surfaces that give off gas: a material of the table with its area, or the rate after an hour
// and its decay exponent typed ("own values").
EntryTable surfacesTable() {
    std::vector<Bilingual> materials;
    for (const duty::Material material : duty::kMaterials)
        materials.push_back(duty::materialName(material));
    materials.push_back({"eigene Werte", "own values"});
    return EntryTable{kSurfaceTable,
                      {"Gasabgebende Oberflächen", "outgassing surfaces"},
                      {{"Kopf17", {"Werkstoff", "material"}, std::move(materials)},
                       {"Kopf18", {"Fläche m²", "area m²"}},
                       {"Kopf19", {"Rate nach 1 h mbar·l/(s·cm²)", "rate after 1 h mbar·l/(s·cm²)"}},
                       {"Kopf20", {"Exponent", "exponent"}}},
                      {"0", "", "", ""},
                      3,
                      12};
}

// The gases the window offers, in the engine's order.
std::vector<Bilingual> gasNames() {
    std::vector<Bilingual> names;
    for (const duty::Gas gas : physics::kGases)
        names.push_back(duty::gasName(gas));
    return names;
}

} // namespace

void computePumpDownByMachine(Form& f) {
    showSystemColumns(f);
    const std::variant<duty::Query, Refused> asked = query(f);
    if (const auto* refused = std::get_if<Refused>(&asked)) {
        f.setRows(kTable, {});
        f.showMessage(refused->message);
        if (!refused->fields.isEmpty()) f.focus(refused->fields.first());
        return;
    }
    const duty::Query& q = std::get<duty::Query>(asked);
    std::vector<TableRow> rows;
    for (const duty::Found& found : duty::search(q))
        rows.push_back(row(found, f));
    f.setRows(kTable, std::move(rows));
    const ResultRows& table = f.table(kTable);
    if (table.rows().empty()) {
        f.showMessage({kWarningStyle.icon, kWarningStyle.title,
                       duty::noneFoundText(q, f.language(), f.locale(), f.units())});
        return;
    }
    // The first machine as the table shows it is chosen, as the main window shows the first it finds.
    f.choose(kTable, {table.order().front()});
}

namespace {

// The plot of pump-down (loading) curves without curves: its title and axes.
PlotData curvesPlotAxes(bool isVacuum, Language language, const units::Choice& chosen,
                        std::optional<units::Unit> timeUnit) {
    const bool german = language == Language::German;
    const units::Unit pressureUnit =
        chosen[isVacuum ? units::Quantity::Vacuum : units::Quantity::Overpressure];
    PlotData plot;
    plot.title =
        isVacuum
            ? (german ? QStringLiteral("Druckverläufe beim Evakuieren") : QStringLiteral("Pump-down curves"))
            : (german ? QStringLiteral("Druckverläufe beim Aufladen") : QStringLiteral("Loading curves"));
    plot.x.fromZero = true;
    plot.y.fromZero = true;
    plot.y.title = isVacuum ? absolutePressureTitle(language, pressureUnit)
                            : (german ? QStringLiteral("Überdruck  ") : QStringLiteral("overpressure  ")) +
                                  units::gauge(pressureUnit, language);
    timeAxis(plot.x, 0, language, timeUnit);
    return plot;
}

// A time axis in the unit chosen; in seconds, the default, in the unit the longest time reads best in.
std::optional<units::Unit> chosenTimeUnit(const units::Choice& chosen) {
    return chosen[units::Quantity::Time] == units::Unit::Second
               ? std::nullopt
               : std::optional(chosen[units::Quantity::Time]);
}

} // namespace

PlotData pumpDownCurvesPlot(const duty::Query& q, const QStringList& machines, Language language,
                            const units::Choice& chosen, const QLocale& locale) {
    const bool german = language == Language::German;
    const bool isVacuum = q.evacuates();
    const units::Unit pressureUnit = chosen[catalogue::pressureQuantity(q.type)];
    const std::optional<units::Unit> timeUnit = chosenTimeUnit(chosen);
    PlotData plot = curvesPlotAxes(isVacuum, language, chosen, timeUnit);
    struct Drawn {
        std::vector<duty::CurvePoint> points;
        QString name;
        PlotCurve::Stroke stroke;
        int colour;
    };
    std::vector<Drawn> drawn;
    std::vector<double> bases; // mbar: base pressures after q.evacuation.after
    double longest = q.requiredTime.value_or(0);
    double lowest = std::numeric_limits<double>::infinity();
    int colour = 0;
    for (const QString& name : machines) {
        const std::optional<duty::Curve> curve = duty::Curve::load(q.type, q.frequency, name);
        if (!curve) continue;
        // Through the same line against the same gas loads, where there are any, which the legend says.
        const duty::Evacuation& e = q.evacuation;
        const bool system = isVacuum && (!e.line.empty() || e.loads.leak > 0 || e.loads.process > 0 ||
                                         !e.loads.surfaces.empty());
        const QString constant =
            name +
            (german ? (isVacuum ? QStringLiteral(" bei konstantem Saugvermögen ")
                                : QStringLiteral(" bei konstantem Volumenstrom "))
                    : QStringLiteral(" at constant ")) +
            units::convertValue(curve->nameplate(), chosen[units::Quantity::Flow], locale) +
            QLatin1Char(' ') + units::symbol(chosen[units::Quantity::Flow], language) +
            (!system  ? QString()
             : german ? QStringLiteral(", gleiche Leitung und Gaslasten")
                      : QStringLiteral(", same line and gas loads"));
        drawn.push_back(
            {isVacuum ? duty::pumpDownCurve(*curve, q.evacuation) : duty::loadingCurve(*curve, q.loading),
             name, PlotCurve::Stroke::Solid, colour});
        drawn.push_back({isVacuum ? duty::constantSpeedPumpDownCurve(*curve, q.evacuation)
                                  : duty::constantSpeedLoadingCurve(*curve, q.loading),
                         constant, PlotCurve::Stroke::Dashed, colour});
        // The pressure the vessel has reached after the time asked for.
        if (isVacuum && e.after)
            if (const std::optional<double> base = duty::evacuate(*curve, e).basePressure) {
                bases.push_back(*base);
                longest = std::max(longest, *e.after);
            }
        ++colour;
    }
    for (const Drawn& d : drawn)
        for (const duty::CurvePoint& point : d.points) {
            longest = std::max(longest, point.time);
            lowest = std::min(lowest, point.pressure);
        }
    const TimeUnit unit = timeAxis(plot.x, longest, language, timeUnit);
    for (const Drawn& d : drawn) {
        PlotCurve curve{d.name, {}, false, d.stroke, d.colour};
        for (const duty::CurvePoint& point : d.points)
            curve.points.emplace_back(point.time / unit.seconds,
                                      units::fromDefault(point.pressure, pressureUnit));
        plot.curves.push_back(std::move(curve));
    }
    plot.y.logarithmic = isVacuum && inDecades(q.evacuation.start, lowest);
    for (std::size_t i = 0; i < bases.size(); ++i)
        plot.marks.push_back(
            {QPointF(*q.evacuation.after / unit.seconds, units::fromDefault(bases[i], pressureUnit)),
             PlotMark::Symbol::Dot,
             i > 0    ? QString()
             : german ? QStringLiteral("erreichter Druck")
                      : QStringLiteral("base pressure"),
             duty::equilibriumText(bases[i], locale, pressureUnit) + QLatin1Char(' ') +
                 units::symbol(pressureUnit, language)});
    if (q.requiredTime) {
        const double end = isVacuum ? q.evacuation.end : q.loading.end;
        plot.marks.push_back({QPointF(*q.requiredTime / unit.seconds, units::fromDefault(end, pressureUnit)),
                              PlotMark::Symbol::Cross,
                              german ? QStringLiteral("geforderte Zeit") : QStringLiteral("required time"),
                              unit.label(*q.requiredTime, locale)});
    }
    if (!plot.hasCurve())
        plot.empty = german ? QStringLiteral("Die gewählten Maschinen verlassen den Anfangsdruck nicht.")
                            : QStringLiteral("The machines chosen do not leave the start pressure.");
    plot.description = describe(plot, german, locale);
    return plot;
}

PlotData pumpDownByMachinePlot(const Form& f) {
    const ResultRows& table = f.table(kTable);
    if (!table.rows().empty() && !table.chosen().empty())
        // The table's rows belong to the inputs as they stand: every change of an input empties it.
        return pumpDownCurvesPlot(readInputs(f).query, chosenMachines(f), f.language(), f.units(),
                                  f.locale());
    const bool german = f.german();
    PlotData plot = curvesPlotAxes(vacuum(f), f.language(), f.units(), chosenTimeUnit(f.units()));
    plot.empty = table.rows().empty()
                     ? (german ? QStringLiteral("Die Druckverläufe erscheinen nach der Berechnung.")
                               : QStringLiteral("The curves appear after the calculation."))
                     : (german ? QStringLiteral("Bis zu vier Maschinen in der Tabelle wählen, um ihre "
                                                "Druckverläufe zu sehen.")
                               : QStringLiteral("Choose up to four machines in the table to see their "
                                                "curves."));
    plot.description = describe(plot, german, f.locale());
    return plot;
}

std::vector<Datasheet> pumpDownByMachineDatasheets(const Form& f, const DatasheetHeader& header) {
    const ResultRows& table = f.table(kTable);
    if (table.rows().empty()) return {};
    const duty::Query q = readInputs(f).query;
    const Language language = f.language();
    // The inputs typed, as the window names them; the machine type and frequency head every sheet.
    DatasheetBlock typed;
    forEachElement(pumpDownByMachine().elements, [&](const Element& element) {
        const auto* row = std::get_if<Row>(&element);
        if (!row || row->kind != Row::Kind::Input || f.text(row->field).trimmed().isEmpty()) return;
        // The time band means something only around a required time.
        if (!q.requiredTime &&
            (row->field == QLatin1String("reserve") || row->field == QLatin1String("unterdim")))
            return;
        typed.lines.push_back({shownLabel(f, row->captionName, row->caption), f.text(row->field),
                               shownLabel(f, row->unitLabel(language), row->unit)});
    });
    // A column's head without the unit it ends with, the cell's value and that unit.
    const auto cell = [&](const TableRow& r, Column column,
                          duty::Column head) -> std::optional<DatasheetLine> {
        const QString& value = r[column].text;
        if (value.isEmpty()) return std::nullopt;
        const std::optional<units::Quantity> quantity = duty::columnQuantity(head, q.evacuates());
        return DatasheetLine{duty::columnCaption(head, q.evacuates()).in(language), value,
                             quantity ? units::shown(f.units(), *quantity, language) : QString()};
    };
    // The rows of the line's and the surfaces' tables, each a line: its kind, then each cell given
    // after its head ("elbow: inner diameter mm = 40, count = 2").
    for (const EntryTable& entries : {lineTable(), surfacesTable()}) {
        const std::vector<QStringList>& rows = f.entries(entries.name);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            QStringList cells;
            for (std::size_t c = 1; c < entries.columns.size() && c < std::size_t(rows[r].size()); ++c)
                if (!rows[r][qsizetype(c)].trimmed().isEmpty())
                    cells << shownLabel(f, entries.columns[c].name, entries.columns[c].head) +
                                 QStringLiteral(" = ") + rows[r][qsizetype(c)];
            typed.lines.push_back({entries.caption.in(language) + QStringLiteral(" %1").arg(r + 1),
                                   entries.shown(0, rows[r].value(0), language) + QStringLiteral(": ") +
                                       cells.join(QStringLiteral(", ")),
                                   {}});
        }
    }
    std::vector<Datasheet> sheets;
    for (const int chosenRow : table.chosen()) {
        const TableRow& r = table.rows()[static_cast<std::size_t>(chosenRow)];
        Datasheet duty =
            machineDatasheet(q.type, q.frequency, r[Name].text, language, f.units(), header, f.locale());
        duty.duty.lines.insert(duty.duty.lines.end(), typed.lines.begin(), typed.lines.end());
        if (q.evacuates())
            duty.duty.lines.push_back(
                {language == Language::German ? QStringLiteral("Gas") : QStringLiteral("gas"),
                 duty::gasName(q.evacuation.gas).in(language),
                 {}});
        for (const auto& [column, head] :
             {std::pair{Time, duty::Column::Time}, std::pair{EndFlow, duty::Column::EndFlow},
              std::pair{EffectiveSpeed, duty::Column::EffectiveSpeed},
              std::pair{LineLimited, duty::Column::LineLimited},
              std::pair{SuggestedDiameter, duty::Column::SuggestedDiameter},
              std::pair{BasePressure, duty::Column::BasePressure},
              std::pair{Equilibrium, duty::Column::Equilibrium}, std::pair{Reason, duty::Column::Reason}})
            if (const std::optional<DatasheetLine> line = cell(r, column, head))
                duty.machine.lines.push_back(*line);
        duty.plots.push_back(pumpDownCurvesPlot(q, {r[Name].text}, language, f.units(), f.locale()));
        sheets.push_back(std::move(duty));
    }
    return sheets;
}

const CalculatorDescription& pumpDownByMachine() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc29";
        d.title = {"Auspumpen und Aufladen nach Maschine", "Pump-Down and Loading by Machine"};
        const Bilingual percent{"%", "%"};
        const Bilingual absoluteUnit{"mbar (abs.)", "mbar (abs.)"};
        std::vector<TableColumn> columns{
            {"Kopf1", duty::columnHead(duty::Column::Name, true)},
            {"Kopf2", duty::columnHead(duty::Column::Principle, true)},
            {"Kopf3", duty::columnHead(duty::Column::Time, true)},
            {"Kopf4", duty::columnHead(duty::Column::Limit, true)},
            {"Kopf5", duty::columnHead(duty::Column::EndFlow, true)},
            {"Kopf6", duty::columnHead(duty::Column::Equilibrium, true)},
            {"Kopf8", duty::columnHead(duty::Column::EffectiveSpeed, true)},
            {"Kopf9", duty::columnHead(duty::Column::LineLimited, true)},
            {"Kopf10", duty::columnHead(duty::Column::SuggestedDiameter, true)},
            {"Kopf11", duty::columnHead(duty::Column::BasePressure, true)},
            {"Kopf7", duty::columnHead(duty::Column::Reason, true)},
        };
        d.elements = {
            Paragraph{
                "Label1",
                {"Welche Maschine pumpt den Behälter in der geforderten Zeit aus (Vakuumpumpe) oder lädt "
                 "ihn auf (Verdichter), entlang ihrer eigenen Kennlinie? Ohne geforderte Zeit zeigt die "
                 "Tabelle alle Maschinen. Bis zu vier Maschinen in der Tabelle wählen (Strg+Klick, "
                 "Strg+Leertaste), um ihre Druckverläufe mit denen bei konstantem Nennvolumenstrom "
                 "(gestrichelt) zu vergleichen.",
                 "Which machine evacuates the vessel (vacuum pump) or loads it (compressor) in the "
                 "required time, along its own characteristic curve? Without a required time the table "
                 "lists every machine. Choose up to four machines in the table (Ctrl+click, Ctrl+Space) "
                 "to compare their curves with those at constant nameplate capacity (dashed)."}},
            Columns{{
                Section{
                    {},
                    {
                        Columns{{
                            Section{{},
                                    {Options{"Frame1",
                                             {"Maschinentyp", "Machine Type"},
                                             {{"Option1", {"Vakuumpumpe", "Vacuum Pump"}},
                                              {"Option2", {"Verdichter", "Compressor"}}}}}},
                            Section{{},
                                    {Options{
                                        "Frame2",
                                        {"Frequenz", "Frequency"},
                                        {{"Option3", {"50 Hz", "50 Hz"}}, {"Option4", {"60 Hz", "60 Hz"}}}}}},
                        }},
                        input("Label2", {"Behältervolumen", "vessel volume"}, "vol", "Label3", {"l", "l"}),
                        input("Label4", kStartCaption.vacuum, "p1", "Label5", absoluteUnit),
                        input("Label6", kEndCaption.vacuum, "p2", "Label7", absoluteUnit),
                        input("Label8", {"geforderte Zeit (optional)", "required time (optional)"}, "zeit",
                              "Label9", {"s", "s"}),
                        input(
                            "Label10",
                            {"max. Reserve (schneller als gefordert)", "max. reserve (faster than required)"},
                            "reserve", "Label11", percent),
                        input("Label12",
                              {"max. Unterschreitung (langsamer als gefordert)",
                               "max. undersize (slower than required)"},
                              "unterdim", "Label13", percent),
                        Frame{"Frame3",
                              {"Rohrleitung und Leckage (nur Vakuumpumpen, optional)",
                               "Pipe and leak (vacuum pumps only, optional)"},
                              {
                                  input("Label14", {"Rohrlänge", "pipe length"}, "rohrlaenge", "Label15",
                                        {"m", "m"}),
                                  input("Label16", {"Rohrinnendurchmesser", "inner pipe diameter"},
                                        "rohrdurchm", "Label17", {"mm", "mm"}),
                                  input("Label18", {"Leckrate", "leak rate"}, "leckrate", "Label19",
                                        {"mbar·l/s", "mbar·l/s"}),
                                  lineTable(),
                              }},
                        Hidden{"typ"}, // the machine type and frequency the options last showed
                        Hidden{"frequenz"},
                    }},
                Section{{},
                        {Graph{"verlauf", pumpDownByMachinePlot},
                         Frame{"Frame4",
                               {"Gas und Gaslasten (nur Vakuumpumpen, optional)",
                                "Gas and gas loads (vacuum pumps only, optional)"},
                               {
                                   Paragraph{"Label27", {"Gas:", "Gas:"}},
                                   ComboRow{"gas", gasNames(), {"Gas", "gas"}},
                                   Paragraph{"Label20", duty::speedsOnAirNote()},
                                   input("Label21", {"Gastemperatur", "gas temperature"}, "temperatur",
                                         "Label22", {"°C", "°C"}),
                                   input("Label23", {"Prozessgaslast", "process gas load"}, "prozessgas",
                                         "Label24", {"mbar·l/s", "mbar·l/s"}),
                                   input("Label25",
                                         {"Zeit für den erreichten Druck", "time for the base pressure"},
                                         "nach", "Label26", {"s", "s"}),
                                   surfacesTable(),
                                   Paragraph{"Label28", duty::typicalRatesNote()},
                               }}}},
            }},
            ButtonBarPlace{},
            ResultTable{kTable,
                        {"Gefundene Maschinen", "Machines found"},
                        std::move(columns),
                        8,
                        kMostCompared},
        };
        d.buttons = standardButtons();
        d.units.assign(units::kQuantities.begin(), units::kQuantities.end());
        d.changeClearsResults = true;
        d.calculate = computePumpDownByMachine;
        d.datasheets = pumpDownByMachineDatasheets;
        d.connect = [](Form& f) {
            for (const char* option : {"Option1", "Option2"})
                f.onChange(option, [&f] { showType(f); });
            for (const char* option : {"Option3", "Option4"})
                f.onChange(option, [&f] { showFrequency(f); });
            f.onChange(kTable, [&f] { handOverChosen(f); });
            f.onUnitsChange([&f](const units::Choice& before) { changeUnits(f, before); });
        };
        // Opens without a table: a vacuum pump at 50 Hz, the main window's tolerances.
        d.load = [](Form& f) {
            f.select("Option1");
            f.select("Option3");
            f.setText("vol", "0");
            f.setText("p2", "50");
            f.setText("reserve", "50");
            f.setText("unterdim", "5");
            f.setValue("gas", 0); // air at 20 degrees C, as the catalogue measures the curves
            f.setText("temperatur", "20");
        };
        return d;
    }();
    return description;
}

} // namespace calc
