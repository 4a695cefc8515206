#include "calc/case.h"

#include <QFileInfo>

#include "calc/calculators.h"
#include "calc/framework/elements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

const QString kFormat = QStringLiteral("Kestrava Quarvik case");
constexpr int kVersion = 1;

QString languageId(Language language) {
    return language == Language::German ? QStringLiteral("de") : QStringLiteral("en");
}

QString typeId(catalogue::MachineType type) {
    return type == catalogue::MachineType::VacuumPump ? QStringLiteral("vacuum")
                                                      : QStringLiteral("compressor");
}

// A refusal of a file that holds a case, but not one this version can open.
struct Refusal {
    Bilingual message;
};

Refusal damaged(const QString& what) {
    return {{QStringLiteral("Der Fall ist beschädigt: %1.").arg(what),
             QStringLiteral("The case is damaged: %1.").arg(what)}};
}

// The kinds a control of a window can be set as, in the order they are set.
enum class Kind { Option, Position, Field };

Kind kindOf(const SettableControl& control) {
    if (control.kind == QLatin1String("option")) return Kind::Option;
    // A table the user fills in is kept as its text, as a field is.
    if (control.kind == QLatin1String("field") || control.kind == QLatin1String("table")) return Kind::Field;
    return Kind::Position;
}

// A case's windows in JSON and back.
QJsonObject toJson(const CaseWindow& w) {
    QJsonObject positions, fields, chosen;
    for (const auto& [name, position] : w.positions)
        positions.insert(name, position);
    for (const auto& [name, text] : w.fields)
        fields.insert(name, text);
    for (const auto& [table, rows] : w.chosen)
        chosen.insert(table, QJsonArray::fromStringList(rows));
    QJsonObject o{{"calculator", w.calculator},
                  {"language", languageId(w.language)},
                  {"options", QJsonArray::fromStringList(w.options)},
                  {"positions", positions},
                  {"fields", fields}};
    if (!chosen.isEmpty()) o.insert(QStringLiteral("chosen"), chosen);
    return o;
}

// Reading a case: each accessor names what it reads, and throws the refusal where it is not there
// as it must be.
class Reader {
public:
    explicit Reader(QJsonObject object, QString where)
        : m_object(std::move(object))
        , m_where(std::move(where)) {}

    QJsonValue value(const QString& key) const {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined()) throw damaged(QStringLiteral("%1 has no \"%2\"").arg(m_where, key));
        return v;
    }
    QString text(const QString& key) const {
        const QJsonValue v = value(key);
        if (!v.isString()) throw wrong(key, QStringLiteral("a text"));
        return v.toString();
    }
    int whole(const QString& key) const {
        const QJsonValue v = value(key);
        const double x = v.toDouble();
        if (!v.isDouble() || x != std::trunc(x) || std::fabs(x) > 1e9)
            throw wrong(key, QStringLiteral("a whole number"));
        return static_cast<int>(x);
    }
    QJsonObject object(const QString& key) const {
        const QJsonValue v = value(key);
        if (!v.isObject()) throw wrong(key, QStringLiteral("an object"));
        return v.toObject();
    }
    QJsonArray array(const QString& key) const {
        const QJsonValue v = value(key);
        if (!v.isArray()) throw wrong(key, QStringLiteral("a list"));
        return v.toArray();
    }
    Language language(const QString& key) const {
        const QString id = text(key);
        if (id == QLatin1String("de")) return Language::German;
        if (id == QLatin1String("en")) return Language::English;
        throw wrong(key, QStringLiteral("\"de\" or \"en\""));
    }
    QString where(const QString& key) const { return m_where + QLatin1Char('.') + key; }

private:
    Refusal wrong(const QString& key, const QString& what) const {
        return damaged(QStringLiteral("%1.%2 is not %3").arg(m_where, key, what));
    }

    QJsonObject m_object;
    QString m_where;
};

// A control the case names that the window does not have.
Refusal noControl(const CalculatorDescription& calculator, const QString& name) {
    return {{QStringLiteral("Der Fall nennt ein Feld \"%2\", das das Fenster \"%1\" nicht hat.")
                 .arg(calculator.title.de, name),
             QStringLiteral("The case names a control \"%2\" that the window \"%1\" does not have.")
                 .arg(calculator.title.en, name)}};
}

CaseWindow readWindow(const QJsonValue& value, int index) {
    const QString where = QStringLiteral("windows[%1]").arg(index);
    if (!value.isObject()) throw damaged(where + QStringLiteral(" is not an object"));
    const Reader r(value.toObject(), where);
    CaseWindow w;
    w.calculator = r.text(QStringLiteral("calculator"));
    const CalculatorDescription* calculator = find(w.calculator);
    if (!calculator)
        throw Refusal{
            {QStringLiteral("Der Fall nennt einen Rechner \"%1\", den es nicht gibt.").arg(w.calculator),
             QStringLiteral("The case names a calculator \"%1\" that does not exist.").arg(w.calculator)}};
    w.language = r.language(QStringLiteral("language"));
    const std::vector<SettableControl> controls = settableControls(*calculator, w.language);
    const auto control = [&](const QString& name, Kind kind) {
        const auto found = std::find_if(controls.begin(), controls.end(), [&](const SettableControl& c) {
            return c.name == name && kindOf(c) == kind;
        });
        if (found == controls.end()) throw noControl(*calculator, name);
        return found - controls.begin();
    };
    // Each kind in the window's order, whatever the order in the file.
    const auto inWindowOrder = [&](auto& list, Kind kind) {
        std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
            return control(a.first, kind) < control(b.first, kind);
        });
    };
    for (const QJsonValue& option : r.array(QStringLiteral("options"))) {
        if (!option.isString())
            throw damaged(r.where(QStringLiteral("options")) + QStringLiteral(" holds no text"));
        control(option.toString(), Kind::Option);
        w.options.append(option.toString());
    }
    const QJsonObject positions = r.object(QStringLiteral("positions"));
    const Reader positionReader(positions, r.where(QStringLiteral("positions")));
    for (auto it = positions.begin(); it != positions.end(); ++it) {
        control(it.key(), Kind::Position);
        w.positions.append({it.key(), positionReader.whole(it.key())});
    }
    inWindowOrder(w.positions, Kind::Position);
    const QJsonObject fields = r.object(QStringLiteral("fields"));
    const Reader fieldReader(fields, r.where(QStringLiteral("fields")));
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        control(it.key(), Kind::Field);
        w.fields.append({it.key(), fieldReader.text(it.key())});
    }
    inWindowOrder(w.fields, Kind::Field);
    if (value.toObject().contains(QStringLiteral("chosen"))) {
        const QJsonObject chosen = r.object(QStringLiteral("chosen"));
        for (auto it = chosen.begin(); it != chosen.end(); ++it) {
            bool isTable = false;
            forEachElement(calculator->elements, [&](const Element& element) {
                if (const auto* table = std::get_if<ResultTable>(&element); table && table->name == it.key())
                    isTable = true;
            });
            if (!isTable) throw noControl(*calculator, it.key());
            QStringList rows;
            if (!it.value().isArray())
                throw damaged(r.where(QStringLiteral("chosen.")) + it.key() +
                              QStringLiteral(" is not a list"));
            for (const QJsonValue& row : it.value().toArray()) {
                if (!row.isString())
                    throw damaged(r.where(QStringLiteral("chosen.")) + it.key() +
                                  QStringLiteral(" holds no text"));
                rows.append(row.toString());
            }
            w.chosen.append({it.key(), rows});
        }
    }
    return w;
}

Case read(const QByteArray& bytes) {
    if (bytes.size() > kLargestCase) throw Refusal{caseTooLarge(bytes.size())};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const Refusal notACase{{QStringLiteral("Die Datei ist kein Fall von Kestrava Quarvik."),
                            QStringLiteral("The file is not a Kestrava Quarvik case.")}};
    if (document.isNull()) {
        // A file that begins as a case and then breaks off is a damaged case.
        if (bytes.contains(kFormat.toUtf8()))
            throw damaged(QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset));
        throw notACase;
    }
    if (!document.isObject() || document.object().value(QStringLiteral("format")) != QJsonValue(kFormat))
        throw notACase;
    const Reader r(document.object(), QStringLiteral("case"));
    const int version = r.whole(QStringLiteral("version"));
    if (version > kVersion)
        throw Refusal{
            {QStringLiteral("Der Fall stammt aus einer neueren Version (Format %1); diese Version liest "
                            "Format %2.")
                 .arg(version)
                 .arg(kVersion),
             QStringLiteral("The case comes from a newer version (format %1); this version reads format %2.")
                 .arg(version)
                 .arg(kVersion)}};
    if (version < 1) throw damaged(QStringLiteral("case.version is not a format version"));

    Case c;
    c.language = r.language(QStringLiteral("language"));
    const QJsonObject chosenUnits = r.object(QStringLiteral("units"));
    const Reader unitReader(chosenUnits, r.where(QStringLiteral("units")));
    for (auto it = chosenUnits.begin(); it != chosenUnits.end(); ++it) {
        const auto quantity =
            std::find_if(units::kQuantities.begin(), units::kQuantities.end(),
                         [&](units::Quantity q) { return it.key() == QLatin1String(units::quantityId(q)); });
        if (quantity == units::kQuantities.end())
            throw damaged(QStringLiteral("case.units names no quantity \"%1\"").arg(it.key()));
        const std::optional<units::Unit> unit =
            units::byId(unitReader.text(it.key()), units::kindOf(*quantity));
        if (!unit) throw damaged(QStringLiteral("case.units.%1 is no unit of it").arg(it.key()));
        c.units.set(*quantity, *unit);
    }
    const QJsonObject search = r.object(QStringLiteral("search"));
    const Reader s(search, r.where(QStringLiteral("search")));
    const QString type = s.text(QStringLiteral("type"));
    if (type != typeId(catalogue::MachineType::VacuumPump) &&
        type != typeId(catalogue::MachineType::Compressor))
        throw damaged(QStringLiteral("case.search.type is not \"vacuum\" or \"compressor\""));
    c.type = type == typeId(catalogue::MachineType::VacuumPump) ? catalogue::MachineType::VacuumPump
                                                                : catalogue::MachineType::Compressor;
    c.frequency = s.whole(QStringLiteral("frequency"));
    if (c.frequency != 50 && c.frequency != 60)
        throw damaged(QStringLiteral("case.search.frequency is not 50 or 60"));
    c.inputs = {s.text(QStringLiteral("flow")), s.text(QStringLiteral("pressure")),
                s.text(QStringLiteral("reserve")), s.text(QStringLiteral("undersize"))};
    c.machine = s.text(QStringLiteral("machine"));
    if (!c.machine.isEmpty() && !catalogue::designations(c.type).contains(c.machine))
        throw Refusal{
            {QStringLiteral("Der Fall nennt eine Maschine \"%1\", die es nicht gibt.").arg(c.machine),
             QStringLiteral("The case names a machine \"%1\" that does not exist.").arg(c.machine)}};
    const QJsonArray windows = r.array(QStringLiteral("windows"));
    // The program shows each calculator's window in each language at most once, and so does a
    // case: what it computes stays bounded.
    for (qsizetype i = 0; i < windows.size(); ++i) {
        CaseWindow w = readWindow(windows.at(i), static_cast<int>(i));
        for (const CaseWindow& earlier : c.windows)
            if (earlier.calculator == w.calculator && earlier.language == w.language)
                throw damaged(QStringLiteral("windows[%1] opens the window of %2 a second time")
                                  .arg(i)
                                  .arg(w.calculator));
        c.windows.push_back(std::move(w));
    }
    return c;
}

} // namespace

QList<QPair<QString, QString>> CaseWindow::settings() const {
    QList<QPair<QString, QString>> all;
    for (const QString& option : options)
        all.append({option, QString()});
    for (const auto& [name, position] : positions)
        all.append({name, QString::number(position)});
    all.append(fields);
    return all;
}

Bilingual caseTooLarge(qint64 size) {
    return {QStringLiteral("Die Datei ist mit %1 Bytes größer als jeder Fall (höchstens %2 Bytes).")
                .arg(size)
                .arg(kLargestCase),
            QStringLiteral("The file is larger than any case can be: %1 bytes, at most %2.")
                .arg(size)
                .arg(kLargestCase)};
}

QByteArray writeCase(const Case& c) {
    QJsonObject chosenUnits;
    for (const units::Quantity q : units::kQuantities)
        chosenUnits.insert(QLatin1String(units::quantityId(q)), QLatin1String(units::info(c.units[q]).id));
    QJsonObject search{{"type", typeId(c.type)},      {"frequency", c.frequency},
                       {"flow", c.inputs.flow},       {"pressure", c.inputs.pressure},
                       {"reserve", c.inputs.reserve}, {"undersize", c.inputs.undersize},
                       {"machine", c.machine}};
    QJsonArray windows;
    for (const CaseWindow& w : c.windows)
        windows.append(toJson(w));
    const QJsonObject root{
        {"format", kFormat},    {"version", kVersion}, {"language", languageId(c.language)},
        {"units", chosenUnits}, {"search", search},    {"windows", windows}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<Case, Bilingual> readCase(const QByteArray& bytes) {
    try {
        return read(bytes);
    } catch (const Refusal& refusal) {
        return refusal.message;
    }
}

CaseWindow caseWindow(const CalculatorDescription& calculator, const Form& form) {
    CaseWindow w{calculator.id, form.language(), {}, {}, {}, {}};
    for (const SettableControl& control : settableControls(calculator, form.language())) {
        switch (kindOf(control)) {
        case Kind::Option:
            if (form.selected(control.name)) w.options.append(control.name);
            break;
        case Kind::Position:
            if (form.value(control.name) >= 0) w.positions.append({control.name, form.value(control.name)});
            break;
        case Kind::Field:
            w.fields.append({control.name, control.kind == QLatin1String("table")
                                               ? EntryTable::text(form.entries(control.name))
                                               : form.text(control.name)});
            break;
        }
    }
    forEachElement(calculator.elements, [&](const Element& element) {
        if (const auto* table = std::get_if<ResultTable>(&element)) {
            const ResultRows& rows = form.table(table->name);
            QStringList names;
            for (const int row : rows.chosen())
                names.append(rows.rows()[static_cast<std::size_t>(row)].front().text);
            if (!names.isEmpty()) w.chosen.append({table->name, names});
        }
    });
    return w;
}

std::optional<BatchRun> runCaseWindow(const CaseWindow& window, const units::Choice& units,
                                      const QLocale& locale, QString* error) {
    const CalculatorDescription* calculator = find(window.calculator);
    if (!calculator) {
        if (error) *error = QStringLiteral("no calculator \"%1\"").arg(window.calculator);
        return std::nullopt;
    }
    return runBatch(*calculator, window.settings(), locale, window.language, error, units, window.chosen);
}

QString caseName(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

} // namespace calc
