#include "calc/applications/suctioncapacity.h"

#include "calc/applications/pumpdown.h"
#include "core/numbers.h"
#include "core/steps.h"

namespace calc {

void computeSuctionCapacity(Form& f) {
    Steps s;
    f.replaceBlank("v", "0");
    for (const char* pressure : {"p1", "p2"}) {
        f.replaceBlank(pressure, "0");
        if (s.test([&] { return !(f.number(pressure) > 0); })) f.setText(pressure, "1000");
    }
    f.replaceBlank("t", "60");
    if (s.test([&] { return !(f.number("t") > 0); })) f.setText("t", "60");

    // S = V [l] / 1000 * 3600 / t [s] * ln(p1 / p2), in m3/h.
    float S = 0;
    s.run([&] {
        const double lnRatio = checked::ln(checked::divide(f.number("p1"), f.number("p2")));
        S = checked::single(checked::finite(0.001 * f.number("v") * 3600 / f.number("t")) * lnRatio);
    });
    if (S >= 1) S = num::roundHalfUp(S, 3);
    f.setNumber("s", S);

    f.handOver().write(kVacuumPump, f.text("s"), f.text("p2"));
}

const CalculatorDescription& suctionCapacity() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc21";
        d.title = {"Erforderliches Saugvermögen", "Required Suction Capacity"};
        const Bilingual mbar{"mbar (abs.)", "mbar (abs.)"};
        d.elements = {
            Paragraph{
                "Label1",
                {"Berechnung des erforderlichen Saugvermögens für das Evakuieren eines Behälters im "
                 "Grobvakuum (Leckagen sowie evt. vorhandene Flüssigkeiten sind nicht berücksichtigt):",
                 "Calculation of the required suction capacity for evacuation in rough vacuum (any leakage "
                 "or evaporation is not considered):"}},
            Row{"Label2",
                {"Behältervolumen", "volume to evacuate"},
                "v",
                Row::Kind::Input,
                "Label7",
                {"l", "l"}},
            Row{"Label3", {"Anfangsdruck", "starting pressure"}, "p1", Row::Kind::Input, "Label8", mbar},
            Row{"Label4", {"Enddruck", "end pressure"}, "p2", Row::Kind::Input, "Label9", mbar},
            Row{"Label5",
                {"Evakuierungszeit", "evacuation time"},
                "t",
                Row::Kind::Input,
                "Label10",
                {"s", "s"}},
            Row{"Label6",
                {"Erforderliches Saugvermögen", "required suction capacity"},
                "s",
                Row::Kind::Result,
                "Label11",
                {"m³/h", "m³/h"}},
            Graph{"pumpdown", [](const Form& f) { return pumpDownPlot(f, PumpDown::Solved::Capacity); }},
        };
        d.buttons = standardButtons();
        d.changeClearsResults = true;
        d.calculate = computeSuctionCapacity;
        d.load = [](Form& f) {
            f.setText("v", "0");
            f.setText("t", "60");
            f.setText("p1", "1000");
            f.setText("p2", "500");
            computeSuctionCapacity(f);
        };
        return d;
    }();
    return description;
}

} // namespace calc
