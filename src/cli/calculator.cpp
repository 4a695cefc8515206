#include "cli/calculator.h"

#include "calc/calculators.h"
#include "cli/arguments.h"
#include "cli/table.h"
#include "core/handover.h"

#include <QHash>
#include <QJsonArray>

namespace cli {

CalculatorResult calculator(const QCommandLineParser& parser, const QStringList& words,
                            const QLocale& locale) {
    if (words.isEmpty()) throw Failure{QStringLiteral("calc needs the calculator's name, e.g. calc01"), {}};
    const calc::CalculatorDescription* description = calc::find(words.first());
    if (!description) throw Failure{QStringLiteral("no calculator \"%1\"").arg(words.first()), {}};
    QList<QPair<QString, QString>> settings;
    for (const QString& setting : words.mid(1)) {
        const qsizetype at = setting.indexOf(QLatin1Char('='));
        if (at <= 0) throw Failure{QStringLiteral("expected CONTROL=TEXT, not \"%1\"").arg(setting), {}};
        settings.append({setting.left(at), setting.mid(at + 1)});
    }
    const Language window = language(parser);
    QString error;
    std::optional<calc::BatchRun> run = calc::runBatch(*description, settings, locale, window, &error);
    if (!run) throw Failure{error, {}};
    return calculatorResult(*description, window, locale, std::move(*run));
}

CalculatorResult calculatorResult(const calc::CalculatorDescription& calculator, Language window,
                                  const QLocale& locale, calc::BatchRun run) {
    CalculatorResult r{&calculator, window, locale, std::move(run), {}};

    // The given text of each field the computation replaced (of a field set twice, the last).
    QHash<QString, QString> given;
    for (const auto& [name, text] : r.run.given)
        given.insert(name, text);
    for (const auto& [name, text] : r.run.inputs)
        if (const auto it = given.constFind(name); it != given.cend() && *it != text)
            r.replaced.append({name, *it});
    return r;
}

QJsonObject toJson(const CalculatorResult& r) {
    const calc::BatchRun& run = r.run;
    const auto handOver = [&](const HandOverValue& value) {
        return value.isAbsent() ? QJsonValue() : QJsonValue(value.text(r.locale));
    };
    const auto object = [](const QList<QPair<QString, QString>>& pairs) {
        QJsonObject o;
        for (const auto& [name, text] : pairs)
            o.insert(name, text);
        return o;
    };
    QJsonObject lists;
    for (const auto& [name, lines] : run.lists)
        lists.insert(name, QJsonArray::fromStringList(lines));
    QJsonObject tables;
    for (const calc::BatchRun::Table& table : run.tables) {
        QJsonArray rows;
        for (const QStringList& row : table.rows.mid(1))
            rows.append(QJsonArray::fromStringList(row));
        QJsonArray chosen;
        for (const int row : table.chosen)
            chosen.append(row);
        tables.insert(table.name, QJsonObject{{"heads", QJsonArray::fromStringList(table.rows.first())},
                                              {"rows", rows},
                                              {"chosen", chosen}});
    }
    QJsonArray messages;
    for (const Message& m : run.messages)
        messages.append(QJsonObject{{"title", m.title}, {"text", m.text}});
    const HandOver& state = run.state;
    return {
        {"calculator", r.calculator->id},
        {"results", object(run.results)},
        {"inputs", object(run.inputs)},
        {"replaced", object(r.replaced)},
        {"lists", lists},
        {"tables", tables},
        {"messages", messages},
        {"handover", QJsonObject{{"type", handOver(state.app_typ)},
                                 {"volume", handOver(state.app_vol)},
                                 {"pressure", handOver(state.app_druck)}}},
    };
}

void writeText(QTextStream& out, const CalculatorResult& r) {
    const calc::BatchRun& run = r.run;
    out << r.calculator->title.in(r.window) << " (" << r.calculator->id << ")\n";
    const auto section = [&](const char* heading, const QList<QPair<QString, QString>>& pairs) {
        if (pairs.isEmpty()) return;
        out << heading << '\n';
        for (const auto& [name, text] : pairs)
            out << "  " << name.leftJustified(16) << ' ' << text << '\n';
    };
    section("results", run.results);
    QList<QPair<QString, QString>> inputs = run.inputs;
    for (auto& [name, text] : inputs)
        for (const auto& [replacedName, givenText] : r.replaced)
            if (replacedName == name) text += QStringLiteral("  (replaced \"%1\")").arg(givenText);
    section("inputs", inputs);
    for (const auto& [name, lines] : run.lists) {
        out << name << '\n';
        for (const QString& line : lines)
            out << "  " << line << '\n';
    }
    for (const calc::BatchRun::Table& table : run.tables) {
        out << table.name << '\n';
        // The rows under their heads, a chosen row marked with "*".
        QList<QStringList> rows;
        for (qsizetype i = 1; i < table.rows.size(); ++i)
            rows.append(QStringList{table.chosen.contains(static_cast<int>(i - 1)) ? QStringLiteral("*")
                                                                                   : QString()} +
                        table.rows[i]);
        printTable(out, QStringList{QString()} + table.rows.first(), rows);
    }
    for (const Message& m : run.messages) {
        out << "message \"" << m.title << "\"\n";
        for (const QString& line : m.text.split(QLatin1Char('\n')))
            out << "  " << line << '\n';
    }
    const HandOver& state = run.state;
    const auto shown = [&](const HandOverValue& value) {
        return value.isAbsent() ? QStringLiteral("(absent)") : value.text(r.locale);
    };
    section("hand-over", {{QStringLiteral("type"), shown(state.app_typ)},
                          {QStringLiteral("volume"), shown(state.app_vol)},
                          {QStringLiteral("pressure"), shown(state.app_druck)}});
}

} // namespace cli
