#include "calc/material/altitude.h"

#include "core/numbers.h"
#include "core/steps.h"
#include "physics/air.h"

namespace calc {

void computeAltitude(Form& f) {
    Steps s;
    f.replaceBlank("h", "0");
    // Below sea level is not accepted; an unreadable altitude fails the test and is replaced too.
    if (s.test([&] { return f.number("h") < 0; })) f.setText("h", "0");

    // 1010 mbar at sea level, scale height 7960 m.
    float p = 0;
    s.run([&] { p = checked::single(1010 * checked::expo(-f.number("h") / 7960)); });
    // Rounded to 3 decimals from 1 mbar on, the density to 6 decimals from 10 mbar on; below that
    // the seven digits would lose the value.
    if (p >= 1) p = num::roundHalfUp(p, 3);
    float rho = 0;
    s.run([&] { rho = checked::single(physics::dryAirDensity(p, 0)); });
    if (p >= 10) rho = num::roundHalfUp(rho, 6);
    f.setNumber("p", p);
    f.setNumber("rho", rho);
}

const CalculatorDescription& altitude() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc04";
        d.title = {"Druck und Dichte in größeren Höhen", "Pressure and Density at higher Altitudes"};
        d.elements = {
            Paragraph{
                "Label1",
                {"Berechnung des Druckes abhängig von der Höhe bei einer Temperatur von 0 °C unter Annahme "
                 "einer von der Höhe unabhängigen Fallbeschleunigung, Druck auf Höhe des Meeresspiegels "
                 "(NN) = 1,01 bar (abs.):",
                 "Calculation of the pressure depending on the altitude at a temperature of 0°C, under the "
                 "assumption of a constant acceleration due to gravity, pressure on sea level (NN) = 1,01 "
                 "bar (abs.):"}},
            Row{"Label2",
                {"Höhe über Meeresspiegel", "altitude above sea level"},
                "h",
                Row::Kind::Input,
                "Label4",
                {"m", "m"}},
            Row{"Label3",
                {"Druck", "pressure"},
                "p",
                Row::Kind::Result,
                "Label5",
                {"mbar (abs.)", "mbar (abs.)"}},
            Row{"Label6",
                {"Luftdichte", "air density"},
                "rho",
                Row::Kind::Result,
                "Label7",
                {"kg/m³", "kg/m³"}},
        };
        d.buttons = standardButtons();
        d.changeClearsResults = true;
        d.calculate = computeAltitude;
        d.load = [](Form& f) {
            f.setText("h", "0");
            computeAltitude(f);
        };
        return d;
    }();
    return description;
}

} // namespace calc
