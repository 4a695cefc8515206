/*
 * Exercises the pneumatic conveying calculator at three levels: the bulk material list and its
 * data on a bare form, the line computation through calc::convey and calc::calculateConveying on
 * forms loaded in each setting, and the window that the main window's menu entry opens. Form tests
 * read and write fields by name and collect messages through a sink on each form. Window tests go
 * through an Application whose message and print handlers init installs and cleanup removes. After
 * each calculation the hand-over record (app_typ, app_vol, app_druck) is checked: a finished
 * calculation writes it, and a stopped one leaves the earlier record as it was. kFields and
 * kResults fix the order in which inputs and results are typed and compared.
 */
#include "app/application.h"
#include "calc/applications/bulkmaterials.h"
#include "calc/applications/conveying.h"
#include "calctest.h"
#include "core/language.h"
#include "core/numbers.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using calc::ConveyingMessage;
using calc::Form;
using Messages = QList<ConveyingMessage>;

// Pneumatic conveying and its bulk material list: the computation on a form in both languages and
// locales, and the window as the main window's menu opens it.
class tst_Conveying : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and before every data row, so no state carries over between
    // rows.
    void init();
    void cleanup();

    // Material tests work on a form alone, with no window and no calculation, apart from the
    // velocity test.
    void materialLists();
    void materialData_data();
    void materialData();
    void choosingAMaterialProposesItsVelocity();

    // Computation tests run through each entry of settings, so every case is checked in both
    // languages and both number formats.
    void workedExamples();
    void calculate_data();
    void calculate();
    void messageTexts_data();
    void messageTexts();
    void unreadableInput_data();
    void unreadableInput();
    void everyUnreadableInputIsNamed();
    void beyondTheArithmetic_data();
    void beyondTheArithmetic();
    void negativeMassFlow_data();
    void negativeMassFlow();

    // Window tests each build a new Application through openWindow, and cleanup destroys it.
    void opensFromTheMenu_data();
    void opensFromTheMenu();
    void calculateWithTheLoadDefaults_data();
    void calculateWithTheLoadDefaults();
    void resultsStayUntilCalculate();
    void pressureConveyingFromTheOption();
    void printComputesFirst();
    void newCalculation();
    void end();
    void programInformation_data();
    void programInformation();
    void windowStaysUsableAfterBadInput();

private:
    // Returns null when the menu entry is missing or disabled, so every caller checks the pointer
    // before using it.
    CalcWindow* openWindow(Language language);
    // Reads a line edit's text by object name; the name must exist in the window, because the
    // result of findChild is used directly.
    QString shown(CalcWindow* w, const QString& name) const { return w->findChild<QLineEdit*>(name)->text(); }

    // Owns the Application of the current window test. It is reset in cleanup, so the next test
    // opens its window from a fresh main window.
    std::unique_ptr<Application> m_app;
    // Collects messages from the ui message handler. Only window tests read it; form tests collect
    // through their own sink instead.
    QList<Message> m_messages;
    // Holds one entry for each print request: the text vsaug showed at that moment. This shows
    // whether printing calculated first.
    QStringList m_printed;
};

namespace {

// Input names in the same order as kExample and as every typed and fields column: velocity, mass
// flow, length, elevation, bends, diameter, additional drop. Rows address them by index through
// with(), so reordering this list changes what each row means.
const QStringList kFields{"vstart", "qskgh", "dl", "dh", "ik", "dmm", "dpzus"};
// Result names in the order mass load, pressure drop, capacity, pressure value. The worked example
// maps 1.88, 104, 495, 896 onto them.
const QStringList kResults{"my", "dpmbar", "vsaug", "Druckwert"};

// The worked example of a line: 24.5 m/s, 1000 kg/h, 50 m with 10 m elevation, 2 bends, 80 mm, 20 mbar.
const QStringList kExample{"24.5", "1000", "50", "10", "2", "80", "20"};

// Returns a copy with one entry replaced, so rows built from kExample or heavy never change the
// originals. Nested calls change two entries: for example, with(with(kExample, 2, "0"), 5, "0")
// zeroes both length and diameter. The index must be in range.
QStringList with(QStringList fields, int index, const QString& text) {
    fields[index] = text;
    return fields;
}

// Chooses a material of the form's list by its name, as a click on it does.
void choose(Form& f, const QString& material) {
    // indexOf gives -1 for a name that is not in the list. QVERIFY2 then fails and reports the
    // name. Because it returns only from this helper, the calling test goes on running after the
    // failure.
    const qsizetype index = f.items("List1").indexOf(material);
    QVERIFY2(index >= 0, qPrintable(material));
    // The list index is a qsizetype, while the form takes an int.
    f.setValue("List1", static_cast<int>(index));
}

// Keeps the order of names, so comparing against kFields or kResults also checks that each value
// sits in the right field.
QStringList texts(const Form& f, const QStringList& names) {
    QStringList out;
    for (const QString& name : names)
        out << f.text(name);
    return out;
}

// A form with the worked example calculated on wheat, its messages recorded from then on.
std::unique_ptr<Form> calculatedExample(const Setting& setting, bool pressure, HandOver& state,
                                        QList<Message>& messages) {
    // Passing &state makes the calculation hand over into the caller's record. The sink captures
    // messages by reference, so the caller's list must outlive the form.
    auto f = loaded(calc::conveying(), setting.locale, setting.language, &state);
    f->setMessageSink([&messages](const Message& m) { messages << m; });
    // Wheat carries the 0.04 loss coefficient that workedExamples sets by hand, so the form
    // results match convey's figures.
    choose(*f, setting.language == Language::German ? "Weizen" : "wheat");
    // Option2 selects pressure conveying, the form's flag 2.
    if (pressure) f->select("Option2");
    // The inputs are typed after choosing the material, because choosing rewrites vstart with the
    // material's proposed velocity.
    for (int i = 0; i < 7; ++i)
        f->setText(kFields[i], local(kExample[i], setting.locale));
    calc::calculateConveying(*f);
    return f;
}

// Blank lines become empty entries, which the tests count. For example, "A\n\nB" splits into three
// lines, the middle one empty.
QStringList lines(const Message& m) {
    return m.text.split(QLatin1Char('\n'));
}

} // namespace

// Every test starts in the English locale with empty records. Window tests that need German set
// the locale again themselves.
void tst_Conveying::init() {
    QLocale::setDefault(english);
    m_messages.clear();
    m_printed.clear();
    // Routes messages into m_messages rather than showing them, so a window test can compare what
    // the user would see.
    ui::setMessageHandler([this](QWidget*, const Message& m) { m_messages << m; });
    // Captures vsaug when printing, not when calculating. printComputesFirst and
    // windowStaysUsableAfterBadInput depend on this to see whether printing recalculated.
    ui::setPrintHandler([this](QWidget* w) { m_printed << w->findChild<QLineEdit*>("vsaug")->text(); });
}

// Destroys the Application before clearing the handlers. Both handlers capture this and must not
// outlive the test. The default locale goes back to English because window tests change it.
void tst_Conveying::cleanup() {
    m_app.reset();
    ui::setMessageHandler({});
    ui::setPrintHandler({});
    QLocale::setDefault(english);
}

// ---- Bulk material table ----

void tst_Conveying::materialLists() {
    // The expected German list is in the form's stored order, which is not strictly sorted:
    // "Polyethylen…" comes before "Polyesterchips". Any change of order or spelling fails the
    // comparison.
    const QStringList germanNames{"Ackerbohnen",
                                  "Aktivkohle",
                                  "Bentonit",
                                  "Bitterlupinen",
                                  "Gerste",
                                  "Glaskugeln",
                                  "Glimmer, gebrannt",
                                  "Glimmer, roh",
                                  "Grünmalz",
                                  "Hafer",
                                  "Holzlamellen",
                                  "Holzspäne",
                                  "Holzwolle",
                                  "Hornschotenklee",
                                  "Kartoffelflocken",
                                  "Kraftfutter",
                                  "Mais, feucht",
                                  "Mais, trocken",
                                  "Maisgrieß",
                                  "Maismehl",
                                  "Makrolongranulat",
                                  "Malz",
                                  "Malzschrot",
                                  "Methylzellulose",
                                  "Natriumbikarbonat",
                                  "Papphülsen",
                                  "Phenolharz",
                                  "Polyethylengranulat",
                                  "Polyethylenpulver",
                                  "Polyesterchips",
                                  "Polypropylengranulat",
                                  "Polypropylenpulver",
                                  "Polystyrolgranulat",
                                  "PVC-Pulver",
                                  "Reis",
                                  "Reishülsen",
                                  "Roggen",
                                  "Sägemehl",
                                  "Seifennudeln",
                                  "Sojabohnen",
                                  "Sommerraps",
                                  "Stahlkugeln",
                                  "Steinsalz",
                                  "Styroporkugeln",
                                  "Trockentreber",
                                  "Weißsenf",
                                  "Weizen",
                                  "Weizenkleie",
                                  "Weizenmehl",
                                  "Weizennachmehl",
                                  "Winterwicken",
                                  "Zellulosepulver",
                                  "Zement",
                                  "Zementrohmehl",
                                  "Zichorie",
                                  "Zinkoxid",
                                  "Zucker"};
    // The English list is not a translation of the German one entry by entry. Its order follows
    // the English names, and some materials differ, such as "husks of grapes, dry" and "soil
    // beans".
    const QStringList englishNames{"activated carbon",
                                   "barley",
                                   "bentonite",
                                   "bitter lupines",
                                   "cardboard sleeves",
                                   "cellulose powder",
                                   "cement",
                                   "cement raw powder",
                                   "chicory",
                                   "concentrated feed",
                                   "glass balls",
                                   "husks of grapes, dry",
                                   "macrolone granules",
                                   "maize flour",
                                   "maize semolina",
                                   "maize, dry",
                                   "maize, humid",
                                   "malt",
                                   "malt, bruised",
                                   "malt, green",
                                   "methyl cellulose",
                                   "mica, calcined",
                                   "mica, raw",
                                   "oats",
                                   "phenolic resin",
                                   "polyester chips",
                                   "polyethylene granules",
                                   "polyethylene powder",
                                   "polypropylene granules",
                                   "polypropylene powder",
                                   "polystyrene granules",
                                   "potato flakes",
                                   "PVC-powder",
                                   "rape, summer",
                                   "rice",
                                   "rice husks",
                                   "rock-salt",
                                   "rye",
                                   "soap shavings",
                                   "sodium bicarbonate",
                                   "soil beans",
                                   "soybeans",
                                   "steel balls",
                                   "styrofoam balls",
                                   "sugar",
                                   "vetches, winter",
                                   "wheat",
                                   "wheat bran",
                                   "wheat flour",
                                   "wheat flour residue",
                                   "white mustard",
                                   "wood bars",
                                   "wood chips",
                                   "wood, excelsior",
                                   "wood, sawdust",
                                   "zinc oxide"};
    // The counts guard the literals themselves. There are 57 German and 56 English entries, so a
    // material's index differs between languages and rows must choose by name.
    QCOMPARE(germanNames.size(), 57);
    QCOMPARE(englishNames.size(), 56);
    // Loaded without a hand-over state, because only the list is read.
    QCOMPARE(loaded(calc::conveying(), german, Language::German)->items("List1"), germanNames);
    QCOMPARE(loaded(calc::conveying(), english, Language::English)->items("List1"), englishNames);
}

// Each vstart is the mean of its v0t range: 23-27 gives (23+27)/2 = 25, and 10-20 gives 15.
void tst_Conveying::materialData_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("material");
    // Values are compared as shown text, including text ranges such as "150-400" and "50x20x1",
    // and with the locale's decimal separator.
    QTest::addColumn<QStringList>("shown"); // ds, rhos, rhoss, v0t, lambda, vstart

    const Setting de{german, Language::German};
    const Setting en{english, Language::English};
    QTest::newRow("German first entry")
        << de << "Ackerbohnen" << QStringList{"8,1", "1390", "830", "23-27", "0,04", "25"};
    QTest::newRow("English first entry")
        << en << "activated carbon" << QStringList{"3", "1860", "340", "20-23", "0.06", "21.5"};
    // The decimal separator follows the locale, not the language: English names with "0,06" and
    // "21,5".
    QTest::newRow("English window in a German locale")
        << Setting{german, Language::English} << "activated carbon"
        << QStringList{"3", "1860", "340", "20-23", "0,06", "21,5"};
    // The reverse case: German names with a decimal point.
    QTest::newRow("German window in an English locale")
        << Setting{english, Language::German} << "Hornschotenklee"
        << QStringList{"1,1", "1420", "830", "22-25", "0.04", "23.5"};
    QTest::newRow("styrofoam balls from 10-20")
        << en << "styrofoam balls" << QStringList{"3.5", "84", "29", "10-20", "0.04", "15"};
    QTest::newRow("steel balls from 25-35")
        << en << "steel balls" << QStringList{"1.08", "7850", "4420", "25-35", "0.12", "30"};
    // Size and bulk density can be text ranges that are shown as written. Only v0t feeds the
    // proposed velocity, here (22+25)/2 = 23.5.
    QTest::newRow("wood chips with a bulk density range")
        << en << "wood chips" << QStringList{"50x20x1", "470", "150-400", "22-25", "0.04", "23.5"};
    QTest::newRow("Zement") << de << "Zement" << QStringList{"0,05", "3100", "1420", "20-25", "0,18", "22,5"};
    // Shows that decimals are neither padded nor cut: "0,063" keeps three places and "0,1" keeps
    // one.
    QTest::newRow("Natriumbikarbonat with three decimals")
        << de << "Natriumbikarbonat" << QStringList{"0,063", "2700", "1070", "22-25", "0,1", "23,5"};
    QTest::newRow("zinc oxide, last English entry")
        << en << "zinc oxide" << QStringList{"0.1", "4850", "2000", "25-30", "0.15", "27.5"};
    QTest::newRow("Zucker, last German entry")
        << de << "Zucker" << QStringList{"0,52", "1610", "860", "20-25", "0,08", "22,5"};
}

// Only chooses a material and reads the shown fields; nothing is calculated.
void tst_Conveying::materialData() {
    QFETCH(Setting, setting);
    QFETCH(QString, material);
    QFETCH(QStringList, shown);
    const auto f = loaded(calc::conveying(), setting.locale, setting.language);
    choose(*f, material);
    QCOMPARE(texts(*f, {"ds", "rhos", "rhoss", "v0t", "lambda", "vstart"}), shown);
}

// Calculates first so that results exist. Then choosing cement changes vstart from 40 to 22.5,
// which is (20+25)/2. Because the velocity changed, results that stay equal show that no
// calculation ran.
void tst_Conveying::choosingAMaterialProposesItsVelocity() {
    for (const Setting& setting : settings) {
        HandOver state;
        // A state is passed so that the first calculation has a record to hand over into.
        const auto f = loaded(calc::conveying(), setting.locale, setting.language, &state);
        f->setText("vstart", "40");
        f->setText("dl", "50");
        f->setText("dmm", "80");
        calc::calculateConveying(*f);
        const QStringList results = texts(*f, kResults);
        choose(*f, setting.language == Language::German ? "Zement" : "cement");
        QCOMPARE(f->text("vstart"), local("22.5", setting.locale));
        QCOMPARE(texts(*f, kResults), results); // choosing does not calculate
    }
}

// ---- The computation ----

void tst_Conveying::workedExamples() {
    // Calls convey directly with plain numbers, with no form, locale or text parsing. The first
    // run leaves type as constructed, which the figures show to be vacuum conveying.
    calc::ConveyingLine line;
    line.velocity = 24.5;
    line.massFlow = 1000;
    line.length = 50;
    line.elevation = 10;
    line.bends = 2;
    line.diameter = 80;
    line.extraDrop = 20;
    line.lossCoefficient = 0.04;

    const calc::Conveying vacuum = calc::convey(line);
    QVERIFY(vacuum.finished);
    // pressureDropPa is unrounded and in pascal, so dividing by 100 gives 104.22 mbar.
    // pressureDrop holds the rounded 104.
    QCOMPARE(num::roundHalfUp(vacuum.pressureDropPa / 100, 2), 104.22);
    QCOMPARE(vacuum.velocity, 24.5);
    QCOMPARE(vacuum.massLoad, 1.88);
    QCOMPARE(vacuum.pressureDrop, 104.0);
    // As a check on the numbers: 24.5 m/s in an 80 mm pipe is about 443.3 m³/h, and 443.3 × 1000 /
    // 896 gives 495.
    QCOMPARE(vacuum.capacity, 495.0);
    // For vacuum conveying the pressure is the suction pressure, 1000 − 104.22 = 895.78, which
    // rounds to 896.
    QCOMPARE(vacuum.pressure, 896.0);
    QVERIFY(vacuum.messages.empty());

    // The same line run as pressure conveying. The velocity is no longer the chosen 24.5.
    line.type = calc::ConveyingType::Pressure;
    const calc::Conveying pressure = calc::convey(line);
    QVERIFY(pressure.finished);
    // The velocity comes out of an iteration. It is compared to three decimals only, so small
    // changes in the rounds still pass.
    QCOMPARE(num::roundHalfUp(pressure.velocity, 3), 25.487); // after ten rounds
    QCOMPARE(pressure.massLoad, 1.81);
    QCOMPARE(pressure.pressureDrop, 102.0);
    QCOMPARE(pressure.capacity, 461.0);
    // For pressure conveying the pressure equals the pressure drop.
    QCOMPARE(pressure.pressure, 102.0);
    QVERIFY(pressure.messages.empty());
}

// Each row gives the inputs as typed, the inputs as shown after calculating (to catch rewrites),
// the results, whether a hand-over is expected, and the messages in order. Values are written in
// English form and converted for each setting.
void tst_Conveying::calculate_data() {
    QTest::addColumn<bool>("pressure");
    QTest::addColumn<QStringList>("typed");   // vstart, qskgh, dl, dh, ik, dmm, dpzus
    QTest::addColumn<QStringList>("fields");  // the same after the calculation
    QTest::addColumn<QStringList>("results"); // my, dpmbar, vsaug, Druckwert
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<Messages>("messages");

    // A stop sets all four results to 0.
    const QStringList zeros{"0", "0", "0", "0"};
    QTest::newRow("vacuum, worked example")
        << false << kExample << kExample << QStringList{"1.88", "104", "495", "896"} << true << Messages{};
    QTest::newRow("pressure, worked example")
        << true << kExample << kExample << QStringList{"1.81", "102", "461", "102"} << true << Messages{};
    QTest::newRow("vacuum, air alone") << false << with(kExample, 1, "0") << with(kExample, 1, "0")
                                       << QStringList{"0", "66", "475", "934"} << true << Messages{};
    // The additional drop adds straight on: 104.22 + 0.5 = 104.72 rounds to 105, and 1000 − 104.72
    // = 895.28 shows as 895.
    QTest::newRow("vacuum, additional drop with a decimal")
        << false << with(kExample, 6, "20.5") << with(kExample, 6, "20.5")
        << QStringList{"1.88", "105", "495", "895"} << true << Messages{};
    // The heavy line carries 3000 kg/h through 50 mm, which gives a mass load above 10 and brings
    // up the MassLoad message while the calculation still finishes.
    const QStringList heavy{"24.5", "3000", "50", "10", "2", "50", "20"};
    QTest::newRow("vacuum, solid mass load above 10")
        << false << heavy << heavy << QStringList{"14.44", "465", "324", "535"} << true
        << Messages{ConveyingMessage::MassLoad};
    QTest::newRow("pressure, solid mass load above 10")
        << true << heavy << heavy << QStringList{"12.44", "367", "201", "367"} << true
        << Messages{ConveyingMessage::MassLoad};
    // A warning does not stop the calculation: both warnings come in this order, and the hand-over
    // still happens.
    QTest::newRow("vacuum, mass load and suction pressure below 400 mbar")
        << false << with(heavy, 2, "80") << with(heavy, 2, "80") << QStringList{"14.44", "708", "594", "292"}
        << true << Messages{ConveyingMessage::MassLoad, ConveyingMessage::LowSuction};
    // 104.22 + 580 = 684.22 mbar, which leaves a suction pressure of 315.78 shown as 316, below
    // the 400 mbar threshold.
    QTest::newRow("vacuum, suction pressure below 400 mbar through the additional drop")
        << false << with(kExample, 6, "600") << with(kExample, 6, "600")
        << QStringList{"1.88", "684", "1404", "316"} << true << Messages{ConveyingMessage::LowSuction};
    // Pressure conveying has no suction pressure, so the same drop brings no warning.
    QTest::newRow("pressure, no suction pressure warning")
        << true << with(kExample, 6, "600") << with(kExample, 6, "600")
        << QStringList{"1.81", "682", "461", "682"} << true << Messages{};
    // A too-high line stops the calculation. Results show 0 and the earlier hand-over stays.
    QTest::newRow("vacuum, K reaches 1") << false << with(heavy, 2, "100") << with(heavy, 2, "100") << zeros
                                         << false << Messages{ConveyingMessage::TooHigh};
    // 104.22 + 980 exceeds 1000 mbar, so no positive suction pressure is left.
    QTest::newRow("vacuum, suction pressure not positive")
        << false << with(kExample, 6, "1000") << with(kExample, 6, "1000") << zeros << false
        << Messages{ConveyingMessage::TooHigh};
    // Pressure conveying has no such limit: 102 + 980 shows as 1082.
    QTest::newRow("pressure, drop beyond one bar")
        << true << with(kExample, 6, "1000") << with(kExample, 6, "1000")
        << QStringList{"1.81", "1082", "461", "1082"} << true << Messages{};
    // A negative additional drop is shown and used as its absolute value, so the results equal the
    // worked example.
    QTest::newRow("negative additional drop turns positive")
        << false << with(kExample, 6, "-20") << kExample << QStringList{"1.88", "104", "495", "896"} << true
        << Messages{};
    // Negative elevation and bends become 0. Without them the drop falls from 104 to 91.
    QTest::newRow("no elevation and no bends below 0")
        << false << with(with(kExample, 3, "-10"), 4, "-2") << with(with(kExample, 3, "0"), 4, "0")
        << QStringList{"1.88", "91", "487", "909"} << true << Messages{};
    // Empty fields are shown as 0 and calculated as 0: no solids and no additional drop leave the
    // 66 mbar of air alone minus 20, which is 46.
    QTest::newRow("empty fields become 0")
        << false << with(with(kExample, 1, ""), 6, "") << with(with(kExample, 1, "0"), 6, "0")
        << QStringList{"0", "46", "465", "954"} << true << Messages{};
    // A velocity of 0 stops the calculation without a message.
    QTest::newRow("velocity of 0") << false << with(kExample, 0, "0") << with(kExample, 0, "0") << zeros
                                   << false << Messages{};
    // A negative velocity is shown as 0 and stops the calculation silently, the same way in
    // pressure conveying.
    QTest::newRow("negative velocity")
        << true << with(kExample, 0, "-5") << with(kExample, 0, "0") << zeros << false << Messages{};
    // A negative length is rewritten to 0 and then reported as missing.
    QTest::newRow("negative length") << false << with(kExample, 2, "-50") << with(kExample, 2, "0") << zeros
                                     << false << Messages{ConveyingMessage::LengthRequired};
    // With both inputs 0, both messages come, the length one first.
    QTest::newRow("no diameter, no length")
        << false << with(with(kExample, 2, "0"), 5, "0") << with(with(kExample, 2, "0"), 5, "0") << zeros
        << false << Messages{ConveyingMessage::LengthRequired, ConveyingMessage::DiameterRequired};
    // The diameter test stops the guard: the length is neither tested nor replaced.
    QTest::newRow("negative diameter and length")
        << false << with(with(kExample, 2, "-50"), 5, "-80") << with(with(kExample, 2, "-50"), 5, "0")
        << zeros << false << Messages{ConveyingMessage::DiameterRequired};
    // Here too the diameter stop comes first, so the negative velocity is left as typed and
    // produces no silent stop.
    QTest::newRow("negative diameter and velocity")
        << true << with(with(kExample, 0, "-1"), 5, "-80") << with(with(kExample, 0, "-1"), 5, "0") << zeros
        << false << Messages{ConveyingMessage::DiameterRequired};
}

void tst_Conveying::calculate() {
    QFETCH(bool, pressure);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, results);
    QFETCH(bool, handedOver);
    QFETCH(Messages, messages);
    for (const Setting& setting : settings) {
        HandOver state;
        // Seeds an earlier result so that rows which stop can show the record survives unchanged.
        state.write(kVacuumPump, QStringLiteral("7"), QStringLiteral("300")); // an earlier result
        const auto f = loaded(calc::conveying(), setting.locale, setting.language, &state);
        QList<Message> shownMessages;
        f->setMessageSink([&](const Message& m) { shownMessages << m; });
        choose(*f, setting.language == Language::German ? "Weizen" : "wheat"); // 0.04
        if (pressure) f->select("Option2");
        for (int i = 0; i < 7; ++i)
            f->setText(kFields[i], local(typed[i], setting.locale));
        calc::calculateConveying(*f);

        // Checks the rewritten inputs, such as negatives turned to 0 or made positive, in the
        // locale's format.
        QCOMPARE(texts(*f, kFields), local(fields, setting.locale));
        QCOMPARE(texts(*f, kResults), local(results, setting.locale));
        QList<Message> expected;
        // Message texts depend only on the language, so the expected list is built for each
        // setting.
        for (ConveyingMessage m : messages)
            expected << calc::conveyingMessage(m, setting.language);
        QCOMPARE(shownMessages, expected);
        if (handedOver) {
            // app_typ names the machine: the compressor for pressure conveying and the vacuum pump
            // otherwise.
            QCOMPARE(state.app_typ.text(setting.locale), pressure ? kCompressor : kVacuumPump);
            // The volume is checked against vsaug's shown text, and the pressure against Druckwert
            // read as a number.
            QCOMPARE(state.app_vol, HandOverValue(f->text("vsaug")));
            QCOMPARE(state.app_druck, HandOverValue(f->number("Druckwert")));
        } else {
            // After a stop, the values seeded before loading are still there.
            QCOMPARE(state.app_vol, HandOverValue(QStringLiteral("7")));
            QCOMPARE(state.app_druck, HandOverValue(QStringLiteral("300")));
        }
    }
}

// count is the number of lines after splitting on newlines. The German texts run one line longer
// than the English ones.
void tst_Conveying::messageTexts_data() {
    QTest::addColumn<ConveyingMessage>("message");
    QTest::addColumn<bool>("inGerman");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("too high, English")
        << ConveyingMessage::TooHigh << false << "Calculation not possible!" << 8;
    QTest::newRow("too high, German")
        << ConveyingMessage::TooHigh << true << "Berechnung nicht möglich!" << 9;
    QTest::newRow("length, English") << ConveyingMessage::LengthRequired << false
                                     << "Calculation not possible!" << 3;
    QTest::newRow("length, German") << ConveyingMessage::LengthRequired << true << "Berechnung nicht möglich!"
                                    << 4;
    QTest::newRow("diameter, English")
        << ConveyingMessage::DiameterRequired << false << "Calculation not possible!" << 3;
    QTest::newRow("diameter, German")
        << ConveyingMessage::DiameterRequired << true << "Berechnung nicht möglich!" << 4;
    QTest::newRow("mass load, English")
        << ConveyingMessage::MassLoad << false << "Solid mass load > 10, please check!" << 7;
    QTest::newRow("mass load, German")
        << ConveyingMessage::MassLoad << true << "Schüttgutbeladung > 10, bitte prüfen!" << 8;
    QTest::newRow("suction pressure, English")
        << ConveyingMessage::LowSuction << false << "Suction pressure is very low, please check!" << 6;
    QTest::newRow("suction pressure, German")
        << ConveyingMessage::LowSuction << true << "Ansaugdruck sehr niedrig, bitte prüfen!" << 7;
}

void tst_Conveying::messageTexts() {
    QFETCH(ConveyingMessage, message);
    QFETCH(bool, inGerman);
    QFETCH(QString, first);
    QFETCH(int, count);
    // Builds the message directly from the enum, with no calculation.
    const Message m = calc::conveyingMessage(message, inGerman ? Language::German : Language::English);
    QCOMPARE(m.icon, Message::Icon::None);
    QCOMPARE(m.title, QStringLiteral("Information"));
    QCOMPARE(lines(m).size(), count);
    QCOMPARE(lines(m).first(), first);
    // The heading line is always followed by a blank line.
    QCOMPARE(lines(m).at(1), QString());
}

// Each of the seven fields gets three unreadable texts in both languages, 42 rows in all. A single
// space is not empty, so unlike "" it is not read as 0. "1e400" lies beyond the range of a double.
void tst_Conveying::unreadableInput_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    const QStringList englishCaptions{"air flow velocity v_0 chosen",
                                      "solid mass flow",
                                      "total conveying length",
                                      "included elevation",
                                      "number of bends",
                                      "pipe diameter",
                                      "additional pressure drops (filter etc.)"};
    const QStringList germanCaptions{"Luftgeschwindigkeit v_0 gewählt",
                                     "Schüttgutmassenstrom",
                                     "Förderstrecke gesamt",
                                     "davon Hub",
                                     "Anzahl Krümmer",
                                     "Leitungsdurchmesser",
                                     "zusätzl. Druckverluste (Filter etc.)"};
    // Captions are indexed like kFields, so the last line of the message names the field at the
    // same position.
    for (int i = 0; i < 7; ++i)
        for (const QString& text : {QStringLiteral("abc"), QStringLiteral(" "), QStringLiteral("1e400")}) {
            QTest::addRow("%s \"%s\", English", qPrintable(kFields[i]), qPrintable(text))
                << settings[0] << kFields[i] << text << englishCaptions[i];
            QTest::addRow("%s \"%s\", German", qPrintable(kFields[i]), qPrintable(text))
                << settings[1] << kFields[i] << text << germanCaptions[i];
        }
}

// An input that cannot be read stops the calculation with a message naming it. The results of the
// inputs before show 0, as after a guard stop; the hand-over record stays.
void tst_Conveying::unreadableInput() {
    QFETCH(Setting, setting);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    HandOver state;
    QList<Message> shownMessages;
    const auto f = calculatedExample(setting, false, state, shownMessages);
    QVERIFY(shownMessages.isEmpty());
    const QStringList results = texts(*f, kResults);
    const HandOverValue volume = state.app_vol;

    // An input the calculation would rewrite stays as typed too.
    f->setText(field == "dpzus" ? "dh" : "dpzus", local("-10", setting.locale));
    f->setText(field, text);
    const QStringList before = texts(*f, kFields);
    calc::calculateConveying(*f);
    QCOMPARE(shownMessages.size(), 1);
    QCOMPARE(shownMessages[0].icon, Message::Icon::None);
    QCOMPARE(shownMessages[0].title, QStringLiteral("Information"));
    const QStringList shownLines = lines(shownMessages[0]);
    QCOMPARE(shownLines.first(), setting.language == Language::German
                                     ? QStringLiteral("Berechnung nicht möglich!")
                                     : QStringLiteral("Calculation not possible!"));
    QCOMPARE(shownLines.last(), caption);
    QCOMPARE(texts(*f, kFields), before);
    // Makes sure the example had nonzero results, so that the zero check below shows a real
    // change.
    QVERIFY(results != QStringList(4, "0"));
    QCOMPARE(texts(*f, kResults), QStringList(4, "0"));
    // The stop leaves the volume handed over by the example.
    QCOMPARE(state.app_vol, volume);
}

void tst_Conveying::everyUnreadableInputIsNamed() {
    // German locale, where "1.000,5" uses a group separator. It still counts as unreadable, so
    // grouped numbers are not accepted.
    const auto f = loaded(calc::conveying(), german, Language::German);
    QList<Message> shownMessages;
    f->setMessageSink([&](const Message& m) { shownMessages << m; });
    f->setText("qskgh", "1.000,5");
    f->setText("dmm", "");
    f->setText("ik", "zwei");
    // Reports all unreadable fields in one message, one caption per line in field order, rather
    // than stopping at the first.
    calc::calculateConveying(*f);
    // An empty field becomes "0" even when the calculation stops, unlike the rewrites of negative
    // values.
    QCOMPARE(f->text("dmm"), QStringLiteral("0")); // empty is 0
    const Message expected{
        Message::Icon::None, "Information",
        "Berechnung nicht möglich!\n\nBitte eine Zahl eingeben für:\nSchüttgutmassenstrom\n"
        "Anzahl Krümmer"};
    QCOMPARE(shownMessages, QList<Message>{expected});
}

// An empty messages column stands for the single out-of-range message, whose third line is
// checked.
void tst_Conveying::beyondTheArithmetic_data() {
    QTest::addColumn<bool>("pressure");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Messages>("messages"); // empty: the out-of-range box

    // 1e-320 is a subnormal double: it reads as a number, but its square falls below what a double
    // can hold.
    QTest::newRow("diameter too small to square") << false << "dmm"
                                                  << "1e-320" << Messages{};
    // 1e308 is readable, but arithmetic on it leaves the range.
    QTest::newRow("velocity at the top of the range") << false << "vstart"
                                                      << "1e308" << Messages{};
    QTest::newRow("elevation at the top of the range") << false << "dh"
                                                       << "1e308" << Messages{};
    QTest::newRow("bends at the top of the range") << false << "ik"
                                                   << "1e308" << Messages{};
    QTest::newRow("additional drop at the top of the range") << true << "dpzus"
                                                             << "1e308" << Messages{};
    // Its absolute value's text, "1.79769313486232E+308", reads beyond the range.
    QTest::newRow("additional drop whose text rounds beyond the range")
        << true << "dpzus"
        << "-1.7976931348623157e308" << Messages{};
    QTest::newRow("mass flow at the top of the range, pressure") << true << "qskgh"
                                                                 << "1e308" << Messages{};
    QTest::newRow("mass flow at the top of the range, vacuum") << false << "qskgh"
                                                               << "1e308" << Messages{};
    // Below that, vacuum conveying meets the too-high test first.
    QTest::newRow("huge mass flow, vacuum") << false << "qskgh"
                                            << "1e300" << Messages{ConveyingMessage::TooHigh};
    QTest::newRow("huge length, vacuum") << false << "dl"
                                         << "1e300" << Messages{ConveyingMessage::TooHigh};
}

void tst_Conveying::beyondTheArithmetic() {
    QFETCH(bool, pressure);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(Messages, messages);
    for (const Setting& setting : settings) {
        HandOver state;
        QList<Message> shownMessages;
        // Starts from a finished example so that the zeroed results and the unchanged hand-over
        // can be told apart from the state before.
        const auto f = calculatedExample(setting, pressure, state, shownMessages);
        const QStringList results = texts(*f, kResults);
        const HandOverValue volume = state.app_vol;
        // Clears messages from the example so that only those of the second calculation are
        // counted.
        shownMessages.clear();

        f->setText(field, local(text, setting.locale));
        calc::calculateConveying(*f);
        // Expects one message box for an out-of-range result, or otherwise exactly the listed
        // messages.
        QCOMPARE(shownMessages.size(), messages.empty() ? 1 : messages.size());
        if (messages.empty()) {
            QCOMPARE(lines(shownMessages[0]).at(2),
                     setting.language == Language::German
                         ? QStringLiteral("Die Eingabedaten führen zu Werten außerhalb")
                         : QStringLiteral("The input data lead to values beyond the"));
            QVERIFY(results != QStringList(4, "0"));
            QCOMPARE(texts(*f, kResults), QStringList(4, "0"));
            QCOMPARE(state.app_vol, volume);
        } else {
            // Only the first listed message is compared in full. Its count was already checked
            // above.
            QCOMPARE(shownMessages[0], calc::conveyingMessage(messages[0], setting.language));
        }
    }
}

void tst_Conveying::negativeMassFlow_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<bool>("pressure");
    QTest::addColumn<QString>("message");
    // Unlike an unreadable input, this message asks for a number of 0 or more and names only the
    // mass flow.
    const QString inEnglish =
        "Calculation not possible!\n\nPlease enter a number of 0 or more for:\nsolid mass flow";
    const QString inGerman = "Berechnung nicht möglich!\n\nBitte eine Zahl größer oder gleich 0 eingeben "
                             "für:\nSchüttgutmassenstrom";
    QTest::newRow("vacuum, English") << settings[0] << false << inEnglish;
    QTest::newRow("vacuum, German") << settings[1] << false << inGerman;
    QTest::newRow("pressure, English") << settings[0] << true << inEnglish;
    QTest::newRow("pressure, German") << settings[1] << true << inGerman;
}

// A negative solid mass flow sizes no line: the message names it, the results show 0 and nothing is
// handed over; no input is rewritten.
void tst_Conveying::negativeMassFlow() {
    QFETCH(Setting, setting);
    QFETCH(bool, pressure);
    QFETCH(QString, message);
    HandOver state;
    QList<Message> shownMessages;
    const auto f = calculatedExample(setting, pressure, state, shownMessages);
    QVERIFY(shownMessages.isEmpty());
    const HandOverValue volume = state.app_vol;

    // The negative additional drop is typed in the same step to show that the mass flow check
    // stops the calculation before any input is rewritten; otherwise dpzus would become 20.
    f->setText("qskgh", "-1000");
    f->setText("dpzus", "-20");
    calc::calculateConveying(*f);
    // The whole message is compared, including icon and title, and it must be the only one.
    QCOMPARE(shownMessages, (QList<Message>{{Message::Icon::None, "Information", message}}));
    QCOMPARE(texts(*f, kResults), QStringList(4, "0"));
    QCOMPARE(state.app_vol, volume);
    QCOMPARE(f->text("qskgh"), QStringLiteral("-1000"));
    QCOMPARE(f->text("dpzus"), QStringLiteral("-20"));
}

// ---- The window ----

CalcWindow* tst_Conveying::openWindow(Language language) {
    // Each call replaces any earlier Application, so a test opens at most one window.
    m_app = std::make_unique<Application>();
    MainWindow* main = m_app->mainWindow();
    // The main window's Option6 switches to German before the menu entry opens the calculator, so
    // the window is built in that language.
    if (language == Language::German)
        QTest::mouseClick(main->findChild<QRadioButton*>("Option6"), Qt::LeftButton);
    QAction* item = main->findChild<QAction*>("calc28");
    if (!item || !item->isEnabled()) return nullptr;
    item->trigger();
    // The window is looked up by its name for the language, calc28_e or calc28_d.
    return m_app->calculators().window(calc::conveying().windowName(language));
}

void tst_Conveying::opensFromTheMenu_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<int>("entries");
    // Note the trailing space in the English vacuum caption; captions are compared exactly.
    QTest::addColumn<QStringList>("captions"); // Option1, Frame3, File, New, Print, End, ?, Information
    QTest::newRow("English")
        << settings[0] << "calc28_e"
        << "activated carbon"
        << "21.5" << 56
        << QStringList{"vacuum conveying ",   "Results", "&File", "&New Calculation", "&Print", "&End", "&?",
                       "&Program Information"};
    QTest::newRow("German") << settings[1] << "calc28_d"
                            << "Ackerbohnen"
                            << "25" << 57
                            << QStringList{
                                   "Saugförderanlage", "Ergebnisse", "&Datei", "&Neue Berechnung",
                                   "&Drucken",         "&Ende",      "&?",     "&Programminformation"};
}

void tst_Conveying::opensFromTheMenu() {
    QFETCH(Setting, setting);
    QFETCH(QString, name);
    QFETCH(QString, material);
    QFETCH(QString, velocity);
    QFETCH(int, entries);
    QFETCH(QStringList, captions);
    // The default locale is set before opening, because the window formats its numbers when it is
    // built.
    QLocale::setDefault(setting.locale);
    CalcWindow* w = openWindow(setting.language);
    QVERIFY(w);
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), QStringLiteral("TORVELIN 2.0"));
    // The window opens at the position the calculator declares.
    QCOMPARE(w->pos(), *calc::conveying().position);

    auto* list = w->findChild<QListWidget*>("List1");
    QCOMPARE(list->count(), entries);
    // The first material is chosen on opening, so vstart already shows its proposed velocity.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->currentItem()->text(), material);
    QCOMPARE(shown(w, "vstart"), velocity);
    QStringList inputs;
    for (const QString& field : kFields)
        inputs << shown(w, field);
    // The defaults: no length, elevation, bends or diameter, and a 20 mbar additional drop.
    QCOMPARE(inputs, (QStringList{velocity, "0", "0", "0", "0", "0", "20"}));
    // All result fields start empty and are read-only, including the machine and pressure
    // captions.
    for (const char* result : {"my", "dpmbar", "Maschine_name", "vsaug", "Druckname", "Druckwert"}) {
        QCOMPARE(shown(w, result), QString());
        QVERIFY(w->findChild<QLineEdit*>(result)->isReadOnly());
    }
    QVERIFY(w->findChild<QRadioButton*>("Option1")->isChecked());
    // Flag 1 marks vacuum conveying, matching the checked Option1.
    QCOMPARE(w->form().text("flag"), QStringLiteral("1"));
    QVERIFY(m_app->handOver().app_vol.isAbsent()); // opening hands nothing over

    QStringList seen{shownText(w->findChild<QRadioButton*>("Option1")),
                     w->findChild<QGroupBox*>("Frame3")->title(), w->findChild<QMenu*>("Datei")->title()};
    for (const char* entry : {"Neu", "Drucken", "Ende"})
        seen << w->findChild<QAction*>(entry)->text();
    seen << w->findChild<QMenu*>("Info")->title() << w->findChild<QAction*>("Programminformation")->text();
    QCOMPARE(seen, captions);
    // Calculate sits in the results frame; the menu takes the place of Print and Close.
    QVERIFY(w->findChild<QGroupBox*>("Frame3")->findChild<QPushButton*>("Command1"));
    // Exactly one push button: the menu supplies the other commands.
    QCOMPARE(w->findChildren<QPushButton*>().size(), 1);
}

void tst_Conveying::calculateWithTheLoadDefaults_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << settings[0]
                             << QStringList{
                                    "Calculation not possible!\n\nLength of conveying line is required.",
                                    "Calculation not possible!\n\nDiameter of conveying line is required."};
    QTest::newRow("German") << settings[1]
                            << QStringList{
                                   "Berechnung nicht möglich!\n\nFür die Berechnung ist die Eingabe der\n"
                                   "Länge der Förderstrecke erforderlich.",
                                   "Berechnung nicht möglich!\n\nFür die Berechnung ist die Eingabe des\n"
                                   "Leitungsdurchmessers erforderlich."};
}

// Calculating the untouched window meets the length and then the diameter guard, both shown in one
// calculation.
void tst_Conveying::calculateWithTheLoadDefaults() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, texts);
    QLocale::setDefault(setting.locale);
    CalcWindow* w = openWindow(setting.language);
    QVERIFY(w);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(m_messages[i], (Message{Message::Icon::None, "Information", texts[i]}));
    QCOMPARE(shown(w, "dmm"), QStringLiteral("0"));
    for (const QString& result : kResults)
        QCOMPARE(shown(w, result), QStringLiteral("0"));
    // A stop fills the numeric results with 0 but leaves the machine caption empty.
    QCOMPARE(shown(w, "Maschine_name"), QString());
    QVERIFY(m_app->handOver().app_vol.isAbsent());
}

void tst_Conveying::resultsStayUntilCalculate() {
    // The English window keeps activated carbon, with a loss coefficient of 0.06 instead of
    // wheat's 0.04, so its figures differ from the worked example: 499 instead of 495 and 112
    // instead of 104.
    CalcWindow* w = openWindow(Language::English);
    QVERIFY(w);
    for (int i = 0; i < 7; ++i)
        type(w->findChild<QLineEdit*>(kFields[i]), kExample[i]);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QStringList results;
    for (const char* result : {"Maschine_name", "Saugname", "vsaug", "Saugeinheit", "Druckname", "Druckwert",
                               "Druckeinheit", "my", "dpmbar"})
        results << shown(w, result);
    // activated carbon: 0.06 per metre
    QCOMPARE(results, (QStringList{"Vacuum Pump:", "Suction Capacity", "499", "m³/h", "Suction Pressure",
                                   "888", "mbar (abs.)", "1.88", "112"}));
    QCOMPARE(m_app->handOver().app_vol.text(english), QStringLiteral("499"));
    // Appends "1" to each input, then switches to pressure conveying and chooses row 5. None of
    // this may change the results or bring up a message until Calculate is pressed.
    for (const QString& field : kFields)
        QTest::keyClick(w->findChild<QLineEdit*>(field), Qt::Key_1);
    QTest::mouseClick(w->findChild<QRadioButton*>("Option2"), Qt::LeftButton);
    w->findChild<QListWidget*>("List1")->setCurrentRow(5);
    QCOMPARE(shown(w, "vsaug"), QStringLiteral("499"));
    QCOMPARE(shown(w, "Druckwert"), QStringLiteral("888"));
    QCOMPARE(shown(w, "my"), QStringLiteral("1.88"));
    QCOMPARE(shown(w, "Maschine_name"), QStringLiteral("Vacuum Pump:"));
    QVERIFY(m_messages.isEmpty());
}

void tst_Conveying::pressureConveyingFromTheOption() {
    QLocale::setDefault(german);
    CalcWindow* w = openWindow(Language::German);
    QVERIFY(w);
    // Row 46 of the German list is Weizen. It is chosen before typing because choosing rewrites
    // vstart.
    w->findChild<QListWidget*>("List1")->setCurrentRow(46); // Weizen, 0.04
    QCOMPARE(shown(w, "lambda"), QStringLiteral("0,04"));
    for (int i = 0; i < 7; ++i)
        type(w->findChild<QLineEdit*>(kFields[i]), local(kExample[i], german));
    QTest::mouseClick(w->findChild<QRadioButton*>("Option2"), Qt::LeftButton);
    // Clicking Option2 sets the flag at once, before any calculation.
    QCOMPARE(w->form().text("flag"), QStringLiteral("2"));
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QStringList results;
    for (const char* result : {"Maschine_name", "Saugname", "vsaug", "Saugeinheit", "Druckname", "Druckwert",
                               "Druckeinheit", "my", "dpmbar"})
        results << shown(w, result);
    // Pressure conveying shows a compressor with an overpressure in mbar, and the same 461 and 102
    // that workedExamples gives.
    QCOMPARE(results, (QStringList{"Verdichter:", "Saugvermögen", "461", "m³/h", "Überdruck", "102", "mbar",
                                   "1,81", "102"}));
    // The machine's figures are spoken with the units the computation wrote beside them.
    QCOMPARE(w->findChild<QLineEdit*>("vsaug")->accessibleDescription(), QStringLiteral("m³/h"));
    QCOMPARE(w->findChild<QLineEdit*>("Druckwert")->accessibleDescription(), QStringLiteral("mbar"));
    QCOMPARE(m_app->handOver().app_typ.text(german), kCompressor);
    QCOMPARE(m_app->handOver().app_vol.text(german), QStringLiteral("461"));
    QCOMPARE(m_app->handOver().app_druck.text(german), QStringLiteral("102"));

    // Back to vacuum conveying: the captions follow the next calculation.
    QTest::mouseClick(w->findChild<QRadioButton*>("Option1"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(shown(w, "Maschine_name"), QStringLiteral("Vakuumpumpe:"));
    QCOMPARE(shown(w, "Druckname"), QStringLiteral("Ansaugdruck"));
    QCOMPARE(shown(w, "Druckeinheit"), QStringLiteral("mbar abs."));
    QCOMPARE(shown(w, "Druckwert"), QStringLiteral("896"));
    QCOMPARE(w->findChild<QLineEdit*>("Druckwert")->accessibleDescription(), QStringLiteral("mbar abs."));

    // Get Data from Application carries the operating point into the search.
    m_app->mainWindow()->findChild<QAction*>("getdata")->trigger();
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_app->mainWindow()->findChild<QRadioButton*>("Option1")->isChecked());
    QCOMPARE(m_app->mainWindow()->findChild<QLineEdit*>("vol_ein")->text(), QStringLiteral("495"));
    QCOMPARE(m_app->mainWindow()->findChild<QLineEdit*>("druck_ein")->text(), QStringLiteral("896"));
}

void tst_Conveying::printComputesFirst() {
    CalcWindow* w = openWindow(Language::English);
    QVERIFY(w);
    for (int i = 0; i < 7; ++i)
        type(w->findChild<QLineEdit*>(kFields[i]), kExample[i]);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // Sets the mass flow to 0 without calculating again, so the shown results still belong to 1000
    // kg/h.
    type(w->findChild<QLineEdit*>("qskgh"), "0");
    w->findChild<QAction*>("Drucken")->trigger();
    // 475 is the air-alone capacity from the calculate rows, so printing must have calculated with
    // the new input, and it handed that result over.
    QCOMPARE(m_printed, QStringList{"475"}); // air alone with a velocity of 24.5 m/s
    QCOMPARE(m_app->handOver().app_vol.text(english), QStringLiteral("475"));
}

void tst_Conveying::newCalculation() {
    CalcWindow* w = openWindow(Language::English);
    QVERIFY(w);
    for (int i = 0; i < 7; ++i)
        type(w->findChild<QLineEdit*>(kFields[i]), kExample[i]);
    // Changes option, material and inputs before calculating, so that New has non-default state to
    // discard.
    QTest::mouseClick(w->findChild<QRadioButton*>("Option2"), Qt::LeftButton);
    w->findChild<QListWidget*>("List1")->setCurrentRow(10);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    const HandOverValue volume = m_app->handOver().app_vol;
    QVERIFY(!volume.isAbsent());

    const QPointer<CalcWindow> old = w;
    // New replaces the window. The old one is removed by deferred deletion, so posted
    // DeferredDelete events are flushed before the guarded pointer is checked.
    w->findChild<QAction*>("Neu")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
    CalcWindow* fresh = m_app->calculators().window("calc28_e");
    QVERIFY(fresh);
    QVERIFY(fresh->isVisible());
    QCOMPARE(fresh->pos(), *calc::conveying().position);
    QStringList inputs;
    for (const QString& field : kFields)
        inputs << shown(fresh, field);
    // The fresh window shows the defaults, with the first material's 21.5 again as the velocity.
    QCOMPARE(inputs, (QStringList{"21.5", "0", "0", "0", "0", "0", "20"}));
    QCOMPARE(shown(fresh, "vsaug"), QString());
    QVERIFY(fresh->findChild<QRadioButton*>("Option1")->isChecked());
    QCOMPARE(fresh->form().text("flag"), QStringLiteral("1"));
    QCOMPARE(fresh->findChild<QListWidget*>("List1")->currentRow(), 0);
    QCOMPARE(m_app->handOver().app_vol, volume); // the hand-over record is not touched
}

void tst_Conveying::end() {
    CalcWindow* w = openWindow(Language::German);
    QVERIFY(w);
    const QPointer<CalcWindow> window = w;
    // End removes the window. As with New, the deferred deletion must run before the guarded
    // pointer clears.
    w->findChild<QAction*>("Ende")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(!m_app->calculators().window("calc28_d"));
    // Opened again, it comes back with its defaults.
    m_app->mainWindow()->findChild<QAction*>("calc28")->trigger();
    CalcWindow* again = m_app->calculators().window("calc28_d");
    QVERIFY(again);
    QCOMPARE(shown(again, "dpzus"), QStringLiteral("20"));
}

void tst_Conveying::programInformation_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("beforeNotice");
    // count is the number of lines in the text. beforeNotice is the last line of the body, which
    // comes five lines before the end.
    QTest::newRow("English") << Language::English << "TORVELIN Program Information" << 19
                             << "TORVELIN 2.0 is a program for calculating the pressure drop of pneumatic"
                             << "the calculation procedure automatically before printing.";
    QTest::newRow("German") << Language::German << "Programminformation" << 20
                            << "TORVELIN 2.0 ist ein Programm zur Berechnung der Druckverluste von pneuma-"
                            << "ergebnisse automatisch aktualisiert.";
}

void tst_Conveying::programInformation() {
    QFETCH(Language, language);
    QFETCH(QString, title);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, beforeNotice);
    CalcWindow* w = openWindow(language);
    QVERIFY(w);
    w->findChild<QAction*>("Programminformation")->trigger();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, Message::Icon::None);
    QCOMPARE(m_messages[0].title, title);
    const QStringList shownLines = lines(m_messages[0]);
    QCOMPARE(shownLines.size(), count);
    QCOMPARE(shownLines.first(), first);
    // The fourth line is blank and separates the opening from the body.
    QCOMPARE(shownLines.at(3), QString());
    QCOMPARE(shownLines.at(count - 5), beforeNotice);
    for (int i : {count - 4, count - 2})
        QVERIFY(shownLines.at(i).isEmpty());
    for (int i : {count - 3, count - 1})
        QVERIFY(shownLines.at(i).startsWith(QLatin1String("    ")) && !shownLines.at(i).trimmed().isEmpty());
}

void tst_Conveying::windowStaysUsableAfterBadInput() {
    CalcWindow* w = openWindow(Language::English);
    QVERIFY(w);
    for (int i = 0; i < 7; ++i)
        type(w->findChild<QLineEdit*>(kFields[i]), kExample[i]);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // activated carbon gives 499, as in resultsStayUntilCalculate.
    QCOMPARE(shown(w, "vsaug"), QStringLiteral("499"));
    QVERIFY(m_messages.isEmpty());

    // The results of the line before do not stay beside an input that cannot be read.
    type(w->findChild<QLineEdit*>("dmm"), "abc");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text,
             QStringLiteral("Calculation not possible!\n\nPlease enter a number for:\npipe diameter"));
    for (const QString& result : kResults)
        QCOMPARE(shown(w, result), QStringLiteral("0"));
    QCOMPARE(m_app->handOver().app_vol.text(english), QStringLiteral("499"));

    type(w->findChild<QLineEdit*>("dmm"), "80");
    // Printing recalculates with the corrected diameter, gives 499 again without a new message,
    // and records it.
    w->findChild<QAction*>("Drucken")->trigger();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_printed, QStringList{"499"});
}

// QTEST_MAIN supplies main and runs the private slots in declaration order, calling init before
// and cleanup after each test function and data row. The moc include is needed because Q_OBJECT is
// declared in this source.
QTEST_MAIN(tst_Conveying)
#include "tst_conveying.moc"
