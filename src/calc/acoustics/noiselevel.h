#pragma once

#include "calc/framework/description.h"

// Noise level addition (calc30) and multiplication (calc32): the total sound pressure level of two
// sources, and of a number of like machines.
namespace calc {

// Total level in dB of two sources of l1 and l2 dB, rounded half-even to 2 decimals; throws
// StepFailure where the total is beyond range.
float addedLevel(float l1, float l2);
// Total level in dB of n like machines of a single level each, rounded as above; throws StepFailure
// for n <= 0 and where the total is beyond range. n need not be whole.
float multipliedLevel(float level, float n);

// The computations on the windows' fields Text1, Text2 and their result Label4.
void computeNoiseLevelAddition(Form& form);
void computeNoiseLevelMultiplication(Form& form);

const CalculatorDescription& noiseLevelAddition();
const CalculatorDescription& noiseLevelMultiplication();

} // namespace calc
