#pragma once

#include "calc/framework/description.h"

// Environmental correction (calc31): by how much the reflections of a room raise the level measured
// on a machine that stands on its floor, from the room's dimensions and type and the machine's
// enveloping reference box.
namespace calc {

struct BoxDimensions {
    float length = 0; // m
    float width = 0;  // m
    float height = 0; // m
};

// The quantities the window shows, each held in single precision.
struct RoomCorrection {
    float absorptionRate = 0;     // mean sound absorption rate of the room, alpha
    float roomSurface = 0;        // SV, m2
    float absorptionSurface = 0;  // equivalent sound absorption surface A, m2
    float measurementSurface = 0; // S, m2
    float ratio = 0;              // A / S, unrounded
    float correction = 0;         // K, dB, rounded half-even to 2 decimals
};

// Throws StepFailure where a surface is 0 or the arithmetic goes beyond range.
RoomCorrection roomCorrection(float absorptionRate, const BoxDimensions& room, const BoxDimensions& machine);

// The computation on the window's fields Text1 to Text6 and the room type Combo1; results Label10
// and Label24 to Label28.
void computeEnvironmentalCorrection(Form& form);

const CalculatorDescription& environmentalCorrection();

} // namespace calc
