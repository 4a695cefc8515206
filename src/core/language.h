#pragma once

#include <QString>

// The two languages of every window, and a text in both.
enum class Language { German, English };

struct Bilingual {
    QString de;
    QString en;
    const QString& in(Language language) const { return language == Language::German ? de : en; }
};
