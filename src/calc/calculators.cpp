#include "calc/calculators.h"

#include "calc/acoustics/environmentalcorrection.h"
#include "calc/acoustics/noiselevel.h"
#include "calc/applications/conveying.h"
#include "calc/applications/evacuationendpressure.h"
#include "calc/applications/evacuationtime.h"
#include "calc/applications/pumpdownbymachine.h"
#include "calc/applications/suctioncapacity.h"
#include "calc/applications/vacuumclamping.h"
#include "calc/applications/vesselloading.h"
#include "calc/efficiency/economic.h"
#include "calc/efficiency/isentropic.h"
#include "calc/flow/flowvelocity.h"
#include "calc/flow/jetflow.h"
#include "calc/flow/massflow.h"
#include "calc/flow/pipepressureloss.h"
#include "calc/flow/volumeflow.h"
#include "calc/material/airdensity.h"
#include "calc/material/altitude.h"
#include "calc/material/humidair.h"
#include "calc/material/water.h"

namespace calc {

const std::vector<const CalculatorDescription*>& all() {
    static const std::vector<const CalculatorDescription*> calculators{
        &airDensity(),
        &water(),
        &humidAir(),
        &altitude(),
        &massFlow(),
        &volumeFlow(),
        &flowVelocity(),
        &jetFlow(),
        &pipePressureLoss(),
        &suctionCapacity(),
        &evacuationTime(),
        &evacuationEndPressure(),
        &vesselVolumeFlow(),
        &vesselLoadingTime(),
        &vesselEndPressure(),
        &vacuumClamping(),
        &conveying(),
        &pumpDownByMachine(),
        &isentropicEfficiency(),
        &economicEfficiency(),
        &noiseLevelAddition(),
        &noiseLevelMultiplication(),
        &environmentalCorrection(),
    };
    return calculators;
}

const CalculatorDescription* find(QStringView id) {
    for (const CalculatorDescription* d : all())
        if (d->id == id) return d;
    return nullptr;
}

} // namespace calc
