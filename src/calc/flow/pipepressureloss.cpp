/*
 * Computes the pressure loss of air along a straight pipe and the flow figures at its entry and
 * exit, and describes the window that shows them. computePipePressureLoss reads four fields and
 * refuses negative ones. Otherwise it hands them to pipeFlow, which works through area, velocity,
 * density, Reynolds number, friction coefficient and loss as Steps steps, so a failing step leaves
 * its figure as it was. pipeFlow also collects warnings, which pipeWarningMessage turns into
 * messages shown before the results are written. The description gives both the Calculate button
 * and the window's loading computePipePressureLoss.
 */
#include "calc/flow/pipepressureloss.h"

#include "calc/framework/refusal.h"
#include "core/numbers.h"
#include "core/steps.h"
#include "physics/pipeflow.h"

#include <QStringList>

#include <array>

namespace calc {

using namespace physics::pipeflow;

PipeFlow pipeFlow(float d, float length, float p1, float v1) {
    Steps s;
    PipeFlow r;
    r.p1 = p1;
    r.v1 = v1;
    // Cross section in mm2 from the diameter in mm, with the product taken in double; d = 50 gives
    // 3.1416 * 2500 / 4 = 1963.5 mm2.
    r.area = 3.1416 * (double{d} * d) / 4;
    // Mean entry velocity is the flow in m3/s over the area in m2; 100 m3/h through 1963.5 mm2
    // gives 0.027778 / 0.0019635 = 14.15 m/s. At d = 0 the division fails and w1 stays as PipeFlow
    // holds it.
    s.run([&] { r.w1 = checked::single(checked::divide(checked::single(v1 / 3600.0), r.area / 1000000)); });
    s.run([&] { r.rho1 = checked::single(density(p1)); });

    double nu = 0; // kinematic viscosity, m2/s
    s.run([&] { nu = checked::divide(kDynamicViscosity, r.rho1); });
    // Reynolds number w d / nu, with the diameter taken from mm to m; it fails where nu could not
    // be formed, as at an entry density of 0.
    s.run([&] { r.reynolds = checked::divide(0.001 * d * r.w1, nu); });
    // At Re = 0 there is no coefficient.
    s.run([&] { r.friction = friction(r.reynolds); });

    // Isothermal flow: p2 / p1 = sqrt(X). A pipe that cannot carry the flow has X < 0 and no loss.
    s.run([&] {
        // The ratio takes the friction coefficient, the length in diameters (length over d in m),
        // the entry density, the squared velocity and the entry pressure in Pa; the loss comes out
        // in mbar, as p1 is.
        const double x = exitPressureRatioSquared(r.friction, checked::divide(length, 0.001 * d), r.rho1,
                                                  double{r.w1} * r.w1,
                                                  checked::single(100.0 * p1)); // entry pressure in Pa
        r.loss = p1 * (1 - checked::root(x));
    });

    // The mass flow is kept: rho1 w1 = rho2 w2.
    s.run([&] { r.p2 = checked::single(p1 - r.loss); });
    s.run([&] { r.rho2 = checked::single(density(r.p2)); });
    double c = 0; // p1 / p2
    // Each exit figure is scaled by p1 / p2, the factor the kept mass flow gives where density
    // goes with pressure. For example, p1 = 1000 and a loss of 50 mbar give c = 1.0526, so 100
    // m3/h at entry become 105.26 m3/h at exit. At p2 = 0 the division fails.
    s.run([&] { c = checked::divide(p1, r.p2); });
    s.run([&] { r.w2 = checked::single(c * r.w1); });
    s.run([&] { r.v2 = checked::single(c * v1); });

    // A loss of exactly 0, as any entry pressure of 0 gives, zeroes the state figures of both ends
    // but keeps area, Reynolds number, friction coefficient and loss.
    if (r.loss == 0) {
        r.p1 = r.p2 = r.rho1 = r.rho2 = r.w1 = r.w2 = r.v1 = r.v2 = 0;
        r.warnings.push_back(PipeWarning::NotPossible);
    }
    // Several warnings can be collected, in this order, and each judges the unrounded Reynolds
    // number or exit velocity.
    if (r.reynolds < kLaminarBelow) r.warnings.push_back(PipeWarning::Laminar);
    if (r.w2 > kSpeedOfSound) r.warnings.push_back(PipeWarning::Supersonic);

    // Display rounding comes last, so the warnings and every derived figure above use the full
    // values.
    r.area = num::roundHalfEven(r.area, 1);
    r.reynolds = num::roundHalfEven(r.reynolds, 0);
    r.friction = num::roundHalfEven(r.friction, 4);
    r.loss = num::roundHalfEven(r.loss, 2);
    for (float* value : {&r.p1, &r.p2, &r.w1, &r.w2, &r.v1, &r.v2})
        *value = num::roundHalfEven(*value, 2);
    for (float* value : {&r.rho1, &r.rho2})
        *value = num::roundHalfEven(*value, 3);
    return r;
}

// Builds a two-line Info message with an exclamation icon, with German text for German and English
// text for any other language.
Message pipeWarningMessage(PipeWarning warning, Language language) {
    const bool de = language == Language::German;
    QStringList lines;
    switch (warning) {
    case PipeWarning::NotPossible:
        lines = de ? QStringList{"ACHTUNG: Berechnung mit diesen", "Eingabedaten nicht möglich!  "}
                   : QStringList{"Calculation is not possible", "with the given data!  "};
        break;
    case PipeWarning::Laminar:
        lines = de ? QStringList{"ACHTUNG: Reynoldszahl Re < 2320,", "Strömung ist nicht mehr turbulent!  "}
                   : QStringList{"Reynolds number Re < 2320,", "flow is not turbulent!  "};
        break;
    case PipeWarning::Supersonic:
        lines = de ? QStringList{"ACHTUNG: Schallgeschwindigkeit überschritten!", "  "}
                   : QStringList{"Flow velocity exceeds speed of sound!", "  "};
        break;
    }
    return {Message::Icon::Exclamation, QStringLiteral("Info"), lines.join(QLatin1Char('\n'))};
}

void computePipePressureLoss(Form& f) {
    // Unreadable inputs count as 0.
    Steps s;
    const std::array<QString, 4> fields{"Text1", "Text2", "Text3", "Text4"};
    // Zero-initialised, so a field that fails to read counts as 0.
    std::array<float, 4> in{}; // diameter, length, pressure, volume flow
    for (std::size_t i = 0; i < fields.size(); ++i)
        s.run([&] { in[i] = f.single(fields[i]); });
    // A pipe of negative size, an absolute pressure below 0 or a flow against the entry has no
    // figures here: the window names those fields and shows 0 throughout.
    QStringList negative;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (in[i] < 0) negative.append(fields[i]);
    // A refused input leaves r as PipeFlow starts, with no warnings, and the fields below show
    // that.
    PipeFlow r;
    if (negative.isEmpty())
        r = pipeFlow(in[0], in[1], in[2], in[3]);
    else
        f.showMessage(refusal(kWarningStyle, pipePressureLoss(), f, kEnterNotNegative, negative));

    // Each warning is a message of its own, shown in the order pipeFlow collected it and before
    // any result is written.
    for (const PipeWarning warning : r.warnings)
        f.showMessage(pipeWarningMessage(warning, f.language()));
    f.setNumber("Label11", r.area);
    f.setNumber("Label12", r.reynolds);
    f.setNumber("Label13", r.friction);
    f.setNumber("Label14", r.loss);
    // Label30 to Label33 fill the entry column of the overview table, and Label40 to Label43 fill
    // the exit column.
    f.setNumber("Label30", r.p1);
    f.setNumber("Label31", r.rho1);
    f.setNumber("Label32", r.w1);
    f.setNumber("Label33", r.v1);
    f.setNumber("Label40", r.p2);
    f.setNumber("Label41", r.rho2);
    f.setNumber("Label42", r.w2);
    f.setNumber("Label43", r.v2);
}

// Built once, on the first call, and returned by reference after that.
const CalculatorDescription& pipePressureLoss() {
    static const CalculatorDescription description = [] {
        // Cell helpers: label holds bilingual text, plain is an empty cell the computation writes
        // into, and unit shows the same text in both languages.
        const auto label = [](const char* name, const Bilingual& text) {
            return Cell{Cell::Kind::Label, name, text};
        };
        const auto plain = [](const char* name) { return Cell{Cell::Kind::Plain, name, {}}; };
        const auto unit = [&](const char* name, const char* text) { return label(name, {text, text}); };

        CalculatorDescription d;
        d.id = "calc15";
        d.title = {"Druckverlust bei turbulenter Rohrströmung", "Pressure Loss for turbulent Pipe Flow"};
        d.elements = {
            Row{"Label1",
                {"Durchmesser der Rohrleitung", "pipe diameter"},
                "Text1",
                Row::Kind::Input,
                "Label6",
                {"mm", "mm"}},
            Row{"Label2",
                {"Länge der Rohrleitung", "pipe length"},
                "Text2",
                Row::Kind::Input,
                "Label7",
                {"m", "m"}},
            Row{"Label3",
                {"Druck am Leitungseintritt", "pressure at pipe entry"},
                "Text3",
                Row::Kind::Input,
                "Label8",
                {"mbar (abs.)", "mbar (abs.)"}},
            Row{"Label4",
                {"Volumenstrom am Leitungseintritt", "volume flow at pipe entry"},
                "Text4",
                Row::Kind::Input,
                "Label9",
                {"m³/h", "m³/h"}},
            Row{"Label18",
                {"Strömungsquerschnitt", "flow cross section"},
                "Label11",
                Row::Kind::Result,
                "Label25",
                {"mm²", "mm²"}},
            Row{"Label22", {"Reynoldszahl Re", "Reynolds number Re"}, "Label12", Row::Kind::Result, {}, {}},
            Row{"Label23",
                {"Rohrreibungskoeffizient", "pipe friction coefficient"},
                "Label13",
                Row::Kind::Result,
                {},
                {}},
            Row{"Label24",
                {"Druckverlust", "pressure loss"},
                "Label14",
                Row::Kind::Result,
                "Label29",
                {"mbar", "mbar"}},
            Heading{"Label28", {"Übersicht Strömungsdaten", "flow data overview"}},
            Table{{},
                  {
                      {{},
                       label("Label34", {"Leitungseintritt", "pipe entry"}),
                       label("Label35", {"Leitungsaustritt", "pipe exit"}),
                       label("Label36", {"Einheit", "unit"})},
                      {label("Label15", {"Druck", "pressure"}), plain("Label30"), plain("Label40"),
                       unit("Label20", "mbar (abs.)")},
                      {label("Label16", {"Dichte", "density"}), plain("Label31"), plain("Label41"),
                       unit("Label21", "kg/m³")},
                      {label("Label17", {"Strömungsgeschwindigkeit", "flow velocity"}), plain("Label32"),
                       plain("Label42"), unit("Label26", "m/s")},
                      {label("Label19", {"Volumenstrom", "volume flow"}), plain("Label33"), plain("Label43"),
                       unit("Label27", "m³/h")},
                  },
                  true},
            ButtonBarPlace{},
            Paragraph{
                "Label37",
                {"(Berechnung gilt für reine Luft mit einer Temperatur von 20°C und hydraulisch glatte "
                 "Rohre)",
                 "(Calculation is valid for pure air at a temperature of 20°C and hydraulically smooth pipe "
                 "surfaces.)"}},
        };
        d.buttons = standardButtons();
        d.printComputesFirst = true;
        d.calculate = computePipePressureLoss;
        // The window opens with a 50 mm pipe of 20 m at 1000 mbar and 100 m3/h and computes at
        // once, so it starts with results.
        d.load = [](Form& f) {
            f.setText("Text1", "50");
            f.setText("Text2", "20");
            f.setText("Text3", "1000");
            f.setText("Text4", "100");
            computePipePressureLoss(f);
        };
        return d;
    }();
    return description;
}

} // namespace calc
