/*
 * Designs a pneumatic conveying line and describes the window that does it. calculateConveying
 * fills blank fields with 0, refuses unreadable numbers and a negative solid mass flow, and hands
 * a ConveyingLine to convey. convey sets some non-positive inputs to 0, converts the line to SI
 * units in a Pipe, and runs vacuumConveying or pressureConveying, which both use massLoad and
 * pressureFigure. It then rounds the results and collects the messages, which calculateConveying
 * writes and shows together with the hand-over record. conveying builds the window's description
 * once; its load sets the defaults and its connect keeps the hidden flag in step with the two
 * options.
 */
#include "calc/applications/conveying.h"

#include "calc/applications/bulkmaterials.h"
#include "calc/framework/refusal.h"
#include "core/numbers.h"
#include "core/steps.h"
#include "physics/constants.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace calc {

namespace {

// 100000 Pa is also 1000 mbar, so dp / 100 gives mbar and 1000 - dp / 100 gives the absolute
// suction pressure.
constexpr double kAmbientPressure = 100000; // Pa
constexpr double kAirDensity = 1.2;         // kg/m3 at ambient conditions
// 3.1416 / 4 = 0.7854, so massLoad and the capacities use the same cross-section.
constexpr double kPiFourPlaces = 3.1416;
constexpr double kQuarterPi = 0.7854;
constexpr double kAirFriction = 0.02; // friction coefficient of the air
// Used only in the lifting term of pressureFigure, 2 g H / (0.7 v^2).
constexpr double kSlip = 0.7;         // velocity of the solids over that of the air
// A drop above 60000 Pa leaves less than 40000 Pa, that is 400 mbar abs., at the suction side.
constexpr double kLowSuction = 60000; // Pa below ambient: a suction pressure under 400 mbar abs.
// A fixed count with no convergence test: the tenth round's velocity and mass load are the ones
// kept.
constexpr int kSubstitutionRounds = 10;

// The line in SI units.
struct Pipe {
    // Metres, from the window's millimetres divided by 1000.
    double D;      // diameter, m
    // kg/s, from the window's kg/h divided by 3600.
    double m;      // solid mass flow, kg/s
    double L;      // length, m
    double H;      // elevation, m
    double n;      // bends
    double lambda; // loss coefficient of the solids, per m
};

// Solid mass load at air velocity v (m/s): kg of solids per kg of air.
double massLoad(const Pipe& p, double v) {
    // mu = m / (rho0 v pi D^2 / 4). For example, m = 1 kg/s, v = 20 m/s and D = 0.1 m give 4 / (20
    // * 0.01 * 3.1416 * 1.2) = 4 / 0.754 = 5.305. convey calls this only after D and v have been
    // checked to be above 0.
    return checked::divide(4 * p.m, checked::finite(v * (p.D * p.D) * kPiFourPlaces * kAirDensity));
}

// The pressure figure K = rho0 v^2 zeta / p0 at air velocity v with mass load mu. The loss
// coefficient zeta adds the acceleration of the solids to 0.7 v (each bend half of it again), the
// friction of the solids, their lifting over H and the friction of the air.
double pressureFigure(const Pipe& p, double v, double mu) {
    // Worked case: v = 20, mu = 5.305, n = 2, lambda = 0.01, L = 50, H = 10, D = 0.1. The solids
    // term is 2.8 + 0.5 + 196.1 / 280 = 4.0005, times mu = 21.22. The air term is 0.02 * 50 / 0.1
    // = 10. So zeta = 31.22 and K = 1.2 * 400 * 31.22 / 100000 = 0.1499.
    const double v2 = v * v;
    const double lifting = checked::divide(2 * physics::kStandardGravity * p.H, checked::finite(kSlip * v2));
    const double zeta =
        mu * (1.4 * (1 + p.n / 2) + p.lambda * p.L + lifting) + kAirFriction * checked::divide(p.L, p.D);
    return checked::finite(kAirDensity * v2 * zeta / kAmbientPressure);
}

// Vacuum conveying: the air enters the line at ambient conditions with the chosen velocity. False
// when the drop leaves no positive suction pressure.
bool vacuumConveying(const Pipe& p, const ConveyingLine& line, Conveying& r, double& mu) {
    const double v = line.velocity;
    mu = massLoad(p, v);
    const double K = pressureFigure(p, v, mu);
    // With K at or above 1, 1 - K leaves no root above 0, so the whole ambient pressure would be
    // used up; the caller reports TooHigh.
    if (K >= 1) return false;
    // The extra drop comes in mbar and is turned into Pa by the factor 100. With K = 0.1499:
    // 100000 * (1 - 0.922) = 7799 Pa, plus 20 mbar = 9799 Pa.
    const double dp = checked::finite(kAmbientPressure * (1 - checked::root(1 - K)) + 100 * line.extraDrop);
    // A drop that reaches ambient pressure would leave a suction pressure of 0 abs. or less.
    if (dp >= kAmbientPressure) return false;
    // The ambient volume flow expanded to the suction pressure.
    const double capacity =
        checked::divide(3600 * v * kQuarterPi * (p.D * p.D) * kAmbientPressure, kAmbientPressure - dp);
    r.pressureDropPa = dp;
    r.velocity = v;
    // floor(x + 0.5) rounds halves up: 626.9 becomes 627, and the pressure 902.01 becomes 902.
    r.capacity = std::floor(capacity + 0.5);
    r.pressure = std::floor(1000 - dp / 100 + 0.5);
    return true;
}

// Pressure conveying: the chosen velocity holds at the inlet, where the air is compressed; the
// formulas take the velocity at the outlet (ambient pressure), found by substitution.
void pressureConveying(const Pipe& p, const ConveyingLine& line, Conveying& r, double& mu) {
    // Each round computes K at the current outlet velocity, takes lineDrop = p0 (sqrt(1 + K) - 1),
    // and scales v0 by sqrt(1 + lineDrop / p0). Round one with K = 0.1499 gives 7233 Pa and v = 20
    // * 1.0355 = 20.71 m/s. A negative mass flow can push 1 + K below 0, and the root then fails
    // with StepFailure.
    const double v0 = line.velocity;
    double v = v0;
    double lineDrop = 0;
    for (int round = 0; round < kSubstitutionRounds; ++round) {
        mu = massLoad(p, v);
        const double K = pressureFigure(p, v, mu);
        lineDrop = kAmbientPressure * (checked::root(1 + K) - 1);
        v = checked::finite(v0 * checked::root(1 + lineDrop / kAmbientPressure));
    }
    // The additional drop does not enter the velocity.
    const double dp = checked::finite(lineDrop + 100 * line.extraDrop);
    r.pressureDropPa = dp;
    r.velocity = v;
    // No expansion factor here: the outlet is at ambient pressure, so the volume flow there is the
    // ambient one.
    r.capacity = std::floor(checked::finite(3600 * v * kQuarterPi * (p.D * p.D)) + 0.5);
    // In the pressure case the result is the overpressure, dp in mbar, not an absolute value.
    r.pressure = std::floor(dp / 100 + 0.5);
}

// The fields the calculation reads, in the order it reads them, with their captions.
struct Input {
    QString field;
    Bilingual caption;
};

// It is static, so captionOf can hand out references to captions that stay valid. The refusal for
// unreadable inputs lists their captions in this order.
const std::array<Input, 8>& inputs() {
    static const std::array<Input, 8> list{{
        {"vstart", {"Luftgeschwindigkeit v_0 gewählt", "air flow velocity v_0 chosen"}},
        {"qskgh", {"Schüttgutmassenstrom", "solid mass flow"}},
        {"dl", {"Förderstrecke gesamt", "total conveying length"}},
        {"dh", {"davon Hub", "included elevation"}},
        {"ik", {"Anzahl Krümmer", "number of bends"}},
        {"dmm", {"Leitungsdurchmesser", "pipe diameter"}},
        {"dpzus", {"zusätzl. Druckverluste (Filter etc.)", "additional pressure drops (filter etc.)"}},
        {"lambda", {"Druckverlustbeiwert", "pressure loss coefficient"}},
    }};
    return list;
}

// Searches the list in order. A field that is not in the list gets a reference to an empty static
// caption, never a dangling one.
const Bilingual& captionOf(const QString& field) {
    for (const Input& input : inputs())
        if (input.field == field) return input.caption;
    static const Bilingual none;
    return none;
}

// Turns each input that convey recorded as zeroed back into the field where the window shows it as
// 0. Values outside the enum give an empty name.
QString fieldOf(ConveyingInput input) {
    switch (input) {
    case ConveyingInput::Diameter:
        return QStringLiteral("dmm");
    case ConveyingInput::Velocity:
        return QStringLiteral("vstart");
    case ConveyingInput::Length:
        return QStringLiteral("dl");
    case ConveyingInput::Elevation:
        return QStringLiteral("dh");
    case ConveyingInput::Bends:
        return QStringLiteral("ik");
    }
    return {};
}

// The refusals and the calculation messages share this style: no icon and the title "Information".
const MessageStyle kConveyingStyle{Message::Icon::None, QStringLiteral("Information")};

// The lines become one text separated by newlines.
Message box(const QStringList& lines) {
    return {kConveyingStyle.icon, kConveyingStyle.title, lines.join(QLatin1Char('\n'))};
}

// The results of a calculation that found no operating point; the captions stay.
void showNoResults(Form& f) {
    // Only the four numeric results are reset; the machine, caption and unit boxes keep what an
    // earlier calculation wrote.
    for (const char* result : {"my", "vsaug", "Druckwert", "dpmbar"})
        f.setText(result, "0");
}

// Shows the message of a calculation refused for its inputs, and no results: none of them follow
// from the inputs shown. The inputs, the captions and the hand-over record stay as they are.
void refuse(Form& f, const Message& message) {
    showNoResults(f);
    f.showMessage(message);
}

// The program information (menu "?").
Message conveyingInformation(Language language) {
    // Any language other than German gets the English text.
    if (language == Language::German)
        return {Message::Icon::None, QStringLiteral("Programminformation"),
                QStringList{"TORVELIN 2.0 ist ein Programm zur Berechnung der Druckverluste von pneuma-",
                            "tischen Förderanlagen und der erforderlichen Saugvermögen für Vakuumpumpen",
                            "und Verdichter.",
                            "",
                            "Die Ausgabe der Berechnungsergebnisse erfolgt unverbindlich und unter Aus-",
                            "schluss jeglicher Gewährleistung.",
                            "",
                            "Das Berechnungsverfahren gilt für reine Flugförderung. Leckagen sind nicht",
                            "berücksichtigt und müssen ggf. addiert werden. Für die Umgebungsbedingungen",
                            "ist eine Luftdichte von 1,2 kg/m³ und ein Druck von 1000 mbar abs. angenommen.",
                            "",
                            "Hinweis zur Benutzung: Werden nach der ersten Berechnung die Eingabedaten",
                            "geändert, bleiben zunächst die Ergebnisse der vorherigen Berechnung erhalten.",
                            "Eine neue Berechnung wird erst durch Betätigen der Schaltfläche <Rechnen>",
                            "ausgelöst. Vor dem Ausdrucken einer Berechnung werden die Berechnungs-",
                            "ergebnisse automatisch aktualisiert.",
                            "",
                            "            © 2006–2008 Kestrava",
                            "",
                            "            Alle Rechte vorbehalten."}
                    .join(QLatin1Char('\n'))};
    return {Message::Icon::None, QStringLiteral("TORVELIN Program Information"),
            QStringList{
                "TORVELIN 2.0 is a program for calculating the pressure drop of pneumatic",
                "conveying systems and the required suction capacities of vacuum pumps", "and compressors.",
                "", "The results are given without obligation and may be used for estimation",
                "purposes only.", "", "The calculation method is valid for pure dilute phase conveying. Any",
                "leakage flow is not considered. An atmospheric pressure of 100000 Pa",
                "and an atmospheric air density of 1,2 kg/m³ are assumed.", "",
                "If the input data are changed after the first calculation, the results",
                "will stay constant until a new calculation is started by pushing the",
                "calculate-button. Choosing the print-command in the file-menu starts",
                "the calculation procedure automatically before printing.", "",
                "            © 2006–2008 Kestrava", "", "            All rights reserved."}
                .join(QLatin1Char('\n'))};
}

} // namespace

// The line is taken by value so it can be changed and returned as r.line.
Conveying convey(ConveyingLine line) {
    Conveying r;
    // A negative additional drop counts by its size, so it always adds to the drop.
    line.extraDrop = num::throughText(std::fabs(line.extraDrop)); // read back from its field's text
    // Sets the input to 0 and records it in r.zeroed in the order the calls happen.
    const auto zero = [&r](double& value, ConveyingInput input) {
        value = 0;
        r.zeroed.push_back(input);
    };
    // Only the first non-positive of diameter, velocity and length is set to 0, and then nothing
    // is computed. For example, diameter -5 with length 0 zeroes only the diameter, yet both
    // DiameterRequired and LengthRequired follow because the length is already 0. A zeroed
    // velocity raises no message at all. The !(x > 0) form also catches NaN.
    if (!(line.diameter > 0))
        zero(line.diameter, ConveyingInput::Diameter);
    else if (!(line.velocity > 0))
        zero(line.velocity, ConveyingInput::Velocity);
    else if (!(line.length > 0))
        zero(line.length, ConveyingInput::Length);

    // Only vacuumConveying can set this; pressure conveying always finds a result.
    bool tooHigh = false;
    if (r.zeroed.empty()) {
        // These two are checked independently, so both can be set to 0, and the computation still
        // goes on with them at 0.
        if (!(line.elevation > 0)) zero(line.elevation, ConveyingInput::Elevation);
        if (!(line.bends > 0)) zero(line.bends, ConveyingInput::Bends);
        const Pipe pipe{line.diameter / 1000, line.massFlow / 3600, line.length,
                        line.elevation,       line.bends,           line.lossCoefficient};
        double mu = 0;
        // On false, r keeps pressureDropPa 0, which later clears the results shown.
        if (line.type == ConveyingType::Vacuum)
            tooHigh = !vacuumConveying(pipe, line, r, mu);
        else
            pressureConveying(pipe, line, r, mu);
        if (!tooHigh) {
            r.finished = true;
            // Example: 9799 Pa / 100 = 97.99, which rounds to 98 mbar.
            r.pressureDrop = std::floor(r.pressureDropPa / 100 + 0.5);
            // Rounded from the mass load as its field shows it.
            r.massLoad = 0.01 * std::floor(checked::finite(100 * num::throughText(mu)) + 0.5);
        }
    }
    // r.line holds the absolute extra drop and every input set to 0, which is what
    // calculateConveying writes back.
    r.line = line;

    // A drop of 0 shows 0 in every result.
    const double shownLoad = r.pressureDropPa == 0 ? 0 : num::throughText(r.massLoad);
    // Messages are pushed in the enum's order, and calculateConveying shows them in that order.
    if (tooHigh) r.messages.push_back(ConveyingMessage::TooHigh);
    if (line.length == 0) r.messages.push_back(ConveyingMessage::LengthRequired);
    if (line.diameter == 0) r.messages.push_back(ConveyingMessage::DiameterRequired);
    // Strictly above 10: a load of exactly 10.00 raises no message.
    if (shownLoad > 10) r.messages.push_back(ConveyingMessage::MassLoad);
    // Only vacuum conveying is checked; a pressure line may have any drop without this message.
    if (line.type == ConveyingType::Vacuum && r.pressureDropPa > kLowSuction)
        r.messages.push_back(ConveyingMessage::LowSuction);
    return r;
}

// Any language other than German gets the English lines. A value outside the enum gives an empty
// message.
Message conveyingMessage(ConveyingMessage message, Language language) {
    const bool german = language == Language::German;
    switch (message) {
    case ConveyingMessage::TooHigh:
        return box(
            german
                ? QStringList{"Berechnung nicht möglich!", "", "Der berechnete Druckverlust ist zu groß für",
                              "eine Saugförderanlage.", "", "Der Druckverlust kann beispielsweise durch",
                              "Reduzieren des Schüttgutmassenstroms oder",
                              "Vergrößern des Leitungsdurchmessers verringert", "werden."}
                : QStringList{"Calculation not possible!", "", "Calculated pressure drop is too high for a",
                              "vacuum type conveying system.", "",
                              "Pressure drop can be reduced by reducing the",
                              "solid mass flow or by enlarging the diameter", "of the conveying line."});
    case ConveyingMessage::LengthRequired:
        return box(
            german ? QStringList{"Berechnung nicht möglich!", "", "Für die Berechnung ist die Eingabe der",
                                 "Länge der Förderstrecke erforderlich."}
                   : QStringList{"Calculation not possible!", "", "Length of conveying line is required."});
    case ConveyingMessage::DiameterRequired:
        return box(
            german ? QStringList{"Berechnung nicht möglich!", "", "Für die Berechnung ist die Eingabe des",
                                 "Leitungsdurchmessers erforderlich."}
                   : QStringList{"Calculation not possible!", "", "Diameter of conveying line is required."});
    case ConveyingMessage::MassLoad:
        return box(german ? QStringList{"Schüttgutbeladung > 10, bitte prüfen!", "",
                                        "Die Schüttgutbeladung besagt, wie viele kg",
                                        "Schüttgut je kg Luft gefördert werden. Die",
                                        "Schüttgutbeladung lässt sich beispielsweise",
                                        "durch Reduzieren des Schüttgutmassenstroms",
                                        "oder Vergrößern des Leitungsdurchmessers", "verringern."}
                          : QStringList{"Solid mass load > 10, please check!", "",
                                        "The solid mass load tells, how many kg of bulk",
                                        "material are conveyed for each kg of air. The",
                                        "solid mass load can be reduced by reducing the",
                                        "solid mass flow or by enlarging of the diameter",
                                        "of the conveying line."});
    case ConveyingMessage::LowSuction:
        return box(german ? QStringList{"Ansaugdruck sehr niedrig, bitte prüfen!", "",
                                        "Ein wirtschaftlicher Betrieb der Förderanlage ist",
                                        "bei diesem Ansaugdruck nicht gewährleistet. Der",
                                        "Ansaugdruck kann beispielsweise durch Reduzieren",
                                        "des Schüttgutmassenstroms oder Vergrößern des",
                                        "Leitungsdurchmessers erhöht werden."}
                          : QStringList{"Suction pressure is very low, please check!", "",
                                        "Suction pressure is too low for an economic operation",
                                        "of the conveying system. Reducing the solid mass flow",
                                        "or enlarging the diameter of the conveying line will",
                                        "lead to a higher suction pressure."});
    }
    return {};
}

void calculateConveying(Form& f) {
    // Blank fields count as 0 rather than as unreadable. lambda is not in this list, so a blank
    // lambda is refused below.
    for (const char* field : {"vstart", "qskgh", "dl", "dh", "ik", "dmm", "dpzus"})
        if (f.text(field).isEmpty()) f.setText(field, "0");
    QStringList unreadable;
    // Every input is read before any refusal, so one box names all the unreadable ones, in the
    // order inputs() gives.
    for (const Input& input : inputs())
        if (!num::read(f.text(input.field), f.locale())) unreadable.append(input.caption.in(f.language()));
    if (!unreadable.isEmpty()) {
        refuse(f, refusal(kConveyingStyle, f.language(), kEnterNumber, unreadable));
        return;
    }

    ConveyingLine line;
    // The options write "1" (vacuum) or "2" (pressure) into the hidden flag; nothing else does.
    line.type = f.text("flag") == QLatin1String("2") ? ConveyingType::Pressure : ConveyingType::Vacuum;
    line.velocity = f.number("vstart");
    line.massFlow = f.number("qskgh");
    line.length = f.number("dl");
    line.elevation = f.number("dh");
    line.bends = f.number("ik");
    line.diameter = f.number("dmm");
    line.extraDrop = f.number("dpzus");
    line.lossCoefficient = f.number("lambda");
    // Only the mass flow is refused for being negative. convey handles the other negatives by
    // setting them to 0, and the extra drop by taking its size.
    if (line.massFlow < 0) {
        refuse(f, refusal(kConveyingStyle, f.language(), kEnterNotNegative,
                          {captionOf("qskgh").in(f.language())}));
        return;
    }
    Conveying r;
    // StepFailure means the arithmetic left the range of double or took a root below 0. Nothing
    // from the calculation is written in that case.
    try {
        r = convey(line);
    } catch (const StepFailure&) {
        refuse(f, beyondRange(kConveyingStyle, f.language()));
        return;
    }

    // Written back even when nothing was computed, so a negative entry shows as positive
    // afterwards.
    f.setNumber("dpzus", r.line.extraDrop);
    for (const ConveyingInput input : r.zeroed)
        f.setText(fieldOf(input), "0");
    // Captions, units, results and the hand-over record are written only when an operating point
    // was found.
    if (r.finished) {
        const bool german = f.german();
        const bool vacuum = line.type == ConveyingType::Vacuum;
        if (vacuum) {
            f.setText("Maschine_name", german ? "Vakuumpumpe:" : "Vacuum Pump:");
            f.setText("Druckname", german ? "Ansaugdruck" : "Suction Pressure");
            f.setText("Druckeinheit", german ? "mbar abs." : "mbar (abs.)");
        } else {
            f.setText("Maschine_name", german ? "Verdichter:" : "Compressor:");
            f.setText("Druckname", german ? "Überdruck" : "Overpressure");
            f.setText("Druckeinheit", "mbar");
        }
        f.setText("Saugname", german ? "Saugvermögen" : "Suction Capacity");
        f.setText("Saugeinheit", "m³/h");
        f.setNumber("vsaug", r.capacity);
        f.setNumber("Druckwert", r.pressure);
        f.setNumber("dpmbar", r.pressureDrop);
        f.setNumber("my", r.massLoad);
        // The capacity is handed over as its field's text, written just above, together with the
        // rounded pressure.
        f.handOver().write(vacuum ? kVacuumPump : kCompressor, f.text("vsaug"), r.pressure);
    }
    // Covers skipped computations and TooHigh: without it, the results of an earlier calculation
    // would stay on screen.
    if (r.pressureDropPa == 0) showNoResults(f);
    // Each message is shown separately, in the order convey collected them.
    for (const ConveyingMessage message : r.messages)
        f.showMessage(conveyingMessage(message, f.language()));
}

const CalculatorDescription& conveying() {
    // The description is built once, on the first call, and every later call shares it.
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc28";
        d.title = {"TORVELIN 2.0", "TORVELIN 2.0"};
        d.position = QPoint(80, 60);
        d.menus = {
            {"Datei",
             {"&Datei", "&File"},
             {{"Neu", {"&Neue Berechnung", "&New Calculation"}, Button::Role::Reopen},
              {},
              {"Drucken", {"&Drucken", "&Print"}, Button::Role::Print},
              {},
              {"Ende", {"&Ende", "&End"}, Button::Role::Close}}},
            {"Info",
             {"&?", "&?"},
             {{"Programminformation",
               {"&Programminformation", "&Program Information"},
               Button::Role::Custom,
               [](Form& f) { f.showMessage(conveyingInformation(f.language())); }}}},
        };
        d.buttons = {{"Command1", {"Rechnen", "Calculate"}, Button::Role::Calculate}};
        d.printComputesFirst = true;

        const Bilingual mm{"mm", "mm"};
        const Bilingual kgm3{"kg/m³", "kg/m³"};
        const Bilingual ms{"m/s", "m/s"};
        const Bilingual m{"m", "m"};
        // A read-only row: a caption with its field and an optional unit.
        const auto locked = [](QString captionName, Bilingual caption, QString field, QString unitName = {},
                               Bilingual unit = {}) {
            return Row{std::move(captionName), std::move(caption),  std::move(field),
                       Row::Kind::Locked,      std::move(unitName), std::move(unit)};
        };
        // The caption comes from captionOf, so an input row and the refusal that names that input
        // use the same words.
        const auto input = [](QString captionName, QString field, QString unitName = {},
                              Bilingual unit = {}) {
            return Row{std::move(captionName), captionOf(field),    field,
                       Row::Kind::Input,       std::move(unitName), std::move(unit)};
        };
        const std::vector<Element> materialData{
            locked("Label1", {"Partikelgröße", "particle size"}, "ds", "Label2", mm),
            locked("Label3", {"Partikeldichte", "particle density"}, "rhos", "Label4", kgm3),
            locked("Label5", {"Schüttdichte", "bulk material density"}, "rhoss", "Label6", kgm3),
            locked("Label7", captionOf("lambda"), "lambda"),
            locked("Label8",
                   {"erforderliche Luftgeschwindigkeit v_0 bei einer Luftdichte von 1,2 kg/m³",
                    "required air flow velocity v_0 related to an air density of 1,2 kg/m³"},
                   "v0t", "Label9", ms),
            input("Label10", "vstart", "Label11", ms),
        };
        // The solid mass load with Calculate beside it.
        Row load = locked("Label23", {"Schüttgutbeladung", "solid mass load"}, "my");
        // Places Calculate in the mass load's row.
        load.button = "Command1";
        // The machine's operating point, in boxes Calculate writes captions, values and units into;
        // screen readers call each box by what it holds.
        const auto box = [](QString name, Bilingual caption, QString unitField = {}) {
            return Cell{Cell::Kind::Locked, std::move(name), std::move(caption), 0, std::move(unitField)};
        };
        d.elements = {
            Frame{"Frame1",
                  {"Schüttgutauswahl", "Bulk Material Selection"},
                  {Columns{
                      {Section{{}, {ListBox{"List1", {"Schüttgut", "bulk material"}, 10, false, 0, 0, true}}},
                       Section{{}, materialData}}}}},
            Frame{"Frame2",
                  {"Anlage", "Conveying System"},
                  {Options{{},
                           {},
                           {{"Option1", {"Saugförderanlage", "vacuum conveying "}},
                            {"Option2", {"Druckförderanlage", "pressure conveying"}}},
                           true},
                   Columns{
                       {Section{{},
                                {input("Label12", "qskgh", "Label13", {"kg/h", "kg/h"}),
                                 input("Label14", "dl", "Label15", m), input("Label16", "dh", "Label17", m)}},
                        Section{{},
                                {input("Label18", "ik"), input("Label19", "dmm", "Label20", mm),
                                 input("Label21", "dpzus", "Label22", {"mbar", "mbar"})}}}}}},
            Frame{
                "Frame3",
                {"Ergebnisse", "Results"},
                {load, Hidden{"flag"},
                 locked("Label24", {"Druckverlust", "pressure drop"}, "dpmbar", "Label25", {"mbar", "mbar"}),
                 Table{{},
                       {{box("Maschine_name", {"Maschine", "machine"}),
                         box("Saugname", {"Bezeichnung Volumenstrom", "flow caption"}),
                         box("vsaug", {"Saugvermögen", "suction capacity"}, "Saugeinheit"),
                         box("Saugeinheit", {"Einheit Volumenstrom", "flow unit"})},
                        {{},
                         box("Druckname", {"Bezeichnung Druck", "pressure caption"}),
                         box("Druckwert", {"Druck", "pressure"}, "Druckeinheit"),
                         box("Druckeinheit", {"Einheit Druck", "pressure unit"})}}}}},
        };

        d.calculate = calculateConveying;
        // List1 fills the material fields. The two options write the flag that calculateConveying
        // reads to choose vacuum or pressure conveying.
        d.connect = [](Form& f) {
            f.onChange("List1", [&f] { showBulkMaterial(f); });
            f.onChange("Option1", [&f] { f.setText("flag", "1"); });
            f.onChange("Option2", [&f] { f.setText("flag", "2"); });
        };
        // Sets the defaults a new window shows: zeros for the line, an extra drop of 20 mbar, and
        // vacuum conveying. It then fills the material list and selects its first entry.
        d.load = [](Form& f) {
            f.select("Option1"); // selected in the window's design
            f.setText("qskgh", "0");
            f.setText("dl", "0");
            f.setText("dh", "0");
            f.setText("ik", "0");
            f.setText("dmm", "0");
            // "1" matches the Option1 selected above; calculateConveying treats any flag other
            // than "2" as vacuum conveying.
            f.setText("flag", "1");
            f.setText("dpzus", "20");
            listBulkMaterials(f);
            f.setValue("List1", 0);
        };
        return d;
    }();
    return description;
}

} // namespace calc
