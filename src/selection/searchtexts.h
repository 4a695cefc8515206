#pragma once

#include "catalogue/catalogue.h"
#include "core/language.h"
#include "core/message.h"

#include <QString>

namespace selection {

// The main window's captions in a language, for a machine type (some name the suction side of a
// vacuum pump or the discharge side of a compressor) and the units chosen. The window shows them,
// Copy as Text writes them.
struct SearchTexts {
    QString machineType, vacuumPump, compressor;
    QString frequency;
    QString search;
    QString operatingPoint, flow, flowUnit, pressure, pressureUnit;
    QString parameters, reserve, undersize;
    QString startSearch;
    QString selectionTable;
    QString information, name, principle, flowAtPressure, capacityReserve, limit, limitUnit, pressureReserve;
};
SearchTexts searchTexts(Language language, catalogue::MachineType type, const units::Choice& units = {});

// Get Data from Application while no calculator has handed a result over.
Message noApplicationDataMessage(Language language);
// ? > Program Information.
Message programInformation(Language language);

} // namespace selection
