#pragma once

// What the calculator tests share: the two locales, typing as a user does, number texts of the
// test tables in a locale, and a form as a window holds it after its load step.

#include "calc/framework/description.h"
#include "calc/framework/openform.h"
#include "shown.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <memory>

inline const QLocale english(QLocale::English, QLocale::UnitedStates);
inline const QLocale german(QLocale::German, QLocale::Germany);

// A window language with the locale its numbers are typed and shown in.
struct Setting {
    QLocale locale;
    Language language;
};
inline const Setting settings[] = {{english, Language::English}, {german, Language::German}};

// The rows of a test that runs once in each language, with its locale: column "setting".
inline void addSettingRows() {
    QTest::addColumn<Setting>("setting");
    QTest::newRow("English") << settings[0];
    QTest::newRow("German") << settings[1];
}

// A number text of a test table ('.' as decimal separator) as this locale writes it.
inline QString local(QString text, const QLocale& locale) {
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

inline QStringList local(const QStringList& texts, const QLocale& locale) {
    QStringList out;
    for (const QString& text : texts)
        out << local(text, locale);
    return out;
}

// Replaces a field's text by typing, as a user does.
inline void type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A form as a window holds it after its load step.
inline std::unique_ptr<calc::Form> loaded(const calc::CalculatorDescription& calculator,
                                          const QLocale& locale, Language language = Language::English,
                                          HandOver* global = nullptr) {
    auto form = std::make_unique<calc::Form>(locale, language, global);
    calc::openForm(calculator, *form);
    return form;
}
