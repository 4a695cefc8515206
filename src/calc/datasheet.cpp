#include "calc/datasheet.h"

#include "catalogue/curve.h"
#include "core/numbers.h"
#include "core/version.h"
#include "selection/curveplot.h"
#include "selection/searchmodel.h"
#include "selection/searchtexts.h"

#include <QRegularExpression>

namespace calc {

namespace {

// A caption of the main window without its number ("1.1  Suction Capacity": "Suction Capacity").
QString unnumbered(const QString& caption) {
    static const QRegularExpression number(QStringLiteral(R"(^\d+(\.\d+)*\s+)"));
    return QString(caption).remove(number);
}

QString text(Language language, const char* en, const char* de) {
    return QString::fromUtf8(language == Language::German ? de : en);
}

// The sheet's frame: header, title, the machine type and frequency asked for, and the machine's
// designation and working principle.
Datasheet frame(catalogue::MachineType type, int frequency, const QString& machine, Language language,
                const DatasheetHeader& header) {
    const selection::SearchTexts t = selection::searchTexts(language, type);
    Datasheet sheet;
    sheet.language = language;
    sheet.program = kProgramName;
    sheet.caseName = header.caseName;
    sheet.date = dateText(header.date, language);
    sheet.title = text(language, "Datasheet ", "Datenblatt ") + machine;
    const QString principle = catalogue::workingPrinciple(machine, language);
    sheet.subtitle = (principle.isEmpty() ? QString() : principle + QStringLiteral("  –  ")) +
                     QStringLiteral("%1 Hz").arg(frequency);
    sheet.duty.title = text(language, "Duty", "Anforderungen");
    sheet.duty.lines = {{unnumbered(t.machineType),
                         type == catalogue::MachineType::VacuumPump ? t.vacuumPump : t.compressor,
                         {}},
                        {t.frequency, QString::number(frequency), QStringLiteral("Hz")}};
    sheet.machine.title = text(language, "Machine Data", "Maschinendaten");
    sheet.machine.lines = {{t.name, machine, {}}, {t.principle, principle, {}}};
    return sheet;
}

// The curve's points in the units chosen, as the catalogue gives them.
void putPoints(Datasheet& sheet, const catalogue::Curve& curve, const units::Choice& chosen,
               const QLocale& locale) {
    const Language language = sheet.language;
    const bool vacuum = curve.type() == catalogue::MachineType::VacuumPump;
    const units::Unit pressure = chosen[catalogue::pressureQuantity(curve.type())];
    const units::Unit flow = chosen[units::Quantity::Flow];
    sheet.pointsTitle = text(language, "Points of the Characteristic Curve", "Punkte der Kennlinie");
    sheet.pointHeads = {(vacuum ? text(language, "Suction Pressure", "Ansaugdruck")
                                : text(language, "Backpressure", "Gegendruck")) +
                            QLatin1Char('\n') +
                            units::shown(chosen, catalogue::pressureQuantity(curve.type()), language),
                        text(language, "Suction Capacity", "Ansaugvolumenstrom") + QLatin1Char('\n') +
                            units::symbol(flow, language)};
    sheet.points.clear();
    for (int i = 0; i < curve.points(); ++i)
        sheet.points.push_back({units::convertFigure(num::text(curve.pressure(i), locale), pressure, locale),
                                units::convertFigure(num::text(curve.flow(i), locale), flow, locale)});
}

} // namespace

QString dateText(QDate date, Language language) {
    const QLocale locale(language == Language::German ? QLocale::German : QLocale::English,
                         QLocale().territory());
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

Datasheet machineDatasheet(catalogue::MachineType type, int frequency, const QString& machine,
                           Language language, const units::Choice& chosen, const DatasheetHeader& header,
                           const QLocale& locale) {
    Datasheet sheet = frame(type, frequency, machine, language, header);
    const selection::SearchTexts t = selection::searchTexts(language, type, chosen);
    const std::optional<catalogue::Curve> curve = catalogue::Curve::load(type, frequency, machine);
    if (!curve) {
        sheet.machine.lines.push_back({text(language, "Characteristic Curve", "Kennlinie"),
                                       text(language, "none in the catalogue at this frequency",
                                            "im Katalog bei dieser Frequenz keine"),
                                       {}});
    } else {
        const units::Unit flow = chosen[units::Quantity::Flow];
        sheet.machine.lines.push_back(
            {text(language, "Nameplate Capacity", "Nennvolumenstrom"),
             units::convertFigure(num::text(curve->nameplate(), locale), flow, locale),
             units::symbol(flow, language)});
        sheet.machine.lines.push_back(
            {t.limit,
             units::convertFigure(num::text(curve->limit(), locale),
                                  chosen[catalogue::pressureQuantity(type)], locale),
             t.limitUnit});
        putPoints(sheet, *curve, chosen, locale);
    }
    selection::CurvePlotInputs plotted;
    plotted.type = type;
    plotted.frequency = frequency;
    plotted.machine = machine;
    plotted.units = chosen;
    sheet.plots = {selection::curvePlot(plotted, language, locale)};
    return sheet;
}

Datasheet searchDatasheet(const selection::SearchModel& model, const QString& machine,
                          const DatasheetHeader& header, const QLocale& locale) {
    const selection::SearchState& state = model.state();
    const Language language = state.language;
    const selection::SearchTexts t = selection::searchTexts(language, state.type, model.units());
    Datasheet sheet =
        machineDatasheet(state.type, state.frequency, machine, language, model.units(), header, locale);
    const selection::SearchInputs& in = model.inputs();
    const QString percent = QStringLiteral("%");
    sheet.duty.lines.insert(sheet.duty.lines.end(), {{unnumbered(t.flow), in.flow, t.flowUnit},
                                                     {unnumbered(t.pressure), in.pressure, t.pressureUnit},
                                                     {unnumbered(t.reserve), in.reserve, percent},
                                                     {unnumbered(t.undersize), in.undersize, percent}});
    const selection::MachineRow row = model.row(machine, locale);
    // The evaluation's figures before the nameplate capacity and the limit, as the information area
    // lists them.
    sheet.machine.lines.insert(sheet.machine.lines.begin() + 2, {{t.flowAtPressure, row.flow, t.flowUnit},
                                                                 {t.capacityReserve, row.reserve, percent}});
    sheet.machine.lines.push_back({t.pressureReserve, row.pressureReserve, percent});
    selection::CurvePlotInputs plotted = model.curveInputs(locale);
    plotted.machine = machine;
    sheet.plots = {selection::curvePlot(plotted, language, locale)};
    return sheet;
}

void join(Datasheet& sheet, const Datasheet& more) {
    const auto add = [](DatasheetBlock& block, const DatasheetBlock& added) {
        for (const DatasheetLine& line : added.lines)
            if (std::none_of(block.lines.begin(), block.lines.end(),
                             [&](const DatasheetLine& l) { return l.caption == line.caption; }))
                block.lines.push_back(line);
    };
    add(sheet.duty, more.duty);
    add(sheet.machine, more.machine);
    for (const PlotData& plot : more.plots)
        if (std::none_of(sheet.plots.begin(), sheet.plots.end(),
                         [&](const PlotData& p) { return p.title == plot.title; }))
            sheet.plots.push_back(plot);
}

} // namespace calc
