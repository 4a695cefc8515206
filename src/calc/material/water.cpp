#include "calc/material/water.h"

#include "core/steps.h"
#include "physics/water.h"

namespace calc {

namespace {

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
    s.run([&] { ps = physics::saturationPressure(t); });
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
