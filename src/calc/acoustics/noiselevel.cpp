#include "calc/acoustics/noiselevel.h"

#include "core/numbers.h"
#include "core/steps.h"

namespace calc {

namespace {

float rounded(double total) {
    return checked::single(num::roundHalfEven(total, 2));
}

// These windows test no inputs. A computation that meets a fault (an unreadable input, a number of
// machines of 0 or less, a total beyond range) computes nothing: the total keeps what it showed and
// no message is shown.
void compute(Form& f, float (*total)(float, float)) {
    float level = 0;
    try {
        level = total(f.single("Text1"), f.single("Text2"));
    } catch (const StepFailure&) {
        return;
    }
    f.setNumber("Label4", level);
}

// The two windows differ in their texts, the second input and the computation.
CalculatorDescription describe(const QString& id, const Bilingual& title, const Bilingual& firstCaption,
                               const Bilingual& secondCaption, const Bilingual& secondUnit,
                               const QString& secondDefault, void (*calculate)(Form&)) {
    const Bilingual dB{"dB", "dB"};
    CalculatorDescription d;
    d.id = id;
    d.title = title;
    d.elements = {
        Row{"Label1", firstCaption, "Text1", Row::Kind::Input, "Label5", dB},
        Row{"Label2", secondCaption, "Text2", Row::Kind::Input,
            secondUnit.en.isEmpty() ? QString() : QStringLiteral("Label6"), secondUnit},
        Row{"Label3", {"Schallpegel gesamt", "noise level total"}, "Label4", Row::Kind::Result, "Label7", dB},
    };
    d.buttons = standardButtons();
    d.printComputesFirst = true;
    d.calculate = calculate;
    d.load = [secondDefault, calculate](Form& f) {
        f.setText("Text1", "75");
        f.setText("Text2", secondDefault);
        calculate(f);
    };
    return d;
}

} // namespace

float addedLevel(float l1, float l2) {
    const double sum = checked::power(10, l1 / 10.0) + checked::power(10, l2 / 10.0);
    return rounded(10 * checked::log10(checked::finite(sum)));
}

float multipliedLevel(float level, float n) {
    return rounded(level + 10 * checked::log10(n));
}

void computeNoiseLevelAddition(Form& form) {
    compute(form, addedLevel);
}

void computeNoiseLevelMultiplication(Form& form) {
    compute(form, multipliedLevel);
}

const CalculatorDescription& noiseLevelAddition() {
    static const CalculatorDescription description = describe(
        "calc30", {"Schallpegel Addition", "Noise Level Addition"}, {"Schallpegel 1", "noise level 1"},
        {"Schallpegel 2", "noise level 2"}, {"dB", "dB"}, "78", computeNoiseLevelAddition);
    return description;
}

const CalculatorDescription& noiseLevelMultiplication() {
    static const CalculatorDescription description =
        describe("calc32", {"Schallpegel Multiplikation", "Noise Level Multiplication"},
                 {"Schallpegel einer Maschine", "noise level of a single machine"},
                 {"Anzahl gleicher Maschinen", "number of similar machines"}, {}, "2",
                 computeNoiseLevelMultiplication);
    return description;
}

} // namespace calc
