#include "apptest.h"
#include "calc/applications/vesselloading.h"
#include "ui/printing.h"

using calc::CalculatorDescription;

// The three pressure vessel windows: each solves p = 1000 mbar * S t / V for one quantity and
// hands a compressor operating point over.
class tst_VesselLoading : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void numbersAndTextsHandedOver();
    void windows_data();
    void windows();
    void printComputesFirst();
    void handOverEndToEnd_data();
    void handOverEndToEnd();
};

namespace {

struct Window {
    const CalculatorDescription& calculator;
    QStringList inputs;
    QString result;
    QStringList valid; // inputs that give a result
};

const Window& window(const QString& id) {
    static const Window windows[] = {
        {calc::vesselVolumeFlow(), {"ladvol", "laddruck", "ladzeit"}, "ladsaugaus", {"1000", "6000", "60"}},
        {calc::vesselLoadingTime(), {"ladvol", "laddruck", "ladsaug"}, "ladzeitaus", {"1000", "6000", "360"}},
        {calc::vesselEndPressure(), {"ladvol", "ladsaug", "ladzeit"}, "laddruckaus", {"1000", "360", "60"}},
    };
    for (const Window& w : windows)
        if (w.calculator.id == id) return w;
    qFatal("no window %s", qPrintable(id));
}

} // namespace

void tst_VesselLoading::compute_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("typed"); // the window's inputs from top to bottom
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("volume"); // handed over, as text
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QStringList>("refused"); // the caption a message names (German, English); none

    QTest::newRow("volume flow: 1000 l to 6000 mbar in 60 s")
        << "calc24" << QStringList{"1000", "6000", "60"} << "360"
        << "360"
        << "6000" << QStringList{};
    QTest::newRow("volume flow: 1000 l to 1000 mbar in 7 s, unrounded")
        << "calc24" << QStringList{"1000", "1000", "7"} << "514.2857"
        << "514.2857"
        << "1000" << QStringList{};
    QTest::newRow("volume flow: decimal volume") << "calc24" << QStringList{"1.5", "6000", "60"} << "0.54"
                                                 << "0.54"
                                                 << "6000" << QStringList{};
    QTest::newRow("volume flow: all empty") << "calc24" << QStringList{"", "", ""} << "0"
                                            << "0"
                                            << "" << QStringList{};
    QTest::newRow("volume flow: time 0 gives no result, hands over 0")
        << "calc24" << QStringList{"1000", "6000", "0"} << "0"
        << "0"
        << "6000" << QStringList{"Aufladezeit", "loading time"};
    QTest::newRow("volume flow: negative time gives no result")
        << "calc24" << QStringList{"1000", "6000", "-60"} << "0"
        << "0"
        << "6000" << QStringList{"Aufladezeit", "loading time"};
    QTest::newRow("volume flow: unreadable volume gives 0")
        << "calc24" << QStringList{"abc", "6000", "60"} << "0"
        << "0"
        << "6000" << QStringList{};
    QTest::newRow("volume flow: unreadable pressure gives 0, handed over as typed")
        << "calc24" << QStringList{"1000", "abc", "60"} << "0"
        << "0"
        << "abc" << QStringList{};
    QTest::newRow("volume flow: beyond single precision gives 0")
        << "calc24" << QStringList{"1e300", "6000", "1e-300"} << "0"
        << "0"
        << "6000" << QStringList{};
    QTest::newRow("volume flow: overflowing time gives 0")
        << "calc24" << QStringList{"1000", "6000", "1e308"} << "0"
        << "0"
        << "6000" << QStringList{};

    QTest::newRow("loading time: 1000 l, 6000 mbar, 360 m3/h")
        << "calc25" << QStringList{"1000", "6000", "360"} << "60"
        << "360"
        << "6000" << QStringList{};
    QTest::newRow("loading time: decimal suction capacity")
        << "calc25" << QStringList{"1000", "6000", "2.5"} << "8640"
        << "2.5"
        << "6000" << QStringList{};
    QTest::newRow("loading time: all empty") << "calc25" << QStringList{"", "", ""} << "0"
                                             << ""
                                             << "" << QStringList{};
    QTest::newRow("loading time: suction capacity 0 gives no result")
        << "calc25" << QStringList{"1000", "6000", "0"} << "0"
        << "0"
        << "6000"
        << QStringList{"mittlerer Volumenstrom des Verdichters (Saugvermögen)",
                       "average volume flow of the compressor (suction capacity)"};
    QTest::newRow("loading time: unreadable volume gives 0")
        << "calc25" << QStringList{"abc", "6000", "360"} << "0"
        << "360"
        << "6000" << QStringList{};
    QTest::newRow("loading time: unreadable texts handed over as typed")
        << "calc25" << QStringList{"1000", "x", "y"} << "0"
        << "y"
        << "x" << QStringList{};

    QTest::newRow("end pressure: 1000 l, 360 m3/h, 60 s")
        << "calc26" << QStringList{"1000", "360", "60"} << "6000"
        << "360"
        << "6000" << QStringList{};
    QTest::newRow("end pressure: decimal volume") << "calc26" << QStringList{"1.5", "360", "60"} << "4000000"
                                                  << "360"
                                                  << "4000000" << QStringList{};
    QTest::newRow("end pressure: all empty") << "calc26" << QStringList{"", "", ""} << "0"
                                             << ""
                                             << "0" << QStringList{};
    QTest::newRow("end pressure: volume 0 gives no result, hands over 0")
        << "calc26" << QStringList{"0", "360", "60"} << "0"
        << "360"
        << "0" << QStringList{"Speichervolumen", "vessel volume"};
    QTest::newRow("end pressure: unreadable volume gives 0")
        << "calc26" << QStringList{"abc", "360", "60"} << "0"
        << "360"
        << "0" << QStringList{};
    QTest::newRow("end pressure: unreadable suction capacity gives 0, handed over as typed")
        << "calc26" << QStringList{"1000", "x", "60"} << "0"
        << "x"
        << "0" << QStringList{};
    QTest::newRow("end pressure: unreadable time gives 0")
        << "calc26" << QStringList{"1000", "360", "abc"} << "0"
        << "360"
        << "0" << QStringList{};
    QTest::newRow("end pressure: beyond single precision gives 0")
        << "calc26" << QStringList{"1e-300", "360", "60"} << "0"
        << "360"
        << "0" << QStringList{};
}

void tst_VesselLoading::compute() {
    QFETCH(QString, id);
    QFETCH(QStringList, typed);
    QFETCH(QString, shown);
    QFETCH(QString, volume);
    QFETCH(QString, pressure);
    QFETCH(QStringList, refused);
    const Window& w = window(id);
    for (const auto& [locale, language] : settings) {
        HandOver state;
        const auto form = loaded(w.calculator, locale, language, &state);
        QList<Message> messages;
        form->setMessageSink([&messages](const Message& m) { messages << m; });
        for (int i = 0; i < w.inputs.size(); ++i)
            form->setText(w.inputs[i], w.valid[i]);
        w.calculator.calculate(*form);
        for (int i = 0; i < w.inputs.size(); ++i)
            form->setText(w.inputs[i], local(typed[i], locale));
        w.calculator.calculate(*form);
        // No input is replaced, and no result of the valid inputs stays.
        for (int i = 0; i < w.inputs.size(); ++i)
            QCOMPARE(form->text(w.inputs[i]), local(typed[i], locale));
        QCOMPARE(form->text(w.result), local(shown, locale));
        QList<Message> expected;
        if (!refused.isEmpty())
            expected.append(
                {Message::Icon::Exclamation, "Info",
                 language == Language::German
                     ? "Berechnung nicht möglich!\n\nBitte eine Zahl größer als 0 eingeben für:\n" +
                           refused[0]
                     : "Calculation not possible!\n\nPlease enter a number greater than 0 for:\n" +
                           refused[1]});
        QCOMPARE(messages, expected);
        QCOMPARE(state.app_typ, HandOverValue(kCompressor));
        QCOMPARE(state.app_vol.text(locale), local(volume, locale));
        QCOMPARE(state.app_druck.text(locale), local(pressure, locale));
    }
}

void tst_VesselLoading::numbersAndTextsHandedOver() {
    // calc24 hands over the volume flow it computed, calc26 the overpressure, as single-precision
    // numbers; the rest are the fields' texts.
    const struct {
        const char* id;
        HandOverValue volume;
        HandOverValue pressure;
    } cases[] = {
        {"calc24", HandOverValue(360.0f), HandOverValue(QStringLiteral("6000"))},
        {"calc25", HandOverValue(QStringLiteral("360")), HandOverValue(QStringLiteral("6000"))},
        {"calc26", HandOverValue(QStringLiteral("360")), HandOverValue(6000.0f)},
    };
    for (const auto& c : cases) {
        const Window& w = window(c.id);
        HandOver state;
        const auto form = loaded(w.calculator, english, Language::English, &state);
        for (int i = 0; i < w.inputs.size(); ++i)
            form->setText(w.inputs[i], w.valid[i]);
        w.calculator.calculate(*form);
        QCOMPARE(state.app_vol, c.volume);
        QCOMPARE(state.app_druck, c.pressure);
    }
}

void tst_VesselLoading::windows_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("overpressureUnit");
    QTest::newRow("volume flow, English") << "calc24" << settings[0] << "Volume Flow"
                                          << "mbar (g)";
    QTest::newRow("volume flow, German") << "calc24" << settings[1] << "Volumenstrom"
                                         << "mbar";
    QTest::newRow("loading time, English") << "calc25" << settings[0] << "Loading Time"
                                           << "mbar (g)";
    QTest::newRow("loading time, German") << "calc25" << settings[1] << "Aufladezeit"
                                          << "mbar";
    QTest::newRow("end pressure, English") << "calc26" << settings[0] << "End Pressure"
                                           << "mbar (g)";
    QTest::newRow("end pressure, German") << "calc26" << settings[1] << "Enddruck"
                                          << "mbar";
}

void tst_VesselLoading::windows() {
    QFETCH(QString, id);
    QFETCH(Setting, setting);
    QFETCH(QString, title);
    QFETCH(QString, overpressureUnit);
    const Window& described = window(id);
    QLocale::setDefault(setting.locale);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(described.calculator, setting.language);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(shownIn(w, "Label1"),
             setting.language == Language::German
                 ? QStringLiteral("Aufladen eines Druckspeichers bei einem Umgebungsdruck "
                                  "von 1000 mbar (abs.).")
                 : QStringLiteral("Pressure vessel loading at an ambient pressure of "
                                  "1000 mbar (abs.)."));
    // The overpressure's unit stands beside the row of laddruck or laddruckaus.
    const int row = id == "calc26" ? 3 : 1;
    QCOMPARE(shownIn(w, QStringLiteral("Label%1").arg(6 + row)), overpressureUnit);
    // Opens empty and computes nothing.
    for (const QString& input : described.inputs)
        QCOMPARE(field(w, input)->text(), QString());
    QCOMPARE(shownIn(w, described.result), QString());
    QVERIFY(state.app_vol.isAbsent());

    // Results stay until the next calculation.
    for (int i = 0; i < described.inputs.size(); ++i)
        type(field(w, described.inputs[i]), described.valid[i]);
    press(w, "Command1");
    const QString result = shownIn(w, described.result);
    QVERIFY(!result.isEmpty() && result != "0");
    for (const QString& input : described.inputs) {
        QTest::keyClick(field(w, input), Qt::Key_5);
        QCOMPARE(shownIn(w, described.result), result);
    }
    QLocale::setDefault(english);
}

void tst_VesselLoading::printComputesFirst() {
    QLocale::setDefault(english);
    QStringList printed;
    const ui::PrintHandler previous = ui::setPrintHandler(
        [&](QWidget* w) { printed << shownIn(w, window(w->objectName().left(6)).result); });
    HandOver state;
    CalculatorWindows windows(state);
    for (const char* id : {"calc24", "calc25", "calc26"}) {
        const Window& described = window(id);
        CalcWindow* w = windows.open(described.calculator, Language::English);
        for (int i = 0; i < described.inputs.size(); ++i)
            type(field(w, described.inputs[i]), described.valid[i]);
        press(w, "Command1");
        type(field(w, described.inputs[0]), "2000"); // twice the volume
        press(w, "Command2");
    }
    ui::setPrintHandler(previous);
    QCOMPARE(printed, (QStringList{"720", "120", "3000"}));
}

void tst_VesselLoading::handOverEndToEnd_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Setting>("setting");
    QTest::newRow("volume flow, English") << "calc24" << settings[0];
    QTest::newRow("volume flow, German") << "calc24" << settings[1];
    QTest::newRow("loading time, English") << "calc25" << settings[0];
    QTest::newRow("loading time, German") << "calc25" << settings[1];
    QTest::newRow("end pressure, English") << "calc26" << settings[0];
    QTest::newRow("end pressure, German") << "calc26" << settings[1];
}

void tst_VesselLoading::handOverEndToEnd() {
    QFETCH(QString, id);
    QFETCH(Setting, setting);
    const Window& described = window(id);
    Program program(setting);
    CalcWindow* w = program.open(id);
    QVERIFY(w);

    // Calculate on the empty window hands over no usable volume flow: a 0 or an empty text.
    press(w, "Command1");
    program.getData();
    QCOMPARE(program.messages, QList<Message>{noApplicationData(setting.language)});
    QVERIFY(program.checked("Option1"));
    QCOMPARE(program.text("vol_ein"), QStringLiteral("0"));

    // A computed duty switches the search to compressors and fills the inputs.
    for (int i = 0; i < described.inputs.size(); ++i)
        type(field(w, described.inputs[i]), local(described.valid[i], setting.locale));
    type(field(w, "ladvol"), local("1.5", setting.locale));
    press(w, "Command1");
    program.getData();
    QCOMPARE(program.messages.size(), 1);
    QVERIFY(program.checked("Option2"));
    const QString volume = id == "calc24" ? local("0.54", setting.locale) : QStringLiteral("360");
    const QString pressure = id == "calc26" ? QStringLiteral("4000000") : QStringLiteral("6000");
    QCOMPARE(program.text("vol_ein"), volume);
    QCOMPARE(program.text("druck_ein"), pressure);
}

QTEST_MAIN(tst_VesselLoading)
#include "tst_vesselloading.moc"
