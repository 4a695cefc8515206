#include "calc/calculators.h"

#include "calc/acoustics/environmentalcorrection.h"
#include "calc/acoustics/noiselevel.h"
#include "calc/applications/suctioncapacity.h"
#include "calc/material/airdensity.h"
#include "calc/material/altitude.h"
#include "calc/material/humidair.h"
#include "calc/material/water.h"

namespace calc {

const CalculatorDescription* find(QStringView id) {
    for (const CalculatorDescription* d :
         {&airDensity(), &water(), &humidAir(), &suctionCapacity(), &altitude(), &noiseLevelAddition(),
          &environmentalCorrection(), &noiseLevelMultiplication()})
        if (d->id == id) return d;
    return nullptr;
}

} // namespace calc
