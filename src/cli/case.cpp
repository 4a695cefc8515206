#include "cli/case.h"

#include "calc/calculators.h"
#include "calc/case.h"
#include "cli/arguments.h"
#include "selection/searchmodel.h"
#include "selection/searchtexts.h"

#include <QFile>
#include <QJsonArray>

namespace cli {

namespace {

// A refusal of the file at `path`, naming it.
Failure refused(const QString& path, const Bilingual& why) {
    return {path + QStringLiteral(": ") + why.en, path + QStringLiteral(": ") + why.de};
}

// The file's bytes, or a refusal. A file larger than any case is refused by its size; of a file
// whose size is not known beforehand at most one byte more than a case can have is read.
QByteArray contents(const QString& path) {
    QFile file(path);
    const auto unreadable = [&] {
        return refused(path, {QStringLiteral("Die Datei lässt sich nicht lesen: %1").arg(file.errorString()),
                              QStringLiteral("The file cannot be read: %1").arg(file.errorString())});
    };
    if (!file.open(QIODevice::ReadOnly)) throw unreadable();
    if (file.size() > calc::kLargestCase) throw refused(path, calc::caseTooLarge(file.size()));
    QByteArray bytes = file.read(calc::kLargestCase + 1);
    if (file.error() != QFileDevice::NoError) throw unreadable();
    return bytes;
}

} // namespace

CaseResult sizingCase(const QCommandLineParser& parser, const QStringList& words, const QLocale& locale) {
    language(parser); // refused where it is neither en nor de
    if (words.size() != 1)
        throw Failure{QStringLiteral("case needs one file: case FILE"),
                      QStringLiteral("case braucht eine Datei: case DATEI")};
    const QString& path = words.first();
    const std::variant<calc::Case, Bilingual> read = calc::readCase(contents(path));
    if (const auto* why = std::get_if<Bilingual>(&read)) throw refused(path, *why);
    const calc::Case& c = std::get<calc::Case>(read);

    // The main window as opening the case sets it: its options, its units, the inputs typed in
    // them, Start Search, and the machine of the case chosen where the search found it.
    selection::SearchModel model;
    model.setType(c.type);
    model.setFrequency(c.frequency);
    model.setLanguage(c.language);
    model.setUnits(c.units, locale);
    model.setInputs(c.inputs);
    if (model.startSearch(locale) && !c.machine.isEmpty())
        model.choose(int(model.machines().indexOf(c.machine)), locale);

    CaseResult r;
    r.search = searchResult(model,
                            {{"flow", c.inputs.flow},
                             {"pressure", c.inputs.pressure},
                             {"reserve", c.inputs.reserve},
                             {"undersize", c.inputs.undersize}},
                            locale);
    r.chosen = model.state().machine;
    for (const calc::CaseWindow& w : c.windows) {
        const calc::CalculatorDescription& calculator = *calc::find(w.calculator);
        QString error;
        std::optional<calc::BatchRun> run = calc::runCaseWindow(w, c.units, locale, &error);
        if (!run)
            throw refused(path, {QStringLiteral("Das Fenster \"%1\" (%2) des Falls lässt sich nicht "
                                                "einstellen: %3")
                                     .arg(calculator.title.de, calculator.id, error),
                                 QStringLiteral("The case's window \"%1\" (%2) cannot be set: %3")
                                     .arg(calculator.title.en, calculator.id, error)});
        r.windows.append(calculatorResult(calculator, w.language, locale, std::move(*run)));
    }
    return r;
}

void writeText(QTextStream& out, const CaseResult& r) {
    const SearchResult& search = r.search;
    const catalogue::MachineType type =
        search.vacuum ? catalogue::MachineType::VacuumPump : catalogue::MachineType::Compressor;
    out << selection::searchTexts(search.language, type, search.units).search << '\n';
    const auto line = [&](const char* name, const QString& text) {
        out << "  " << QString::fromLatin1(name).leftJustified(16) << ' ' << text << '\n';
    };
    // The inputs as the search normalised them, with their units.
    out << "inputs\n";
    line("flow",
         search.inputs.flow + ' ' + units::shown(search.units, units::Quantity::Flow, search.language));
    line("pressure", search.inputs.pressure + ' ' +
                         units::shown(search.units, catalogue::pressureQuantity(type), search.language));
    line("reserve", search.inputs.reserve + QStringLiteral(" %"));
    line("undersize", search.inputs.undersize + QStringLiteral(" %"));
    writeText(out, search);
    if (!r.chosen.isEmpty()) {
        out << "chosen\n";
        line("machine", r.chosen);
    }
    for (const CalculatorResult& window : r.windows) {
        out << '\n';
        writeText(out, window);
    }
}

QJsonObject toJson(const CaseResult& r) {
    QJsonArray windows;
    for (const CalculatorResult& window : r.windows)
        windows.append(toJson(window));
    return {{"search", toJson(r.search)}, {"chosen", r.chosen}, {"windows", windows}};
}

} // namespace cli
