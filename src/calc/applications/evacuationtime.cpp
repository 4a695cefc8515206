#include "calc/applications/evacuationtime.h"

#include "calc/applications/pumpdown.h"
#include "core/numbers.h"
#include "core/steps.h"

namespace calc {

void computeEvacuationTime(Form& f) {
    Steps s;
    f.replaceBlank("v", "0");
    f.replaceBlank("s", "50");
    if (s.test([&] { return !(f.number("s") > 0); })) f.setText("s", "50");
    f.replaceBlank("p1", "1000");
    if (s.test([&] { return !(f.number("p1") > 0); })) f.setText("p1", "1000");
    f.replaceBlank("p2", "500");
    if (s.test([&] { return !(f.number("p2") > 0); })) f.setText("p2", "500");

    // t = V [l] / 1000 / (S [m3/h] / 3600) * ln(p1 / p2), in s.
    float t = 0;
    s.run([&] {
        const double perSecond =
            checked::divide(checked::finite(0.001 * f.number("v")), f.number("s") / 3600);
        const double lnRatio = checked::ln(checked::divide(f.number("p1"), f.number("p2")));
        t = checked::single(perSecond * lnRatio);
    });
    if (t >= 1) t = num::roundHalfUp(t, 3);
    f.setNumber("t", t);

    f.handOver().write(kVacuumPump, f.text("s"), f.text("p2"));
}

const CalculatorDescription& evacuationTime() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc22";
        d.title = {"Evakuierungszeit", "Evacuation Time"};
        const Bilingual mbar{"mbar (abs.)", "mbar (abs.)"};
        d.elements = {
            Paragraph{"Label1",
                      {"Berechnung der für das Evakuieren eines Behälters im Grobvakuum benötigten Zeit "
                       "(Leckagen sowie evt. vorhandene Flüssigkeiten sind nicht berücksichtigt):",
                       "Calculation of the time required for an evacuation process in rough vacuum (any "
                       "leakage or evaporation is not considered):"}},
            Row{"Label2",
                {"Behältervolumen", "volume to evacuate"},
                "v",
                Row::Kind::Input,
                "Label7",
                {"l", "l"}},
            Row{"Label3", {"Anfangsdruck", "starting pressure"}, "p1", Row::Kind::Input, "Label8", mbar},
            Row{"Label4", {"Enddruck", "end pressure"}, "p2", Row::Kind::Input, "Label9", mbar},
            Row{"Label5",
                {"Saugvermögen", "suction capacity"},
                "s",
                Row::Kind::Input,
                "Label10",
                {"m³/h", "m³/h"}},
            Gap{}, // the result stands apart from the inputs
            Row{"Label6",
                {"Evakuierungszeit", "evacuation time"},
                "t",
                Row::Kind::Result,
                "Label11",
                {"s", "s"}},
            Graph{"pumpdown", [](const Form& f) { return pumpDownPlot(f, PumpDown::Solved::Time); }},
        };
        d.buttons = standardButtons();
        d.changeClearsResults = true;
        d.calculate = computeEvacuationTime;
        // Opens with the result "0" (each default clears it) and hands nothing over.
        d.load = [](Form& f) {
            f.setText("v", "0");
            f.setText("p1", "1000");
            f.setText("p2", "500");
            f.setText("s", "50");
        };
        return d;
    }();
    return description;
}

} // namespace calc
