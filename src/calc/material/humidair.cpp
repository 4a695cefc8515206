#include "calc/material/humidair.h"

#include "core/steps.h"
#include "physics/air.h"
#include "physics/water.h"

#include <QStringList>

namespace calc {

namespace {

// Molar mass ratio of water vapour to dry air.
constexpr double kMassRatio = 0.622;

// Texts of the maximum mass ratio and the information label besides numbers.
const Bilingual kNoLimit{"unbegrenzt", "no limitation"};
const Bilingual kDryAir{"trockene Luft", "dry air"};
const Bilingual kAllVapour{"gesamte Wassermenge ist gasförmig (Dampf)",
                           "water is completely gaseous (vapour)"};
const Bilingual kSublimation{"Sublimation (Eis, Reif)", "sublimation (ice, white frost)"};
const Bilingual kCondensation{"Kondensation (Wasser, Nebel)", "condensation (water, fog)"};

QString noLimitText(const Form& f) {
    return kNoLimit.in(f.language());
}

QString infoText(const Form& f, bool humid, bool oversaturated, bool ice) {
    const Bilingual& text = !humid           ? kDryAir
                            : !oversaturated ? kAllVapour
                            : ice            ? kSublimation
                                             : kCondensation;
    return text.in(f.language());
}

Message unreachableMessage(const Form& f) {
    const QStringList lines =
        f.german()
            ? QStringList{"Der Gesamtdruck des Gemischs ist kleiner als der",
                          "Sättigungsdruck bei der gewählten Temperatur.   ", "",
                          "Eine relative Feuchte von 100% ist nicht erreichbar.  "}
            : QStringList{"Mixture pressure is lower than saturation pressure", "at chosen temperature.   ",
                          "", "A relative humidity of 100% is not obtainable.  "};
    return {Message::Icon::Exclamation, QStringLiteral("Info"), lines.join(QLatin1Char('\n'))};
}

// A scroll bar's change: its whole value into its field, then the computation.
void connectBar(Form& f, const QString& bar, const QString& field) {
    f.onChange(bar, [&f, bar, field] {
        f.setText(field, QString::number(f.value(bar)));
        computeHumidAir(f);
    });
}

} // namespace

void computeHumidAir(Form& f) {
    Steps s;
    if (f.text("tgemisch").isEmpty()) f.setText("tgemisch", "0");
    if (f.text("pgemisch").isEmpty()) f.setText("pgemisch", "0");
    if (f.text("xratio").isEmpty()) f.setText("xratio", "0");
    // An unreadable temperature or pressure fails its test, which lets the replacement through.
    if (s.test([&] { return f.number("tgemisch") < -50; })) f.setText("tgemisch", "-50");
    if (s.test([&] { return f.number("tgemisch") > 200; })) f.setText("tgemisch", "200");
    if (s.test([&] { return f.number("pgemisch") <= 0; })) f.setText("pgemisch", "0");
    if (s.test([&] { return f.number("pgemisch") > 10000; })) f.setText("pgemisch", "10000");

    // The mass ratio has no range test and is read where it is used: an unreadable one fails
    // those steps only.
    const auto x = [&f] { return f.number("xratio"); };
    double t = 0;
    double p = 0;
    s.run([&] { t = f.number("tgemisch"); });
    s.run([&] { p = f.number("pgemisch"); });

    float ps = 0;
    s.run([&] { ps = physics::saturationPressure(t); });
    f.setNumber("sdruckaus", ps);

    // The pressure meets ps in single precision, so p = ps has no maximum; neither has p < ps.
    float xMax = 0;
    s.run([&] { xMax = checked::single(checked::divide(kMassRatio * ps, checked::single(p) - ps)); });
    if (xMax < 0) xMax = 0;
    if (xMax > 0)
        f.setNumber("xmaxaus", xMax);
    else
        f.setText("xmaxaus", noLimitText(f));

    float phi = 0;
    s.run([&] {
        const double share = checked::divide(checked::finite(100 * x()), kMassRatio + x());
        phi = checked::single(checked::divide(checked::finite(share * p), ps));
    });
    f.setNumber("phiaus", phi);

    float pw = 0;
    s.run([&] { pw = checked::single(checked::divide(checked::finite(x() * p), x() + kMassRatio)); });
    f.setNumber("partialwaus", pw);

    float pa = 0;
    s.run([&] { pa = checked::single(p - pw); });
    f.setNumber("partiallaus", pa);

    float rho = 0;
    s.run([&] {
        if (p > 0) rho = checked::single(physics::dryAirDensity(p, t) * (1 - 0.378 * pw / p));
    });
    f.setNumber("dichteaus", rho);

    const bool humid = s.test([&] { return x() > 0; });
    f.setText("infotext", infoText(f, humid, phi > 100, t < 0.01));

    // Water freezing out below 0.01 degrees C is not counted.
    float m = 0;
    if (s.test([&] { return xMax > 0 && t >= 0.01 && checked::single(x()) > xMax; }))
        s.run([&] { m = checked::single(x() - xMax); });
    f.setNumber("mengeaus", m);
}

void calculateHumidAir(Form& f) {
    const QString t = f.text("tgemisch");
    const QString p = f.text("pgemisch");
    computeHumidAir(f);
    // Both fields are readable and in the bars' ranges now; each move rewrites its field.
    Steps s;
    s.run([&] { f.setValue("VScroll1", checked::whole(f.number("tgemisch"))); });
    s.run([&] { f.setValue("VScroll2", checked::whole(f.number("pgemisch"))); });
    f.setText("tgemisch", t);
    f.setText("pgemisch", p);
    computeHumidAir(f);
}

void saturateHumidAir(Form& f) {
    calculateHumidAir(f);
    if (f.text("xmaxaus") != noLimitText(f))
        f.setText("xratio", f.text("xmaxaus"));
    else
        f.showMessage(unreachableMessage(f));
    calculateHumidAir(f);
}

void resetHumidAir(Form& f) {
    f.setText("tgemisch", "20");
    f.setText("pgemisch", "1000");
    f.setText("xratio", "0");
    calculateHumidAir(f);
}

const CalculatorDescription& humidAir() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc03";
        d.title = {"Feuchte Luft", "Humid Air"};
        const Bilingual mbar{"mbar (abs.)", "mbar (abs.)"};
        d.elements = {
            Paragraph{
                "Label1",
                {"Feuchte Luft ist ein Gemisch aus trockener Luft und Wasserdampf. Beträgt die relative "
                 "Feuchte 100%, wird der Zustand des Gemischs Sättigungszustand oder auch Taupunkt genannt.",
                 "Humid air is a mixture of dry air and water vapour. If the relative humidity of the "
                 "mixture is 100%, this is called the state of saturation or the dew point."}},
            Row{"Label3",
                {"Druck des Gemischs", "mixture pressure"},
                "pgemisch",
                Row::Kind::Input,
                "Label5",
                mbar},
            Row{"Label2",
                {"Temperatur des Gemischs", "mixture temperature"},
                "tgemisch",
                Row::Kind::Input,
                "Label4",
                {"°C", "°C"}},
            Row{"Label6",
                {"Sättigungsdruck", "saturation pressure"},
                "sdruckaus",
                Row::Kind::Result,
                "Label7",
                mbar},
            Row{"Label8",
                {"max. Massenverhältnis (kg Wasser pro kg Luft)",
                 "maximum mass ratio (kg of water per kg of air)"},
                "xmaxaus",
                Row::Kind::Result,
                {},
                {},
                1,
                {kNoLimit}},
            Row{"Label9",
                {"Massenverhältnis gewählt", "mass ratio chosen"},
                "xratio",
                Row::Kind::Input,
                {},
                {}},
            Row{"Label10",
                {"relative Feuchte", "relative humidity"},
                "phiaus",
                Row::Kind::Result,
                "Label11",
                {"%", "%"}},
            Row{"Label12",
                {"Partialdruck Wasserdampf", "partial pressure water vapour"},
                "partialwaus",
                Row::Kind::Result,
                "Label13",
                mbar},
            Row{"Label14",
                {"Partialdruck Luft", "partial pressure air"},
                "partiallaus",
                Row::Kind::Result,
                "Label15",
                mbar},
            Row{"Label16",
                {"Dichte des Gemischs", "mixture density"},
                "dichteaus",
                Row::Kind::Result,
                "Label17",
                {"kg/m³", "kg/m³"}},
            Row{"Label26",
                {"Information", "information"},
                "infotext",
                Row::Kind::Result,
                {},
                {},
                2,
                {kDryAir, kAllVapour, kSublimation, kCondensation}},
            Row{"Label27",
                {"Kondensatmenge", "amount of condensate"},
                "mengeaus",
                Row::Kind::Result,
                "Label28",
                {"kg Wasser pro kg Luft", "kg water per kg air"}},
        };
        d.scrollBars = {
            {"Label18",
             {"Temperatur", "temperature"},
             "VScroll1",
             200,
             -50,
             1,
             10,
             -50,
             "Label20",
             "Label21",
             "Label25",
             {"°C", "°C"}},
            {"Label19",
             {"Druck", "pressure"},
             "VScroll2",
             10000,
             0,
             1,
             100,
             0,
             "Label23",
             "Label24",
             "Label22",
             mbar},
        };
        std::vector<Button> buttons = standardButtons(); // Calculate, Print, Close
        buttons.insert(
            buttons.begin() + 1,
            {{"Command4", {"Feuchte 100%", "Humidity 100%"}, Button::Role::Custom, saturateHumidAir},
             {"Command5", {"Neu", "New"}, Button::Role::Custom, resetHumidAir}});
        d.buttons = std::move(buttons);
        d.printComputesFirst = true;
        d.calculate = calculateHumidAir;
        d.connect = [](Form& f) {
            connectBar(f, "VScroll1", "tgemisch");
            connectBar(f, "VScroll2", "pgemisch");
        };
        d.load = [](Form& f) {
            f.setText("tgemisch", "20");
            f.setText("pgemisch", "1000");
            f.setText("xratio", "0");
            f.setValue("VScroll1", 20);
            f.setValue("VScroll2", 1000);
        };
        return d;
    }();
    return description;
}

} // namespace calc
