#pragma once

#include <QLocale>
#include <QString>

#include <array>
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

// Machine type codes: values, never translated.
inline const QString kVacuumPump = QStringLiteral("Vakuumpumpe");
inline const QString kCompressor = QStringLiteral("Verdichter");
inline const QString& typeCode(bool vacuum) {
    return vacuum ? kVacuumPump : kCompressor;
}
// Language codes.
inline const QString kGerman = QStringLiteral("d");
inline const QString kEnglish = QStringLiteral("e");

// The program-wide state that all windows share. One instance lives from program start to end;
// every variable starts absent and nothing is saved.
struct GlobalState {
    std::optional<QString> maschinentyp; // machine type code of the search
    std::optional<int> frequenz;         // mains frequency, Hz
    std::optional<QString> sprache;      // interface language code
    std::optional<QString> maschine;     // designation being evaluated or shown

    // Curve registers: p in mbar, v in m3/h; point i is (p[i-1], v[i-1]). 0 beyond the curve.
    std::array<double, 10> p{};
    std::array<double, 10> v{};

    // Hand-over record, written together by an application calculator.
    HandOverValue app_vol;   // m3/h
    HandOverValue app_druck; // mbar
    HandOverValue app_typ;   // machine type code

    void clearRegisters() {
        p.fill(0);
        v.fill(0);
    }
    void handOver(QString type, HandOverValue volume, HandOverValue pressure) {
        app_typ = HandOverValue(std::move(type));
        app_vol = std::move(volume);
        app_druck = std::move(pressure);
    }
};
