#include "catalogue/catalogue.h"

#include "core/handover.h"
#include "core/language.h"

namespace catalogue {

std::optional<MachineType> machineType(QStringView code) {
    if (code == kVacuumPump) return MachineType::VacuumPump;
    if (code == kCompressor) return MachineType::Compressor;
    return std::nullopt;
}

const QString& typeCode(MachineType type) {
    return type == MachineType::VacuumPump ? kVacuumPump : kCompressor;
}
units::Quantity pressureQuantity(MachineType type) {
    return type == MachineType::VacuumPump ? units::Quantity::Vacuum : units::Quantity::Overpressure;
}
namespace {

// Appends the designations "<letter> <first>" to "<letter> <last>", serials as two digits.
void appendRun(QStringList& list, char16_t letter, int first, int last) {
    for (int serial = first; serial <= last; ++serial)
        list.append(QStringLiteral("%1 %2").arg(QChar(letter)).arg(serial, 2, 10, QLatin1Char('0')));
}

QStringList vacuumPumpList() {
    QStringList list;
    appendRun(list, u'G', 1, 57);
    appendRun(list, u'L', 1, 29);
    appendRun(list, u'V', 1, 12);
    appendRun(list, u'C', 1, 9);
    appendRun(list, u'V', 13, 32);
    appendRun(list, u'S', 1, 2);
    return list;
}

QStringList compressorList() {
    QStringList list;
    appendRun(list, u'G', 1, 55);
    appendRun(list, u'G', 58, 59);
    appendRun(list, u'L', 2, 5);
    appendRun(list, u'L', 30, 30);
    appendRun(list, u'L', 6, 13);
    appendRun(list, u'V', 33, 46);
    appendRun(list, u'C', 10, 16);
    return list;
}

struct Principle {
    char16_t seriesCode;
    QStringView english;
    QStringView german;
};

constexpr Principle kPrinciples[] = {
    {u'F', u"Radial", u"Radial"},
    {u'G', u"Side Channel", u"Seitenkanal"},
    {u'L', u"Liquid Ring", u"Flüssigkeitsring"},
    {u'V', u"Rotary Vane", u"Drehschieber"},
    {u'R', u"Roots", u"Roots"},
    {u'C', u"Multi Claw", u"Klaue"},
    {u'S', u"Screw", u"Schraube"},
};

} // namespace

const QStringList& designations(MachineType type) {
    static const QStringList vacuumPumps = vacuumPumpList();
    static const QStringList compressors = compressorList();
    return type == MachineType::VacuumPump ? vacuumPumps : compressors;
}

const QStringList& designations(QStringView machineType) {
    static const QStringList none;
    const std::optional<MachineType> type = catalogue::machineType(machineType);
    return type ? designations(*type) : none;
}

QString workingPrinciple(QStringView designation, Language language) {
    if (designation.isEmpty()) return QString();
    const bool english = language == Language::English;
    for (const Principle& row : kPrinciples) {
        if (designation.front() == QChar(row.seriesCode))
            return (english ? row.english : row.german).toString();
    }
    return QString();
}

} // namespace catalogue
