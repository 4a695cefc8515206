#pragma once

#include "calc/framework/description.h"

#include <vector>

// Pressure loss in turbulent pipe flow (calc15): dry air at 20 degrees C flowing isothermally
// through a straight, hydraulically smooth pipe of circular cross section.
namespace calc {

enum class PipeWarning {
    NotPossible, // no pressure loss can be computed: no flow, or more than the pipe can carry
    Laminar,     // Reynolds number below 2320
    Supersonic,  // exit velocity above the speed of sound
};

// One computation. The single-precision values are the window's variables; every computation
// starts them from 0, so none carries a value from one computation to the next.
struct PipeFlow {
    double area = 0;     // flow cross section, mm2
    double reynolds = 0; // Re
    double friction = 0; // pipe friction coefficient lambda
    double loss = 0;     // pressure loss, mbar
    // At pipe entry and exit.
    float p1 = 0, p2 = 0;              // pressure, mbar absolute
    float rho1 = 0, rho2 = 0;          // density, kg/m3
    float w1 = 0, w2 = 0;              // velocity, m/s
    float v1 = 0, v2 = 0;              // volume flow, m3/h
    std::vector<PipeWarning> warnings; // in the order they are shown
};

// From the pipe diameter d in mm, its length in m and the pressure p1 (mbar absolute) and volume
// flow v1 (m3/h) at its entry: every value rounded as the window shows it, with the warnings raised
// on the unrounded ones. A value that cannot be computed is 0.
PipeFlow pipeFlow(float d, float length, float p1, float v1);

Message pipeWarningMessage(PipeWarning warning, Language language);

// The computation on the window's fields Text1 to Text4: shows the warnings, then writes the
// results and the overview of entry and exit. A negative input is named in a message instead, and
// every result shows 0.
void computePipePressureLoss(Form& form);

const CalculatorDescription& pipePressureLoss();

} // namespace calc
