#include "catalogue/curves.h"

#include <QHash>

#include <algorithm>

namespace catalogue {
namespace {

// Short names for the record types, so that the table reads one record per line.
constexpr MachineType VP = MachineType::VacuumPump;
constexpr MachineType CO = MachineType::Compressor;

constexpr CurveRecord kCurves[] = {
#include "catalogue/curvetable.inc"
};

// Every designation is a series letter, a space and a two-digit serial.
constexpr std::size_t kNameLength = 4;

constexpr bool namesHaveTheirLength() {
    for (const CurveRecord& record : kCurves) {
        if (record.name.size() != kNameLength) return false;
    }
    return true;
}
static_assert(namesHaveTheirLength(), "a designation has four characters");

// The four UTF-16 code units of a designation in one number: equal keys mean equal texts.
quint64 keyOf(std::string_view name) {
    quint64 key = 0;
    for (const char c : name)
        key = key << 16 | static_cast<unsigned char>(c);
    return key;
}

quint64 keyOf(QStringView name) {
    quint64 key = 0;
    for (const QChar c : name)
        key = key << 16 | c.unicode();
    return key;
}

// Position of a (type, frequency) group in an index entry.
constexpr std::size_t groupSlot(MachineType type, int frequency) {
    return (type == MachineType::Compressor ? 2 : 0) + (frequency == 60 ? 1 : 0);
}

using Groups = std::array<const CurveRecord*, 4>;

// Designation -> its record in each (type, frequency) group; built on first use. The search looks up
// every designation of a list once per search, so a lookup must not walk the table, nor hash texts.
const QHash<quint64, Groups>& recordsByDesignation() {
    static const QHash<quint64, Groups> index = [] {
        QHash<quint64, Groups> built;
        for (const CurveRecord& record : kCurves)
            built[keyOf(record.name)][groupSlot(record.type, record.frequency)] = &record;
        return built;
    }();
    return index;
}

} // namespace

std::span<const CurveRecord> curveTable() {
    return kCurves;
}

const CurveRecord* findCurve(MachineType type, int frequency, QStringView designation) {
    if (frequency != 50 && frequency != 60) return nullptr;
    if (std::size_t(designation.size()) != kNameLength) return nullptr;
    const QHash<quint64, Groups>& index = recordsByDesignation();
    const auto found = index.constFind(keyOf(designation));
    if (found == index.cend()) return nullptr;
    return (*found)[groupSlot(type, frequency)];
}

const CurveRecord* findCurve(QStringView machineType, int frequency, QStringView designation) {
    const std::optional<MachineType> type = catalogue::machineType(machineType);
    return type ? findCurve(*type, frequency, designation) : nullptr;
}

} // namespace catalogue
