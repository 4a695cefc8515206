#pragma once

#include "calc/framework/description.h"

#include <QStringList>

#include <functional>

namespace calc {

// The message boxes in which a calculator refuses to compute from its inputs: "Calculation not
// possible!", an empty line, what the inputs need, and the captions of the fields concerned, one
// to a line. Each window shows them with the icon and title of its other messages.
struct MessageStyle {
    Message::Icon icon = Message::Icon::None;
    QString title;
};

// The warnings of the calculator windows that have no messages of their own.
inline const MessageStyle kWarningStyle{Message::Icon::Exclamation, QStringLiteral("Info")};

// What the inputs need.
inline const Bilingual kEnterNumber{"Bitte eine Zahl eingeben für:", "Please enter a number for:"};
inline const Bilingual kEnterAboveZero{"Bitte eine Zahl größer als 0 eingeben für:",
                                       "Please enter a number greater than 0 for:"};
inline const Bilingual kEnterNotNegative{"Bitte eine Zahl größer oder gleich 0 eingeben für:",
                                         "Please enter a number of 0 or more for:"};
inline const Bilingual kEnterOtherThanZero{"Bitte eine Zahl ungleich 0 eingeben für:",
                                           "Please enter a number other than 0 for:"};

Message refusal(const MessageStyle& style, Language language, const Bilingual& need,
                const QStringList& captions);

// The same for input fields of a calculator, named by their captions as the form shows them (in
// the window's language, relabelled where the computation relabelled them).
Message refusal(const MessageStyle& style, const CalculatorDescription& calculator, const Form& form,
                const Bilingual& need, const QStringList& fields);

// The inputs are numbers, but lead to values beyond the range of the arithmetic.
Message beyondRange(const MessageStyle& style, Language language);

// No result could be computed from these inputs: a library the computation uses failed.
Message noResult(const MessageStyle& style, Language language);

// Runs a handling of a calculator (its computation, a change or click handler) on its form: a
// fault that skip-on-error mode lets through ends the handling only, and so does any other
// exception, with the message above in a warning box. Nothing a computation throws ends the program.
void runHandling(Form& form, const std::function<void()>& handling);

} // namespace calc
