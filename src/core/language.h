#pragma once

#include <QString>

// The two languages of every window, and a text in both.
enum class Language { German, English };

// The language codes of the catalogue's texts and the engine's messages.
inline const QString kGerman = QStringLiteral("d");
inline const QString kEnglish = QStringLiteral("e");
inline const QString& languageCode(Language language) {
    return language == Language::German ? kGerman : kEnglish;
}

struct Bilingual {
    QString de;
    QString en;
    const QString& in(Language language) const { return language == Language::German ? de : en; }
};
