#include "calc/framework/refusal.h"

#include "core/steps.h"

#include <exception>

namespace calc {

namespace {

QStringList head(Language language) {
    return {language == Language::German ? QStringLiteral("Berechnung nicht möglich!")
                                         : QStringLiteral("Calculation not possible!"),
            QString()};
}

Message box(const MessageStyle& style, const QStringList& lines) {
    return {style.icon, style.title, lines.join(QLatin1Char('\n'))};
}

} // namespace

Message refusal(const MessageStyle& style, Language language, const Bilingual& need,
                const QStringList& captions) {
    return box(style, head(language) + QStringList{need.in(language)} + captions);
}

Message refusal(const MessageStyle& style, const CalculatorDescription& calculator, const Form& form,
                const Bilingual& need, const QStringList& fields) {
    QStringList captions;
    for (const QString& field : fields)
        captions.append(calculator.fieldCaption(field, form));
    return refusal(style, form.language(), need, captions);
}

Message beyondRange(const MessageStyle& style, Language language) {
    return box(style,
               head(language) + (language == Language::German
                                     ? QStringList{"Die Eingabedaten führen zu Werten außerhalb",
                                                   "des Rechenbereichs. Bitte prüfen Sie die Eingaben."}
                                     : QStringList{"The input data lead to values beyond the",
                                                   "range of the calculation. Please check the inputs."}));
}

Message noResult(const MessageStyle& style, Language language) {
    return box(style,
               head(language) + (language == Language::German
                                     ? QStringList{"Für diese Eingaben ließ sich kein Ergebnis berechnen.",
                                                   "Bitte prüfen Sie die Eingaben."}
                                     : QStringList{"No result could be computed for these inputs.",
                                                   "Please check the inputs."}));
}

void runHandling(Form& form, const std::function<void()>& handling) {
    try {
        Steps().run(handling);
    } catch (const std::exception&) {
        form.showMessage(noResult(kWarningStyle, form.language()));
    }
}

} // namespace calc
