#include "calc/calculators.h"

#include "calc/applications/suctioncapacity.h"
#include "calc/material/airdensity.h"

namespace calc {

const CalculatorDescription* find(QStringView id) {
    for (const CalculatorDescription* d : {&airDensity(), &suctionCapacity()})
        if (d->id == id) return d;
    return nullptr;
}

} // namespace calc
