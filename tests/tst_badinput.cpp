#include "app/application.h"
#include "calc/batch.h"
#include "calc/calculators.h"
#include "calctest.h"
#include "core/numbers.h"
#include "selection/search.h"
#include "ui/calculatorwindows.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <functional>
#include <map>
#include <set>
#include <tuple>

using calc::Button;
using calc::CalculatorDescription;
using calc::refusal;
using calc::ScrollColumn;

// The bad-input matrix: every input field of every window gets each text an engineer may type,
// in an English locale with the English window and a German locale with the German window (and
// the texts whose reading depends on the locale also with the other window language), and the
// window must show what its computation's rules say: the field's replacement text or the text as
// typed, results that are those of the replaced input (or of the value an unreadable text counts
// as), results kept from before, and the message boxes the rules call for.
//
// Each row starts from a freshly opened window (its load step has run). Where the load defaults
// leave every result at 0 whatever one field holds, the inputs of a worked example are typed
// first, so that a row can tell a replacement from a kept or failed result. Then only the field
// under test is set and Calculate is pressed.

namespace {

// ---------------------------------------------------------------------------------------------
// The texts and how a locale reads them.

const QString kLong = QString(10000, QLatin1Char('9')); // a number beyond the range of double
const QStringList kTexts{"", " ", "abc", "-5", "0", "1e400", "nan", "inf", kLong, "1,5", "1.5"};
// One, written with 10000 characters: readable, unlike the nines (written in the row's locale).
const QString kLongOne = "1." + QString(9998, QLatin1Char('0'));

// What a text is to the program's reading rules: "1.5" is one and a half in an English locale
// and unreadable in a German one (a group separator), "1,5" the other way round; "1e400" lies
// beyond double range; "nan" and "inf" are not numbers.
enum class Class { Empty, Blank, Unreadable, Negative, Zero, Decimal };

Class classOf(const QString& text, const QLocale& locale) {
    if (text.isEmpty()) return Class::Empty;
    if (text == QLatin1String(" ")) return Class::Blank;
    if (text == QLatin1String("-5")) return Class::Negative;
    if (text == QLatin1String("0")) return Class::Zero;
    if (text == local("1.5", locale) || text == local(kLongOne, locale)) return Class::Decimal;
    return Class::Unreadable;
}

// A readable text as an English locale writes it.
QString inEnglish(const QString& text, const QLocale& locale) {
    return classOf(text, locale) == Class::Decimal
               ? QString(text).replace(locale.decimalPoint(), QStringLiteral("."))
               : text;
}

QString shortName(const QString& text) {
    if (text == kLong) return QStringLiteral("<10000 nines>");
    if (text.size() > 100)
        return QStringLiteral("<1") + text.at(1) + QStringLiteral("0000... (10000 characters)>");
    return '"' + text + '"';
}

// The texts of the matrix for a combination of locale and window language. Where the locale and
// the language differ, only the texts whose reading depends on the locale.
QStringList textsFor(const Setting& setting, bool crossed) {
    const QString longOne = local(kLongOne, setting.locale);
    if (crossed) return {"1,5", "1.5", longOne};
    return kTexts + QStringList{longOne};
}

struct Combination {
    const char* name;
    Setting setting;
    bool crossed;
};
const Combination combinations[] = {
    {"English locale, English window", {english, Language::English}, false},
    {"German locale, German window", {german, Language::German}, false},
    {"English locale, German window", {english, Language::German}, true},
    {"German locale, English window", {german, Language::English}, true},
};

// ---------------------------------------------------------------------------------------------
// What Calculate does with a text of each class in one field.

// The text that was typed, wherever an expectation holds it.
const QString kTyped = QStringLiteral("<typed>");
// The number text of the value typed.
const QString kNumberText = QStringLiteral("<number text>");

// A control (or hand-over entry) with the text it shows: a number with '.' as decimal
// separator, or a text in the window's two languages.
struct Shows {
    QString name;
    Bilingual text;
};
Shows shows(const QString& name, const QString& text) {
    return {name, {text, text}};
}
using Changes = std::vector<Shows>;

// Hand-over entries, held in the window's picture beside its controls.
const QString kType = QStringLiteral("hand-over type");
const QString kVolume = QStringLiteral("hand-over volume flow");
const QString kPressure = QStringLiteral("hand-over pressure");

// A message box in a window's language.
using MessageIn = std::function<Message(Language)>;

struct Outcome {
    enum class Kind {
        Computes,    // the field keeps the text; the window shows what the computation gives for it
        Replaces,    // the field shows `text`; the window shows what it shows when `text` is typed
        CountsAs,    // the field keeps the text; the rest as when `text` is typed, but for `changes`
        Gives,       // the field keeps the text; the rest as before Calculate, but for `changes`, and
                     // `message` if there is one
        Refuses,     // the field keeps the text; `message` names it; nothing else changes but `changes`
        FindsNothing // (main window) the field keeps the text, the list stays empty, not-found message
    };
    Kind kind = Kind::Computes;
    QString text = {};
    Changes changes = {};
    MessageIn message = {};
};

Outcome computes() {
    return {Outcome::Kind::Computes};
}
Outcome replaces(const QString& text) {
    return {Outcome::Kind::Replaces, text};
}
Outcome countsAs(const QString& text, Changes changes = {}) {
    return {Outcome::Kind::CountsAs, text, std::move(changes)};
}
Outcome gives(Changes changes, MessageIn message = {}) {
    return {Outcome::Kind::Gives, {}, std::move(changes), std::move(message)};
}
Outcome keeps() {
    return gives({});
}
Outcome refuses(MessageIn message, Changes changes = {}) {
    return {Outcome::Kind::Refuses, {}, std::move(changes), std::move(message)};
}

Outcome findsNothing() {
    return {Outcome::Kind::FindsNothing};
}

// One field: what each class of text leads to.
struct FieldRule {
    QString field;
    Outcome empty, blank, unreadable, negative, zero, decimal;

    const Outcome& of(Class c) const {
        switch (c) {
        case Class::Empty:
            return empty;
        case Class::Blank:
            return blank;
        case Class::Unreadable:
            return unreadable;
        case Class::Negative:
            return negative;
        case Class::Zero:
            return zero;
        case Class::Decimal:
            break;
        }
        return decimal;
    }
};

// A field that replaces every text it cannot use by `text` and computes with the rest.
FieldRule replacing(const QString& field, const QString& text, bool negative, bool zero) {
    return {field,
            replaces(text),
            replaces(text),
            replaces(text),
            negative ? replaces(text) : computes(),
            zero ? replaces(text) : computes(),
            computes()};
}

// A field whose empty and unreadable texts count as `text`, without being replaced.
FieldRule counting(const QString& field, const QString& text, Changes changes = {}) {
    return {field,
            countsAs(text, changes),
            countsAs(text, changes),
            countsAs(text, changes),
            computes(),
            computes(),
            computes()};
}

// A field of the windows that test nothing: an empty or unreadable text computes nothing.
FieldRule untested(const QString& field) {
    return {field, keeps(), keeps(), keeps(), computes(), computes(), computes()};
}

// The message boxes that refuse a calculation: "Calculation not possible!", what the input needs and
// the field's caption, with the icon and title of the window's other messages.
MessageIn refusal(Message::Icon icon, const QString& title, const Bilingual& need, const Bilingual& caption) {
    return [=](Language language) {
        const bool de = language == Language::German;
        return Message{icon, title,
                       QStringList{de ? "Berechnung nicht möglich!" : "Calculation not possible!", "",
                                   need.in(language), caption.in(language)}
                           .join(QLatin1Char('\n'))};
    };
}
const Bilingual kNumber{"Bitte eine Zahl eingeben für:", "Please enter a number for:"};
const Bilingual kAboveZero{"Bitte eine Zahl größer als 0 eingeben für:",
                           "Please enter a number greater than 0 for:"};
const Bilingual kNotNegative{"Bitte eine Zahl größer oder gleich 0 eingeben für:",
                             "Please enter a number of 0 or more for:"};
// The conveying window's boxes have no icon and the title "Information"; the economic window's the
// information icon and "Info"; the other calculators' the exclamation icon and "Info".
MessageIn conveyingRefusal(const Bilingual& need, const Bilingual& caption) {
    return refusal(Message::Icon::None, QStringLiteral("Information"), need, caption);
}
MessageIn economicRefusal(const Bilingual& caption) {
    return refusal(Message::Icon::Information, QStringLiteral("Info"), kNumber, caption);
}
MessageIn warning(const Bilingual& need, const Bilingual& caption) {
    return refusal(Message::Icon::Exclamation, QStringLiteral("Info"), need, caption);
}

const Bilingual kLoadingTime{"Aufladezeit", "loading time"};
const Bilingual kSuctionCapacity{"mittlerer Volumenstrom des Verdichters (Saugvermögen)",
                                 "average volume flow of the compressor (suction capacity)"};
const Bilingual kVesselVolume{"Speichervolumen", "vessel volume"};

// A field whose guard "above 0" decides whether the window computes: an empty or unreadable text
// lets the computation try and fail to `failed`; 0 or below gives the same and a message naming it.
FieldRule guarded(const QString& field, const Changes& failed, const Bilingual& caption) {
    const Outcome tried = gives(failed);
    const Outcome refused = gives(failed, warning(kAboveZero, caption));
    return {field, tried, tried, tried, refused, refused, computes()};
}

// A field's caption in the calculator's two windows.
Bilingual captionOf(const QString& id, const QString& field) {
    const CalculatorDescription& calculator = *calc::find(id);
    return {calculator.fieldCaption(field, Language::German),
            calculator.fieldCaption(field, Language::English)};
}

// The conveying window refuses a text it cannot read, naming the field; its results show 0.
const Changes kNoConveying{shows("my", "0"), shows("vsaug", "0"), shows("Druckwert", "0"),
                           shows("dpmbar", "0")};
Outcome conveyingUnreadable(const QString& field) {
    return refuses(conveyingRefusal(kNumber, captionOf("calc28", field)), kNoConveying);
}

// The economic window refuses a text it cannot read, naming the field; it shows no results then.
Outcome economicUnreadable(const QString& field) {
    return refuses(economicRefusal(captionOf("invest", field)));
}
FieldRule economicNumber(const QString& field) {
    const Outcome unreadable = economicUnreadable(field);
    return {field, unreadable, unreadable, unreadable, computes(), computes(), computes()};
}

// Pump-down and loading by machine: a text it cannot read is named; a number the search by duty
// refuses is named with the search's reason; its table is then empty, as typing left it.
MessageIn dutyNumber(const QString& field) {
    return warning(kNumber, captionOf("calc29", field));
}
MessageIn dutyCheck(const QString& field, const Bilingual& problem) {
    return warning({problem.de + "\nBitte prüfen Sie:", problem.en + "\nPlease check:"},
                   captionOf("calc29", field));
}
FieldRule dutyField(const QString& field, const Outcome& negative, const Outcome& zero,
                    const Outcome& decimal) {
    const Outcome unreadable = refuses(dutyNumber(field));
    return {field, unreadable, unreadable, unreadable, negative, zero, decimal};
}
// A field that may stay empty: an empty or blank text means none.
FieldRule optionalDutyField(const QString& field, const Outcome& negative, const Outcome& zero,
                            const Outcome& decimal) {
    return {field, computes(), computes(), refuses(dutyNumber(field)), negative, zero, decimal};
}
// A pipe length without diameter, or the other way round.
Message halfPipe(Language language) {
    Message m =
        warning({"Bitte beide Angaben oder keine eingeben für:", "Please enter both values or neither for:"},
                captionOf("calc29", "rohrlaenge"))(language);
    m.text += '\n' + captionOf("calc29", "rohrdurchm").in(language);
    return m;
}

struct CalculatorMatrix {
    QString id;
    // Inputs of a worked example, typed before the field under test (not into it).
    QList<QPair<QString, QString>> example;
    std::vector<FieldRule> fields;
};

const Bilingual kAllVapour{"gesamte Wassermenge ist gasförmig (Dampf)",
                           "water is completely gaseous (vapour)"};

// The search by duty's reasons for refusing an input, as the matrix's texts are written.
const Bilingual kDutyVolume{"Das Behältervolumen muss eine Zahl über 0 und höchstens 1000000000 l sein.",
                            "The vessel volume must be a number above 0 and at most 1000000000 l."};
const Bilingual kDutyStart{
    "Der Anfangsdruck muss über 0 und darf nicht über 1013,25 mbar (abs.) liegen, der Normatmosphäre.",
    "The start pressure must lie above 0 and not above 1013.25 mbar (abs.), the standard atmosphere."};
const Bilingual kDutyEnd{"Der Enddruck muss über 0 mbar (abs.) und darf nicht über dem Anfangsdruck liegen.",
                         "The end pressure must lie above 0 mbar (abs.) and not above the start pressure."};
const Bilingual kDutyTime{"Die geforderte Zeit muss eine Zahl über 0 s sein.",
                          "The required time must be a number above 0 s."};
const Bilingual kDutyReserve{"Die maximale Reserve muss eine Zahl nicht unter 0 % sein.",
                             "The maximum reserve must be a number not below 0 %."};
const Bilingual kDutyUndersize{"Die maximale Unterschreitung muss eine Zahl nicht unter 0 % sein.",
                               "The maximum undersize must be a number not below 0 %."};
const Bilingual kDutyLeak{"Die Leckrate muss eine Zahl nicht unter 0 mbar·l/s sein.",
                          "The leak rate must be a number not below 0 mbar·l/s."};

const Bilingual kDutyProcess{"Die Prozessgaslast muss eine Zahl nicht unter 0 mbar·l/s sein.",
                             "The process gas load must be a number not below 0 mbar·l/s."};
const Bilingual kDutyAfter{
    "Die Zeit des erreichten Drucks muss eine Zahl über 0 und höchstens 1000000000000 s "
    "sein.",
    "The time of the base pressure must be a number above 0 and at most 1000000000000 s."};

const std::vector<CalculatorMatrix>& calculatorMatrix() {
    static const std::vector<CalculatorMatrix> matrix{
        // Air density: stopping form, so an unreadable text ends the computation at its first read.
        {"calc01",
         {},
         {{"p", replaces("0"), replaces("0"), keeps(), replaces("0"), computes(), computes()},
          {"t", replaces("0"), replaces("0"), keeps(), computes(), computes(), computes()}}},
        // Water: an unreadable pressure fails the test "below 0" and becomes "0", an unreadable
        // temperature fails "below -50" and becomes "-50"; a blank is not tested for.
        {"calc02",
         {},
         {replacing("wddruck", "0", true, false),
          {"wdtemp", replaces("0"), replaces("-50"), replaces("-50"), computes(), computes(), computes()}}},
        // Humid air: as water; an unreadable mass ratio stays and gives the all-vapour text.
        {"calc03",
         {},
         {replacing("pgemisch", "0", true, false),
          {"tgemisch", replaces("0"), replaces("-50"), replaces("-50"), computes(), computes(), computes()},
          {"xratio", replaces("0"), countsAs("0", {{"infotext", kAllVapour}}),
           countsAs("0", {{"infotext", kAllVapour}}), computes(), computes(), computes()}}},
        {"calc04", {}, {replacing("h", "0", true, false)}},
        // Mass flow: stopping form; a negative mass flow is accepted.
        {"calc10",
         {{"m", "100"}},
         {{"m", replaces("0"), replaces("0"), keeps(), computes(), computes(), computes()},
          {"p", replaces("0"), replaces("0"), keeps(), replaces("0"), computes(), computes()},
          {"t", replaces("0"), replaces("0"), keeps(), computes(), computes(), computes()}}},
        {"calc11",
         {{"v1", "100"}},
         {replacing("v1", "0", true, false), replacing("p1", "1000", true, true),
          replacing("t1", "0", false, false), replacing("p2", "1000", true, true),
          replacing("t2", "0", false, false)}},
        // Flow velocity: nothing is rewritten; an unreadable text counts as 0.
        {"calc12", {{"vstr", "100"}, {"drm", "50"}}, {counting("vstr", "0"), counting("drm", "0")}},
        // Jet flow: an unreadable pressure 2 takes the text of pressure 1.
        {"calc14",
         {{"druck1", "2000"}, {"dduese", "1"}},
         {replacing("druck1", "1000", true, true), replacing("druck2", "2000", true, true),
          replacing("temp1", "0", false, false), replacing("temp2", "0", false, false),
          replacing("dduese", "0", true, false)}},
        // Pipe pressure loss: nothing is rewritten; unreadable texts count as 0 (with the warnings
        // that 0 brings).
        {"calc15",
         {},
         {counting("Text1", "0"), counting("Text2", "0"), counting("Text3", "0"), counting("Text4", "0")}},
        // Required suction capacity: an unreadable volume is not replaced and gives 0.
        {"calc21",
         {{"v", "100"}},
         {{"v", replaces("0"), replaces("0"), countsAs("0"), computes(), computes(), computes()},
          replacing("p1", "1000", true, true),
          replacing("p2", "1000", true, true),
          replacing("t", "60", true, true)}},
        {"calc22",
         {{"v", "100"}},
         {{"v", replaces("0"), replaces("0"), countsAs("0"), computes(), computes(), computes()},
          replacing("p1", "1000", true, true),
          replacing("p2", "500", true, true),
          replacing("s", "50", true, true)}},
        // End pressure: an unreadable time or suction capacity makes the end pressure 0, which is
        // handed over; a negative one is accepted.
        {"calc23",
         {},
         {replacing("v", "1000", true, true),
          replacing("p1", "1000", true, true),
          {"s", replaces("0"), replaces("0"),
           gives(
               {shows("p2", "0"), shows(kType, kVacuumPump), shows(kVolume, kTyped), shows(kPressure, "0")}),
           computes(), computes(), computes()},
          {"t", replaces("0"), replaces("0"),
           gives({shows("p2", "0"), shows(kType, kVacuumPump), shows(kVolume, "50"), shows(kPressure, "0")}),
           computes(), computes(), computes()}}},
        // Pressure vessel loading: nothing is rewritten. A guard that cannot be evaluated counts as
        // passed and the computation fails to 0; a guard that is false gives the result 0 and a
        // message naming the field, the hand-over is written all the same.
        {"calc24",
         {{"ladvol", "1000"}, {"laddruck", "6000"}, {"ladzeit", "60"}},
         {counting("ladvol", "0"), counting("laddruck", "0", {shows(kPressure, kTyped)}),
          guarded("ladzeit",
                  {shows("ladsaugaus", "0"), shows(kType, kCompressor), shows(kVolume, "0"),
                   shows(kPressure, "6000")},
                  kLoadingTime)}},
        {"calc25",
         {{"ladvol", "1000"}, {"laddruck", "6000"}, {"ladsaug", "360"}},
         {counting("ladvol", "0"), counting("laddruck", "0", {shows(kPressure, kTyped)}),
          guarded("ladsaug",
                  {shows("ladzeitaus", "0"), shows(kType, kCompressor), shows(kVolume, kTyped),
                   shows(kPressure, "6000")},
                  kSuctionCapacity)}},
        {"calc26",
         {{"ladvol", "1000"}, {"ladsaug", "360"}, {"ladzeit", "60"}},
         {guarded("ladvol",
                  {shows("laddruckaus", "0"), shows(kType, kCompressor), shows(kVolume, "360"),
                   shows(kPressure, "0")},
                  kVesselVolume),
          counting("ladsaug", "0", {shows(kVolume, kTyped)}), counting("ladzeit", "0")}},
        // Vacuum clamping: an empty acceleration becomes "0", a safety factor below 1 or unreadable
        // "1"; other unreadable texts make the results that need them 0 and hand nothing over. A
        // negative pressure in the suckers sizes no sucker and is named in a message.
        {"calc27",
         {{"masse", "10"}},
         {counting("masse", "0"),
          {"beschl", replaces("0"),
           gives({shows("kraftaus", "0"), shows("aqueraus", "0"), shows("durchmaus", "0"),
                  shows("saugaus", "0")}),
           gives({shows("kraftaus", "0"), shows("aqueraus", "0"), shows("durchmaus", "0"),
                  shows("saugaus", "0")}),
           computes(), computes(), computes()},
          replacing("sicher", "1", true, true),
          {"saugvac", countsAs("1000"), countsAs("1000"), countsAs("1000"),
           gives({shows("kraftaus", "588.6"), shows("aqueraus", "0"), shows("durchmaus", "0"),
                  shows("saugaus", "0")},
                 warning(kNotNegative, {"Vakuum im Sauger", "sucker inside vacuum"})),
           computes(), computes()},
          counting("Anzahl", "0")}},
        // Conveying: empty texts become "0"; the window refuses a text it cannot read, naming the
        // field, and a negative solid mass flow; its results then show 0. A negative diameter,
        // velocity, length, elevation or number of bends becomes "0"; the additional drop is written
        // back as the number text of its absolute value.
        {"calc28",
         {{"qskgh", "1000"}, {"dl", "50"}, {"dh", "10"}, {"ik", "2"}, {"dmm", "80"}},
         {{"vstart", replaces("0"), conveyingUnreadable("vstart"), conveyingUnreadable("vstart"),
           replaces("0"), computes(), computes()},
          {"qskgh", replaces("0"), conveyingUnreadable("qskgh"), conveyingUnreadable("qskgh"),
           refuses(conveyingRefusal(kNotNegative, {"Schüttgutmassenstrom", "solid mass flow"}), kNoConveying),
           computes(), computes()},
          {"dl", replaces("0"), conveyingUnreadable("dl"), conveyingUnreadable("dl"), replaces("0"),
           computes(), computes()},
          {"dh", replaces("0"), conveyingUnreadable("dh"), conveyingUnreadable("dh"), replaces("0"),
           computes(), computes()},
          {"ik", replaces("0"), conveyingUnreadable("ik"), conveyingUnreadable("ik"), replaces("0"),
           computes(), computes()},
          {"dmm", replaces("0"), conveyingUnreadable("dmm"), conveyingUnreadable("dmm"), replaces("0"),
           computes(), computes()},
          {"dpzus", replaces("0"), conveyingUnreadable("dpzus"), conveyingUnreadable("dpzus"), replaces("5"),
           computes(), replaces(kNumberText)}}},
        // Pump-down by machine: the required time, the pipe and the leak may stay empty (none); a
        // pipe needs both its length and its diameter.
        {"calc29",
         {{"vol", "500"}, {"p2", "50"}, {"zeit", "30"}},
         {dutyField("vol", refuses(dutyCheck("vol", kDutyVolume)), refuses(dutyCheck("vol", kDutyVolume)),
                    computes()),
          // A start of 1.5 mbar lies below the end pressure.
          dutyField("p1", refuses(dutyCheck("p1", kDutyStart)), refuses(dutyCheck("p1", kDutyStart)),
                    refuses(dutyCheck("p2", kDutyEnd))),
          dutyField("p2", refuses(dutyCheck("p2", kDutyEnd)), refuses(dutyCheck("p2", kDutyEnd)), computes()),
          optionalDutyField("zeit", refuses(dutyCheck("zeit", kDutyTime)),
                            refuses(dutyCheck("zeit", kDutyTime)), computes()),
          dutyField("reserve", refuses(dutyCheck("reserve", kDutyReserve)), computes(), computes()),
          dutyField("unterdim", refuses(dutyCheck("unterdim", kDutyUndersize)), computes(), computes()),
          optionalDutyField("rohrlaenge", refuses(halfPipe), refuses(halfPipe), refuses(halfPipe)),
          optionalDutyField("rohrdurchm", refuses(halfPipe), refuses(halfPipe), refuses(halfPipe)),
          optionalDutyField("leckrate", refuses(dutyCheck("leckrate", kDutyLeak)), computes(), computes()),
          // The gas's temperature may lie below 0 degrees C; empty, it is air's 20 degrees C.
          optionalDutyField("temperatur", computes(), computes(), computes()),
          optionalDutyField("prozessgas", refuses(dutyCheck("prozessgas", kDutyProcess)), computes(),
                            computes()),
          optionalDutyField("nach", refuses(dutyCheck("nach", kDutyAfter)),
                            refuses(dutyCheck("nach", kDutyAfter)), computes())}},
        // Isentropic efficiency: only an empty volume flow is rewritten; an unreadable text counts
        // as 0, and an unreadable power consumption leaves the efficiency empty.
        {"calc13",
         {{"volstr", "100"}, {"druck1", "1000"}, {"druck2", "2000"}, {"Text1", "4"}},
         {{"volstr", replaces("0"), countsAs("0"), countsAs("0"), computes(), computes(), computes()},
          counting("druck1", "0"),
          counting("druck2", "0"),
          counting("Text1", "0", {shows("Label13", "")})}},
        // Economic efficiency: the window refuses a number it cannot read, naming the field, and
        // computes nothing; a service interval shorter than a month of running, or none, becomes
        // "0"; the machine types are only texts.
        {"invest",
         {{"invest1box", "10000"},
          {"consumption1box", "10"},
          {"sinterval1box", "1000"},
          {"sprice1box", "300"},
          {"invest2box", "12000"},
          {"consumption2box", "8"},
          {"sinterval2box", "2000"},
          {"sprice2box", "300"}},
         {economicNumber("yearsbox"),
          economicNumber("hoursbox"),
          economicNumber("epricebox"),
          economicNumber("interestbox"),
          {"type1box", computes(), countsAs(""), countsAs(""), countsAs(""), countsAs(""), countsAs("")},
          {"type2box", computes(), countsAs(""), countsAs(""), countsAs(""), countsAs(""), countsAs("")},
          economicNumber("invest1box"),
          economicNumber("invest2box"),
          economicNumber("consumption1box"),
          economicNumber("consumption2box"),
          // (2000 h a year run 166.67 h a month.)
          {"sinterval1box", economicUnreadable("sinterval1box"), economicUnreadable("sinterval1box"),
           economicUnreadable("sinterval1box"), replaces("0"), replaces("0"), replaces("0")},
          {"sinterval2box", economicUnreadable("sinterval2box"), economicUnreadable("sinterval2box"),
           economicUnreadable("sinterval2box"), replaces("0"), replaces("0"), replaces("0")},
          economicNumber("sprice1box"),
          economicNumber("sprice2box")}},
        {"calc30", {}, {untested("Text1"), untested("Text2")}},
        // A number of machines of 0 or less is outside what the multiplication handles.
        {"calc32",
         {},
         {untested("Text1"), {"Text2", keeps(), keeps(), keeps(), keeps(), keeps(), computes()}}},
        {"calc31",
         {},
         {untested("Text1"), untested("Text2"), untested("Text3"), untested("Text4"), untested("Text5"),
          untested("Text6")}},
    };
    return matrix;
}

// The main window's search inputs; a required volume flow of 100 m³/h is typed first into
// vol_ein (where it is not the field under test), so that the tolerances take part.
struct SearchMatrix {
    QString field;
    bool compressor;
    FieldRule rule;
};

const std::vector<SearchMatrix>& searchMatrix() {
    static const std::vector<SearchMatrix> matrix{
        {"vol_ein", false, replacing("vol_ein", "0", true, false)},
        {"druck_ein", false, replacing("druck_ein", "1000", true, true)},
        {"druck_ein", true, replacing("druck_ein", "0", true, false)},
        {"volzus_ein", false, replacing("volzus_ein", "0", true, false)},
        // Not normalised: with V > 0 an unreadable undersize fails every check.
        {"vol_undim",
         false,
         {"vol_undim", findsNothing(), findsNothing(), findsNothing(), computes(), computes(), computes()}},
    };
    return matrix;
}

// ---------------------------------------------------------------------------------------------
// What a window shows: every named text box, result label, list and scroll bar, and the
// hand-over record.

using Picture = QMap<QString, QString>;

void addHandOver(Picture& picture, const HandOver& state, const QLocale& locale) {
    picture[kType] = state.app_typ.text(locale);
    picture[kVolume] = state.app_vol.text(locale);
    picture[kPressure] = state.app_druck.text(locale);
}

Picture pictureOf(CalcWindow* w, const HandOver& state, const QLocale& locale) {
    Picture picture;
    for (const QLineEdit* edit : w->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty()) picture[edit->objectName()] = edit->text();
    for (const QString& name : w->calculator().resultLabels())
        picture[name] = shownIn(w, name);
    for (const QListWidget* list : w->findChildren<QListWidget*>()) {
        QStringList lines; // the column heads above the entries, where the list has them
        if (const auto* heads = w->findChild<QLabel*>(list->objectName() + "Heads");
            heads && !heads->text().isEmpty())
            lines << heads->text().split(QLatin1Char('\n'));
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        picture[list->objectName()] = lines.join(QLatin1Char('\n'));
    }
    for (const ScrollColumn& column : w->calculator().scrollBars)
        picture[column.name] = QString::number(w->findChild<QScrollBar*>(column.name)->value());
    // A table the user fills in, as its rows stand.
    forEachElement(w->calculator().elements, [&](const calc::Element& element) {
        if (const auto* entries = std::get_if<calc::EntryTable>(&element))
            picture[entries->name] = calc::EntryTable::text(w->form().entries(entries->name));
    });
    addHandOver(picture, state, locale);
    return picture;
}

// What a run of a window shows before and after Calculate, and the messages Calculate brought.
struct Run {
    Picture before;
    Picture after;
    QList<Message> messages;
};

QList<Message> recorded;

// Types a text into a field as the user does; a long text is pasted.
void enter(QLineEdit* edit, const QString& text) {
    if (text.size() > 100) {
        edit->selectAll();
        edit->insert(text);
    } else {
        type(edit, text);
    }
}

QPushButton* calculateButton(CalcWindow* w) {
    for (const Button& button : w->calculator().buttons)
        if (button.role == Button::Role::Calculate) return w->findChild<QPushButton*>(button.name);
    qFatal("%s has no Calculate button", qPrintable(w->calculator().id));
}

// Opens the window fresh (a new program: no window variables kept from before), types the
// example inputs but the field's, then the text into the field, and presses Calculate.
Run runWindow(const CalculatorMatrix& m, const Setting& setting, const QString& field, const QString& text) {
    const CalculatorDescription* calculator = calc::find(m.id);
    QLocale::setDefault(setting.locale);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(*calculator, setting.language);
    for (const auto& [name, example] : m.example)
        if (name != field) type(w->findChild<QLineEdit*>(name), local(example, setting.locale));
    enter(w->findChild<QLineEdit*>(field), text);
    Run run;
    run.before = pictureOf(w, state, setting.locale);
    recorded.clear();
    QTest::mouseClick(calculateButton(w), Qt::LeftButton);
    run.after = pictureOf(w, state, setting.locale);
    run.messages = recorded;
    w->close();
    // Events the window posted and the deletion of the closed window; left over, they would pile
    // up across the rows and slow every later one down.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(english);
    return run;
}

// A number text of an English run as the locale writes it; other texts as they are.
QString inLocale(const QString& text, const QLocale& locale) {
    return num::read(text, english) ? local(text, locale) : text;
}

// The window's picture as the computation without a window gives it, computed in an English
// locale from the same inputs written the English way and shown in the row's locale: so a row in
// a German locale also shows that "1,5" is read as one and a half and written back as such.
Picture computedPicture(const CalculatorMatrix& m, const Setting& setting, const QString& field,
                        const QString& englishText, QList<Message>& messages) {
    QList<QPair<QString, QString>> settings;
    for (const auto& [name, example] : m.example)
        if (name != field) settings.append({name, example});
    settings.append({field, englishText});
    QString error;
    const std::optional<calc::BatchRun> run =
        calc::runBatch(*calc::find(m.id), settings, english, setting.language, &error);
    if (!run) qFatal("%s", qPrintable(error));
    Picture picture;
    for (const auto& [name, text] : run->results + run->inputs)
        picture[name] = inLocale(text, setting.locale);
    for (const auto& [name, lines] : run->lists)
        picture[name] = local(lines.join(QLatin1Char('\n')), setting.locale);
    Picture handedOver;
    addHandOver(handedOver, run->state, english);
    for (auto it = handedOver.begin(); it != handedOver.end(); ++it)
        picture[it.key()] = inLocale(it.value(), setting.locale);
    // Numbers in messages in the row's locale too ("the fastest takes 3,436 s").
    messages.clear();
    for (Message message : run->messages) {
        message.text.replace(QRegularExpression(QStringLiteral(R"((\d)\.(\d))")),
                             QStringLiteral("\\1") + setting.locale.decimalPoint() + QStringLiteral("\\2"));
        messages.append(message);
    }
    return picture;
}

QString expectedText(const Bilingual& text, const QString& typed, const Setting& setting) {
    const QString& t = text.in(setting.language);
    return t == kTyped ? typed : local(t, setting.locale);
}

// Compares two pictures entry by entry, so that a failure names the control.
void compare(const Picture& actual, const Picture& expected, const QString& what) {
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QVERIFY2(actual.contains(it.key()), qPrintable(what + ": no control " + it.key()));
        const QString shown = actual.value(it.key());
        QVERIFY2(shown == it.value(),
                 qPrintable(QStringLiteral("%1: %2 shows %3, expected %4")
                                .arg(what, it.key(), shortName(shown), shortName(it.value()))));
    }
}

// The reference runs, each needed by many rows.
std::map<std::tuple<QString, int, QString, QString>, Run> references;

const Run& reference(const CalculatorMatrix& m, int combination, const QString& field, const QString& text) {
    const auto key = std::make_tuple(m.id, combination, field, text);
    auto found = references.find(key);
    if (found == references.end())
        found = references.emplace(key, runWindow(m, combinations[combination].setting, field, text)).first;
    return found->second;
}

const FieldRule& ruleOf(const CalculatorMatrix& m, const QString& field) {
    for (const FieldRule& rule : m.fields)
        if (rule.field == field) return rule;
    qFatal("%s has no rule for %s", qPrintable(m.id), qPrintable(field));
}

const CalculatorMatrix& matrixOf(const QString& id) {
    for (const CalculatorMatrix& m : calculatorMatrix())
        if (m.id == id) return m;
    qFatal("no matrix for %s", qPrintable(id));
}

// The runs that rows are compared with end in known figures: a field set to a replacement value
// (the other fields at their load defaults or the worked example) shows the figures of the
// calculators' worked examples and edge cases.
struct Figures {
    QString id;
    QString field;
    QString text;
    Changes shown;
};

const std::vector<Figures>& figures() {
    static const std::vector<Figures> list{
        {"calc01", "p", "0", {shows("rho", "0")}},
        {"calc01", "t", "0", {shows("rho", "1.275324")}},
        {"calc02",
         "wddruck",
         "0",
         {{"aggregataus", {"gasförmig (Dampf)", "gaseous (vapour)"}},
          shows("dichteaus", "0"),
          shows("sdruckaus", "23.40104")}},
        {"calc02", "wdtemp", "-50", {shows("sdruckaus", "0.03942025")}},
        {"calc02",
         "wdtemp",
         "0",
         {{"aggregataus", {"fest (Eis)", "solid (ice)"}}, shows("sdruckaus", "6.111532")}},
        {"calc03", "pgemisch", "0", {shows("dichteaus", "0"), {"xmaxaus", {"unbegrenzt", "no limitation"}}}},
        {"calc03",
         "xratio",
         "0",
         {shows("sdruckaus", "23.40104"),
          shows("xmaxaus", "0.01490422"),
          shows("phiaus", "0"),
          shows("partialwaus", "0"),
          shows("partiallaus", "1000"),
          shows("dichteaus", "1.188316"),
          {"infotext", {"trockene Luft", "dry air"}},
          shows("mengeaus", "0")}},
        {"calc04", "h", "0", {shows("p", "1010"), shows("rho", "1.288078")}},
        {"calc10", "m", "100", {shows("v", "84.153")}},
        {"calc10", "p", "0", {shows("v", "0")}},
        {"calc11", "p1", "1000", {shows("v2", "100"), shows("mpunktaus", "118.8316")}},
        {"calc12", "drm", "50", {shows("wm", "14.14711"), shows("aqueraus", "1963.495")}},
        {"calc12", "drm", "0", {shows("wm", "0"), shows("aqueraus", "0")}},
        {"calc14",
         "druck2",
         "1000",
         {shows("wdueseaus", "313.332"), shows("adueseaus", "0.7853982"), shows("masseaus", "1.334802"),
          shows("dichte1aus", "2.376632"), shows("dichte2aus", "1.188316"), shows("volumen1aus", "0.5616357"),
          shows("volumen2aus", "1.123271")}},
        {"calc15",
         "Text4",
         "100",
         {shows("Label11", "1963.5"), shows("Label12", "46210"), shows("Label13", "0.0216"),
          shows("Label14", "10.32")}},
        {"calc15", "Text4", "0", {shows("Label12", "0"), shows("Label13", "0"), shows("Label14", "0")}},
        // No Reynolds number of -46210 for a negative diameter, no negative loss for a negative length.
        {"calc15",
         "Text1",
         "-50",
         {shows("Label11", "0"), shows("Label12", "0"), shows("Label13", "0"), shows("Label14", "0")}},
        {"calc15", "Text2", "-20", {shows("Label12", "0"), shows("Label14", "0")}},
        {"calc21",
         "p1",
         "1000",
         {shows("s", "4.159"), shows(kType, kVacuumPump), shows(kVolume, "4.159"), shows(kPressure, "500")}},
        {"calc21", "p2", "1000", {shows("s", "0")}},
        {"calc22",
         "s",
         "50",
         {shows("t", "4.991"), shows(kType, kVacuumPump), shows(kVolume, "50"), shows(kPressure, "500")}},
        {"calc23", "s", "0", {shows("p2", "1000")}},
        {"calc23", "v", "1000", {shows("p2", "434.598")}},
        {"calc24", "ladzeit", "0", {shows("ladsaugaus", "0"), shows(kVolume, "0")}},
        {"calc24",
         "ladzeit",
         "60",
         {shows("ladsaugaus", "360"), shows(kType, kCompressor), shows(kVolume, "360"),
          shows(kPressure, "6000")}},
        {"calc25", "ladsaug", "360", {shows("ladzeitaus", "60")}},
        {"calc26", "ladvol", "1000", {shows("laddruckaus", "6000")}},
        {"calc27",
         "sicher",
         "1.5",
         {shows("kraftaus", "588.6"), shows("aqueraus", "11772"), shows("durchmaus", "61.21385"),
          shows("saugaus", "2.173499"), shows(kType, kVacuumPump), shows(kVolume, "2.173499"),
          shows(kPressure, "500")}},
        {"calc27",
         "saugvac",
         "1000",
         {shows("aqueraus", "0"), shows("durchmaus", "0"), shows("saugaus", "0")}},
        {"calc28",
         "dmm",
         "0",
         {shows("my", "0"), shows("vsaug", "0"), shows("Druckwert", "0"), shows("dpmbar", "0")}},
        {"calc13", "Text1", "4", {shows("pisaus", "2.129"), shows("Label13", "53.23")}},
        {"calc13", "volstr", "0", {shows("pisaus", "0")}},
        {"invest",
         "yearsbox",
         "3",
         {shows("ecost1", "6000"),
          shows("ecost2", "4800"),
          shows("snum1", "6"),
          shows("scost1", "1800"),
          shows("snum2", "3"),
          shows("scost2", "900"),
          shows("tco1", "17800"),
          shows("tco2", "17700"),
          shows("invest", "2000"),
          shows("prvbox", "1947.98"),
          shows("npvbox", "-52.02"),
          {"roibox", {"nicht innerhalb der Nutzungsdauer", "not within the useful life"}}}},
        {"calc30", "Text1", "75", {shows("Label4", "79.76")}},
        {"calc32", "Text1", "75", {shows("Label4", "78.01")}},
        {"calc31",
         "Text1",
         "17",
         {shows("Label10", "0.05"), shows("Label24", "556"), shows("Label25", "27.8"),
          shows("Label26", "37.12"), shows("Label27", "0.75"), shows("Label28", "8.02")}},
    };
    return list;
}

} // namespace

class tst_BadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyFieldHasRules();
    void referenceFigures_data();
    void referenceFigures();
    void calculatorFields_data();
    void calculatorFields();
    void searchFields_data();
    void searchFields();
};

void tst_BadInput::initTestCase() {
    ui::setMessageHandler([](QWidget*, const Message& m) { recorded << m; });
    ui::setPrintHandler([](QWidget*) {});
}

void tst_BadInput::cleanupTestCase() {
    ui::setMessageHandler({});
    ui::setPrintHandler({});
}

// The matrix covers every input field of every calculator, and nothing else.
void tst_BadInput::everyFieldHasRules() {
    std::set<QString> ids;
    for (const CalculatorDescription* calculator : calc::all()) {
        ids.insert(calculator->id);
        std::set<QString> fields;
        for (const QString& field : calculator->inputFields())
            fields.insert(field);
        std::set<QString> ruled;
        for (const FieldRule& rule : matrixOf(calculator->id).fields)
            ruled.insert(rule.field);
        QCOMPARE(ruled, fields);
    }
    QCOMPARE(calculatorMatrix().size(), ids.size());
}

void tst_BadInput::referenceFigures_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("combination");
    for (int i = 0; i < int(figures().size()); ++i)
        for (int c = 0; c < 2; ++c) {
            const Figures& f = figures()[std::size_t(i)];
            QTest::addRow("%s %s = \"%s\", %s", qPrintable(f.id), qPrintable(f.field), qPrintable(f.text),
                          combinations[c].name)
                << i << c;
        }
}

void tst_BadInput::referenceFigures() {
    QFETCH(int, index);
    QFETCH(int, combination);
    const Figures& f = figures()[std::size_t(index)];
    const Setting& setting = combinations[combination].setting;
    const Run& run = reference(matrixOf(f.id), combination, f.field, local(f.text, setting.locale));
    Picture expected;
    for (const Shows& s : f.shown)
        expected[s.name] = expectedText(s.text, f.text, setting);
    compare(run.after, expected, QStringLiteral("after Calculate"));
}

void tst_BadInput::calculatorFields_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("combination");
    for (const CalculatorMatrix& m : calculatorMatrix())
        for (const FieldRule& rule : m.fields)
            for (int c = 0; c < int(std::size(combinations)); ++c)
                for (const QString& text : textsFor(combinations[c].setting, combinations[c].crossed))
                    QTest::addRow("%s %s = %s, %s", qPrintable(m.id), qPrintable(rule.field),
                                  qPrintable(shortName(text)), combinations[c].name)
                        << m.id << rule.field << text << c;
}

void tst_BadInput::calculatorFields() {
    QFETCH(QString, id);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, combination);
    const CalculatorMatrix& m = matrixOf(id);
    const Setting& setting = combinations[combination].setting;
    const Class c = classOf(text, setting.locale);
    const Outcome& outcome = ruleOf(m, field).of(c);

    const Run run = runWindow(m, setting, field, text);
    // Where every change of a field clears the results, typing the text has cleared them.
    const CalculatorDescription* calculator = calc::find(id);
    if (calculator->changeClearsResults)
        for (const QString& result : calculator->resultLabels())
            QCOMPARE(run.before.value(result), QStringLiteral("0"));
    Picture expected;
    QList<Message> messages;
    switch (outcome.kind) {
    case Outcome::Kind::Computes: {
        expected = computedPicture(m, setting, field, inEnglish(text, setting.locale), messages);
        expected[field] = text;
        break;
    }
    case Outcome::Kind::Replaces: {
        const QString replacement =
            outcome.text == kNumberText
                ? local(QString::number(inEnglish(text, setting.locale).toDouble(), 'g', 15), setting.locale)
                : local(outcome.text, setting.locale);
        const Run& replaced = reference(m, combination, field, replacement);
        expected = replaced.after;
        messages = replaced.messages;
        QCOMPARE(run.after.value(field), replacement);
        break;
    }
    case Outcome::Kind::CountsAs: {
        const Run& counted = reference(m, combination, field, local(outcome.text, setting.locale));
        expected = counted.after;
        messages = counted.messages;
        expected[field] = text;
        for (const Shows& change : outcome.changes)
            expected[change.name] = expectedText(change.text, text, setting);
        break;
    }
    case Outcome::Kind::Gives:
    case Outcome::Kind::Refuses:
        expected = run.before;
        for (const Shows& change : outcome.changes)
            expected[change.name] = expectedText(change.text, text, setting);
        if (outcome.message) messages = {outcome.message(setting.language)};
        break;
    case Outcome::Kind::FindsNothing:
        QFAIL("not a calculator outcome");
    }
    QCOMPARE(run.after.value(field), expected.value(field));
    compare(run.after, expected, QStringLiteral("after Calculate"));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(run.messages, messages);
}

void tst_BadInput::searchFields_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("combination");
    for (int r = 0; r < int(searchMatrix().size()); ++r)
        for (int c = 0; c < int(std::size(combinations)); ++c)
            for (const QString& text : textsFor(combinations[c].setting, combinations[c].crossed))
                QTest::addRow("%s%s = %s, %s", searchMatrix()[std::size_t(r)].compressor ? "compressor " : "",
                              qPrintable(searchMatrix()[std::size_t(r)].field), qPrintable(shortName(text)),
                              combinations[c].name)
                    << r << text << c;
}

namespace {

const QStringList kSearchInputs{"vol_ein", "druck_ein", "volzus_ein", "vol_undim"};
const QStringList kMachineShown{"bezeichnung", "bauart", "v", "sicherheit", "pmax", "Label3"};

struct Search {
    Picture after;
    QStringList listed;
    QList<Message> messages;
};

// A fresh program in the window language, the machine type chosen, 100 m³/h typed unless the
// field under test is the volume flow, then the text, then Start Search.
Search runSearch(const SearchMatrix& m, const Setting& setting, const QString& text) {
    QLocale::setDefault(setting.locale);
    Application app;
    MainWindow* main = app.mainWindow();
    const auto click = [main](const char* name) {
        QTest::mouseClick(main->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
    };
    if (setting.language == Language::German) click("Option6");
    if (m.compressor) click("Option2");
    if (m.field != QLatin1String("vol_ein")) type(main->findChild<QLineEdit*>("vol_ein"), "100");
    enter(main->findChild<QLineEdit*>(m.field), text);
    recorded.clear();
    click("Command1");
    Search search;
    for (const QString& name : kSearchInputs)
        search.after[name] = main->findChild<QLineEdit*>(name)->text();
    for (const QString& name : kMachineShown)
        search.after[name] = shownIn(main, name);
    const QListWidget* list = main->findChild<QListWidget*>("List1");
    for (int i = 0; i < list->count(); ++i)
        search.listed << list->item(i)->text();
    search.messages = recorded;
    QLocale::setDefault(english);
    return search;
}

Message notFound(Language language) {
    return {Message::Icon::Information, QStringLiteral("Info"), selection::notFoundMessage(language)};
}

} // namespace

void tst_BadInput::searchFields() {
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, combination);
    const SearchMatrix& m = searchMatrix()[std::size_t(row)];
    const Setting& setting = combinations[combination].setting;
    const Class c = classOf(text, setting.locale);
    const Outcome& outcome = m.rule.of(c);

    const Search search = runSearch(m, setting, text);
    switch (outcome.kind) {
    case Outcome::Kind::Replaces: {
        const Search replaced = runSearch(m, setting, outcome.text);
        QCOMPARE(search.after.value(m.field), outcome.text);
        compare(search.after, replaced.after, QStringLiteral("after Start Search"));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(search.listed, replaced.listed);
        QCOMPARE(search.messages, replaced.messages);
        break;
    }
    case Outcome::Kind::Computes: {
        // The search without a window, on the inputs written the English way.
        const catalogue::MachineType type =
            m.compressor ? catalogue::MachineType::Compressor : catalogue::MachineType::VacuumPump;
        selection::SearchInputs typed{"100", m.compressor ? "0" : "1000", "50", "5"};
        const QString englishText = inEnglish(text, setting.locale);
        if (m.field == QLatin1String("vol_ein")) typed.flow = englishText;
        if (m.field == QLatin1String("druck_ein")) typed.pressure = englishText;
        if (m.field == QLatin1String("volzus_ein")) typed.reserve = englishText;
        if (m.field == QLatin1String("vol_undim")) typed.undersize = englishText;
        const selection::SearchResult result = selection::search(type, 50, typed, english);
        QCOMPARE(search.after.value(m.field), text);
        QCOMPARE(search.listed, result.machines);
        QCOMPARE(search.after.value("bezeichnung"), result.machines.value(0));
        QCOMPARE(search.messages,
                 result.machines.isEmpty() ? QList<Message>{notFound(setting.language)} : QList<Message>{});
        break;
    }
    case Outcome::Kind::FindsNothing:
        QCOMPARE(search.after.value(m.field), text);
        QVERIFY(search.listed.isEmpty());
        for (const QString& name : kMachineShown)
            QCOMPARE(search.after.value(name),
                     name == QLatin1String("bezeichnung") || name == QLatin1String("bauart")
                         ? QString()
                         : QStringLiteral("0"));
        QCOMPARE(search.messages, QList<Message>{notFound(setting.language)});
        break;
    default:
        QFAIL("not a search outcome");
    }
}

QTEST_MAIN(tst_BadInput)
#include "tst_badinput.moc"
