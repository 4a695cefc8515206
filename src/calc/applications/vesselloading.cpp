#include "calc/applications/vesselloading.h"

#include "calc/framework/refusal.h"
#include "core/steps.h"

namespace calc {

// No input is replaced: a guard that cannot read its input lets the computation try, which then
// gives 0. A time, suction capacity or volume of 0 or below gives no result: the result label
// shows 0 and a message names the field; the hand-over is written all the same.

namespace {

// The result where the guarded input is 0 or below.
void refuse(Form& f, const CalculatorDescription& calculator, const QString& result, const QString& field) {
    f.setText(result, QStringLiteral("0"));
    f.showMessage(refusal(kWarningStyle, calculator, f, kEnterAboveZero, {field}));
}

} // namespace

void computeVesselVolumeFlow(Form& f) {
    Steps s;
    float Q = 0; // m3/h
    if (s.test([&] { return f.number("ladzeit") > 0; })) {
        // Q = 3600 * V [l] / 1000 * p [mbar] / (1000 mbar * t [s])
        s.run([&] {
            const double volumeTimesPressure =
                checked::finite(3600 * f.number("ladvol") / 1000 * f.number("laddruck"));
            Q = checked::single(
                checked::divide(volumeTimesPressure, checked::finite(1000 * f.number("ladzeit"))));
        });
        f.setNumber("ladsaugaus", Q);
    } else {
        refuse(f, vesselVolumeFlow(), "ladsaugaus", "ladzeit");
    }
    f.handOver().write(kCompressor, Q, f.text("laddruck"));
}

void computeVesselLoadingTime(Form& f) {
    Steps s;
    if (s.test([&] { return f.number("ladsaug") > 0; })) {
        // t = V [l] / 1000 * p [mbar] / (S [m3/h] / 3600 * 1000 mbar), in s.
        float t = 0;
        s.run([&] {
            const double volumeTimesPressure =
                checked::finite(f.number("ladvol") / 1000 * f.number("laddruck"));
            t = checked::single(
                checked::divide(volumeTimesPressure, checked::finite(f.number("ladsaug") / 3600 * 1000)));
        });
        f.setNumber("ladzeitaus", t);
    } else {
        refuse(f, vesselLoadingTime(), "ladzeitaus", "ladsaug");
    }
    f.handOver().write(kCompressor, f.text("ladsaug"), f.text("laddruck"));
}

void computeVesselEndPressure(Form& f) {
    Steps s;
    float p = 0; // mbar (g)
    if (s.test([&] { return f.number("ladvol") > 0; })) {
        // The vessel holds V + S t of ambient air compressed into V:
        // p = 1000 * (V [l] / 1000 + S [m3/h] / 3600 * t [s]) / (V / 1000) - 1000.
        s.run([&] {
            const double volume = f.number("ladvol") / 1000; // m3
            const double ambientAir =
                checked::finite(1000 * (volume + f.number("ladsaug") / 3600 * f.number("ladzeit")));
            p = checked::single(checked::divide(ambientAir, volume) - 1000);
        });
        f.setNumber("laddruckaus", p);
    } else {
        refuse(f, vesselEndPressure(), "laddruckaus", "ladvol");
    }
    f.handOver().write(kCompressor, f.text("ladsaug"), p);
}

namespace {

const Bilingual kIntro{"Aufladen eines Druckspeichers bei einem Umgebungsdruck von 1000 mbar (abs.).",
                       "Pressure vessel loading at an ambient pressure of 1000 mbar (abs.)."};
const Bilingual kOverpressureUnit{"mbar", "mbar (g)"};
const Bilingual kSuctionCapacityCaption{"mittlerer Volumenstrom des Verdichters (Saugvermögen)",
                                        "average volume flow of the compressor (suction capacity)"};

// The three windows share their frame: introduction, four rows (captions Label2 to Label5, units
// Label6 to Label9), the standard buttons; no load step, no change handlers, Print computes first.
CalculatorDescription vesselWindow(QString id, Bilingual title, std::vector<Row> rows,
                                   std::function<void(Form&)> compute) {
    CalculatorDescription d;
    d.id = std::move(id);
    d.title = std::move(title);
    d.elements.push_back(Paragraph{"Label1", kIntro});
    int n = 0;
    for (Row& row : rows) {
        row.captionName = QStringLiteral("Label%1").arg(2 + n);
        row.unitName = QStringLiteral("Label%1").arg(6 + n);
        d.elements.push_back(std::move(row));
        ++n;
    }
    d.buttons = standardButtons();
    d.printComputesFirst = true;
    d.calculate = std::move(compute);
    return d;
}

Row input(Bilingual caption, QString field, Bilingual unit) {
    return Row{{}, std::move(caption), std::move(field), Row::Kind::Input, {}, std::move(unit)};
}

Row result(Bilingual caption, QString field, Bilingual unit) {
    return Row{{}, std::move(caption), std::move(field), Row::Kind::Result, {}, std::move(unit)};
}

} // namespace

const CalculatorDescription& vesselVolumeFlow() {
    static const CalculatorDescription description = vesselWindow(
        "calc24", {"Volumenstrom", "Volume Flow"},
        {input({"Speichervolumen", "vessel volume"}, "ladvol", {"l", "l"}),
         input({"gewünschter Überdruck", "required overpressure"}, "laddruck", kOverpressureUnit),
         input({"Aufladezeit", "loading time"}, "ladzeit", {"s", "s"}),
         result({"erforderlicher mittlerer Volumenstrom (Saugvermögen)",
                 "required average volume flow of the compressor (suction capacity)"},
                "ladsaugaus", {"m³/h", "m³/h"})},
        computeVesselVolumeFlow);
    return description;
}

const CalculatorDescription& vesselLoadingTime() {
    static const CalculatorDescription description = vesselWindow(
        "calc25", {"Aufladezeit", "Loading Time"},
        {input({"Speichervolumen", "vessel volume"}, "ladvol", {"l", "l"}),
         input({"gewünschter Überdruck", "required overpressure"}, "laddruck", kOverpressureUnit),
         input(kSuctionCapacityCaption, "ladsaug", {"m³/h", "m³/h"}),
         result({"erforderliche Aufladezeit", "required loading time"}, "ladzeitaus", {"s", "s"})},
        computeVesselLoadingTime);
    return description;
}

const CalculatorDescription& vesselEndPressure() {
    static const CalculatorDescription description =
        vesselWindow("calc26", {"Enddruck", "End Pressure"},
                     {input({"Speichervolumen", "vessel volume"}, "ladvol", {"l", "l"}),
                      input(kSuctionCapacityCaption, "ladsaug", {"m³/h", "m³/h"}),
                      input({"Aufladezeit", "loading time"}, "ladzeit", {"s", "s"}),
                      result({"erreichter Überdruck", "end pressure"}, "laddruckaus", kOverpressureUnit)},
                     computeVesselEndPressure);
    return description;
}

} // namespace calc
