#pragma once

// The program as the user meets it, for the application calculators' hand-over: the main window's
// menu opens a calculator in the window language, "Get Data from Application" fetches the result
// into the search inputs. Message boxes are recorded instead of shown.

#include "app/application.h"
#include "calctest.h"
#include "ui/messages.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

class Program {
public:
    explicit Program(const Setting& setting)
        : m_setting(setting) {
        QLocale::setDefault(setting.locale);
        m_previous = ui::setMessageHandler([this](QWidget*, const Message& m) { messages << m; });
        m_app = std::make_unique<Application>();
        if (setting.language == Language::German) click("Option6");
    }
    ~Program() {
        m_app.reset();
        ui::setMessageHandler(m_previous);
        QLocale::setDefault(english);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    HandOver& state() { return m_app->handOver(); }
    const QLocale& locale() const { return m_setting.locale; }

    // Opens a calculator from its menu item: the window of the main window's language.
    CalcWindow* open(const QString& id) {
        trigger(id);
        return m_app->calculators().window(id + (m_setting.language == Language::German ? "_d" : "_e"));
    }
    void getData() { trigger("getdata"); }
    // A menu item of the main window.
    void trigger(const QString& item) { control<QAction>(item)->trigger(); }
    QWidget* mainWindow() { return m_app->mainWindow(); }

    // Main window controls.
    void click(const QString& name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    bool checked(const QString& option) { return control<QRadioButton>(option)->isChecked(); }
    QString text(const QString& field) { return control<QLineEdit>(field)->text(); }

    QList<Message> messages;

private:
    template <typename W> W* control(const QString& name) {
        W* w = m_app->mainWindow()->findChild<W*>(name);
        if (!w) qFatal("no control %s", qPrintable(name));
        return w;
    }

    Setting m_setting;
    ui::MessageHandler m_previous;
    std::unique_ptr<Application> m_app;
};

// Controls of a calculator window.
inline QLineEdit* field(QWidget* w, const QString& name) {
    auto* edit = w->findChild<QLineEdit*>(name);
    if (!edit) qFatal("no field %s", qPrintable(name));
    return edit;
}
inline void press(QWidget* w, const QString& button) {
    QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
}

// The message of "Get Data from Application" when no usable result was handed over.
inline Message noApplicationData(Language language) {
    return {Message::Icon::Exclamation, QStringLiteral("Info"),
            language == Language::German
                ? QStringLiteral("Es liegen keine Daten aus den  \nApplikationsberechnungen vor!  ")
                : QStringLiteral("No application data available\nat the moment!  ")};
}
