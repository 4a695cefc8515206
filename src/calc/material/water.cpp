#include "calc/material/water.h"

#include "core/steps.h"

#include <array>

namespace calc {

namespace {

struct SteamRow {
    double t;  // degrees C
    double ps; // mbar
};

// Saturation pressure above 70 degrees C.
constexpr std::array<SteamRow, 17> kSteamTable{{{70, 311.6},
                                                {75, 385.5},
                                                {80, 473.6},
                                                {85, 578},
                                                {90, 701.1},
                                                {95, 845.3},
                                                {100, 1013.3},
                                                {110, 1432.7},
                                                {120, 1985.4},
                                                {130, 2701},
                                                {140, 3614},
                                                {150, 4760},
                                                {160, 6181},
                                                {170, 7920},
                                                {180, 10027},
                                                {190, 12551},
                                                {200, 15549}}};

// Linear interpolation between the last row below t and the row after it.
double fromSteamTable(double t) {
    std::size_t lower = 0;
    while (lower + 1 < kSteamTable.size() && kSteamTable[lower + 1].t < t)
        ++lower;
    if (lower + 1 == kSteamTable.size()) throw StepFailure(); // beyond the table
    const SteamRow& a = kSteamTable[lower];
    const SteamRow& b = kSteamTable[lower + 1];
    return a.ps + (b.ps - a.ps) * (t - a.t) / (b.t - a.t);
}

// The physical states the state label shows.
const Bilingual kGaseous{"gasförmig (Dampf)", "gaseous (vapour)"};
const Bilingual kSolid{"fest (Eis)", "solid (ice)"};
const Bilingual kLiquid{"flüssig", "liquid"};

QString stateText(Language language, bool condensed, bool ice) {
    if (!condensed) return kGaseous.in(language);
    if (ice) return kSolid.in(language);
    return kLiquid.in(language);
}

} // namespace

float saturationPressure(double t) {
    if (t > 70) return checked::single(fromSteamTable(t));
    if (t < 0.01) // over ice: anchored at the triple point, 6.11657 mbar at 273.16 K
        return checked::single(6.11657 * checked::expo(22.509 * (1 - checked::divide(273.16, t + 273.15))));
    return checked::single(checked::expo(19.016 - checked::divide(4064.95, t + 236.25)));
}

void computeWater(Form& f) {
    Steps s;
    if (f.text("wdtemp").isEmpty()) f.setText("wdtemp", "0");
    if (f.text("wddruck").isEmpty()) f.setText("wddruck", "0");
    // An unreadable text fails its test, which lets the replacement through.
    if (s.test([&] { return f.number("wddruck") < 0; })) f.setText("wddruck", "0");
    if (s.test([&] { return f.number("wdtemp") < -50; })) f.setText("wdtemp", "-50");
    if (s.test([&] { return f.number("wdtemp") > 200; })) f.setText("wdtemp", "200");

    double t = 0;
    double p = 0;
    float ps = 0;
    float rho = 0;
    s.run([&] { t = f.number("wdtemp"); });
    s.run([&] { p = f.number("wddruck"); });
    s.run([&] { ps = saturationPressure(t); });
    // 100 turns mbar into Pa.
    s.run([&] { rho = checked::single(checked::divide(100 * p, kGasConstantVapour * (t + 273.15))); });
    // Compared in single precision, as ps is held: at 100 degrees C, 1013.3 mbar is still vapour.
    const bool condensed = s.test([&] { return checked::single(p) > ps; });
    if (condensed) rho = 0;

    f.setText("aggregataus", stateText(f.language(), condensed, t < 0.01));
    f.setNumber("dichteaus", rho);
    f.setNumber("sdruckaus", ps);
}

const CalculatorDescription& water() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc02";
        d.title = {"Wasser / Wasserdampf", "Water / Water Vapour"};
        const Bilingual mbar{"mbar (abs.)", "mbar (abs.)"};
        d.elements = {
            Row{"Label2",
                {"Druck Wasser/Dampf", "water/vapour pressure"},
                "wddruck",
                Row::Kind::Input,
                "Label4",
                mbar},
            Row{"Label1",
                {"Temperatur Wasser/Dampf", "water/vapour temperature"},
                "wdtemp",
                Row::Kind::Input,
                "Label3",
                {"°C", "°C"}},
            Row{"Label5",
                {"Aggregatzustand", "physical state"},
                "aggregataus",
                Row::Kind::Result,
                {},
                {},
                1,
                {kGaseous, kSolid, kLiquid}},
            Row{"Label7",
                {"Dampfdichte", "vapour density"},
                "dichteaus",
                Row::Kind::Result,
                "Label9",
                {"kg/m³", "kg/m³"}},
            Row{"Label10",
                {"Sättigungsdruck bei gewählter Temperatur", "saturation pressure at chosen temperature"},
                "sdruckaus",
                Row::Kind::Result,
                "Label12",
                mbar},
        };
        d.buttons = standardButtons();
        d.printComputesFirst = true;
        d.calculate = computeWater;
        d.load = [](Form& f) {
            f.setText("wdtemp", "20");
            f.setText("wddruck", "1013");
        };
        return d;
    }();
    return description;
}

} // namespace calc
