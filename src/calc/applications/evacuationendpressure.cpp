#include "calc/applications/evacuationendpressure.h"

#include "calc/applications/pumpdown.h"
#include "core/numbers.h"
#include "core/steps.h"

namespace calc {

void computeEvacuationEndPressure(Form& f) {
    Steps s;
    f.replaceBlank("p1", "1000");
    if (s.test([&] { return !(f.number("p1") > 0); })) f.setText("p1", "1000");
    // Time and suction capacity may be 0 or negative: the pressure then stays or rises.
    f.replaceBlank("t", "0");
    f.replaceBlank("s", "0");
    f.replaceBlank("v", "1000");
    if (s.test([&] { return !(f.number("v") > 0); })) f.setText("v", "1000");

    // p2 = p1 * e^(-S t / V), with S [m3/h] / 3600 in m3/s and V [l] * 0.001 in m3.
    float p2 = 0;
    s.run([&] {
        const double exponent =
            checked::divide(checked::finite(f.number("t") * (f.number("s") / 3600)), 0.001 * f.number("v"));
        p2 = checked::single(checked::expo(checked::ln(f.number("p1")) - exponent));
    });
    if (p2 >= 1) p2 = num::roundHalfUp(p2, 3);
    f.setNumber("p2", p2);

    f.handOver().write(kVacuumPump, f.text("s"), f.text("p2"));
}

const CalculatorDescription& evacuationEndPressure() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc23";
        d.title = {"Enddruck", "End Pressure"};
        const Bilingual mbar{"mbar (abs.)", "mbar (abs.)"};
        d.elements = {
            Paragraph{
                "Label1",
                {"Berechnung des Enddrucks, welcher beim Evakuieren eines Behälters im Grobvakuum nach "
                 "einer bestimmten Zeit erreicht wird (Leckagen sowie evt. vorhandene Flüssigkeiten sind "
                 "nicht berücksichtigt):",
                 "Calculation of the pressure obtained after a certain evacuation time in rough vacuum "
                 "(any leakage or evaporation is not considered):"}},
            Row{"Label2",
                {"Behältervolumen", "volume to evacuate"},
                "v",
                Row::Kind::Input,
                "Label7",
                {"l", "l"}},
            Row{"Label3", {"Anfangsdruck", "starting pressure"}, "p1", Row::Kind::Input, "Label8", mbar},
            Row{"Label4",
                {"Saugvermögen", "suction capacity"},
                "s",
                Row::Kind::Input,
                "Label9",
                {"m³/h", "m³/h"}},
            Row{"Label5",
                {"Evakuierungszeit", "evacuation time"},
                "t",
                Row::Kind::Input,
                "Label10",
                {"s", "s"}},
            Gap{}, // the result stands apart from the inputs
            Row{"Label6", {"Enddruck", "end pressure"}, "p2", Row::Kind::Result, "Label11", mbar},
            Graph{"pumpdown", [](const Form& f) { return pumpDownPlot(f, PumpDown::Solved::EndPressure); }},
        };
        d.buttons = standardButtons();
        d.changeClearsResults = true;
        d.calculate = computeEvacuationEndPressure;
        // Opens with a result, and hands it over.
        d.load = [](Form& f) {
            f.setText("v", "1000");
            f.setText("p1", "1000");
            f.setText("s", "50");
            f.setText("t", "60");
            computeEvacuationEndPressure(f);
        };
        return d;
    }();
    return description;
}

} // namespace calc
