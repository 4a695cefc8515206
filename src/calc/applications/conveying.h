#pragma once

#include "calc/framework/description.h"

#include <vector>

// Pneumatic conveying (calc28): a dilute-phase conveying line for a bulk material, driven by a
// vacuum pump at its end (vacuum conveying) or by a compressor at its start (pressure conveying).
// Ambient air at 1000 mbar and 1.2 kg/m3, isothermal flow, no leakage.
namespace calc {

enum class ConveyingType { Vacuum, Pressure };

// The line and its bulk material, as the window's fields give them.
struct ConveyingLine {
    ConveyingType type = ConveyingType::Vacuum;
    double velocity = 0;        // chosen air velocity v_0, m/s
    double massFlow = 0;        // solid mass flow, kg/h
    double length = 0;          // total conveying length, m
    double elevation = 0;       // elevation included in the length, m
    double bends = 0;           // number of bends
    double diameter = 0;        // pipe diameter, mm
    double extraDrop = 0;       // additional pressure drops (filters and the like), mbar
    double lossCoefficient = 0; // pressure loss coefficient of the solids, per metre of line
};

// Inputs that the computation sets to 0 when they are not above 0.
enum class ConveyingInput { Diameter, Velocity, Length, Elevation, Bends };

// What the window tells the user after a calculation, in this order.
enum class ConveyingMessage {
    TooHigh,          // no positive suction pressure exists: nothing is computed
    LengthRequired,   // the length is 0
    DiameterRequired, // the diameter is 0
    MassLoad,         // solid mass load above 10
    LowSuction,       // suction pressure below 400 mbar abs.
};

struct Conveying {
    ConveyingLine line;                 // as used: the extra drop positive, inputs set to 0
    std::vector<ConveyingInput> zeroed; // the inputs set to 0, in this order
    // The operating point was found: the results are shown and handed over.
    bool finished = false;
    double pressureDropPa = 0; // total pressure drop, Pa; 0 when nothing was computed
    double velocity = 0;       // air velocity at ambient pressure, m/s
    double massLoad = 0;       // solid mass load, kg of solids per kg of air, two decimals
    double pressureDrop = 0;   // total pressure drop, whole mbar
    double capacity = 0;       // suction capacity, whole m3/h
    double pressure = 0;       // whole mbar: suction pressure abs. (vacuum) or overpressure (pressure)
    std::vector<ConveyingMessage> messages;
};

// Designs the line. Throws StepFailure where the inputs drive the arithmetic beyond the range of
// double or a root below 0 (a negative solid mass flow in pressure conveying).
Conveying convey(ConveyingLine line);

// The message box of a message in a window's language.
Message conveyingMessage(ConveyingMessage message, Language language);

// Calculate (Command1) on the window's fields; writes the results and the hand-over record and
// shows the messages. An input that cannot be read as a number, a negative solid mass flow and a
// line beyond the range of the arithmetic are reported in a message box instead: the inputs and the
// hand-over record stay as they are, and the results show 0.
void calculateConveying(Form& form);

const CalculatorDescription& conveying();

} // namespace calc
