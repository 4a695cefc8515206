#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The fixed catalogue: the ordered designation lists per machine type code and the table of
// working principles by series code.
namespace catalogue {

enum class MachineType { VacuumPump, Compressor };

// The type of a machine type code, "Vakuumpumpe" or "Verdichter" (the code the hand-over record and
// the search hold); nullopt for any other text.
std::optional<MachineType> machineType(QStringView code);
// The code of a type.
const QString& typeCode(MachineType type);

// Designations of a machine type code ("Vakuumpumpe" / "Verdichter") in catalogue order; empty
// for any other code.
const QStringList& designations(QStringView machineType);

// Working principle of a designation's series code (its first character) in language "e" or
// "d"; empty when no row matches or the language code is neither.
QString workingPrinciple(QStringView designation, QStringView language);

} // namespace catalogue
