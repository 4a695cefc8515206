#include "calc/efficiency/isentropic.h"

#include "core/numbers.h"
#include "core/steps.h"

#include <optional>

namespace calc {

namespace {

// Air as an ideal gas with an isentropic exponent of 1.4: kappa / (kappa - 1) and (kappa - 1) /
// kappa, the latter as the seven-decimal figure the results are calibrated to, not 2/7.
constexpr double kFactor = 3.5;
constexpr double kExponent = 0.2857143;

} // namespace

float isentropicPower(double v, double P1, double P2) {
    const double ratio = checked::divide(P2, P1);
    const double watts = checked::finite(kFactor * P1 * v * (checked::power(ratio, kExponent) - 1));
    // Held in single precision in W, and again in kW.
    return checked::single(double{checked::single(watts)} / 1000);
}

void computeIsentropicEfficiency(Form& f) {
    Steps s;
    if (f.text("volstr").isEmpty()) f.setText("volstr", "0");

    // An input that cannot be read, or is beyond range in SI units, counts as 0.
    double v = 0;  // m3/s
    double P1 = 0; // Pa
    double P2 = 0; // Pa
    s.run([&] { v = f.number("volstr") / 3600; });
    s.run([&] { P1 = checked::finite(100 * f.number("druck1")); });
    s.run([&] { P2 = checked::finite(100 * f.number("druck2")); });

    float pis = 0; // kW
    s.run([&] { pis = isentropicPower(v, P1, P2); });
    // An outlet pressure below the inlet pressure is no compression.
    if (P1 > P2) pis = 0;
    f.setNumber("pisaus", num::roundHalfEven(pis, 3));

    // Without a readable power consumption the efficiency stays empty.
    std::optional<double> eta;
    if (s.test([&] { return f.number("Text1") > 0; }))
        s.run([&] { eta = num::roundHalfEven(checked::divide(100.0 * pis, f.number("Text1")), 2); });
    else
        eta = 0.0;
    if (eta)
        f.setNumber("Label13", *eta);
    else
        f.setText("Label13", QString());
}

const CalculatorDescription& isentropicEfficiency() {
    static const CalculatorDescription description = [] {
        const Bilingual mbar{"mbar (abs.)", "mbar (abs.)"};
        const Bilingual kW{"kW", "kW"};
        CalculatorDescription d;
        d.id = "calc13";
        d.title = {"Isentroper Wirkungsgrad", "Isentropic Efficiency"};
        d.elements = {
            Paragraph{"Label1",
                      {"Vergleich der tatsächlich aufgenommenen Leistung mit der Leistung, welche eine "
                       "physikalisch ideale Maschine ohne Reibung oder sonstige Verluste für die Verdichtung "
                       "eines Luftvolumenstroms benötigen würde.",
                       "Compares the real power requirement to the required power of an ideal machine "
                       "without friction or any other losses."}},
            Row{"Label2",
                {"Volumenstrom", "volume flow"},
                "volstr",
                Row::Kind::Input,
                "Label8",
                {"m³/h", "m³/h"}},
            Row{"Label3", {"Eingangsdruck", "inlet pressure"}, "druck1", Row::Kind::Input, "Label9", mbar},
            Row{"Label4", {"Ausgangsdruck", "outlet pressure"}, "druck2", Row::Kind::Input, "Label10", mbar},
            Row{"Label5",
                {"Leistungsaufnahme", "power consumption"},
                "Text1",
                Row::Kind::Input,
                "Label11",
                kW},
            Row{"Label6",
                {"isentrope Verdichterleistung", "isentropic compression power"},
                "pisaus",
                Row::Kind::Result,
                "Label12",
                kW},
            Row{"Label7",
                {"isentroper Wirkungsgrad", "isentropic efficiency"},
                "Label13",
                Row::Kind::Result,
                "Label14",
                {"%", "%"}},
        };
        d.buttons = standardButtons();
        d.printComputesFirst = true;
        d.calculate = computeIsentropicEfficiency;
        return d;
    }();
    return description;
}

} // namespace calc
