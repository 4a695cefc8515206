#include "calc/flow/jetflow.h"

#include "calc/framework/refusal.h"
#include "core/numbers.h"
#include "core/steps.h"
#include "physics/air.h"

#include <QStringList>

#include <cmath>

namespace calc {

namespace {

// Pressure ratio p2 / p1 up to which the nozzle is choked, (2 / (kappa + 1))^(kappa / (kappa - 1)).
constexpr double kCriticalRatio = 0.5283;
// The gas constant of dry air as the velocity formulas write it, J/(kg K).
constexpr double kVelocityGasConstant = 287.06;
constexpr double kPiNinePlaces = 3.141592654;
constexpr double kAbsoluteZero = -273.15; // degrees C

const Bilingual kEnterAboveAbsoluteZero{"Bitte eine Temperatur über -273,15 °C eingeben für:",
                                        "Please enter a temperature above -273.15 °C for:"};

} // namespace

void computeJetFlow(Form& f) {
    Steps s;
    // Texts are read each time they are used: a replacement counts from the next use on.
    const auto ratio = [&f] { return checked::divide(f.number("druck2"), f.number("druck1")); };
    const auto t1 = [&f] { return f.number("temp1") - kAbsoluteZero; }; // K

    // An unreadable input fails its test, which lets the replacement through. State 2 may not lie
    // above state 1: there, and where it cannot be read, it takes state 1's pressure as typed,
    // which gives no flow.
    if (s.test([&] { return f.number("druck1") <= 0; })) f.setText("druck1", "1000");
    if (s.test([&] { return ratio() > 1; })) f.setText("druck2", f.text("druck1"));
    if (s.test([&] { return f.number("druck2") <= 0; })) f.setText("druck2", f.text("druck1"));
    if (f.text("temp1").isEmpty()) f.setText("temp1", "0");
    if (f.text("temp2").isEmpty()) f.setText("temp2", "0");
    if (s.test([&] { return f.number("temp1") < kAbsoluteZero; })) f.setText("temp1", "0");
    if (s.test([&] { return f.number("temp2") < kAbsoluteZero; })) f.setText("temp2", "0");
    if (s.test([&] { return f.number("dduese") < 0; })) f.setText("dduese", "0");

    // At exactly -273.15 degrees C a density cannot be formed and stays 0.
    float rho1 = 0; // kg/m3
    float rho2 = 0;
    s.run([&] { rho1 = checked::single(physics::dryAirDensity(f.number("druck1"), f.number("temp1"))); });
    s.run([&] { rho2 = checked::single(physics::dryAirDensity(f.number("druck2"), f.number("temp2"))); });

    // Isentropic outflow for kappa = 1.4.
    float w = 0;          // velocity in the nozzle, m/s
    double rhoNozzle = 0; // density in the nozzle, kg/m3
    if (s.test([&] { return ratio() > kCriticalRatio; })) {
        // Saint-Venant and Wantzel: 7 = 2 kappa / (kappa - 1), 0.2857 = (kappa - 1) / kappa,
        // 0.7142857 = 1 / kappa.
        s.run([&] {
            const double spread = checked::root(1 - checked::power(ratio(), 0.2857));
            w = checked::single(checked::root(checked::finite(7 * kVelocityGasConstant * t1())) * spread);
        });
        s.run([&] { rhoNozzle = rho1 * checked::power(ratio(), 0.7142857); });
    } else {
        // Choked at the speed of sound: 1.166667 = 2 kappa / (kappa + 1).
        s.run([&] {
            w = checked::single(checked::root(checked::finite(1.166667 * kVelocityGasConstant * t1())));
        });
        s.run([&] { rhoNozzle = rho1 * std::pow(kCriticalRatio, 1 / 1.4); });
    }

    double areaM2 = 0; // nozzle cross section for the mass flow, m2
    float area = 0;    // the same in mm2 for display
    s.run([&] { areaM2 = kPiNinePlaces / 4 * checked::power(f.number("dduese") / 1000, 2); });
    s.run([&] { area = checked::single(kPiNinePlaces / 4 * checked::power(f.number("dduese"), 2)); });
    float m = 0; // kg/h; the velocity per hour is a single-precision value of its own
    s.run([&] { m = checked::single(areaM2 * rhoNozzle * checked::single(3600.0 * w)); });

    f.setNumber("dichte1aus", rho1);
    f.setNumber("dichte2aus", rho2);
    f.setNumber("wdueseaus", w);
    f.setNumber("adueseaus", area);
    f.setNumber("masseaus", m);
    // At a density of 0 there is no volume flow either: it shows 0, as the density does.
    float v1 = 0; // m3/h
    float v2 = 0;
    s.run([&] { v1 = checked::single(checked::divide(m, rho1)); });
    s.run([&] { v2 = checked::single(checked::divide(m, rho2)); });
    f.setNumber("volumen1aus", v1);
    f.setNumber("volumen2aus", v2);

    // At absolute zero a gas has no density: the window names the temperature.
    QStringList frozen;
    for (const char* field : {"temp1", "temp2"})
        if (num::read(f.text(field), f.locale()) == kAbsoluteZero) frozen.append(field);
    if (!frozen.isEmpty())
        f.showMessage(refusal(kWarningStyle, jetFlow(), f, kEnterAboveAbsoluteZero, frozen));
}

const CalculatorDescription& jetFlow() {
    static const CalculatorDescription description = [] {
        const Bilingual mbar{"mbar (abs.)", "mbar (abs.)"};
        const Bilingual celsius{"°C", "°C"};
        const Bilingual density{"kg/m³", "kg/m³"};
        const Bilingual volumeFlow{"m³/h", "m³/h"};

        // The vessel of state 1 is drawn around its section; its right wall stands in the gap before
        // state 2, where the nozzle opens to the right below its label, and a leader line runs from
        // the nozzle down towards its diameter, ending above that row. Distances in font heights.
        const auto state1 = [](double y, double dy) { return Anchor{"zustand1", 0, y, -0.3, dy}; };
        const auto gap = [](double y, double dx, double dy) { return Anchor{"duese", 0, y, dx, dy}; };
        constexpr double nozzle = 2.8; // height of the nozzle's axis below the top
        const std::vector<Line> drawing{
            {state1(0, -0.3), gap(0, 0.2, -0.3)},                   // top
            {state1(0, -0.3), state1(1, 0.3)},                      // left
            {state1(1, 0.3), gap(1, 0.2, 0.3)},                     // bottom
            {gap(0, 0.2, -0.3), gap(0, 0.2, nozzle - 0.7)},         // right, above the nozzle
            {gap(0, 0.2, nozzle + 0.7), gap(1, 0.2, 0.3)},          // right, below the nozzle
            {gap(0, 0.2, nozzle - 0.7), gap(0, 2.4, nozzle - 0.3)}, // the nozzle narrows to its mouth
            {gap(0, 0.2, nozzle + 0.7), gap(0, 2.4, nozzle + 0.3)},
            {gap(0, 1.6, nozzle + 0.45), gap(1, 1.6, 0)}, // leader line
        };

        CalculatorDescription d;
        d.id = "calc14";
        d.title = {"Düsenströmung / Leckage", "Jet Flow / Leakage Flow"};
        d.elements = {
            Paragraph{
                "Label1",
                {"Berechnung der Strömung reiner Luft von einem höheren Druckniveau auf ein niedrigeres "
                 "Druckniveau durch eine ideale Düse.",
                 "Calculation of a jet flow of pure air from a higher pressure level (state 1) to a lower "
                 "pressure level (stete 2)."}},
            Sketch{{},
                   {
                       Columns{{
                           Section{"zustand1",
                                   {
                                       Heading{"Label2",
                                               {"Zustand 1 (höheres Druckniveau):",
                                                "state 1 (higher pressure level):"}},
                                       Row{"Label3",
                                           {"Druck 1", "pressure 1"},
                                           "druck1",
                                           Row::Kind::Input,
                                           "Label9",
                                           mbar},
                                       Row{"Label4",
                                           {"Temperatur 1", "temperature 1"},
                                           "temp1",
                                           Row::Kind::Input,
                                           "Label10",
                                           celsius},
                                       Row{"Label5",
                                           {"Dichte 1", "air density 1"},
                                           "dichte1aus",
                                           Row::Kind::Result,
                                           "Label11",
                                           density},
                                       Row{"Label6",
                                           {"Volumenstrom 1", "volume flow 1"},
                                           "volumen1aus",
                                           Row::Kind::Result,
                                           "Label12",
                                           volumeFlow},
                                   }},
                           Section{"duese",
                                   {Table{{}, {{Cell{Cell::Kind::Label, "Label30", {"Düse", "jet"}}}}}}},
                           Section{"zustand2",
                                   {
                                       Heading{"Label13",
                                               {"Zustand 2 (niedrigeres Druckniveau):",
                                                "state 2 (lower pressure level):"}},
                                       Row{"Label15",
                                           {"Druck 2", "pressure 2"},
                                           "druck2",
                                           Row::Kind::Input,
                                           "Label21",
                                           mbar},
                                       Row{"Label16",
                                           {"Temperatur 2", "temperature 2"},
                                           "temp2",
                                           Row::Kind::Input,
                                           "Label22",
                                           celsius},
                                       Row{"Label17",
                                           {"Dichte 2", "air density 2"},
                                           "dichte2aus",
                                           Row::Kind::Result,
                                           "Label23",
                                           density},
                                       Row{"Label18",
                                           {"Volumenstrom 2", "volume flow 2"},
                                           "volumen2aus",
                                           Row::Kind::Result,
                                           "Label24",
                                           volumeFlow},
                                   }},
                       }},
                       Row{"Label31",
                           {"effektiver Düsendurchmesser", "effective jet diameter"},
                           "dduese",
                           Row::Kind::Input,
                           "Label32",
                           {"mm", "mm"}},
                       Row{"Label7",
                           {"Strömungsquerschnitt", "cross section of the jet"},
                           "adueseaus",
                           Row::Kind::Result,
                           "Label19",
                           {"mm²", "mm²"}},
                       Row{"Label14",
                           {"Strömungsgeschwindigkeit in der Düse", "air velocity in the jet"},
                           "wdueseaus",
                           Row::Kind::Result,
                           "Label28",
                           {"m/s", "m/s"}},
                       Row{"Label25",
                           {"Massenstrom in der Düse", "mass flow in the jet"},
                           "masseaus",
                           Row::Kind::Result,
                           "Label29",
                           {"kg/h", "kg/h"}},
                   },
                   drawing},
        };
        d.buttons = standardButtons();
        d.buttonBar = CalculatorDescription::ButtonBar::StackedRight;
        d.printComputesFirst = true;
        d.calculate = computeJetFlow;
        d.load = [](Form& f) {
            f.setText("druck1", "1000");
            f.setText("temp1", "20");
            f.setText("druck2", "1000");
            f.setText("temp2", "20");
        };
        return d;
    }();
    return description;
}

} // namespace calc
