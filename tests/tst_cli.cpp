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
}

void tst_Cli::badArguments() {
    QFETCH(QStringList, args);
    const Run r = run(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY(r.out.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
