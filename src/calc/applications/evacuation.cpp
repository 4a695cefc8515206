#include "calc/applications/evacuation.h"

#include "core/numbers.h"
#include "core/steps.h"

#include <array>

namespace calc {

namespace {

using Solved = PumpDown::Solved;

// Of three things, the one of the quantity solved for.
template <typename T> const T& pick(Solved solved, const T& capacity, const T& time, const T& endPressure) {
    switch (solved) {
    case Solved::Capacity:
        return capacity;
    case Solved::Time:
        return time;
    case Solved::EndPressure:
        break;
    }
    return endPressure;
}

// A quantity of the window: its field, its caption and its unit.
struct Quantity {
    const char* field;
    Bilingual caption;
    Bilingual unit;
};

const Bilingual kMbar{"mbar (abs.)", "mbar (abs.)"};
const Quantity kVolume{"v", {"Behältervolumen", "volume to evacuate"}, {"l", "l"}};
const Quantity kStart{"p1", {"Anfangsdruck", "starting pressure"}, kMbar};
const Quantity kEnd{"p2", {"Enddruck", "end pressure"}, kMbar};
const Quantity kCapacity{"s", {"Saugvermögen", "suction capacity"}, {"m³/h", "m³/h"}};
const Quantity kTime{"t", {"Evakuierungszeit", "evacuation time"}, {"s", "s"}};

// An input's replacements before the computation: a blank text, and a value not above 0 where
// the quantity must be positive.
struct Replacement {
    const char* field;
    const char* blank;
    const char* notPositive; // nullptr: any value is taken
};

// What one solution of the window is made of.
struct Variant {
    const char* id;
    Bilingual title;
    Bilingual introduction;
    std::array<Quantity, 4> inputs; // in the window's order
    Quantity result;
    bool gapAboveResult;
    std::array<Replacement, 4> replacements; // in the order they are made
    std::array<std::pair<const char*, const char*>, 4> loaded;
    bool computedOnLoad;
};

const Variant& variant(Solved solved) {
    static const Variant capacity{
        "calc21",
        {"Erforderliches Saugvermögen", "Required Suction Capacity"},
        {"Berechnung des erforderlichen Saugvermögens für das Evakuieren eines Behälters im "
         "Grobvakuum (Leckagen sowie evt. vorhandene Flüssigkeiten sind nicht berücksichtigt):",
         "Calculation of the required suction capacity for evacuation in rough vacuum (any leakage "
         "or evaporation is not considered):"},
        {kVolume, kStart, kEnd, kTime},
        {"s", {"Erforderliches Saugvermögen", "required suction capacity"}, kCapacity.unit},
        false,
        {{{"v", "0", nullptr}, {"p1", "0", "1000"}, {"p2", "0", "1000"}, {"t", "60", "60"}}},
        {{{"v", "0"}, {"t", "60"}, {"p1", "1000"}, {"p2", "500"}}},
        true};
    static const Variant time{
        "calc22",
        {"Evakuierungszeit", "Evacuation Time"},
        {"Berechnung der für das Evakuieren eines Behälters im Grobvakuum benötigten Zeit "
         "(Leckagen sowie evt. vorhandene Flüssigkeiten sind nicht berücksichtigt):",
         "Calculation of the time required for an evacuation process in rough vacuum (any "
         "leakage or evaporation is not considered):"},
        {kVolume, kStart, kEnd, kCapacity},
        kTime,
        true,
        {{{"v", "0", nullptr}, {"s", "50", "50"}, {"p1", "1000", "1000"}, {"p2", "500", "500"}}},
        {{{"v", "0"}, {"p1", "1000"}, {"p2", "500"}, {"s", "50"}}},
        false}; // opens with the result "0" (each default clears it) and hands nothing over
    static const Variant endPressure{
        "calc23",
        {"Enddruck", "End Pressure"},
        {"Berechnung des Enddrucks, welcher beim Evakuieren eines Behälters im Grobvakuum nach "
         "einer bestimmten Zeit erreicht wird (Leckagen sowie evt. vorhandene Flüssigkeiten sind "
         "nicht berücksichtigt):",
         "Calculation of the pressure obtained after a certain evacuation time in rough vacuum "
         "(any leakage or evaporation is not considered):"},
        {kVolume, kStart, kCapacity, kTime},
        kEnd,
        true,
        // Time and suction capacity may be 0 or negative: the pressure then stays or rises.
        {{{"p1", "1000", "1000"}, {"t", "0", nullptr}, {"s", "0", nullptr}, {"v", "1000", "1000"}}},
        {{{"v", "1000"}, {"p1", "1000"}, {"s", "50"}, {"t", "60"}}},
        true};
    return pick(solved, capacity, time, endPressure);
}

// The unknown from the other four, held in single precision as the window holds its result.
float solve(const Form& f, Solved solved) {
    switch (solved) {
    case Solved::Capacity: {
        // S = V [l] / 1000 * 3600 / t [s] * ln(p1 / p2), in m3/h.
        const double lnRatio = checked::ln(checked::divide(f.number("p1"), f.number("p2")));
        return checked::single(checked::finite(0.001 * f.number("v") * 3600 / f.number("t")) * lnRatio);
    }
    case Solved::Time: {
        // t = V [l] / 1000 / (S [m3/h] / 3600) * ln(p1 / p2), in s.
        const double perSecond =
            checked::divide(checked::finite(0.001 * f.number("v")), f.number("s") / 3600);
        const double lnRatio = checked::ln(checked::divide(f.number("p1"), f.number("p2")));
        return checked::single(perSecond * lnRatio);
    }
    case Solved::EndPressure:
        break;
    }
    // p2 = p1 * e^(-S t / V), with S [m3/h] / 3600 in m3/s and V [l] * 0.001 in m3.
    const double exponent =
        checked::divide(checked::finite(f.number("t") * (f.number("s") / 3600)), 0.001 * f.number("v"));
    return checked::single(checked::expo(checked::ln(f.number("p1")) - exponent));
}

CalculatorDescription describe(Solved solved) {
    const Variant& v = variant(solved);
    CalculatorDescription d;
    d.id = v.id;
    d.title = v.title;
    // Captions are Label2 to Label6 and units Label7 to Label11, from the top.
    const auto row = [](int at, const Quantity& q, Row::Kind kind) {
        return Row{QStringLiteral("Label%1").arg(2 + at), q.caption, q.field, kind,
                   QStringLiteral("Label%1").arg(7 + at), q.unit};
    };
    d.elements.push_back(Paragraph{"Label1", v.introduction});
    for (int at = 0; at < int(v.inputs.size()); ++at)
        d.elements.push_back(row(at, v.inputs[std::size_t(at)], Row::Kind::Input));
    if (v.gapAboveResult) d.elements.push_back(Gap{}); // the result stands apart from the inputs
    d.elements.push_back(row(int(v.inputs.size()), v.result, Row::Kind::Result));
    d.elements.push_back(Graph{"pumpdown", [solved](const Form& f) { return pumpDownPlot(f, solved); }});
    d.buttons = standardButtons();
    d.changeClearsResults = true;
    d.calculate = [solved](Form& f) { computeEvacuation(f, solved); };
    d.load = [solved](Form& f) {
        const Variant& loading = variant(solved);
        for (const auto& [field, text] : loading.loaded)
            f.setText(field, text);
        if (loading.computedOnLoad) computeEvacuation(f, solved);
    };
    return d;
}

} // namespace

void computeEvacuation(Form& f, Solved solved) {
    const Variant& v = variant(solved);
    Steps s;
    for (const Replacement& r : v.replacements) {
        f.replaceBlank(r.field, r.blank);
        if (r.notPositive && s.test([&] { return !(f.number(r.field) > 0); }))
            f.setText(r.field, r.notPositive);
    }
    float result = 0;
    s.run([&] { result = solve(f, solved); });
    if (result >= 1) result = num::roundHalfUp(result, 3);
    f.setNumber(v.result.field, result);

    f.handOver().write(kVacuumPump, f.text("s"), f.text("p2"));
}

const CalculatorDescription& evacuation(Solved solved) {
    static const CalculatorDescription capacity = describe(Solved::Capacity);
    static const CalculatorDescription time = describe(Solved::Time);
    static const CalculatorDescription endPressure = describe(Solved::EndPressure);
    return pick(solved, capacity, time, endPressure);
}

} // namespace calc
