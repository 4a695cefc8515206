#pragma once

#include <QString>

// A message box: modal, OK only, with an optional icon, a title and lines joined by line breaks.
struct Message {
    enum class Icon { None, Information, Exclamation };
    Icon icon = Icon::None;
    QString title;
    QString text;
    bool operator==(const Message&) const = default;
};
