#include "calc/flow/volumeflow.h"

#include "core/numbers.h"
#include "core/steps.h"
#include "physics/air.h"

namespace calc {

void convertVolumeFlow(Form& f) {
    Steps s;
    // Every input is readable and in range afterwards; an unreadable one fails its test, which
    // lets the replacement through.
    const auto pressure = [&](const char* field) {
        f.replaceBlank(field, "1000");
        if (s.test([&] { return f.number(field) <= 0; })) f.setText(field, "1000");
    };
    const auto temperature = [&](const char* field) {
        f.replaceBlank(field, "0");
        if (s.test([&] { return f.number(field) < -273; })) f.setText(field, "0"); // 0 degrees C
    };
    f.replaceBlank("v1", "0");
    if (s.test([&] { return f.number("v1") < 0; })) f.setText("v1", "0");
    pressure("p1");
    temperature("t1");
    pressure("p2");
    temperature("t2");

    const auto v1 = [&f] { return f.number("v1"); };
    const auto p1 = [&f] { return f.number("p1"); };
    const auto t1 = [&f] { return f.number("t1"); };

    // V2 = V1 * p1 / p2 * T2 / T1
    float v2 = 0;
    s.run([&] {
        const double compressed = checked::divide(v1() * p1(), f.number("p2"));
        v2 = checked::single(checked::divide(compressed * (f.number("t2") + 273.15), t1() + 273.15));
    });
    // Three decimals from 1 m3/h on; smaller volume flows keep their seven digits.
    if (v2 >= 1) v2 = num::roundHalfUp(v2, 3);
    f.setNumber("v2", v2);

    double rho1 = 0;
    s.run([&] { rho1 = physics::dryAirDensity(p1(), t1()); });
    float m = 0;
    s.run([&] { m = checked::single(v1() * rho1); });
    f.setNumber("mpunktaus", m);
}

const CalculatorDescription& volumeFlow() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc11";
        d.title = {"Volumenstrom umrechnen", "Volume Flow Conversion"};
        const auto label = [](const char* name, const Bilingual& text) {
            return Cell{Cell::Kind::Label, name, text};
        };
        const auto unit = [](const char* text) { return Cell{Cell::Kind::Label, {}, {text, text}}; };
        const auto input = [](const char* name) { return Cell{Cell::Kind::Input, name, {}}; };
        d.elements = {
            Paragraph{"Label1",
                      {"Umrechnung eines bekannten Luftvolumenstroms von Zustand 1 auf den entsprechenden "
                       "Volumenstrom bei Zustand 2:",
                       "Conversion of a given air volume flow at state 1 to the corresponding volume flow at "
                       "state 2:"}},
            Table{{},
                  {
                      {{},
                       {},
                       label("Label5", {"Zustand 1", "state 1"}),
                       label("Label6", {"Zustand 2", "state 2"})},
                      {label("Label3", {"Druck", "pressure"}), unit("mbar (abs.)"), input("p1"), input("p2")},
                      {label("Label4", {"Temperatur", "temperature"}), unit("°C"), input("t1"), input("t2")},
                      {label("Label2", {"Volumenstrom", "volume flow"}), unit("m³/h"), input("v1"),
                       Cell{Cell::Kind::Result, "v2", {}}},
                  },
                  true},
            Row{"Label14",
                {"Massenstrom", "mass flow"},
                "mpunktaus",
                Row::Kind::Result,
                "Label15",
                {"kg/h", "kg/h"}},
            ButtonBarPlace{},
            Frame{"Frame1",
                  {"Information", "Information"},
                  {Table{{},
                         {
                             {label("Label7", {"Normzustand nach DIN 1343:",
                                               "standard conditions according to DIN 1343:"}),
                              label("Label12", {"Druck = 1013 mbar (abs.); Temperatur = 0°C",
                                                "p = 1013 mbar (abs.); t = 0°C"})},
                             {label("Label11", {"Normzustand nach ISO 2533:",
                                                "standard conditions according to ISO 2533:"}),
                              label("Label13", {"Druck = 1013 mbar (abs.); Temperatur = 15°C",
                                                "p = 1013 mbar (abs.); t = 15°C"})},
                         }}}},
        };
        d.buttons = standardButtons();
        d.changeClearsResults = true;
        d.calculate = convertVolumeFlow;
        d.load = [](Form& f) {
            f.setText("p1", "1000");
            f.setText("t1", "20");
            f.setText("p2", "1000");
            f.setText("t2", "20");
            convertVolumeFlow(f); // v1 starts empty and becomes "0"
        };
        return d;
    }();
    return description;
}

} // namespace calc
