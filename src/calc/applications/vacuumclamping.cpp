#include "calc/applications/vacuumclamping.h"

#include "calc/framework/refusal.h"
#include "core/steps.h"
#include "physics/constants.h"

#include <array>

namespace calc {

namespace {

// The acceleration is entered in multiples of standard gravity.
constexpr double kGravity = physics::kStandardGravity;

struct LoadCase {
    const char* option;
    double safetyFactor; // the least one the window proposes
};
// 1: suckers horizontal, acceleration vertical; 2: suckers horizontal, acceleration horizontal;
// 3: suckers vertical, acceleration vertical.
constexpr std::array<LoadCase, 3> kLoadCases{{{"Option1", 1.5}, {"Option2", 1.5}, {"Option3", 2}}};

struct Surface {
    const char* option;
    double friction; // coefficient between sucker and workpiece
};
constexpr std::array<Surface, 4> kSurfaces{
    {{"Option4", 0.6}, {"Option5", 0.5}, {"Option6", 0.25}, {"Option7", 0.1}}};

} // namespace

void computeVacuumClamping(Form& f) {
    int loadCase = 0;
    for (std::size_t i = 0; i < kLoadCases.size(); ++i)
        if (f.selected(kLoadCases[i].option)) loadCase = static_cast<int>(i) + 1;
    double mu = 0;
    for (const Surface& surface : kSurfaces)
        if (f.selected(surface.option)) mu = surface.friction;

    Steps s;
    if (f.text("beschl").isEmpty()) f.setText("beschl", "0");
    if (s.test([&] { return f.number("sicher") < 1; })) f.setText("sicher", "1");

    // 1: holding force F in N from the mass m [kg], the acceleration a [g] and the safety factor S.
    float F = 0;
    s.run([&] {
        const double m = f.number("masse");
        const double a = f.number("beschl");
        const double S = f.number("sicher");
        double force = 0;
        switch (loadCase) {
        case 1: // the suckers carry weight and acceleration
            force = m * (kGravity + a * kGravity) * S;
            break;
        case 2: // the lateral force is carried by friction
            force = S * (checked::divide(checked::finite(a * kGravity), mu) + kGravity) * m;
            break;
        case 3: // the whole load is carried by friction
            force = checked::divide(checked::finite(S * (kGravity + a * kGravity) * m), mu);
            break;
        }
        F = checked::single(force);
    });
    f.setNumber("kraftaus", F);

    // 2: total cross section A in mm2 at the absolute pressure p [mbar] in the suckers.
    double p = 0;
    double dp = 0; // Pa
    s.run([&] {
        p = f.number("saugvac");
        dp = checked::finite(100 * (1000 - p));
    });
    float A = 0;
    // An absolute pressure below 0 does not exist: no sucker is sized for it.
    const bool negative = p < 0;
    if (!negative && dp > 0) s.run([&] { A = checked::single(checked::divide(1000.0 * 1000 * F, dp)); });
    f.setNumber("aqueraus", A);

    // 3: diameter d in mm of each of n suckers.
    float d = 0;
    s.run([&] {
        const double each = checked::divide(4.0 * A, checked::finite(3.1416 * f.number("Anzahl")));
        d = checked::single(checked::power(each, 0.5));
    });
    f.setNumber("durchmaus", d);

    // 4: suction capacity Q in m3/h for commercially available suckers; the 0.0302 is subtracted
    // once for the whole set.
    float Q = 0;
    if (d > 0) s.run([&] { Q = checked::single(checked::finite(f.number("Anzahl") * 0.009 * d) - 0.0302); });
    f.setNumber("saugaus", Q);

    if (Q > 0 && p > 0) f.handOver().write(kVacuumPump, Q, f.text("saugvac"));
    if (negative) f.showMessage(refusal(kWarningStyle, vacuumClamping(), f, kEnterNotNegative, {"saugvac"}));
}

const CalculatorDescription& vacuumClamping() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc27";
        d.title = {"Vakuumspannen / Pick and Place", "Vacuum Clamping / Pick and Place"};
        const Bilingual mbar{"mbar (abs.)", "mbar (abs.)"};
        const auto input = [](QString captionName, Bilingual caption, QString field, QString unitName,
                              Bilingual unit) {
            return Row{std::move(captionName), std::move(caption),  std::move(field),
                       Row::Kind::Input,       std::move(unitName), std::move(unit)};
        };
        const auto result = [](QString captionName, Bilingual caption, QString field, QString unitName,
                               Bilingual unit) {
            return Row{std::move(captionName), std::move(caption),  std::move(field),
                       Row::Kind::Result,      std::move(unitName), std::move(unit)};
        };
        d.elements = {
            Paragraph{
                "Label9",
                {"Die Berechnungen sind gültig für einen Umgebungsdruck von 1000 mbar (abs.). Vorausgesetzt "
                 "wird die Verwendung handelsüblicher Sauger, welche nach dem Stand der Technik korrekt "
                 "angeordnet sind (ohne Zusatzmomente). Die vom Programm vorgeschlagenen Sicherheitsfaktoren "
                 "sind Minimalwerte und entsprechend den Unsicherheiten in der Anwendung zu erhöhen. Die "
                 "Berechnungen gelten nicht bei porösen Werkstücken sowie Werkstücken mit extrem rauen "
                 "Oberflächen, welche die Funktion der Saugerdichtung beeinträchtigen.",
                 "This calculation is valid for an ambient pressure of 1000 mbar (abs.), on condition of the "
                 "use of commercially available suckers in a proper configuration (without applying any "
                 "torque load to the sucker). The safety factors suggested by the program are minimal values "
                 "and have to be increased according to the uncertainties of the application. The "
                 "calculation is not valid for porous materials or materials with an extremely rough "
                 "surface, both leading to a certain leakage flow."}},
            Columns{{
                Section{{},
                        {Options{"Frame1",
                                 {"Lastfall", "Loading Case"},
                                 {{"Option1",
                                   {"Saugerausrichtung horizontal, Beschleunigung vertikal",
                                    "horizontal alignment of the sucker, vertical acceleration"},
                                   "Label1"},
                                  {"Option2",
                                   {"Saugerausrichtung horizontal, Beschleunigung horizontal",
                                    "horizontal alignment of the sucker, horizontal acceleration"},
                                   "Label2"},
                                  {"Option3",
                                   {"Saugerausrichtung vertikal, Beschleunigung vertikal",
                                    "vertical alignment of the sucker, vertical acceleration"},
                                   "Label3"}}}}},
                Section{
                    {},
                    {Options{
                        "Frame2",
                        {"Oberfläche Werkstück", "Surface of the Workpiece"},
                        {{"Option4", {"raue Oberfläche", "rough surface"}, "Label4"},
                         {"Option5", {"Holz, Metall, Glas, Stein", "wood, metal, glass , stone"}, "Label5"},
                         {"Option6", {"nasse Oberfläche", "wet surface"}, "Label6"},
                         {"Option7", {"ölige Oberfläche", "oily surface"}, "Label7"}}}}},
            }},
            Columns{{
                Section{
                    {},
                    {
                        Heading{"Label10", {"1  Erforderliche Haltekraft", "1  Required Clamping Force"}},
                        input("Label14", {"Masse Werkstück", "mass of workpiece"}, "masse", "Label23",
                              {"kg", "kg"}),
                        input("Label15", {"max. Beschleunigung", "max. acceleration"}, "beschl", "Label24",
                              {"g", "g"}),
                        input("Label16", {"Sicherheitsfaktor", "safety factor"}, "sicher", {}, {}),
                        result("Label17", {"erforderliche Haltekraft", "required clamping force"}, "kraftaus",
                               "Label25", {"N", "N"}),
                        Heading{"Label11",
                                {"2  Saugerquerschnitt gesamt", "2  Overall Cross Section (All Suckers)"}},
                        input("Label18", {"Vakuum im Sauger", "sucker inside vacuum"}, "saugvac", "Label26",
                              mbar),
                        result("Label19", {"Saugerquerschnitt gesamt", "sucking cross section"}, "aqueraus",
                               "Label27", {"mm²", "mm²"}),
                    }},
                Section{
                    {},
                    {
                        Heading{"Label12",
                                {"3  Erforderlicher Saugerdurchmesser", "3  Required Sucker Diameter"}},
                        input("Label20", {"Anzahl Sauger", "number of suckers"}, "Anzahl", "Label28",
                              {"Stück", "pcs."}),
                        result("Label21", {"Durchmesser", "diameter"}, "durchmaus", "Label29", {"mm", "mm"}),
                        Heading{"Label13",
                                {"4  Abschätzung Saugvermögen Vakuumpumpe",
                                 "4  Estimation of Vacuum Pump Capacity"}},
                        Paragraph{"Label8",
                                  {"Gilt für handelsübliche Sauger mit Durchmessern von ca. 50 mm bis ca. "
                                   "500 mm.",
                                   "Valid for commercially available suckers with diameters from 50 mm to "
                                   "500 mm."}},
                        result("Label22", {"erforderliches Saugvermögen", "required suction capacity"},
                               "saugaus", "Label30", {"m³/h", "m³/h"}),
                    }},
            }},
        };
        d.buttons = standardButtons();
        d.buttonBar = CalculatorDescription::ButtonBar::RowRight;
        d.printComputesFirst = true;
        d.calculate = computeVacuumClamping;
        // Choosing a load case proposes its safety factor, replacing what was entered.
        d.connect = [](Form& f) {
            for (const LoadCase& loadCase : kLoadCases)
                f.onChange(loadCase.option,
                           [&f, factor = loadCase.safetyFactor] { f.setNumber("sicher", factor); });
        };
        // Opens without results.
        d.load = [](Form& f) {
            f.select("Option1");
            f.select("Option4");
            f.setText("masse", "0");
            f.setText("beschl", "3");
            f.setNumber("sicher", 1.5);
            f.setText("saugvac", "500");
            f.setText("Anzahl", "4");
        };
        return d;
    }();
    return description;
}

} // namespace calc
