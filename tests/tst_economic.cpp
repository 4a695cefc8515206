/*
 * Exercises the economic efficiency calculator at three levels: the bare form computed by
 * calc::computeEconomicEfficiency, the rate search calc::searchInternalRate, and the window opened
 * through CalculatorWindows or the application's menu. The calculator compares an existing and an
 * improved solution by static life costs and by a monthly discounted cash flow. Most data
 * functions repeat each case for every Setting in settings, so each expectation is checked per
 * language and locale. Form tests enter the worked example, change a few fields, compute, and read
 * result texts and List1 lines through lineOf and fieldsOf. Most window tests swap the global
 * message and print handlers and the default locale, then restore them.
 */
#include "app/application.h"
#include "calc/efficiency/economic.h"
#include "calctest.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using calc::Form;

// The investment appraisal: its computation on a form, the rate search, and its window.
class tst_Economic : public QObject {
    Q_OBJECT
private slots:
    // Data functions that only call addSettingRows serve tests that fetch nothing but the setting;
    // the other data functions build one named row per case and per setting themselves.
    void freshCalculation_data() { addSettingRows(); }
    void freshCalculation();
    void workedExample_data() { addSettingRows(); }
    void workedExample();
    void months_data();
    void months();
    void paybackMonth_data();
    void paybackMonth();
    void negativeSavingsCutToCents_data() { addSettingRows(); }
    void negativeSavingsCutToCents();
    void unreadableInputsNamed_data();
    void unreadableInputsNamed();
    void everyUnreadableInputIsNamed();
    void readableBadInputs_data();
    void readableBadInputs();
    void rateSearch_data();
    void rateSearch();
    void rateNotFound_data();
    void rateNotFound();
    void rateSearchOnUnreadableInputs();
    void badInputsThroughTheMenus_data() { addSettingRows(); }
    void badInputsThroughTheMenus();
    void windowTexts_data();
    void windowTexts();
    void windowMenus();
    void openedFromTheMenu();

private:
};

namespace {

// Eight static results, paired by solution: energy costs, number of services, service costs and
// total cost of ownership. A fresh calculation sets every one to "0", and an unreadable input
// empties them.
const char* const staticResults[] = {"ecost1", "ecost2", "snum1", "snum2",
                                     "scost1", "scost2", "tco1",  "tco2"};
// The four dynamic results in the order the payback and rate tests compare them: the additional
// investment, the present value of the savings, the net present value and the payback month.
const char* const dynamicResults[] = {"invest", "prvbox", "npvbox", "roibox"};

// Solution 1 with 10000 EUR, 10 kW, a service every 1000 h at 300 EUR; solution 2 with 12000 EUR,
// 8 kW, every 2000 h at 300 EUR; on the load defaults of 3 years, 2000 h, 0.1 EUR/kWh and 5 %.
void enterWorkedExample(Form& f) {
    // Field names end in 1 or 2 for the solution. The useful life, hours, energy price and rate
    // are left untouched, so they keep whatever the load step or the test wrote before.
    const std::pair<const char*, const char*> inputs[] = {
        {"invest1box", "10000"}, {"consumption1box", "10"}, {"sinterval1box", "1000"}, {"sprice1box", "300"},
        {"invest2box", "12000"}, {"consumption2box", "8"},  {"sinterval2box", "2000"}, {"sprice2box", "300"}};
    for (const auto& [field, text] : inputs)
        f.setText(field, text);
}

// The list index of month m's line: two header lines, and a separator after every year.
qsizetype lineOf(int m) {
    // Month 1 is index 2, month 12 is index 13 and its year's separator 14, month 13 is index 15.
    // For 36 months the two heads, 36 month lines and 3 separators make 41 lines.
    return 2 + (m - 1) + (m - 1) / 12;
}

// The five value fields of a month line, without their padding.
QStringList fieldsOf(const QString& line) {
    QStringList fields;
    // A line starts with a 12-character month label such as "month 6:    ", then five columns of
    // 11 characters: energy and service of solution 1, energy and service of solution 2, and the
    // saving.
    for (int i = 0; i < 5; ++i)
        fields << line.mid(12 + 11 * i, 11).trimmed();
    return fields;
}

// Collects the texts of the named fields in the given order. The names may be any range of C
// strings, such as staticResults or a std::array of literals.
QStringList texts(const Form& f, const auto& names) {
    QStringList out;
    for (const char* name : names)
        out << f.text(name);
    return out;
}

// The months whose line shows a service of solution 1.
QList<int> serviceMonths(const Form& f, int months) {
    QList<int> found;
    // A month counts when its second value column, service of solution 1, reads anything but "0".
    // Where the interval is read as 0, no month counts.
    for (int m = 1; m <= months; ++m)
        if (fieldsOf(f.items("List1").at(lineOf(m)))[1] != "0") found << m;
    return found;
}

// The payback month's text where the additional investment is not paid back within the life.
const QString kNever = QStringLiteral("<never>");
// Only German has its own text; any other language gets the English one.
QString never(Language language) {
    return language == Language::German ? QStringLiteral("nicht innerhalb der Nutzungsdauer")
                                        : QStringLiteral("not within the useful life");
}

// The results of a test table as a window in this setting shows them: numbers in its locale, and
// the payback month's text in its language.
QStringList shownAs(const QStringList& expected, const Setting& setting) {
    QStringList out;
    for (const QString& text : expected)
        out << (text == kNever ? never(setting.language) : local(text, setting.locale));
    return out;
}

// Loads the calculator's form as the other form tests do, and appends each message it raises to
// the caller's list instead of showing it, so a test can compare messages exactly.
std::unique_ptr<Form> withMessages(const Setting& setting, QList<Message>& messages) {
    auto f = loaded(calc::economicEfficiency(), setting.locale, setting.language);
    // The lambda holds a reference to messages, so the list must outlive the form. Each caller
    // declares its list before the form for that reason.
    f->setMessageSink([&messages](const Message& m) { messages << m; });
    return f;
}

} // namespace

void tst_Economic::freshCalculation() {
    QFETCH(Setting, setting);
    const auto f = loaded(calc::economicEfficiency(), setting.locale, setting.language);
    // The load step writes the defaults and computes nothing.
    QCOMPARE(texts(*f, std::array{"yearsbox", "hoursbox", "epricebox", "interestbox"}),
             (QStringList{"3", "2000", local("0.1", setting.locale), "5"}));
    // No computation has run yet: the present value field is empty and List1 has no lines.
    QCOMPARE(f->text("prvbox"), QString());
    QVERIFY(f->items("List1").isEmpty());

    // With the money inputs at their load values, every result becomes "0". The table still lists
    // all 36 months of the default three years, with zero in each column.
    calc::computeEconomicEfficiency(*f);
    for (const char* name : staticResults)
        QCOMPARE(f->text(name), QStringLiteral("0"));
    QCOMPARE(texts(*f, dynamicResults), (QStringList{"0", "0", "0", "0"}));
    const QStringList& lines = f->items("List1");
    // Two head lines, one line per month of the default 3 years, and a separator after every
    // twelfth month, the last one included.
    QCOMPARE(lines.size(), 2 + 36 + 3);
    const QString header = setting.language == Language::German
                               ? "Periode     Energie(1) Service(1) Energie(2) Service(2) Profit(2)"
                               : "period      energy(1)  service(1) energy(2)  service(2) saving(2)";
    QCOMPARE(lines[0], header);
    // The heads are 65 characters wide: the 12-character period column, four 11-character heads,
    // and the last head of 9 characters without padding.
    QCOMPARE(lines[1], QString(65, '='));
    for (int m : {12, 24, 36})
        QCOMPARE(lines[lineOf(m) + 1], QString(65, '-'));
    const QString month = setting.language == Language::German ? "Monat " : "month ";
    // Month lines keep the full 11 characters of every column, so a zero row ends in ten blanks.
    // The month number stands left-aligned inside the 12-character label.
    QCOMPARE(lines[lineOf(1)], month + "1:    0          0          0          0          0          ");
    QCOMPARE(lines[lineOf(36)], month + "36:   0          0          0          0          0          ");
}

void tst_Economic::workedExample() {
    QFETCH(Setting, setting);
    const auto f = loaded(calc::economicEfficiency(), setting.locale, setting.language);
    enterWorkedExample(*f);
    calc::computeEconomicEfficiency(*f);
    // Traced: 10 kW and 8 kW over 3 × 2000 h at 0.1 EUR/kWh give 6000 and 4800 EUR. 6000 h over
    // intervals of 1000 and 2000 h give 6 and 3 services at 300 EUR. Adding the investments gives
    // totals of 17800 and 17700.
    QCOMPARE(texts(*f, staticResults),
             (QStringList{"6000", "4800", "6", "3", "1800", "900", "17800", "17700"}));
    // The additional investment is 12000 - 10000 = 2000. The savings' present value at 5 % stays
    // below it, so the net present value is 1947.98 - 2000 = -52.02 and payback reads as never.
    QCOMPARE(texts(*f, dynamicResults), shownAs({"2000", "1947.98", "-52.02", kNever}, setting));

    const QStringList& lines = f->items("List1");
    QCOMPARE(lines.size(), 41);
    const bool de = setting.language == Language::German;
    // Energy per month is 6000/36 and 4800/36, cut to 166.66 and 133.33. In month 6 solution 1 has
    // its service, so the saving is 166.66 + 300 - 133.33 = 333.33.
    QCOMPARE(lines[lineOf(6)],
             local(de ? "Monat 6:    166.66     300        133.33     0          333.33     "
                      : "month 6:    166.66     300        133.33     0          333.33     ",
                   setting.locale));
    // Month 12 reaches 2000 h, solution 2's interval, so both solutions pay a service and the
    // saving falls to 166.66 + 300 - 133.33 - 300 = 33.33.
    QCOMPARE(lines[lineOf(12)],
             local(de ? "Monat 12:   166.66     300        133.33     300        33.33      "
                      : "month 12:   166.66     300        133.33     300        33.33      ",
                   setting.locale));
    // With 2000 h a year a month is about 166.67 h, so services every 1000 h fall in every sixth
    // month.
    QCOMPARE(serviceMonths(*f, 36), (QList<int>{6, 12, 18, 24, 30, 36}));

    // The window keeps the monthly values it computed.
    QCOMPARE(f->keptArray("saving", calc::kMaxMonths)[5], 6000.0 / 36 + 300 - 4800.0 / 36);
    // months is kept as a double, 36 for three years. The kept saving array counts from 0, so its
    // entry 5, checked just before, is month 6 and is compared unrounded rather than cut to cents.
    QCOMPARE(f->kept("months"), 36.0);
}

void tst_Economic::months_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("interval"); // of solution 1
    QTest::addColumn<QString>("yearsShown");
    QTest::addColumn<QString>("intervalShown");
    QTest::addColumn<int>("months");
    QTest::addColumn<QList<int>>("services"); // months with a service of solution 1

    struct Case {
        const char* name;
        const char* years;
        const char* interval;
        const char* yearsShown;
        const char* intervalShown;
        int months;
        QList<int> services;
    };
    QList<int> quarterly;
    // An interval of 500 h is three months of about 166.67 h, so solution 1 has a service in
    // months 3, 6, and so on up to 36.
    for (int m = 3; m <= 36; m += 3)
        quarterly << m;
    // Each row types a life and a solution-1 interval, then gives how the form rewrites them, how
    // many months it lists and which months show a service. Per these rows, 12 years is rewritten
    // to 10, and half months go to the even neighbour (10.5 to 10, 7.5 to 8). An interval of 100
    // h, or a negative one, becomes 0.
    const Case cases[] = {
        {"useful life 12 becomes 10", "12", "0", "10", "0", 120, {}},
        {"0.875 years are 10.5 months, counted as 10", "0.875", "0", "0.875", "0", 10, {}},
        {"0.625 years are 7.5 months, counted as 8", "0.625", "0", "0.625", "0", 8, {}},
        {"an interval of 100 h is less than a month and becomes 0", "3", "100", "3", "0", 36, {}},
        {"a negative interval becomes 0", "3", "-500", "3", "0", 36, {}},
        {"an interval of 500 h", "3", "500", "3", "500", 36, quarterly},
        {"an interval of 1000 h", "3", "1000", "3", "1000", 36, {6, 12, 18, 24, 30, 36}},
        // Ten services a year; none falls into month 7, from 1000 h to 1166.67 h.
        {"an interval of 200 h", "1", "200", "1", "200", 12, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}},
        {"a negative useful life has no months", "-1", "1000", "-1", "1000", 0, {}},
    };
    // Years pass through local() because they may hold a decimal point; intervals are whole
    // numbers and are typed as they are.
    for (const Case& c : cases)
        for (const Setting& setting : settings)
            QTest::addRow("%s, %s", c.name, setting.language == Language::German ? "German" : "English")
                << setting << local(c.years, setting.locale) << c.interval
                << local(c.yearsShown, setting.locale) << c.intervalShown << c.months << c.services;
}

void tst_Economic::months() {
    QFETCH(Setting, setting);
    QFETCH(QString, years);
    QFETCH(QString, interval);
    QFETCH(QString, yearsShown);
    QFETCH(QString, intervalShown);
    QFETCH(int, months);
    QFETCH(QList<int>, services);
    const auto f = loaded(calc::economicEfficiency(), setting.locale, setting.language);
    f->setText("yearsbox", years);
    f->setText("sinterval1box", interval);
    // A service price of 300 makes scost1 the number of services times 300, which the last check
    // compares with the service months found.
    f->setText("sprice1box", "300");
    calc::computeEconomicEfficiency(*f);
    // The form writes back the values it corrected, so the fields are read after computing.
    QCOMPARE(f->text("yearsbox"), yearsShown);
    QCOMPARE(f->text("sinterval1box"), intervalShown);
    // Worked numbers: 120 months give 2 + 120 + 10 = 132 lines, 10 months give 12, and a negative
    // life gives the 2 heads alone.
    QCOMPARE(f->items("List1").size(), 2 + months + months / 12);
    QCOMPARE(serviceMonths(*f, months), services);
    // The services of the static comparison are those over the whole life: the negative life has -2.
    QCOMPARE(f->text("scost1"), QString::number(months > 0 ? 300 * services.size() : -600));
}

void tst_Economic::paybackMonth_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("invest2");
    QTest::addColumn<QString>("consumption2");
    QTest::addColumn<QStringList>("expected"); // invest, prvbox, npvbox, roibox

    struct Case {
        const char* name;
        const char* invest2;
        const char* consumption2;
        QStringList expected;
    };
    // Solution 2 saves 1200 EUR of energy and 900 EUR of services over the life at 8 kW, so
    // raising invest2 moves only the additional investment and the net present value. At 12 kW
    // solution 2 costs more to run, and the savings' present value turns negative, -276.4. A
    // payback in month 1 shows the same 0 as no additional investment.
    const Case cases[] = {
        {"500 EUR more, paid back in month 7", "10500", "8", {"500", "1947.98", "1447.98", "7"}},
        {"1000 EUR more, paid back in month 18", "11000", "8", {"1000", "1947.98", "947.98", "18"}},
        {"paid back in month 1 shows 0", "10010", "8", {"10", "1947.98", "1937.98", "0"}},
        {"no additional investment", "9000", "8", {"0", "1947.98", "1947.98", "0"}},
        // Not paid back within the life: not the 0 of a payback in the first month.
        {"savings too small to pay back", "12000", "8", {"2000", "1947.98", "-52.02", kNever}},
        {"solution 2 costs more to run", "12000", "12", {"2000", "-276.4", "-2276.4", kNever}},
        {"no additional investment, but losses", "9000", "12", {"0", "-276.4", "-276.4", kNever}},
    };
    for (const Case& c : cases)
        for (const Setting& setting : settings)
            QTest::addRow("%s, %s", c.name, setting.language == Language::German ? "German" : "English")
                << setting << c.invest2 << c.consumption2 << shownAs(c.expected, setting);
}

void tst_Economic::paybackMonth() {
    QFETCH(Setting, setting);
    QFETCH(QString, invest2);
    QFETCH(QString, consumption2);
    QFETCH(QStringList, expected);
    const auto f = loaded(calc::economicEfficiency(), setting.locale, setting.language);
    enterWorkedExample(*f);
    f->setText("invest2box", invest2);
    f->setText("consumption2box", consumption2);
    calc::computeEconomicEfficiency(*f);
    QCOMPARE(texts(*f, dynamicResults), expected);
}

void tst_Economic::negativeSavingsCutToCents() {
    QFETCH(Setting, setting);
    // One year of one running hour at 1 EUR/kWh: solution 2 costs 0.005 EUR more every month.
    const auto f = loaded(calc::economicEfficiency(), setting.locale, setting.language);
    // Only solution 2 draws power here: 0.06 kW for 1 h a year at 1 EUR/kWh. That is 0.06 EUR over
    // the life and 0.005 EUR a month.
    f->setText("yearsbox", "1");
    f->setText("hoursbox", "1");
    f->setText("epricebox", "1");
    f->setText("consumption2box", local("0.06", setting.locale));
    calc::computeEconomicEfficiency(*f);
    QCOMPARE(f->text("ecost2"), local("0.06", setting.locale));
    // The monthly saving of -0.005 is cut downward to -0.01, as positive values are cut downward
    // too (166.666 to 166.66). The life totals show -0.06 for both present value and net present
    // value.
    QCOMPARE(fieldsOf(f->items("List1").at(lineOf(1))),
             local(QStringList{"0", "0", "0", "0", "-0.01"}, setting.locale));
    QCOMPARE(texts(*f, dynamicResults), shownAs({"0", "-0.06", "-0.06", kNever}, setting));
}

void tst_Economic::unreadableInputsNamed_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    // Fields and captions pair up by index. The caption of the field at index i is the one the
    // message must name when that field cannot be read.
    const QStringList fields{"yearsbox",   "hoursbox",        "epricebox",     "interestbox",
                             "invest1box", "consumption1box", "sinterval1box", "sprice1box",
                             "invest2box", "consumption2box", "sinterval2box", "sprice2box"};
    const QStringList germanCaptions{"Nutzungsdauer",
                                     "Betriebsstunden pro Jahr",
                                     "Energiekosten",
                                     "Zinssatz",
                                     "Anfangsinvestition, 1. Standard- oder existierende Lösung",
                                     "Energieverbrauch, 1. Standard- oder existierende Lösung",
                                     "Serviceintervall, 1. Standard- oder existierende Lösung",
                                     "Preis je Service, 1. Standard- oder existierende Lösung",
                                     "Anfangsinvestition, 2. Verbesserte oder neue Lösung",
                                     "Energieverbrauch, 2. Verbesserte oder neue Lösung",
                                     "Serviceintervall, 2. Verbesserte oder neue Lösung",
                                     "Preis je Service, 2. Verbesserte oder neue Lösung"};
    const QStringList englishCaptions{"useful life",
                                      "running hours per year",
                                      "energy price",
                                      "interest rate",
                                      "initial investment, 1. standard or existing solution",
                                      "power consumption, 1. standard or existing solution",
                                      "interval between servicing, 1. standard or existing solution",
                                      "price for each service, 1. standard or existing solution",
                                      "initial investment, 2. improved or new solution",
                                      "power consumption, 2. improved or new solution",
                                      "interval between servicing, 2. improved or new solution",
                                      "price for each service, 2. improved or new solution"};
    // Beyond the range of single precision ("1e39", an interest rate of "1e41" %) is as unreadable
    // as text.
    for (int i = 0; i < fields.size(); ++i)
        for (const char* typed :
             {"", " ", "abc", "five", "1O", "1e400", fields[i] == "interestbox" ? "1e41" : "1e39", "1,000.5"})
            for (const Setting& setting : settings) {
                // Each field gets eight unreadable texts in each setting: empty and blank,
                // letters, a letter O for a zero, an exponent beyond double range, a value beyond
                // single range, and English digit grouping.
                const bool de = setting.language == Language::German;
                QTest::addRow("%s \"%s\", %s", qPrintable(fields[i]), typed, de ? "German" : "English")
                    << setting << fields[i] << QString(typed) << (de ? germanCaptions : englishCaptions)[i];
            }
}

// A field that cannot be read is named in a message, and no result is computed from it, nor from
// the last value it could be read as: the results and the table are emptied.
void tst_Economic::unreadableInputsNamed() {
    QFETCH(Setting, setting);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QList<Message> messages;
    const auto f = withMessages(setting, messages);
    enterWorkedExample(*f);
    // A first good computation fills every result and the table. The later emptiness then shows
    // that the bad field cleared them, not that they were never set.
    QVERIFY(calc::computeEconomicEfficiency(*f));
    QCOMPARE(f->text("tco1"), QStringLiteral("17800"));
    QVERIFY(messages.isEmpty());

    f->setText(field, typed);
    // The compute call returns false when an input cannot be read and true after a full
    // computation, as the first call shows. The typed text stays in the field unchanged.
    QVERIFY(!calc::computeEconomicEfficiency(*f));
    QCOMPARE(f->text(field), typed);
    const bool de = setting.language == Language::German;
    // Exactly one information message titled Info, whose text ends with the caption of the one bad
    // field.
    QCOMPARE(messages, (QList<Message>{{Message::Icon::Information, "Info",
                                        (de ? "Berechnung nicht möglich!\n\nBitte eine Zahl eingeben für:\n"
                                            : "Calculation not possible!\n\nPlease enter a number for:\n") +
                                            caption}}));
    // Twelve empty texts: all eight static and all four dynamic results.
    QCOMPARE(texts(*f, staticResults) + texts(*f, dynamicResults), QStringList(12, QString()));
    QVERIFY(f->items("List1").isEmpty());
}

// The issue's own example: "five" years and "1O" kW, both named in one message.
void tst_Economic::everyUnreadableInputIsNamed() {
    QList<Message> messages;
    const auto f = withMessages(settings[0], messages);
    enterWorkedExample(*f);
    f->setText("yearsbox", "five");
    f->setText("consumption2box", "1O");
    QVERIFY(!calc::computeEconomicEfficiency(*f));
    // Both unreadable fields are listed in the single message, one caption per line, the useful
    // life first.
    QCOMPARE(messages,
             (QList<Message>{{Message::Icon::Information, "Info",
                              "Calculation not possible!\n\nPlease enter a number for:\nuseful life\n"
                              "power consumption, 2. improved or new solution"}}));
    // A static result is emptied as well, not only the dynamic ones.
    QCOMPARE(f->text("ecost1"), QString());
}

void tst_Economic::readableBadInputs_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");        // the field afterwards
    QTest::addColumn<QStringList>("expected"); // ecost1, snum1, scost1, prvbox, npvbox, roibox
    QTest::addColumn<int>("lines");            // entries of the cash-flow table

    struct Case {
        const char* name;
        const char* field;
        const char* typed;
        const char* shown;
        QStringList expected;
        int lines;
    };
    // Each row types one readable but unusual value. A zero or negative life gives a table of only
    // the two heads; zero hours still gives 41 lines. A zero rate leaves the savings undiscounted,
    // 1200 + 900 = 2100, for a net 100 and payback in month 33. A yearly -1200 % is -100 % a
    // month, and its present value reads 0.
    const Case cases[] = {
        {"negative useful life", "yearsbox", "-3", "-3", {"-6000", "-6", "-1800", "0", "-2000", kNever}, 2},
        {"useful life 0", "yearsbox", "0", "0", {"0", "0", "0", "0", "-2000", kNever}, 2},
        {"no running hours", "hoursbox", "0", "0", {"0", "0", "0", "0", "-2000", kNever}, 41},
        {"interest rate -1200 % divides by zero",
         "interestbox",
         "-1200",
         "-1200",
         {"6000", "6", "1800", "0", "-2000", kNever},
         41},
        {"interest rate 0", "interestbox", "0", "0", {"6000", "6", "1800", "2100", "100", "33"}, 41},
        {"service interval 0",
         "sinterval1box",
         "0",
         "0",
         {"6000", "0", "0", "296.99", "-1703.01", kNever},
         41},
        {"negative service price",
         "sprice1box",
         "-300",
         "-300",
         {"6000", "6", "-1800", "-1354.01", "-3354.01", kNever},
         41},
        // Energy costs beyond single range are not shown; the months read no energy costs then
        // and save only the services of months 6, 18 and 30.
        {"energy costs beyond range",
         "epricebox",
         "1e36",
         "1e36",
         {"", "6", "1800", "835.79", "-1164.21", kNever},
         41},
    };
    for (const Case& c : cases)
        for (const Setting& setting : settings)
            QTest::addRow("%s, %s", c.name, setting.language == Language::German ? "German" : "English")
                << setting << c.field << c.typed << c.shown << shownAs(c.expected, setting) << c.lines;
}

void tst_Economic::readableBadInputs() {
    QFETCH(Setting, setting);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, expected);
    QFETCH(int, lines);
    const auto f = loaded(calc::economicEfficiency(), setting.locale, setting.language);
    enterWorkedExample(*f);
    f->setText(field, typed);
    calc::computeEconomicEfficiency(*f);
    // The form keeps each of these values as typed, unlike the corrections checked in months().
    QCOMPARE(f->text(field), shown);
    QCOMPARE((QStringList{f->text("ecost1"), f->text("snum1"), f->text("scost1"), f->text("prvbox"),
                          f->text("npvbox"), f->text("roibox")}),
             expected);
    // Two lines, the heads alone, where the life gives no months; otherwise 41 for the three-year
    // life.
    QCOMPARE(f->items("List1").size(), lines);
}

void tst_Economic::rateSearch_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("inputs"); // invest2box, consumption2box, sprice1box
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("npv");

    struct Case {
        const char* name;
        QStringList inputs;
        const char* rate;
        const char* npv;
    };
    // Both rows start from the worked example. At the rate found the net present value is still
    // positive, 0.01, and the rate is written with up to three decimals, as 136.253 shows.
    const Case cases[] = {
        {"worked example", {"12000", "8", "300"}, "3.23", "0.01"},
        {"500 EUR more", {"10500", "8", "300"}, "136.253", "0.01"},
    };
    for (const Case& c : cases)
        for (const Setting& setting : settings)
            QTest::addRow("%s, %s", c.name, setting.language == Language::German ? "German" : "English")
                << setting << c.inputs << local(c.rate, setting.locale) << local(c.npv, setting.locale);
}

void tst_Economic::rateSearch() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, inputs);
    QFETCH(QString, rate);
    QFETCH(QString, npv);
    QList<Message> messages;
    const auto f = withMessages(setting, messages);
    enterWorkedExample(*f);
    f->setText("invest2box", inputs[0]);
    f->setText("consumption2box", inputs[1]);
    f->setText("sprice1box", inputs[2]);
    // The search writes the rate into interestbox and leaves the form computed at that rate, with
    // no message when it succeeds.
    calc::searchInternalRate(*f);
    QCOMPARE(f->text("interestbox"), rate);
    QCOMPARE(f->text("npvbox"), npv);
    QVERIFY(messages.isEmpty());

    // The window shows the full results at that rate, as Calculate gives them.
    const QStringList results = texts(*f, staticResults) + texts(*f, dynamicResults);
    const QStringList lines = f->items("List1");
    QCOMPARE(lines.size(), 41);
    // Computing again from the rate as written must give the same results and table. So the
    // search's results match what Calculate gives, not results at a rate with more decimals than
    // the field holds.
    calc::computeEconomicEfficiency(*f);
    QCOMPARE(texts(*f, staticResults) + texts(*f, dynamicResults), results);
    QCOMPARE(f->items("List1"), lines);

    // Only the worked-example row checks this: 0.001 above the rate found, the net present value
    // turns negative at -0.02, so 3.23 is the last step that stays positive.
    if (rate == local("3.23", setting.locale)) { // one step further the net present value is negative
        f->setText("interestbox", local("3.231", setting.locale));
        calc::computeEconomicEfficiency(*f);
        QCOMPARE(f->text("npvbox"), local("-0.02", setting.locale));
    }
}

void tst_Economic::rateNotFound_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("inputs"); // invest2box, consumption1box, consumption2box, sprice1box
    struct Case {
        const char* name;
        QStringList inputs;
    };
    const Case cases[] = {
        // Without an additional investment there is nothing to return: no rate, rather than the
        // rate near ten million percent at which the savings' present value falls below a cent.
        {"no additional investment", {"10000", "10", "5", "0"}},
        {"no additional investment, higher costs", {"10000", "10", "10", "0"}},
        {"net present value at 0 % below 0", {"12000", "10", "10", "300"}},
        {"savings far below the additional investment", {"12000", "10", "8", "0"}},
        // Savings of about 17 million EUR a month keep the net present value of 1 EUR more above a
        // cent at any rate the thousand passes reach.
        {"not found within 1000 passes", {"10001", "1000000", "8", "300"}},
    };
    for (const Case& c : cases)
        for (const Setting& setting : settings)
            QTest::addRow("%s, %s", c.name, setting.language == Language::German ? "German" : "English")
                << setting << c.inputs;
}

// Where no rate exists the search says so with the window's message, and the window shows the
// results at the rate typed before: never a rate of 0 % without a word, nor a rate for an
// additional investment of 0.
void tst_Economic::rateNotFound() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, inputs);
    QList<Message> messages;
    const auto f = withMessages(setting, messages);
    enterWorkedExample(*f);
    f->setText("invest2box", inputs[0]);
    f->setText("consumption1box", inputs[1]);
    f->setText("consumption2box", inputs[2]);
    f->setText("sprice1box", inputs[3]);
    // A rate other than the load default of 5, so the check after the search proves the typed rate
    // is kept rather than reset.
    f->setText("interestbox", local("7.5", setting.locale));
    calc::searchInternalRate(*f);
    const bool de = setting.language == Language::German;
    // The sentence is framed by blanks and line breaks, and the comparison is exact, so every
    // blank of the frame counts in each language.
    const QString text =
        QStringLiteral("  \n") +
        (de ? "Interner Zinssatz nicht gefunden!   " : "Internal rate of return (IRR) not found!   ") +
        "\n   \n" + QString(17, ' ');
    QCOMPARE(messages, (QList<Message>{{Message::Icon::Information, "Info", text}}));
    QCOMPARE(f->text("interestbox"), local("7.5", setting.locale));
    const QStringList results = texts(*f, staticResults) + texts(*f, dynamicResults);
    const QStringList lines = f->items("List1");
    QCOMPARE(lines.size(), 41);
    calc::computeEconomicEfficiency(*f);
    QCOMPARE(texts(*f, staticResults) + texts(*f, dynamicResults), results); // at the rate typed before
    QCOMPARE(f->items("List1"), lines);
}

// A search on fields that cannot be read searches nothing: the one message names them, and the
// rate typed stays.
void tst_Economic::rateSearchOnUnreadableInputs() {
    QList<Message> messages;
    // settings[1] is the German setting, as the German row of windowTexts shows, so the message
    // and caption are German.
    const auto f = withMessages(settings[1], messages);
    enterWorkedExample(*f);
    f->setText("invest2box", "zwölftausend");
    calc::searchInternalRate(*f);
    QCOMPARE(messages, (QList<Message>{{Message::Icon::Information, "Info",
                                        "Berechnung nicht möglich!\n\nBitte eine Zahl eingeben für:\n"
                                        "Anfangsinvestition, 2. Verbesserte oder neue Lösung"}}));
    // The rate stays at its load default and no net present value is written.
    QCOMPARE(f->text("interestbox"), QStringLiteral("5"));
    QCOMPARE(f->text("npvbox"), QString());
}

void tst_Economic::badInputsThroughTheMenus() {
    QFETCH(Setting, setting);
    QLocale::setDefault(setting.locale);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::economicEfficiency(), setting.language);
    // No-op handlers keep message boxes and print output from waiting while each action runs on
    // each bad text. The previous handlers are put back at the end.
    const auto previousMessages = ui::setMessageHandler([](QWidget*, const Message&) {});
    const auto previousPrint = ui::setPrintHandler([](QWidget*) {});
    enterWorkedExample(w->form());
    // 3e38 is within single range, and its sums and multiples are not.
    const QStringList bad{"",      " ",      "abc",    "-5",  "1e400", "1e39", "3e38",
                          "-3e38", "-1e308", "1e-320", "nan", "inf",   "0",    "-0"};
    // For every input field, each bad text is typed in turn, then the rate search, Print and
    // Program Information run and Calculate is clicked. The window must stay visible, and no
    // result label may show nan or inf in any letter case. The field gets its earlier text back
    // before the next field, so only one field is bad at a time.
    for (const QString& field : calc::economicEfficiency().inputFields()) {
        auto* edit = w->findChild<QLineEdit*>(field);
        const QString before = edit->text();
        for (const QString& text : bad) {
            type(edit, text);
            for (const char* entry : {"InternalReturnRate", "Print", "ProgramInformation"})
                w->findChild<QAction*>(entry)->trigger();
            QTest::mouseClick(w->findChild<QPushButton*>("Rechnen"), Qt::LeftButton);
            QVERIFY(w->isVisible());
            for (const QString& result : calc::economicEfficiency().resultLabels()) {
                const QString shown = shownIn(w, result);
                QVERIFY2(!shown.contains("nan", Qt::CaseInsensitive) &&
                             !shown.contains("inf", Qt::CaseInsensitive),
                         qPrintable(field + " \"" + text + "\": " + result + " " + shown));
            }
            // A table with its heads, or none where an input cannot be read.
            QVERIFY(w->form().items("List1").size() != 1);
        }
        type(edit, before);
    }
    ui::setMessageHandler(previousMessages);
    ui::setPrintHandler(previousPrint);
    // The default locale goes back to english, so later tests start from the same locale.
    QLocale::setDefault(english);
}

void tst_Economic::windowTexts_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("captions"); // Label1 ... Label38 but the units
    QTest::addColumn<QStringList>("menus");    // menu titles and entries, separators as "-"
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("information");
    // Each row lists the labels' captions in the order windowTexts reads them, the menu texts with
    // access keys only on the menu titles, the button text, and the program information text.
    QTest::newRow("English")
        << settings[0]
        << QStringList{"useful life",
                       "running hours per year",
                       "energy price",
                       "interest rate",
                       "1. standard or existing solution",
                       "2. improved or new solution",
                       "machine type",
                       "initial investment",
                       "power consumption",
                       "interval between servicing",
                       "price for each service",
                       "energy costs",
                       "services required",
                       "service costs",
                       "total costs of ownership (static calculation)",
                       "dynamic calculation",
                       "additional investment for solution 2:",
                       "present value of future cash flows (savings) based on discounted "
                       "cash flow analysis:",
                       "net present value of investment:",
                       "return of investment in month:",
                       "cash flow table"}
        << QStringList{"&File",
                       "New Calculation",
                       "-",
                       "Print Calculation",
                       "Save as PDF…",
                       "-",
                       "End",
                       "&Calculate",
                       "Internal Rate of Return (IRR)",
                       "?",
                       "Program Information"}
        << "Calculate"
        << "KAMBRIO 1.02    \n    \nCalculation program for evaluating the economic "
           "efficiency of             \nindustrial investments in the field of vacuum pumps "
           "and                   \ncompressors.    \n    \nInterest rates indicated are "
           "nominal rates per year. Computing            \nis carried out with monthly "
           "compounding of interest.    \n    \nCalculation results are provided without any "
           "obligation.               \n\n© 2006–2008 Kestrava. All rights reserved.";
    QTest::newRow("German")
        << settings[1]
        << QStringList{"Nutzungsdauer",
                       "Betriebsstunden pro Jahr",
                       "Energiekosten",
                       "Zinssatz",
                       "1. Standard- oder existierende Lösung",
                       "2. Verbesserte oder neue Lösung",
                       "Maschinenbezeichnung",
                       "Anfangsinvestition",
                       "Energieverbrauch",
                       "Serviceintervall",
                       "Preis je Service",
                       "Energiekosten",
                       "Anzahl Services",
                       "Servicekosten",
                       "Summe Kosten (statische Berechnung)",
                       "Dynamische Berechnung (Kapitalwertmethode)",
                       "Mehrinvestition für Lösung 2:",
                       "Kapitalwert der Investition (present value of future cash flows)",
                       "Nettobarwert der Investition",
                       "Amortisation in Monat",
                       "Cash-flow-Tabelle"}
        << QStringList{"&Datei",
                       "Neu",
                       "-",
                       "Drucken",
                       "Als PDF speichern…",
                       "-",
                       "Ende",
                       "&Berechnen",
                       "Interner Zinssatz",
                       "?",
                       "Programminformation"}
        << "Berechnen"
        << "KAMBRIO 1.02    \n    \nBerechnungsprogramm zur Bewertung der Wirtschaftlichkeit "
           "von      \nInvestitionen im Bereich Vakuumpumpen und Verdichter.    \n    \nDer "
           "angegebene Zinssatz ist der Nominalzins pro Jahr, die Verzinsung im     \nProgramm "
           "erfolgt monatlich zum Monatsende.    \n    \nDie Ausgabe der Berechnungsergebnisse "
           "erfolgt unter Ausschluss       \njeglicher Gewährleistung.\n\n© 2006–2008 "
           "Kestrava. Alle Rechte vorbehalten.";
}

void tst_Economic::windowTexts() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, menus);
    QFETCH(QString, calculate);
    QFETCH(QString, information);
    QLocale::setDefault(setting.locale);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::economicEfficiency(), setting.language);
    QCOMPARE(w->windowTitle(), QStringLiteral("KAMBRIO 1.02"));

    QStringList shownCaptions;
    // The numbers left out here are unit labels, plus the three prefix labels read next.
    for (int i : {1, 3, 5, 7, 9, 10, 11, 12, 14, 16, 18, 20, 22, 23, 25, 27, 28, 31, 34, 37, 38})
        shownCaptions << shownText(w->findChild<QLabel*>(QString("Label%1").arg(i)));
    QCOMPARE(shownCaptions, captions);
    QStringList prefixes;
    for (const char* name : {"Label29", "Label32", "Label35"})
        prefixes << w->findChild<QLabel*>(name)->text();
    QCOMPARE(prefixes, (QStringList{"I =", "PV =", "NPV ="}));

    QStringList shownMenus;
    // Every top-level action of the menu bar carries a menu. Titles are compared with their access
    // key, entries without it, and separators as "-".
    for (QAction* menu : w->findChild<QMenuBar*>()->actions()) {
        shownMenus << menu->text();
        for (QAction* entry : menu->menu()->actions())
            shownMenus << (entry->isSeparator() ? QStringLiteral("-") : ui::withoutAccessKey(entry->text()));
    }
    QCOMPARE(shownMenus, menus);

    // The load defaults, and no results yet.
    QCOMPARE(w->findChild<QLineEdit*>("epricebox")->text(), local("0.1", setting.locale));
    // Before any computation the fields hold the load defaults: 0.1 in the locale's notation, the
    // rate 5, an empty machine type and 0 for prices.
    QCOMPARE(w->findChild<QLineEdit*>("interestbox")->text(), QStringLiteral("5"));
    QCOMPARE(w->findChild<QLineEdit*>("type1box")->text(), QString());
    QCOMPARE(w->findChild<QLineEdit*>("sprice2box")->text(), QStringLiteral("0"));
    QCOMPARE(shownIn(w, "tco1"), QString());
    auto* list = w->findChild<QListWidget*>("List1");
    QCOMPARE(list->count(), 0);

    // The cash-flow table in a font whose characters all advance alike, so its columns line up:
    // the digits, the blank, the minus sign, the separators and the month lines' letters;
    // Calculate right of it.
    const QFontMetricsF metrics(list->font());
    // Alignment is checked per character rather than by font family: any font in which each listed
    // character advances as far as '0' lines the columns up. A failure names the character and the
    // family.
    const double advance = metrics.horizontalAdvance(QLatin1Char('0'));
    for (const QChar c : QStringLiteral("0123456789 -.,:monthMonat()=|"))
        QVERIFY2(metrics.horizontalAdvance(c) == advance,
                 qPrintable(QStringLiteral("'%1' in %2").arg(c).arg(QFontInfo(list->font()).family())));
    auto* button = w->findChild<QPushButton*>("Rechnen");
    QCOMPARE(shownText(button), calculate);
    // Positions are compared only after the window is exposed, once its layout has placed the
    // widgets.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Calculate's left edge must lie at or right of the list's right edge.
    QVERIFY(button->mapTo(w, QPoint(0, 0)).x() >= list->mapTo(w, QPoint(list->width(), 0)).x());

    QList<Message> messages;
    // A recording handler catches the Program Information box, titled with the entry's English
    // name, with its text in the setting's language.
    const auto previous = ui::setMessageHandler([&](QWidget*, const Message& m) { messages << m; });
    w->findChild<QAction*>("ProgramInformation")->trigger();
    QCOMPARE(messages, (QList<Message>{{Message::Icon::Information, "Program Information", information}}));
    ui::setMessageHandler(previous);
    QLocale::setDefault(english);
}

void tst_Economic::windowMenus() {
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        const QString name = calc::economicEfficiency().windowName(setting.language);
        QPointer<CalcWindow> w = windows.open(calc::economicEfficiency(), setting.language);
        QStringList printed;
        // The print handler records what the window shows when it prints: the net present value
        // and the number of rows in the list widget.
        const auto previous = ui::setPrintHandler([&](QWidget* window) {
            printed << shownIn(window, "npvbox")
                    << QString::number(window->findChild<QListWidget*>("List1")->count()); // below the heads
        });
        const auto edit = [&](const char* field) { return w->findChild<QLineEdit*>(field); };
        type(edit("invest1box"), "10000");
        type(edit("consumption1box"), "10");
        type(edit("sinterval1box"), "1000");
        type(edit("sprice1box"), "300");
        type(edit("invest2box"), "12000");
        type(edit("consumption2box"), "8");
        type(edit("sinterval2box"), "2000");
        type(edit("sprice2box"), "300");
        type(edit("type1box"), "G 01");

        // Print computes first.
        w->findChild<QAction*>("Print")->trigger();
        // -52.02 is the worked example at 5 %, so Print computed before printing. The 39 rows are
        // the 41 table lines less the two heads, which the window shows in the List1Heads label.
        QCOMPARE(printed, (QStringList{local("-52.02", setting.locale), "39"}));

        // The rate search, its table shown at the end.
        w->findChild<QAction*>("InternalReturnRate")->trigger();
        // Reached through the menu, the search finds the same 3.23 as the form-level rate test.
        QCOMPARE(edit("interestbox")->text(), local("3.23", setting.locale));
        QCOMPARE(w->focusWidget(), edit("interestbox")); // a screen reader says the rate found
        QCOMPARE(shownIn(w, "npvbox"), local("0.01", setting.locale));
        // The column heads stand above the entries and stay there while they scroll.
        auto* list = w->findChild<QListWidget*>("List1");
        QCOMPARE(shownIn(w, "List1Heads").split('\n'), w->form().items("List1").mid(0, 2));
        QCOMPARE(list->count(), 39);
        // Widget rows are table indices less 2, because the heads are not rows: lineOf(12) - 2 is
        // row 11, the line of month 12.
        QCOMPARE(list->item(static_cast<int>(lineOf(12) - 2))->text().left(12),
                 setting.language == Language::German ? "Monat 12:   " : "month 12:   ");
        list->scrollToBottom();
        QVERIFY(w->findChild<QLabel*>("List1Heads")->isVisible());
        // A screen reader says a month as its cells, each after its column's head.
        const QString spoken =
            list->item(static_cast<int>(lineOf(12) - 2))->data(Qt::AccessibleTextRole).toString();
        // Six cells: the month label and then the five values, each after its column's head.
        const QStringList cells = spoken.split(QStringLiteral(", "));
        QCOMPARE(cells.size(), qsizetype(6));
        QCOMPARE(cells.first(), setting.language == Language::German ? "Monat 12:" : "month 12:");
        QVERIFY2(cells[1].startsWith(setting.language == Language::German ? "Energie(1) " : "energy(1) "),
                 qPrintable(spoken));
        QVERIFY2(cells[5].startsWith(setting.language == Language::German ? "Profit(2) " : "saving(2) "),
                 qPrintable(spoken));

        // Calculate clears the table before it lists the months again.
        QTest::mouseClick(w->findChild<QPushButton*>("Rechnen"), Qt::LeftButton);
        // Still 39 rows, not 78, so the list was cleared before it was filled again.
        QCOMPARE(list->count(), 39);

        // New Calculation: the window closes and opens again with its load defaults.
        w->findChild<QAction*>("New")->trigger();
        // The window is deleted later; delivering the posted DeferredDelete events now makes the
        // QPointer null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        // The reopened window is a new object, found by the calculator's window name for the
        // language.
        w = windows.window(name);
        QVERIFY(w);
        QCOMPARE(edit("interestbox")->text(), QStringLiteral("5"));
        QCOMPARE(edit("invest1box")->text(), QStringLiteral("0"));
        QCOMPARE(edit("type1box")->text(), QString());
        QCOMPARE(w->findChild<QListWidget*>("List1")->count(), 0);
        // The kept machine type is reset too, not only the field that shows it.
        QCOMPARE(w->form().keptText("type1"), QString());

        // End closes the window.
        w->findChild<QAction*>("End")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        // After End, no window by that name remains.
        QVERIFY(!windows.window(name));
        ui::setPrintHandler(previous);
    }
    QLocale::setDefault(english);
}

void tst_Economic::openedFromTheMenu() {
    // The whole application with its main window; its menu action opens the calculator window for
    // the language chosen.
    Application app;
    MainWindow* main = app.mainWindow();
    auto* item = main->findChild<QAction*>("invest");
    QVERIFY(item->isEnabled());
    item->trigger();
    // English is chosen first, so only invest_e exists.
    QVERIFY(app.calculators().window("invest_e"));
    QVERIFY(!app.calculators().window("invest_d"));
    // After switching to German the same action opens invest_d, while invest_e keeps its English
    // button text.
    QTest::mouseClick(main->findChild<QRadioButton*>("Option6"), Qt::LeftButton); // Deutsch
    item->trigger();
    CalcWindow* germanWindow = app.calculators().window("invest_d");
    QVERIFY(germanWindow);
    QCOMPARE(shownText(germanWindow->findChild<QPushButton*>("Rechnen")), QStringLiteral("Berechnen"));
    QCOMPARE(shownText(app.calculators().window("invest_e")->findChild<QPushButton*>("Rechnen")),
             QStringLiteral("Calculate"));
}

// QTEST_MAIN supplies main and runs the private slots in declared order, each _data function
// before its test.
QTEST_MAIN(tst_Economic)
#include "tst_economic.moc"
