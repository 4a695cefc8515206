#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The fixed catalogue: the ordered designation lists per machine type code and the table of
// working principles by series code.
namespace catalogue {

// Designations of a machine type code ("Vakuumpumpe" / "Verdichter") in catalogue order; empty
// for any other code.
const QStringList& designations(QStringView machineType);

// Working principle of a designation's series code (its first character) in language "e" or
// "d"; empty when no row matches or the language code is neither.
QString workingPrinciple(QStringView designation, QStringView language);

} // namespace catalogue
