#include "cli/cli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class tst_Cli : public QObject {
    Q_OBJECT
private slots:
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
    const Run r = run({"search", "--type", "compressor", "--flow", "100", "--pressure", "abc", "--reserve",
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
    for (const char* option : {"search", "curve", "--type", "--freq", "--flow", "--pressure", "--reserve",
                               "--undersize", "--lang", "--json", "--name", "Exit status"})
        QVERIFY2(r.out.contains(QLatin1String(option)), option);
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

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
