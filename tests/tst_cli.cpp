#include "cli/cli.h"
#include "core/handover.h"
#include "duty/duty.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

class tst_Cli : public QObject {
    Q_OBJECT
private slots:
    void systemDescription();
    void malformedSystem_data();
    void malformedSystem();
    void searchJson();
    void searchNormalisesAndReportsNotFound();
    void searchTable();
    void curve();
    void help();
    void badArguments_data();
    void badArguments();
    void calculator_data();
    void calculator();
    void calculatorText();
    void calculatorHelpListsControls();
    void pumpDown();
    void pumpDownUnreachable();
    void charge();
    void dutyTable();
    void dutyBadArguments_data();
    void dutyBadArguments();
    void dutyRefusalsFollowTheLanguage();
    void dutyThroughExtremePipes_data();
    void dutyThroughExtremePipes();
    void searchInEachUnit_data();
    void searchInEachUnit();
    void valuesRefused_data();
    void valuesRefused();
    void outputInUnits_data();
    void outputInUnits();
    void jsonNamesGivenTextsAndUnits_data();
    void jsonNamesGivenTextsAndUnits();
    void sizingCase();
    void caseChoosesItsMachine_data();
    void caseChoosesItsMachine();
    void caseRefused_data();
    void caseRefused();
};

static const QLocale english(QLocale::English, QLocale::UnitedStates);
static const QLocale german(QLocale::German, QLocale::Germany);

struct Run {
    int status;
    QString out;
    QString err;
};

static Run run(QStringList args, const QLocale& locale = english) {
    args.prepend(QStringLiteral("quarvik-cli"));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runCli(args, outStream, errStream, locale);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

static QJsonObject json(const Run& r) {
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// The first example of the case format's description.
static QJsonObject documentedCase() {
    QFile file(QFINDTESTDATA("../docs/case-format.md"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression example(QStringLiteral("```json\\n(.*?)```"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return QJsonDocument::fromJson(example.match(QString::fromUtf8(file.readAll())).captured(1).toUtf8())
        .object();
}

static QByteArray bytesOf(const QJsonObject& o) {
    return QJsonDocument(o).toJson();
}

// quarvik-cli case on a file case.quarvik in a directory of its own: `bytes` (null: no file), grown
// by a hole after them to `size` where that is larger.
static Run runCase(const QByteArray& bytes, const QStringList& options = {}, qint64 size = 0) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.quarvik"));
    if (!bytes.isNull()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            (size > bytes.size() && !file.resize(size)))
            return {-1, {}, QStringLiteral("cannot write ") + path};
    }
    return run(QStringList{"case", path} + options);
}

void tst_Cli::searchJson() {
    const Run r = run({"search", "--type", "vacuum", "--flow", "0", "--pressure", "1000", "--json"});
    QCOMPARE(r.status, 0);
    const QJsonObject o = json(r);
    QVERIFY(o.value("message").isNull());
    const QJsonArray machines = o.value("machines").toArray();
    QCOMPARE(machines.size(), 129);
    const QJsonObject first = machines.first().toObject();
    QCOMPARE(first.value("name").toString(), QStringLiteral("G 01"));
    QCOMPARE(first.value("principle").toString(), QStringLiteral("Side Channel"));
    QCOMPARE(first.value("flow").toString(), QStringLiteral("50"));
    QCOMPARE(first.value("reserve").toString(), QStringLiteral("0"));
    QCOMPARE(first.value("pressure_limit").toString(), QStringLiteral("910"));
    QCOMPARE(first.value("pressure_reserve").toString(), QStringLiteral("0"));
    QCOMPARE(machines.last().toObject().value("name").toString(), QStringLiteral("S 02"));

    const Run de = run({"search", "--type", "vacuum", "--freq", "60", "--flow", "55", "--pressure", "975",
                        "--reserve", "0", "--undersize", "100", "--lang", "de", "--json"},
                       german);
    const QJsonObject g01 = json(de).value("machines").toArray().first().toObject();
    QCOMPARE(g01.value("name").toString(), QStringLiteral("G 01"));
    QCOMPARE(g01.value("principle").toString(), QStringLiteral("Seitenkanal"));
    QCOMPARE(g01.value("flow").toString(), QStringLiteral("47"));
    QCOMPARE(g01.value("reserve").toString(), QStringLiteral("-15"));
    QCOMPARE(g01.value("pressure_limit").toString(), QStringLiteral("877"));
    // 100 * ((1000 - 877) / (1000 - 975) - 1) = 392
    QCOMPARE(g01.value("pressure_reserve").toString(), QStringLiteral("392"));
}

void tst_Cli::searchNormalisesAndReportsNotFound() {
    const Run r = run({"search", "--type", "compressor", "--flow", "100", "--pressure", "-5", "--reserve",
                       " ", "--undersize", "x", "--json"});
    QCOMPARE(r.status, 0);
    const QJsonObject o = json(r);
    const QJsonObject inputs = o.value("inputs").toObject();
    QCOMPARE(inputs.value("flow").toString(), QStringLiteral("100"));
    QCOMPARE(inputs.value("pressure").toString(), QStringLiteral("0"));
    QCOMPARE(inputs.value("reserve").toString(), QStringLiteral("0"));
    QCOMPARE(inputs.value("undersize").toString(), QStringLiteral("x"));
    QVERIFY(o.value("machines").toArray().isEmpty());
    QVERIFY(o.value("message").toString().startsWith(QStringLiteral("The Quarvik did not find")));

    const Run text = run(
        {"search", "--type", "compressor", "--flow", "100", "--pressure", "5000", "--lang", "de"}, german);
    QCOMPARE(text.status, 0);
    QVERIFY(text.out.startsWith(QStringLiteral("Zu den eingegebenen Werten")));
}

void tst_Cli::searchTable() {
    const Run r = run({"search", "--type", "vacuum", "--flow", "50", "--pressure", "1000", "--reserve", "0",
                       "--undersize", "0"});
    QCOMPARE(r.status, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.first().startsWith(QStringLiteral("Name")));
    QVERIFY(lines.size() >= 2);
    QVERIFY(lines[1].startsWith(QStringLiteral("G 01  ")));
    QVERIFY(lines[1].contains(QStringLiteral("Side Channel")));
}

void tst_Cli::curve() {
    const Run r = run({"curve", "--type", "vacuum", "--name", "G 01", "--json"});
    QCOMPARE(r.status, 0);
    const QJsonArray points = json(r).value("points").toArray();
    QCOMPARE(points.size(), 4);
    QCOMPARE(points[0].toArray(), (QJsonArray{"1000", "50"}));
    QCOMPARE(points[3].toArray(), (QJsonArray{"910", "2"}));

    const Run de = run({"curve", "--type", "vacuum", "--freq", "50", "--name", "L 01", "--json"}, german);
    QCOMPARE(json(de).value("points").toArray()[4].toArray(), (QJsonArray{"200", "9,9"}));

    const Run unknown = run({"curve", "--type", "compressor", "--name", "S 01"});
    QCOMPARE(unknown.status, 2);
    QVERIFY(unknown.err.contains(QStringLiteral("S 01")));
    QVERIFY(unknown.out.isEmpty());
}

void tst_Cli::help() {
    const Run r = run({"--help"});
    QCOMPARE(r.status, 0);
    for (const char* option : {"search",     "curve",     "--type",       "--freq",        "--flow",
                               "--pressure", "--reserve", "--undersize",  "--lang",        "--json",
                               "--name",     "pumpdown",  "charge",       "--volume",      "--from",
                               "--to",       "--time",    "--machine",    "--pipe-length", "--pipe-diameter",
                               "--leak",     "--units",   "cfm (ft3/min", "case FILE",     "Exit status"})
        QVERIFY2(r.out.contains(QLatin1String(option)), option);
    for (const char* version : {"--version", "-v"}) {
        const Run v = run({version});
        QCOMPARE(v.status, 0);
        QCOMPARE(v.out, QStringLiteral("quarvik-cli 3.2\n"));
    }
}

void tst_Cli::badArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"find"};
    QTest::newRow("unknown option") << QStringList{"search", "--type", "vacuum", "--bogus"};
    QTest::newRow("missing type") << QStringList{"search", "--flow", "1", "--pressure", "1"};
    QTest::newRow("bad type") << QStringList{"search", "--type", "fan", "--flow", "1", "--pressure", "1"};
    QTest::newRow("bad frequency") << QStringList{"search", "--type", "vacuum",     "--freq", "55",
                                                  "--flow", "1",      "--pressure", "1"};
    QTest::newRow("bad language") << QStringList{"search", "--type", "vacuum",     "--lang", "fr",
                                                 "--flow", "1",      "--pressure", "1"};
    QTest::newRow("missing flow") << QStringList{"search", "--type", "vacuum", "--pressure", "1"};
    QTest::newRow("missing name") << QStringList{"curve", "--type", "vacuum"};
    QTest::newRow("calc without name") << QStringList{"calc"};
    QTest::newRow("unknown calculator") << QStringList{"calc", "calc99"};
    QTest::newRow("unknown control") << QStringList{"calc", "calc01", "rho=5"};
    QTest::newRow("setting without =") << QStringList{"calc", "calc01", "p"};
    QTest::newRow("scroll bar out of range") << QStringList{"calc", "calc03", "VScroll1=201"};
    QTest::newRow("no such list entry") << QStringList{"calc", "calc28", "List1=gravel"};
    QTest::newRow("case without a file") << QStringList{"case"};
    QTest::newRow("case of two files") << QStringList{"case", "a.quarvik", "b.quarvik"};
}

void tst_Cli::badArguments() {
    QFETCH(QStringList, args);
    const Run r = run(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY(r.out.isEmpty());
}

void tst_Cli::calculator_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QJsonObject>("results");  // the result texts expected among all
    QTest::addColumn<QJsonObject>("replaced"); // given texts the computation replaced
    QTest::addColumn<QStringList>("messages"); // first lines of the message boxes, in order
    QTest::addColumn<QJsonObject>("handover");
    const QJsonObject none{{"type", QJsonValue()}, {"volume", QJsonValue()}, {"pressure", QJsonValue()}};

    QTest::newRow("air density, German window and locale")
        << QStringList{"calc", "calc01", "p=1013,25", "t=0", "--lang", "de"} << german
        << QJsonObject{{"rho", "1,292222"}} << QJsonObject{} << QStringList{} << none;
    QTest::newRow("required suction capacity, empty time replaced")
        << QStringList{"calc", "calc21", "v=100", "t="} << english << QJsonObject{{"s", "4.159"}}
        << QJsonObject{{"t", ""}} << QStringList{}
        << QJsonObject{{"type", "Vakuumpumpe"}, {"volume", "4.159"}, {"pressure", "500"}};
    QTest::newRow("pipe flow without volume flow: two warnings")
        << QStringList{"calc", "calc15", "Text4=0"} << english << QJsonObject{{"Label14", "0"}}
        << QJsonObject{} << QStringList{"Calculation is not possible", "Reynolds number Re < 2320,"} << none;
    QTest::newRow("vacuum clamping, load case 3 on a wet surface")
        << QStringList{"calc", "calc27", "Option3=", "Option6=", "masse=10"} << english
        << QJsonObject{{"kraftaus", "3139.2"}, {"saugaus", "5.059024"}} << QJsonObject{} << QStringList{}
        << QJsonObject{{"type", "Vakuumpumpe"}, {"volume", "5.059024"}, {"pressure", "500"}};
    QTest::newRow("vacuum conveying of soil beans")
        << QStringList{"calc", "calc28", "List1=soil beans", "vstart=24.5", "qskgh=1000", "dl=50", "dh=10",
                       "ik=2", "dmm=80"}
        << english << QJsonObject{{"my", "1.88"}, {"dpmbar", "104"}, {"vsaug", "495"}, {"Druckwert", "896"}}
        << QJsonObject{} << QStringList{}
        << QJsonObject{{"type", "Vakuumpumpe"}, {"volume", "495"}, {"pressure", "896"}};
    QTest::newRow("pump-down by machine hands over the first machine found")
        << QStringList{"calc", "calc29", "vol=500", "p2=50", "zeit=30"} << english << QJsonObject{}
        << QJsonObject{} << QStringList{}
        << QJsonObject{{"type", "Vakuumpumpe"}, {"volume", "147"}, {"pressure", "50"}};
    QTest::newRow("pump-down by machine refuses an empty volume")
        << QStringList{"calc", "calc29", "vol=", "--lang", "de"} << german << QJsonObject{} << QJsonObject{}
        << QStringList{"Berechnung nicht möglich!"} << none;
    QTest::newRow("conveying with the load defaults: two messages")
        << QStringList{"calc", "calc28"} << english << QJsonObject{{"dpmbar", "0"}} << QJsonObject{}
        << QStringList{"Calculation not possible!", "Calculation not possible!"} << none;
}

void tst_Cli::calculator() {
    QFETCH(QStringList, args);
    QFETCH(QLocale, locale);
    QFETCH(QJsonObject, results);
    QFETCH(QJsonObject, replaced);
    QFETCH(QStringList, messages);
    QFETCH(QJsonObject, handover);
    const Run r = run(args << "--json", locale);
    QCOMPARE(r.status, 0);
    const QJsonObject o = json(r);
    for (auto it = results.begin(); it != results.end(); ++it)
        QCOMPARE(o.value("results").toObject().value(it.key()), it.value());
    QCOMPARE(o.value("replaced").toObject(), replaced);
    QStringList shown;
    for (const QJsonValue& m : o.value("messages").toArray())
        shown << m.toObject().value("text").toString().section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(shown, messages);
    QCOMPARE(o.value("handover").toObject(), handover);
}

void tst_Cli::calculatorText() {
    const Run r = run({"calc", "calc21", "v=100", "t=-5"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QStringLiteral("Required Suction Capacity (calc21)\n"
                                   "results\n"
                                   "  s                4.159\n"
                                   "inputs\n"
                                   "  v                100\n"
                                   "  p1               1000\n"
                                   "  p2               500\n"
                                   "  t                60  (replaced \"-5\")\n"
                                   "hand-over\n"
                                   "  type             Vakuumpumpe\n"
                                   "  volume           4.159\n"
                                   "  pressure         500\n"));
    // The cash-flow table comes as lines, messages with their title.
    const Run invest = run({"calc", "invest", "yearsbox=1"});
    QVERIFY(invest.out.contains(QStringLiteral("List1\n  period      energy(1)  service(1)")));
    // A result table under its heads, the chosen row marked.
    const Run duty = run({"calc", "calc29", "vol=500", "p2=50", "zeit=30"});
    QVERIFY(
        duty.out.contains(QStringLiteral("maschinen\n"
                                         "   Name  Working Principle  Time s  Ultimate Vacuum mbar (abs.)  "
                                         "Suction Capacity at End m³/h  Equilibrium mbar (abs.)  Reason\n"
                                         "*  L 09  Liquid Ring        28.498  33  ")));
    const Run dutyJson = run({"calc", "calc29", "vol=500", "p2=50", "zeit=30", "--json"});
    const QJsonObject table = json(dutyJson).value("tables").toObject().value("maschinen").toObject();
    QCOMPARE(table.value("rows").toArray().size(), 4);
    QCOMPARE(table.value("rows").toArray().at(3).toArray().at(0).toString(), QStringLiteral("V 26"));
    QCOMPARE(table.value("heads").toArray().at(2).toString(), QStringLiteral("Time s"));
    QCOMPARE(table.value("chosen").toArray(), QJsonArray{0});
    const Run humid = run({"calc", "calc03", "tgemisch=100"});
    QVERIFY(humid.out.contains(QStringLiteral("  xmaxaus          no limitation\n")));
}

void tst_Cli::calculatorHelpListsControls() {
    const Run r = run({"--help"});
    for (const char* line :
         {"calc01  Air Density", "calc28  TORVELIN 2.0", "invest  ", "List1            (list)",
          "Option3          (option) vertical alignment", "VScroll1         (scroll bar) temperature",
          "Combo1           (choice) room type"})
        QVERIFY2(r.out.contains(QLatin1String(line)), line);
}

void tst_Cli::pumpDown() {
    // 500 l from 1000 to 50 mbar in 30 s: the pumps whose time along their curves lies within
    // 20 s to 31.5 s, in catalogue order.
    const Run r =
        run({"pumpdown", "--volume", "500", "--from", "1000", "--to", "50", "--time", "30", "--json"});
    QCOMPARE(r.status, 0);
    const QJsonArray machines = json(r).value("machines").toArray();
    QStringList names;
    for (const QJsonValue& m : machines)
        names << m.toObject().value("name").toString();
    QCOMPARE(names, (QStringList{"L 09", "L 10", "V 25", "V 26"}));
    const QJsonObject l09 = machines.first().toObject();
    duty::Evacuation e;
    e.volume = 500;
    e.start = 1000;
    e.end = 50;
    // The time in full double precision, as the engine computes it.
    QCOMPARE(l09.value("time").toDouble(),
             *duty::evacuate(*duty::Curve::load(kVacuumPump, 50, u"L 09"), e).time);
    QCOMPARE(l09.value("reachable").toBool(), true);
    QVERIFY(l09.value("reason").isNull());
    QCOMPARE(l09.value("end_speed").toDouble(), 147.0);
    QCOMPARE(l09.value("limit").toDouble(), 33.0);
    QVERIFY(l09.value("equilibrium").isNull());
    QCOMPARE(l09.keys(),
             (QStringList{"end_speed", "equilibrium", "limit", "name", "reachable", "reason", "time"}));

    // Without a required time every pump; with a pipe and a leak, each one's equilibrium.
    const Run all = run({"pumpdown", "--volume", "500", "--from", "1000", "--to", "50", "--pipe-length", "10",
                         "--pipe-diameter", "50", "--leak", "1", "--freq", "60", "--json"});
    QCOMPARE(all.status, 0);
    const QJsonArray every = json(all).value("machines").toArray();
    QCOMPARE(every.size(), 129);
    QCOMPARE(every.last().toObject().value("name").toString(), QStringLiteral("S 02"));
    QVERIFY(every.last().toObject().value("equilibrium").toDouble() > 0.1);
    QVERIFY(every.last().toObject().value("time").toDouble() > 0);
}

void tst_Cli::pumpDownUnreachable() {
    const Run r = run({"pumpdown", "--volume", "100", "--from", "1000", "--to", "0,05", "--machine", "V 25",
                       "--lang", "de", "--json"},
                      german);
    QCOMPARE(r.status, 0);
    const QJsonObject v25 = json(r).value("machines").toArray().first().toObject();
    QVERIFY(v25.value("time").isNull());
    QCOMPARE(v25.value("reachable").toBool(), false);
    QCOMPARE(v25.value("reason").toString(), QStringLiteral("unter dem Endvakuum von 0,1 mbar"));
    QCOMPARE(v25.value("end_speed").toDouble(), 0.0);
    QCOMPARE(v25.value("limit").toDouble(), 0.1);
}

void tst_Cli::charge() {
    const Run r = run({"charge", "--volume", "1000", "--to", "200", "--machine", "G 01", "--json"});
    QCOMPARE(r.status, 0);
    const QJsonObject g01 = json(r).value("machines").toArray().first().toObject();
    QVERIFY(g01.value("time").isNull());
    QCOMPARE(g01.value("reason").toString(), QStringLiteral("above the maximum overpressure of 100 mbar"));
    QCOMPARE(g01.value("limit").toDouble(), 100.0);

    const Run c10 =
        run({"charge", "--volume", "1000", "--from", "100", "--to", "2000", "--machine", "C 10", "--json"});
    const QJsonObject o = json(c10).value("machines").toArray().first().toObject();
    QCOMPARE(o.value("time").toDouble(),
             *duty::load(*duty::Curve::load(kCompressor, 50, u"C 10"), {1000, 100, 2000}).time);
    // C 10 delivers 50 m³/h at 1600 mbar and 47 at 2200: 48 at 2000.
    QCOMPARE(o.value("end_speed").toDouble(), 48.0);
}

void tst_Cli::dutyTable() {
    const Run r = run({"pumpdown", "--volume", "1000", "--from", "1000", "--to", "0.2", "--machine", "V 25",
                       "--leak", "0.5"});
    QCOMPARE(r.status, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QStringLiteral("Name")));
    QVERIFY(lines[0].contains(QStringLiteral("Equilibrium")));
    QVERIFY(lines[1].startsWith(QStringLiteral("V 25  ")));
    QVERIFY(lines[1].contains(QStringLiteral("Rotary Vane")));

    const Run none = run({"pumpdown", "--volume", "1000", "--from", "1000", "--to", "0.2", "--time", "1"});
    QCOMPARE(none.out,
             QStringLiteral("No machine does the duty within the required time.\nEach takes longer "
                            "than the 1.05 s the maximum undersize allows;\nthe fastest takes 23.143 s.\n"));
}

void tst_Cli::dutyBadArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named");
    const QStringList pumpdown{"pumpdown", "--volume", "100", "--from", "1000", "--to", "50"};
    QTest::newRow("missing volume") << QStringList{"pumpdown", "--from", "1000", "--to", "50"} << "--volume";
    QTest::newRow("missing start") << QStringList{"pumpdown", "--volume", "100", "--to", "50"} << "--from";
    QTest::newRow("volume not a number")
        << QStringList{"pumpdown", "--volume", "1,000", "--from", "1000", "--to", "50"} << "--volume";
    QTest::newRow("volume 0") << QStringList{"pumpdown", "--volume", "0", "--from", "1000", "--to", "50"}
                              << "--volume";
    QTest::newRow("start above the standard atmosphere")
        << QStringList{"pumpdown", "--volume", "100", "--from", "1014", "--to", "50"} << "--from";
    QTest::newRow("end above the start")
        << QStringList{"pumpdown", "--volume", "100", "--from", "500", "--to", "600"} << "--to";
    QTest::newRow("time 0") << pumpdown + QStringList{"--time", "0"} << "--time";
    QTest::newRow("negative reserve") << pumpdown + QStringList{"--reserve", "-5"} << "--reserve";
    QTest::newRow("undersize not a number") << pumpdown + QStringList{"--undersize", "x"} << "--undersize";
    QTest::newRow("frequency 55") << pumpdown + QStringList{"--freq", "55"} << "--freq";
    QTest::newRow("unknown machine") << pumpdown + QStringList{"--machine", "X 99"} << "--machine";
    QTest::newRow("length without diameter")
        << pumpdown + QStringList{"--pipe-length", "5"} << "--pipe-diameter";
    QTest::newRow("pipe of no length")
        << pumpdown + QStringList{"--pipe-length", "0", "--pipe-diameter", "50"} << "--pipe-length";
    QTest::newRow("pipe below 1 mm") << pumpdown + QStringList{"--pipe-length", "1", "--pipe-diameter", "0.5"}
                                     << "--pipe-diameter";
    QTest::newRow("negative leak") << pumpdown + QStringList{"--leak", "-1"} << "--leak";
    QTest::newRow("type does not apply") << pumpdown + QStringList{"--type", "vacuum"} << "--type";
    QTest::newRow("charge without end") << QStringList{"charge", "--volume", "100"} << "--to";
    QTest::newRow("charge below 0") << QStringList{"charge", "--volume", "100", "--from", "-5", "--to", "100"}
                                    << "--from";
    QTest::newRow("charge with a leak")
        << QStringList{"charge", "--volume", "100", "--to", "100", "--leak", "1"} << "--leak";
}

void tst_Cli::dutyBadArguments() {
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    const Run r = run(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(r.err.contains(named), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
}

// The system description of docs/pump-down.md.
static const char* const kSystem = R"({"gas": "air", "temperature": 20,
 "line": [{"pipe": {"length": 5, "diameter": 25}},
          {"elbow": {"diameter": 25, "angle": 90, "count": 2}},
          {"valve": {"kind": "angle", "diameter": 25}}],
 "loads": {"leak": 0.1, "process": 0,
           "surfaces": [{"material": "stainless steel", "area": 2.5},
                        {"q1h": 1e-7, "alpha": 1.0, "area": 0.1}]},
 "after": 3600})";

// A file of the text in a directory that lives as long as the test.
static QString fileOf(const QByteArray& text) {
    static QTemporaryDir dir;
    static int made = 0;
    const QString path = dir.filePath(QStringLiteral("system%1.json").arg(++made));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return path;
}

// pumpdown --system: each pump through the line against the loads, with its speed at the vessel,
// the mark where the line limits it, the bore the line would need and the base pressure after an
// hour, in both languages; --json echoes the description with its units.
void tst_Cli::systemDescription() {
    const QString system = fileOf(kSystem);
    const QStringList args{"pumpdown", "--volume",  "500",  "--from",   "1000", "--to",
                           "0.5",      "--machine", "V 28", "--system", system};
    const Run en = run(args);
    QCOMPARE(en.status, 0);
    QVERIFY2(en.out.contains("Effective Speed at Vessel m³/h") && en.out.contains("Bore Needed mm") &&
                 en.out.contains("Base Pressure mbar (abs.)"),
             qPrintable(en.out));
    const QStringList row = en.out.split('\n')[1].split(QRegularExpression("  +"));
    QVERIFY2(row.contains("line"), qPrintable(en.out));
    QStringList inGerman = args;
    inGerman[6] = "0,5";
    const Run de = run(inGerman + QStringList{"--lang", "de"}, german);
    QCOMPARE(de.status, 0);
    QVERIFY2(de.out.contains("Eff. Saugvermögen am Behälter m³/h") && de.out.contains("Leitung"),
             qPrintable(de.out));
    const QJsonObject j = json(run(args + QStringList{"--json"}));
    const QJsonObject v28 = j["machines"].toArray()[0].toObject();
    // 5 m of DN 25 and its fittings leave V 28 (336 m³/h at 0.5 mbar) a few m³/h at the vessel.
    QCOMPARE(v28["end_speed"].toDouble(), 336.0);
    QVERIFY(v28["effective_speed"].toDouble() > 1 && v28["effective_speed"].toDouble() < 20);
    QCOMPARE(v28["line_limited"].toBool(), true);
    QVERIFY(v28["suggested_diameter"].toDouble() > 25);
    // After an hour the vessel stands just above the pressure the constant leak holds, the outgassing
    // having fallen.
    QVERIFY(v28["base_pressure"].toDouble() > v28["equilibrium"].toDouble());
    QCOMPARE(j["units"]["effective_speed"].toString(), QStringLiteral("m³/h"));
    QCOMPARE(j["system"]["line"].toArray().size(), 3);
    QCOMPARE(j["system"]["loads"]["surfaces"].toArray()[0].toObject()["q1h"].toDouble(), 2e-8);
    QCOMPARE(j["system"]["units"]["q1h"].toString(), QStringLiteral("mbar·l/(s·cm²)"));
    // Without --system the output is as it was.
    QVERIFY(!json(run(args.mid(0, 9) + QStringList{"--json"}))["machines"].toArray()[0].toObject().contains(
        "effective_speed"));
}

void tst_Cli::malformedSystem_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("de");
    QTest::newRow("no JSON") << QByteArray("{\"gas\": ") << "is no JSON object"
                             << "ist kein JSON-Objekt";
    QTest::newRow("misspelt key") << QByteArray(R"({"line": [{"elbow": {"diameter": 25, "angel": 90}}]})")
                                  << "--system: line[0].elbow.angel: no key of a system description"
                                  << "--system: line[0].elbow.angel: kein Schlüssel einer Systembeschreibung";
    QTest::newRow("text for a number")
        << QByteArray(R"({"loads": {"leak": "0.1"}})") << "--system: loads.leak: a number is expected"
        << "--system: loads.leak: eine Zahl wird erwartet";
    QTest::newRow("unknown gas") << QByteArray(R"({"gas": "xenon"})") << "--system: gas: no gas \"xenon\""
                                 << "--system: gas: kein Gas \"xenon\"";
    QTest::newRow("unknown material")
        << QByteArray(R"({"loads": {"surfaces": [{"material": "wood", "area": 1}]}})")
        << "--system: loads.surfaces[0].material: no material \"wood\" in the table"
        << "--system: loads.surfaces[0].material: kein Werkstoff \"wood\" in der Tabelle";
    QTest::newRow("pipe without length")
        << QByteArray(R"({"line": [{"pipe": {"diameter": 25}}]})") << "--system: line[0].pipe.length: missing"
        << "--system: line[0].pipe.length: fehlt";
    QTest::newRow("elbow of 200 degrees")
        << QByteArray(
               R"({"line": [{"pipe": {"length": 1, "diameter": 25}}, {"elbow": {"diameter": 25, "angle": 200}}]})")
        << "--system: line[1].elbow.angle: The angle of elbow 2 must be a number above 0 and at most 180°."
        << "--system: line[1].elbow.angle: Der Winkel von Bogen 2 muss eine Zahl über 0 und höchstens 180° "
           "sein.";
    QTest::newRow("negative area") << QByteArray(R"({"loads": {"surfaces": [{"q1h": 1e-8, "area": -1}]}})")
                                   << "--system: loads.surfaces[0].area: The area of surface 1 must be"
                                   << "--system: loads.surfaces[0].area: Die Fläche von Oberfläche 1 muss";
}

// A description that cannot be read, or whose values the engine refuses, gets one line naming the key
// and exit status 2, in the language of --lang.
void tst_Cli::malformedSystem() {
    QFETCH(QByteArray, text);
    QFETCH(QString, en);
    QFETCH(QString, de);
    const QString system = fileOf(text);
    const QStringList args{"pumpdown", "--volume", "500",      "--from", "1000",
                           "--to",     "0.5",      "--system", system};
    const Run r = run(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(r.err.contains(en), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    const Run inGerman = run(args + QStringList{"--lang", "de"});
    QCOMPARE(inGerman.status, 2);
    QVERIFY2(inGerman.err.contains(de), qPrintable(inGerman.err));
}

// --lang de gives the refusals in German, as --help says.
void tst_Cli::dutyRefusalsFollowTheLanguage() {
    const Run volume = run({"pumpdown", "--volume", "0", "--from", "1000", "--to", "50", "--lang", "de"});
    QCOMPARE(volume.status, 2);
    QCOMPARE(volume.err,
             QStringLiteral("quarvik-cli: --volume: Das Behältervolumen muss eine Zahl über 0 und "
                            "höchstens 1000000000 l sein. (siehe --help)\n"));
    const Run number = run({"charge", "--volume", "x", "--to", "50", "--lang", "de"});
    QCOMPARE(number.err, QStringLiteral("quarvik-cli: --volume muss eine Zahl sein, wahlweise mit einer der "
                                        "Einheiten l, m3, ft3, gal, nicht \"x\" (siehe --help)\n"));
    const Run inEnglish = run({"charge", "--volume", "x", "--to", "50"});
    QCOMPARE(inEnglish.err,
             QStringLiteral("quarvik-cli: --volume must be a number, optionally with one of the "
                            "units l, m3, ft3, gal, not \"x\" (see --help)\n"));
    // A compressor's limit is a gauge pressure in either language.
    const Run heads = run({"charge", "--volume", "1000", "--to", "100", "--machine", "C 10", "--lang", "de"});
    QVERIFY2(heads.out.startsWith(QStringLiteral("Bezeichnung")), qPrintable(heads.out));
    QVERIFY2(heads.out.contains(QStringLiteral("Max. Überdruck mbar (ü)")), qPrintable(heads.out));
}

void tst_Cli::dutyThroughExtremePipes_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("diameter");
    QTest::newRow("0.1 mm of 10 m") << "1e-4"
                                    << "10000";
    QTest::newRow("1 pm of 25 mm") << "1e-12"
                                   << "25";
    QTest::newRow("1 nm of 1 m") << "1e-9"
                                 << "1000";
}

// Pipes far wider than long carry whatever the pumps take: every pump is listed with a time or a
// reason of its own, as without the pipe, with its speed at the end as the window shows it.
void tst_Cli::dutyThroughExtremePipes() {
    QFETCH(QString, length);
    QFETCH(QString, diameter);
    const Run r = run({"pumpdown", "--volume", "500", "--from", "1000", "--to", "0.5", "--pipe-length",
                       length, "--pipe-diameter", diameter, "--leak", "0.01"});
    QCOMPARE(r.status, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 130);
    for (const QString& line : lines)
        QVERIFY2(!line.contains(QStringLiteral("no solution")), qPrintable(line));
    // Speeds at the end as the window rounds them: whole m³/h from 10 on.
    const Run v25 = run({"pumpdown", "--volume", "500", "--from", "1000", "--to", "50", "--machine", "V 25",
                         "--pipe-length", "1", "--pipe-diameter", "50"});
    QVERIFY2(v25.out.split(QLatin1Char('\n'))[1].contains(QStringLiteral("  219  ")), qPrintable(v25.out));
}

void tst_Cli::searchInEachUnit_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("defaultFlow");     // the same volume flow in m³/h
    QTest::addColumn<QString>("defaultPressure"); // and pressure in mbar
    QTest::addColumn<QString>("searchedFlow");    // the volume flow the search holds, in the unit of --units
    // 1 cfm is 0.028316846592 m³ a minute, 1 Torr 1013.25 / 760 mbar, 1 psi 68.94757293168 mbar.
    QTest::newRow("US, vacuum, numbers alone") << english << "us"
                                               << "vacuum"
                                               << "100"
                                               << "75"
                                               << "169.901079552"
                                               << "99.9917763157895"
                                               << "100";
    QTest::newRow("metric, vacuum, in cfm and Torr") << english << "metric"
                                                     << "vacuum"
                                                     << "100 cfm"
                                                     << "75 Torr"
                                                     << "169.901079552"
                                                     << "99.9917763157895"
                                                     << "169.901079552";
    QTest::newRow("SI, vacuum, the pressure in bar") << english << "si"
                                                     << "vacuum"
                                                     << "50"
                                                     << "0.2 bar"
                                                     << "180"
                                                     << "200"
                                                     << "50";
    QTest::newRow("US, compressor") << english << "us"
                                    << "compressor"
                                    << "60"
                                    << "5"
                                    << "101.9406477312"
                                    << "344.737864658418"
                                    << "60";
    QTest::newRow("SI, compressor, in l/min and kPa") << english << "si"
                                                      << "compressor"
                                                      << "6000 l/min"
                                                      << "50kPa"
                                                      << "360"
                                                      << "500"
                                                      << "100";
    QTest::newRow("US, vacuum, German locale") << german << "us"
                                               << "vacuum"
                                               << "1,5 m3/min"
                                               << "0,3 bar"
                                               << "90"
                                               << "300"
                                               << "52,9720000822329";
}

// A search given in any units finds the machines the search given in m³/h and mbar finds, with
// the same reserves; the volume flow stands in the search in the unit of --units.
void tst_Cli::searchInEachUnit() {
    QFETCH(QLocale, locale);
    QFETCH(QString, units);
    QFETCH(QString, type);
    QFETCH(QString, flow);
    QFETCH(QString, pressure);
    QFETCH(QString, defaultFlow);
    QFETCH(QString, defaultPressure);
    QFETCH(QString, searchedFlow);
    const auto found = [](const Run& r) {
        QStringList machines;
        for (const QJsonValue& m : json(r).value("machines").toArray())
            machines << m.toObject().value("name").toString() + " " +
                            m.toObject().value("reserve").toString();
        return machines;
    };
    const Run given = run({"search", "--type", type, "--flow", flow, "--pressure", pressure, "--units", units,
                           "--reserve", "30", "--undersize", "10", "--json"},
                          locale);
    const Run inDefault = run({"search", "--type", type, "--flow", defaultFlow, "--pressure", defaultPressure,
                               "--reserve", "30", "--undersize", "10", "--json"},
                              locale);
    QCOMPARE(given.status, 0);
    QVERIFY(!found(inDefault).isEmpty());
    QCOMPARE(found(given), found(inDefault));
    QCOMPARE(json(given).value("inputs").toObject().value("flow").toString(), searchedFlow);
}

void tst_Cli::valuesRefused_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("lang");
    const QStringList search{"search", "--type", "vacuum", "--flow", "100", "--pressure", "500"};
    const QStringList pumpdown{"pumpdown", "--volume", "100", "--from", "1000", "--to", "50"};
    QTest::newRow("unknown unit") << QStringList{"search",       "--type",     "vacuum", "--flow",
                                                 "100 furlongs", "--pressure", "500"}
                                  << "--flow"
                                  << "en";
    QTest::newRow("unit of another kind")
        << QStringList{"search", "--type", "vacuum", "--flow", "100", "--pressure", "500 cfm"} << "--pressure"
        << "de";
    QTest::newRow("text after the unit")
        << QStringList{"search", "--type", "vacuum", "--flow", "100 cfm x", "--pressure", "500"} << "--flow"
        << "en";
    QTest::newRow("a unit without a number")
        << QStringList{"search", "--type", "compressor", "--flow", "cfm", "--pressure", "500"} << "--flow"
        << "de";
    QTest::newRow("no text") << QStringList{"search", "--type", "vacuum", "--flow", "", "--pressure", "500"}
                             << "--flow"
                             << "en";
    QTest::newRow("beyond the numbers in the unit of --units")
        << QStringList{"search",     "--type",     "compressor", "--flow", "1",
                       "--pressure", "1e307 mbar", "--units",    "si"}
        << "--pressure"
        << "de";
    QTest::newRow("unknown system") << search + QStringList{"--units", "imperial"} << "--units"
                                    << "de";
    QTest::newRow("systems in lower case")
        << QStringList{"curve", "--type", "vacuum", "--name", "G 01", "--units", "US"} << "--units"
        << "en";
    QTest::newRow("volume as a volume flow")
        << QStringList{"pumpdown", "--volume", "2 m3/h", "--from", "1000", "--to", "50"} << "--volume"
        << "en";
    QTest::newRow("diameter as a length")
        << pumpdown + QStringList{"--pipe-length", "1", "--pipe-diameter", "2 ft"} << "--pipe-diameter"
        << "de";
    QTest::newRow("leak as a pressure") << pumpdown + QStringList{"--leak", "1e-3 Pa"} << "--leak"
                                        << "de";
    QTest::newRow("time in unknown units") << pumpdown + QStringList{"--time", "5 mins"} << "--time"
                                           << "en";
    QTest::newRow("volume beyond the numbers")
        << QStringList{"charge", "--volume", "1e308 m3", "--to", "50"} << "--volume"
        << "en";
    QTest::newRow("charge in unknown units")
        << QStringList{"charge", "--volume", "100", "--to", "50", "--units", "metrics"} << "--units"
        << "de";
}

// A value that is no number with a known unit of its option's kind is refused, naming the
// option, in the language of --lang.
void tst_Cli::valuesRefused() {
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    QFETCH(QString, lang);
    const Run r = run(args + QStringList{"--lang", lang});
    QCOMPARE(r.status, 2);
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(r.err.contains(named + (lang == "de" ? " muss" : " must")) ||
                 r.err.contains(named + (lang == "de" ? " liegt" : " lies")),
             qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
}

void tst_Cli::outputInUnits_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QStringList>("row"); // the cells of the row that starts with its first
    QTest::newRow("search, US, vacuum")
        << QStringList{"search", "--type", "vacuum", "--flow", "100", "--pressure", "75", "--units", "us"}
        << english
        << QStringList{"Name",
                       "Working Principle",
                       "Suction Capacity cfm",
                       "Capacity Reserve %",
                       "Ultimate Vacuum Torr (abs.)",
                       "Pressure Difference Reserve %"}
        // 185 m³/h at 33 mbar: 108.9 cfm at 24.75 Torr, to as many digits.
        << QStringList{"L 09", "Liquid Ring", "109", "9", "25", "7"};
    QTest::newRow("search, US, compressor, in German")
        << QStringList{"search", "--type",  "compressor", "--flow", "60", "--pressure",
                       "5",      "--units", "us",         "--lang", "de"}
        << german << QStringList{"Bezeichnung", "Funktionsprinzip",    "Volumenstrom cfm",
                                 "Reserve %",   "Max. Gegendruck psi", "Reserve Differenzdruck %"}
        << QStringList{"G 24", "Seitenkanal", "71,8", "20", "7,01", "40"};
    QTest::newRow("pumpdown, SI, against a leak")
        << QStringList{"pumpdown", "--volume", "0.1",       "--from", "100000",  "--to", "20",
                       "--leak",   "1",        "--machine", "V 25",   "--units", "si"}
        << english
        << QStringList{"Name",
                       "Working Principle",
                       "Time s",
                       "Suction Capacity at End l/s",
                       "Ultimate Vacuum Pa (abs.)",
                       "Equilibrium Pa (abs.)",
                       "Reason"} // 1 Pa m³/s is 10 mbar l/s, which V 25 takes at 0.2695443 mbar.
        << QStringList{"V 25",
                       "Rotary Vane",
                       "-",
                       "31.1",
                       "10",
                       "26.95443",
                       "at or below the equilibrium pressure of 26.95443 Pa that the leak holds"};
    QTest::newRow("charge, US") << QStringList{"charge",    "--volume", "1000",    "--to", "200",
                                               "--machine", "G 01",     "--units", "us"}
                                << english << QStringList{"Name",
                                                          "Working Principle",
                                                          "Time s",
                                                          "Volume Flow at End cfm",
                                                          "Max. Overpressure psig",
                                                          "Reason"}
                                << QStringList{"G 01", "Side Channel",
                                               "-",    "0",
                                               "1.45", "above the maximum overpressure of 1.450377 psi"};
    QTest::newRow("pumpdown, US, in German")
        << QStringList{"pumpdown",  "--volume", "100",    "--from", "750",     "--to", "0,0375",
                       "--machine", "V 25",     "--lang", "de",     "--units", "us"}
        << german << QStringList{"Bezeichnung",
                                 "Funktionsprinzip",
                                 "Zeit s",
                                 "Saugvermögen am Ende cfm",
                                 "Endvakuum Torr (abs.)",
                                 "Grund"}
        << QStringList{"V 25", "Drehschieber", "-", "0", "0,08", "unter dem Endvakuum von 0,07500617 Torr"};
    QTest::newRow("curve, US") << QStringList{"curve", "--type", "vacuum", "--name", "G 01", "--units", "us"}
                               << english << QStringList{"p Torr (abs.)", "V cfm"}
                               << QStringList{"682.556131260794", "1.17715555738295"};
}

// Text output in the units of --units: the heads name them and the figures are converted, the
// search's and the duty table's as many digits as in m³/h and mbar, the computed pressures in
// single precision, the curve's points in full.
void tst_Cli::outputInUnits() {
    QFETCH(QStringList, args);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, heads);
    QFETCH(QStringList, row);
    const Run r = run(args, locale);
    QCOMPARE(r.status, 0);
    // The cells of each line, apart by a tab (the curve) or by the blanks of a table.
    QList<QStringList> lines;
    static const QRegularExpression apart(QStringLiteral("\t| {2,}"));
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.split(apart, Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), heads);
    const auto found = std::find_if(lines.cbegin(), lines.cend(),
                                    [&](const QStringList& cells) { return cells.first() == row.first(); });
    QVERIFY2(found != lines.cend(), qPrintable(r.out));
    QCOMPARE(*found, row);
}

void tst_Cli::jsonNamesGivenTextsAndUnits_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QJsonObject>("given");
    QTest::addColumn<QJsonObject>("units");
    QTest::addColumn<QString>("limitKey"); // of the first machine
    QTest::addColumn<QJsonValue>("limit"); // in the unit of --units
    QTest::newRow("search, US")
        << QStringList{"search", "--type",    "vacuum", "--flow",  "100 cfm", "--pressure",
                       "75",     "--reserve", "30",     "--units", "us"}
        << QJsonObject{{"flow", "100 cfm"}, {"pressure", "75"}, {"reserve", "30"}}
        << QJsonObject{{"flow", "cfm"},    {"pressure", "Torr (abs.)"},       {"reserve", "%"},
                       {"undersize", "%"}, {"pressure_limit", "Torr (abs.)"}, {"pressure_reserve", "%"}}
        << "pressure_limit" << QJsonValue("25");
    QTest::newRow("search, metric, compressor")
        << QStringList{"search", "--type", "compressor", "--flow", "100", "--pressure", "0.5 bar"}
        << QJsonObject{{"flow", "100"}, {"pressure", "0.5 bar"}}
        << QJsonObject{{"flow", "m³/h"},   {"pressure", "mbar (g)"},       {"reserve", "%"},
                       {"undersize", "%"}, {"pressure_limit", "mbar (g)"}, {"pressure_reserve", "%"}}
        << "pressure_limit" << QJsonValue("551");
    QTest::newRow("curve, SI, compressor")
        << QStringList{"curve", "--type", "compressor", "--name", "C 10", "--units", "si"} << QJsonObject{}
        << QJsonObject{{"pressure", "Pa (g)"}, {"flow", "l/s"}} << QString() << QJsonValue();
    QTest::newRow("pumpdown, US") << QStringList{"pumpdown",
                                                 "--volume",
                                                 "17.66 ft3",
                                                 "--from",
                                                 "1000 mbar",
                                                 "--to",
                                                 "37.5",
                                                 "--time",
                                                 "0.5 min",
                                                 "--pipe-length",
                                                 "10",
                                                 "--pipe-diameter",
                                                 "50 mm",
                                                 "--leak",
                                                 "1e-3 Pa·m³/s",
                                                 "--machine",
                                                 "V 25",
                                                 "--units",
                                                 "us"}
                                  << QJsonObject{{"volume", "17.66 ft3"}, {"from", "1000 mbar"},
                                                 {"to", "37.5"},          {"time", "0.5 min"},
                                                 {"pipe-length", "10"},   {"pipe-diameter", "50 mm"},
                                                 {"leak", "1e-3 Pa·m³/s"}}
                                  << QJsonObject{{"time", "s"},
                                                 {"end_speed", "cfm"},
                                                 {"limit", "Torr (abs.)"},
                                                 {"equilibrium", "Torr (abs.)"}} // V 25's 0.1 mbar.
                                  << "limit" << QJsonValue(0.1 * 760 / 1013.25);
    QTest::newRow("charge, metric")
        << QStringList{"charge", "--volume", "1000", "--to", "2 bar", "--machine", "C 10"}
        << QJsonObject{{"volume", "1000"}, {"to", "2 bar"}}
        << QJsonObject{{"time", "s"}, {"end_speed", "m³/h"}, {"limit", "mbar (g)"}} << "limit"
        << QJsonValue(2200);
}

// --json echoes the value options as typed and names the unit of every number it prints by its
// key; the numbers are in those units.
void tst_Cli::jsonNamesGivenTextsAndUnits() {
    QFETCH(QStringList, args);
    QFETCH(QJsonObject, given);
    QFETCH(QJsonObject, units);
    QFETCH(QString, limitKey);
    QFETCH(QJsonValue, limit);
    const Run r = run(args << "--json");
    QCOMPARE(r.status, 0);
    const QJsonObject o = json(r);
    QCOMPARE(o.value("given").toObject(), given);
    QCOMPARE(o.value("units").toObject(), units);
    if (limitKey.isEmpty()) return;
    const QJsonValue first = o.value("machines").toArray().first().toObject().value(limitKey);
    if (limit.isDouble())
        QCOMPARE(first.toDouble(), limit.toDouble());
    else
        QCOMPARE(first, limit);
}

// The documented case computes as the search and the calculators compute alone: its search as
// search with its inputs, its windows as calc with their settings, the rows the case names chosen.
void tst_Cli::sizingCase() {
    const QJsonObject example = documentedCase();
    QVERIFY(!example.isEmpty());
    const QStringList search{"search", "--type",    "vacuum", "--flow",      "100", "--pressure",
                             "200",    "--reserve", "50",     "--undersize", "5"};
    const QStringList density{"calc", "calc01", "p=1013.25", "t=20", "--lang", "de"};

    const Run r = runCase(bytesOf(example), {"--json"});
    QCOMPARE(r.status, 0);
    const QJsonObject o = json(r);
    QCOMPARE(o.value("search").toObject(), json(run(search + QStringList{"--json"})));
    QVERIFY(!o.value("search").toObject().value("machines").toArray().isEmpty());
    const QJsonArray windows = o.value("windows").toArray();
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[1].toObject(), json(run(density + QStringList{"--json"})));
    const QJsonObject duty = windows[0].toObject().value("tables").toObject().value("maschinen").toObject();
    QStringList chosen;
    for (const QJsonValue& row : duty.value("chosen").toArray())
        chosen << duty.value("rows").toArray().at(row.toInt()).toArray().first().toString();
    QCOMPARE(chosen, (QStringList{"L 09", "V 25"}));

    // The text: the search's table and each window as those commands print them, apart.
    const Run text = runCase(bytesOf(example));
    QCOMPARE(text.status, 0);
    QVERIFY(text.out.startsWith(QStringLiteral("Machine Search\ninputs\n  flow             100 m³/h\n")));
    QVERIFY2(text.out.contains(run(search).out + QStringLiteral("chosen\n")), qPrintable(text.out));
    QVERIFY2(text.out.endsWith(QLatin1Char('\n') + run(density).out), qPrintable(text.out));
    QVERIFY(text.out.contains(QStringLiteral("\n*  V 25  Rotary Vane")));
}

void tst_Cli::caseChoosesItsMachine_data() {
    QTest::addColumn<QString>("machine"); // that the case names
    QTest::addColumn<QString>("chosen");
    // 100 m³/h at 200 mbar finds L 07 first and L 20 among others, but not V 25.
    QTest::newRow("found, not the first") << "L 20"
                                          << "L 20";
    QTest::newRow("not found: the first found") << "V 25"
                                                << "L 07";
}

void tst_Cli::caseChoosesItsMachine() {
    QFETCH(QString, machine);
    QFETCH(QString, chosen);
    QJsonObject example = documentedCase();
    QJsonObject search = example.value("search").toObject();
    search.insert("machine", machine);
    example.insert("search", search);
    const Run r = runCase(bytesOf(example), {"--json"});
    QCOMPARE(r.status, 0);
    QCOMPARE(json(r).value("chosen").toString(), chosen);
    const Run text = runCase(bytesOf(example));
    QVERIFY(text.out.contains(QStringLiteral("chosen\n  machine          %1\n").arg(chosen)));
}

void tst_Cli::caseRefused_data() {
    QTest::addColumn<QByteArray>("bytes"); // of the file; null: there is none
    QTest::addColumn<qint64>("size");      // the file's, where larger than the bytes
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("because"); // a pattern of the message
    const QJsonObject example = documentedCase();
    const QByteArray good = bytesOf(example);
    // The example with its second window replaced.
    const auto window = [&](const QJsonObject& w) {
        QJsonObject o = example;
        QJsonArray windows = o.value("windows").toArray();
        windows.replace(1, w);
        o.insert("windows", windows);
        return bytesOf(o);
    };
    QJsonObject newer = example;
    newer.insert("version", 2);

    QTest::newRow("not JSON") << QByteArray("vol=500\n") << qint64(0) << "en"
                              << "The file is not a Kestrava Quarvik case";
    QTest::newRow("JSON, not a case")
        << QByteArray(R"({"format": "other", "version": 1})") << qint64(0) << "en"
        << "The file is not a Kestrava Quarvik case";
    QTest::newRow("damaged") << good.left(good.size() / 2) << qint64(0) << "en"
                             << "The case is damaged: .* at byte";
    QTest::newRow("too large, by its size, unread") << good << (qint64(1) << 32) << "en"
                                                    << "larger than any case can be: 4294967296 bytes";
    QTest::newRow("newer version, in German") << bytesOf(newer) << qint64(0) << "de"
                                              << "neueren Version \\(Format 2\\)";
    QTest::newRow("unknown calculator") << window({{"calculator", "calc99"},
                                                   {"language", "en"},
                                                   {"options", QJsonArray()},
                                                   {"positions", QJsonObject()},
                                                   {"fields", QJsonObject()}})
                                        << qint64(0) << "en"
                                        << "calculator \"calc99\" that does not exist";
    QTest::newRow("unknown control") << window({{"calculator", "calc01"},
                                                {"language", "en"},
                                                {"options", QJsonArray()},
                                                {"positions", QJsonObject()},
                                                {"fields", QJsonObject{{"volume", "1"}}}})
                                     << qint64(0) << "en"
                                     << "control \"volume\" that the window \"Air Density\"";
    const QByteArray tooHot = window({{"calculator", "calc03"},
                                      {"language", "en"},
                                      {"options", QJsonArray()},
                                      {"positions", QJsonObject{{"VScroll1", 201}}},
                                      {"fields", QJsonObject()}});
    QTest::newRow("a scroll bar beyond its end")
        << tooHot << qint64(0) << "en"
        << "window \"Humid Air\" \\(calc03\\) cannot be set: VScroll1 .*\"201\"";
    QTest::newRow("a scroll bar beyond its end, in German")
        << tooHot << qint64(0) << "de"
        << "Fenster \"Feuchte Luft\" \\(calc03\\) des Falls";
    QTest::newRow("no file, in German") << QByteArray() << qint64(0) << "de"
                                        << "Die Datei lässt sich nicht lesen";
}

// A file that is no case this version computes is refused on one line naming the file and why, in
// the language of --lang, with nothing printed.
void tst_Cli::caseRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, lang);
    QFETCH(QString, because);
    const Run r = runCase(bytes, {"--json", "--lang", lang}, size);
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(r.err.contains(QRegularExpression("^quarvik-cli: .*/case.quarvik: ")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QRegularExpression(because)), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
