/*
 * Tests sizing cases: a `Case` holds the machine type, frequency, language, units, inputs and
 * chosen machine, plus one entry for each open calculator window. `writeCase` and `readCase` turn
 * a case into bytes and back, and `readCase` returns either the case or a message in both
 * languages. `caseWindow` takes what a `Form` holds, and `runCaseWindow` computes that window
 * again without widgets, so its results can be compared with the form's. The refusal rows start
 * from the bytes of a valid case and change one string each, then match the English message
 * against a pattern.
 */
#include "calc/applications/pumpdownbymachine.h"
#include "calc/calculators.h"
#include "calc/case.h"
#include "calc/framework/openform.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using calc::Case;
using calc::CaseWindow;

// Sizing cases: written and read back unchanged, what a window keeps, a case's window computed as
// the window computes it, and every file that is no case this version can open refused with why.
class tst_Case : public QObject {
    Q_OBJECT
private slots:
    void roundTrip();
    void windowKeptAndComputedAgain();
    void refused_data();
    void refused();
    void documentedExample();
};

static const QLocale english(QLocale::English, QLocale::UnitedStates);

namespace {

// The inputs use comma decimals, and the two windows differ in language, chosen options, fields
// and chosen table rows, so the round trip covers each of these.
Case example() {
    Case c;
    c.type = catalogue::MachineType::Compressor;
    c.frequency = 60;
    c.language = Language::German;
    c.units = units::Choice::of(units::System::US);
    c.inputs = {"12,5", "1,5", "50", "5"};
    c.machine = "C 10";
    c.windows.push_back({"calc29",
                         Language::English,
                         {"Option2", "Option4"},
                         {},
                         {{"vol", "500"}, {"p2", "1000"}},
                         {{"maschinen", {"C 10"}}}});
    c.windows.push_back({"calc01", Language::German, {}, {}, {{"p", "1013,25"}, {"t", "20"}}, {}});
    return c;
}

// Returns the English refusal, or an empty string when the bytes are read as a case; it is used
// only to explain a failed check.
QString refusal(const QByteArray& bytes) {
    const std::variant<Case, Bilingual> read = calc::readCase(bytes);
    return std::holds_alternative<Bilingual>(read) ? std::get<Bilingual>(read).en : QString();
}

} // namespace

void tst_Case::roundTrip() {
    const Case c = example();
    const QByteArray written = calc::writeCase(c);
    const std::variant<Case, Bilingual> read = calc::readCase(written);
    QVERIFY2(std::holds_alternative<Case>(read), qPrintable(refusal(written)));
    QCOMPARE(std::get<Case>(read), c);
    // Writing the read case again must give the same bytes, so reading loses nothing and writing
    // is deterministic.
    QCOMPARE(calc::writeCase(std::get<Case>(read)), written);
}

// What a window keeps is what the user set; run again, it gives the window's results.
void tst_Case::windowKeptAndComputedAgain() {
    const calc::CalculatorDescription& duty = calc::pumpDownByMachine();
    HandOver record;
    // `record` receives the state the form computes, which the batch run's state is compared with
    // at the end.
    calc::Form form(english, Language::English, &record);
    calc::openForm(duty, form);
    form.setUnits(units::Choice::of(units::System::SI));
    form.setText("vol", "0.5");
    form.setText("p2", "5000");
    form.setText("zeit", "30");
    duty.calculate(form);
    const calc::ResultRows& table = form.table("maschinen");
    QVERIFY(table.rows().size() > 2);
    // Chooses the rows listed third and first in display order, so the places recorded in the case
    // differ from the rows' storage order.
    form.choose("maschinen", {table.order()[2], table.order()[0]});
    const CaseWindow kept = calc::caseWindow(duty, form);
    // Only Option1 and Option3 are selected, since the test changes no option.
    QCOMPARE(kept.options, (QStringList{"Option1", "Option3"}));
    QVERIFY(kept.fields.contains(QPair<QString, QString>{"p2", "5000"}));
    // One table, `maschinen`, has rows chosen.
    QCOMPARE(kept.chosen.size(), 1);

    QString error;
    const std::optional<calc::BatchRun> run =
        calc::runCaseWindow(kept, units::Choice::of(units::System::SI), english, &error);
    QVERIFY2(run, qPrintable(error));
    QCOMPARE(run->tables.size(), 1);
    // The rerun table must equal the form's own view of the last element, the result table.
    QCOMPARE(run->tables.front().rows,
             calc::shownTable(std::get<calc::ResultTable>(duty.elements.back()), form));
    QList<int> chosen;
    for (const int row : table.chosen())
        chosen.append(table.place(row));
    QCOMPARE(run->tables.front().chosen, chosen);
    QCOMPARE(run->state.app_vol, record.app_vol);
}

void tst_Case::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("because"); // a pattern of the English message
    const QByteArray good = calc::writeCase(example());
    // Copies the valid bytes and replaces every occurrence of `from`, leaving `good` untouched for
    // the next row.
    const auto edited = [&](const char* from, const char* to) {
        QByteArray b = good;
        return b.replace(from, to);
    };
    QTest::newRow("empty") << QByteArray() << "not a Kestrava Quarvik case";
    QTest::newRow("text") << QByteArray("vol=500\n") << "not a Kestrava Quarvik case";
    QTest::newRow("JSON of something else")
        << QByteArray(R"({"format": "other", "version": 1})") << "not a Kestrava Quarvik case";
    QTest::newRow("a list") << QByteArray("[1, 2]") << "not a Kestrava Quarvik case";
    // Half of a valid file; the message reports the byte at which reading stopped.
    QTest::newRow("broken off") << good.left(good.size() / 2) << "damaged: .* at byte";
    // One byte over the limit is refused for its size alone, whatever its content.
    QTest::newRow("too large") << QByteArray(calc::kLargestCase + 1, ' ') << "larger than any case";
    QTest::newRow("newer version") << edited("\"version\": 1", "\"version\": 2")
                                   << "newer version \\(format 2\\)";
    QTest::newRow("no version") << edited("\"version\": 1", "\"versio\": 1")
                                << "damaged: case has no \"version\"";
    QTest::newRow("version as text") << edited("\"version\": 1", "\"version\": \"1\"")
                                     << "case.version is not a whole number";
    Case twice = example();
    // The copy is the third window, index 2, and reopens calc29, which the first window already
    // opened.
    twice.windows.push_back(twice.windows.front());
    QTest::newRow("a window twice") << calc::writeCase(twice)
                                    << "windows\\[2\\] opens the window of calc29 a second time";
    QTest::newRow("unknown calculator")
        << edited("calc29", "calc99") << "calculator \"calc99\" that does not exist";
    QTest::newRow("unknown control") << edited("\"vol\"", "\"volume\"")
                                     << "control \"volume\" that the window";
    // An option name replaced by a field name is refused as an unknown control too.
    QTest::newRow("a field named as an option") << edited("\"Option2\"", "\"vol\"") << "control \"vol\"";
    QTest::newRow("unknown table") << edited("maschinen", "tabelle") << "control \"tabelle\"";
    QTest::newRow("unknown machine") << edited("\"C 10\",", "\"C 99\",")
                                     << "machine \"C 99\" that does not exist";
    QTest::newRow("unknown unit") << edited("\"cfm\"", "\"furlongs\"") << "case.units.flow is no unit";
    // The JSON number 500 in place of the string "500" is refused, because fields hold text.
    QTest::newRow("field not a text")
        << edited("\"500\"", "500") << "windows\\[0\\].fields.vol is not a text";
    QTest::newRow("frequency") << edited("\"frequency\": 60", "\"frequency\": 55")
                               << "frequency is not 50 or 60";
    QTest::newRow("language") << edited("\"language\": \"de\"", "\"language\": \"fr\"") << "language is not";
    // Matches the empty positions object as `writeCase` indents it; the key "x" names no control,
    // so that is reported before the huge number is.
    QTest::newRow("huge position") << edited("\"positions\": {\n            }",
                                             "\"positions\": {\"x\": 1e300}")
                                   << "control \"x\"";
}

void tst_Case::refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, because);
    const std::variant<Case, Bilingual> read = calc::readCase(bytes);
    QVERIFY(std::holds_alternative<Bilingual>(read));
    const Bilingual& message = std::get<Bilingual>(read);
    QVERIFY2(message.en.contains(QRegularExpression(because)), qPrintable(message.en));
    // Every refusal also comes in German, and the German text is a different string from the
    // English one.
    QVERIFY(!message.de.isEmpty() && message.de != message.en);
}

// The first example of the file format's description opens and computes.
void tst_Case::documentedExample() {
    QFile file(QFINDTESTDATA("../docs/case-format.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Non-greedy and with dot matching newlines, so only the first ```json block is captured.
    const QRegularExpressionMatch json = QRegularExpression(QStringLiteral("```json\\n(.*?)```"),
                                                            QRegularExpression::DotMatchesEverythingOption)
                                             .match(text);
    QVERIFY(json.hasMatch());
    const std::variant<Case, Bilingual> read = calc::readCase(json.captured(1).toUtf8());
    QVERIFY2(std::holds_alternative<Case>(read), qPrintable(refusal(json.captured(1).toUtf8())));
    const Case& c = std::get<Case>(read);
    QCOMPARE(c.machine, QStringLiteral("V 24"));
    QCOMPARE(c.windows.size(), std::size_t{2});
    for (const CaseWindow& w : c.windows) {
        QString error;
        const std::optional<calc::BatchRun> run = calc::runCaseWindow(w, c.units, english, &error);
        QVERIFY2(run, qPrintable(error));
        // Each window of the documented example computes without raising any message.
        QVERIFY(run->messages.empty());
    }
}

// A main without a GUI application, since these tests open forms without widgets.
QTEST_GUILESS_MAIN(tst_Case)
#include "tst_case.moc"
