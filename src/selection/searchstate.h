#pragma once

#include "catalogue/catalogue.h"
#include "core/language.h"

#include <QString>

namespace selection {

// What the main window has chosen, without its widgets: the machine type, the mains frequency and
// the language its options show, and the machine whose data and curve the information area shows
// ("" for none).
struct SearchState {
    catalogue::MachineType type = catalogue::MachineType::VacuumPump;
    int frequency = 50;
    Language language = Language::English;
    QString machine;
};

} // namespace selection
