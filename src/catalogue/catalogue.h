#pragma once

#include "core/language.h"
#include "core/units.h"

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
// The pressure a machine of the type is sized at: absolute suction pressure for a vacuum pump,
// gauge backpressure for a compressor.
units::Quantity pressureQuantity(MachineType type);

// Designations of a machine type code ("Vakuumpumpe" / "Verdichter") in catalogue order; empty
// for any other code.
const QStringList& designations(QStringView machineType);
const QStringList& designations(MachineType type);

// Working principle of a designation's series code (its first character) in the language; empty
// when no row matches.
QString workingPrinciple(QStringView designation, Language language);

} // namespace catalogue
