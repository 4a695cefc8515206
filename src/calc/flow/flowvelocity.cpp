/*
 * Computes the mean velocity of a volume flow through a circular pipe, and the pipe's cross
 * section, from two window fields, and describes the window that shows them. computeFlowVelocity
 * runs each conversion as a Steps step, so a step that fails leaves its value as it was. The
 * description hands computeFlowVelocity to the Calculate button.
 */
#include "calc/flow/flowvelocity.h"

#include "calc/framework/refusal.h"
#include "core/steps.h"

#include <optional>

namespace calc {

void computeFlowVelocity(Form& f) {
    Steps s;
    // Unreadable or empty inputs count as 0; negative ones are used as they are.
    double q = 0; // m3/s
    double d = 0; // m
    // The volume flow goes from m3/h to m3/s here, and the diameter from mm to m on the next line,
    // so the area comes out in m2 and the velocity in m/s.
    s.run([&] { q = f.number("vstr") / 3600; });
    s.run([&] { d = f.number("drm") / 1000; });
    float a = 0; // m2
    // Circle area in m2, held in single precision; a diameter of 100 mm gives 0.1 * 0.1 *
    // 3.14159265 / 4 = 0.0078540 m2.
    s.run([&] { a = checked::single(d * d * 3.14159265 / 4); });
    // Without a cross section there is no velocity, and beyond single precision no figure: the
    // window shows 0 there and says why.
    std::optional<float> w; // m/s
    // At a = 0 the division fails and w stays empty; 3600 m3/h (1 m3/s) over 0.0078540 m2 gives
    // 127.32 m/s.
    s.run([&] { w = checked::single(checked::divide(q, a)); });
    std::optional<float> section; // mm2
    s.run([&] { section = checked::single(a * 1000000.0); });
    f.setNumber("wm", w.value_or(0));
    f.setNumber("aqueraus", section.value_or(0));
    if (w && section) return;
    // An unreadable diameter also leaves d at 0, so it gets the same request to enter a value
    // other than 0 as a typed 0 does.
    if (d == 0)
        f.showMessage(refusal(kWarningStyle, flowVelocity(), f, kEnterOtherThanZero, {"drm"}));
    else
        f.showMessage(beyondRange(kWarningStyle, f.language()));
}

const CalculatorDescription& flowVelocity() {
    static const CalculatorDescription description = [] {
        CalculatorDescription d;
        d.id = "calc12";
        d.title = {"Strömungsgeschwindigkeit", "Flow Velocity"};
        d.elements = {
            Paragraph{"Label1",
                      {"Berechnung der mittleren Strömungsgeschwindigkeit in Rohrleitungen mit kreisförmigem "
                       "Strömungsquerschnitt.",
                       "Flow velocity calculation for a certain volume flow in a pipe with a circular cross "
                       "section."}},
            Row{"Label2",
                {"Volumenstrom", "volume flow"},
                "vstr",
                Row::Kind::Input,
                "Label3",
                {"m³/h", "m³/h"}},
            Row{"Label4",
                {"Rohrdurchmesser", "pipe diameter"},
                "drm",
                Row::Kind::Input,
                "Label5",
                {"mm", "mm"}},
            Row{"Label6",
                {"Strömungsgeschwindigkeit", "flow velocity"},
                "wm",
                Row::Kind::Result,
                "Label7",
                {"m/s", "m/s"}},
            Row{.captionName = "Label8",
                .caption = {"Strömungsquerschnitt", "cross section"},
                .field = "aqueraus",
                .kind = Row::Kind::Result,
                .unitName = "Label9",
                .unit = {"mm²", "mm²"},
                .unitNameEnglish = "Label10"},
        };
        d.buttons = standardButtons();
        d.printComputesFirst = true;
        d.calculate = computeFlowVelocity;
        return d;
    }();
    return description;
}

} // namespace calc
