#include "calc/flow/massflow.h"

#include "core/numbers.h"
#include "core/steps.h"
#include "physics/air.h"

namespace calc {

void convertMassFlow(Form& f) {
    Steps s(Steps::Mode::StopAtFirst);
    s.run([&] { f.replaceBlank("m", "0"); }); // a negative mass flow is converted as it is
    s.run([&] { f.replaceBlank("p", "0"); });
    if (s.test([&] { return f.number("p") < 0; })) f.setText("p", "0");
    s.run([&] { f.replaceBlank("t", "0"); });
    if (s.test([&] { return f.number("t") < -273; })) f.setText("t", "0"); // 0 degrees C, not the limit

    // The density stays in double: in single precision 1000 kg/h at 500 mbar and 100 degrees C
    // would come out 0.001 m3/h lower.
    double rho = 0;
    float v = 0;
    s.run([&] { rho = physics::dryAirDensity(f.number("p"), f.number("t")); });
    s.run([&] { v = checked::single(checked::divide(f.number("m"), rho)); }); // fails at 0 mbar
    // Three decimals from 1 m3/h on; smaller volume flows keep their seven digits.
    s.run([&] {
        if (v >= 1) v = num::roundHalfUp(v, 3);
    });
    s.run([&] { f.setNumber("v", v); });
}

const CalculatorDescription& massFlow() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc10";
        d.title = {"Massenstrom umrechnen", "Mass Flow Conversion"};
        d.elements = {
            Paragraph{"Label5",
                      {"Umrechnung eines gegebenen Luftmassenstroms in den entsprechenden Volumenstrom:",
                       "Calculation of the volume flow corresponding to a particular air mass flow:"}},
            Row{"Label1", {"Massenstrom", "mass flow"}, "m", Row::Kind::Input, "Label6", {"kg/h", "kg/h"}},
            Row{"Label2",
                {"Druck", "pressure"},
                "p",
                Row::Kind::Input,
                "Label7",
                {"mbar (abs.)", "mbar (abs.)"}},
            Row{"Label3", {"Temperatur", "temperature"}, "t", Row::Kind::Input, "Label8", {"°C", "°C"}},
            Row{"Label4",
                {"Volumenstrom", "volume flow"},
                "v",
                Row::Kind::Result,
                "Label9",
                {"m³/h", "m³/h"}},
        };
        d.buttons = standardButtons();
        d.changeClearsResults = true;
        d.calculate = convertMassFlow;
        d.load = [](Form& f) {
            f.setText("m", "0");
            f.setText("p", "1000");
            f.setText("t", "20");
            convertMassFlow(f);
        };
        return d;
    }();
    return description;
}

} // namespace calc
