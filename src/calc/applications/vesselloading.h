#pragma once

#include "calc/framework/description.h"

// Pressure vessel loading (calc24, calc25, calc26): a compressor draws in ambient air at
// 1000 mbar (abs.) with a constant suction capacity S and loads a vessel of volume V that starts
// at ambient pressure; at constant temperature the overpressure after the time t is
// p = 1000 mbar * S t / V. Each window solves this balance for one quantity and hands a
// compressor operating point over to the main window.
namespace calc {

// calc24: the suction capacity (ladsaugaus, m3/h) from ladvol (l), laddruck (mbar) and ladzeit (s).
void computeVesselVolumeFlow(Form& form);
// calc25: the loading time (ladzeitaus, s) from ladvol (l), laddruck (mbar) and ladsaug (m3/h).
void computeVesselLoadingTime(Form& form);
// calc26: the overpressure reached (laddruckaus, mbar) from ladvol (l), ladsaug (m3/h) and ladzeit (s).
void computeVesselEndPressure(Form& form);

const CalculatorDescription& vesselVolumeFlow();
const CalculatorDescription& vesselLoadingTime();
const CalculatorDescription& vesselEndPressure();

} // namespace calc
