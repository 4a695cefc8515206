#include "calc/material/airdensity.h"

#include "core/numbers.h"
#include "core/steps.h"
#include "physics/air.h"

namespace calc {

void computeAirDensity(Form& f) {
    // A failing step ends the computation; results not yet written keep their text.
    Steps s(Steps::Mode::StopAtFirst);
    s.run([&] { f.replaceBlank("p", "0"); });
    if (s.test([&] { return f.number("p") < 0; })) f.setText("p", "0");
    s.run([&] { f.replaceBlank("t", "0"); });
    if (s.test([&] { return f.number("t") < -273; })) f.setText("t", "0"); // 0 degrees C, not the limit

    double p = 0;
    double t = 0;
    float rho = 0;
    s.run([&] { p = f.number("p"); });
    s.run([&] { t = f.number("t"); });
    s.run([&] { rho = checked::single(physics::dryAirDensity(p, t)); });
    // Rounded to 6 decimals from 10 mbar on; below that the seven digits would lose the value.
    s.run([&] {
        if (p >= 10) rho = num::roundHalfUp(rho, 6);
    });
    s.run([&] { f.setNumber("rho", rho); });
}

const CalculatorDescription& airDensity() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc01";
        d.title = {"Dichte von Luft", "Air Density"};
        d.elements = {
            Paragraph{"Label7",
                      {"Berechnung der Dichte reiner Luft in Abhängigkeit von Druck und Temperatur:",
                       "Calculation of the density of pure air depending on pressure and temperature:"}},
            Row{"Label1",
                {"Druck", "pressure"},
                "p",
                Row::Kind::Input,
                "Label4",
                {"mbar (abs.)", "mbar (abs.)"}},
            Row{"Label2", {"Temperatur", "temperature"}, "t", Row::Kind::Input, "Label5", {"°C", "°C"}},
            Row{"Label3", {"Dichte", "density"}, "rho", Row::Kind::Result, "Label6", {"kg/m³", "kg/m³"}},
        };
        d.buttons = standardButtons();
        d.changeClearsResults = true;
        d.calculate = computeAirDensity;
        d.load = [](Form& f) {
            f.setText("t", "20");
            f.setText("p", "1000");
            computeAirDensity(f);
        };
        return d;
    }();
    return description;
}

} // namespace calc
