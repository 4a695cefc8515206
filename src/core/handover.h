#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <variant>

// A field of the hand-over record: absent, a number (in the precision the calculator held it) or
// a text copied from a calculator's field as it stood.
class HandOverValue {
public:
    HandOverValue() = default;
    HandOverValue(float x)
        : m_value(x) {}
    HandOverValue(double x)
        : m_value(x) {}
    HandOverValue(QString text)
        : m_value(std::move(text)) {}

    bool isAbsent() const { return std::holds_alternative<std::monostate>(m_value); }
    // A text unchanged; a number as its shortest number text; "" when absent.
    QString text(const QLocale& locale) const;
    // The value read as a number by the locale; nullopt when absent or unreadable.
    std::optional<double> number(const QLocale& locale) const;

    bool operator==(const HandOverValue&) const = default;

private:
    std::variant<std::monostate, float, double, QString> m_value;
};

// Machine type codes, as the hand-over record holds them: values, never translated.
inline const QString kVacuumPump = QStringLiteral("Vakuumpumpe");
inline const QString kCompressor = QStringLiteral("Verdichter");

// The hand-over record: an application calculator's result (a volume flow, a pressure and a
// machine type), written together, which "Get Data from Application" in the main window copies
// into the search inputs. The application owns the one record; it is the only thing a calculator
// writes outside its window. Every field starts absent; nothing is saved.
struct HandOver {
    HandOverValue app_vol;   // m3/h
    HandOverValue app_druck; // mbar
    HandOverValue app_typ;   // machine type code

    void write(QString type, HandOverValue volume, HandOverValue pressure) {
        app_typ = HandOverValue(std::move(type));
        app_vol = std::move(volume);
        app_druck = std::move(pressure);
    }
};
