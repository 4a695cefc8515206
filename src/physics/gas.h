#pragma once

#include <array>

// The gases a vacuum system pumps, and what their flow through a line depends on: the molar mass
// (molecular flow, density) and the viscosity (laminar flow, Reynolds number) at a temperature.
namespace physics {

enum class Gas { Air, Nitrogen, Argon, Helium, Hydrogen, CarbonDioxide, WaterVapour };
inline constexpr std::array kGases{Gas::Air,      Gas::Nitrogen,      Gas::Argon,      Gas::Helium,
                                   Gas::Hydrogen, Gas::CarbonDioxide, Gas::WaterVapour};

inline constexpr double kUniversalGasConstant = 8.314462618; // J/(mol K), CODATA 2018
inline constexpr double kAirTemperature = 20;                // degrees C: the default gas is air at 20 C

// The molar mass, kg/mol.
double molarMass(Gas gas);
// The dynamic viscosity at t degrees C, Pa s, by Sutherland's law (docs/pump-down.md cites the
// constants); t above -273.15.
double viscosity(Gas gas, double t);

// What the flow of a gas at a temperature is, relative to air at 20 degrees C, the gas the
// conductance formulas are written for. Each factor is 1 for air at 20 degrees C.
struct GasFactors {
    double meanSpeed = 1;    // molecular conductance: sqrt(T / M)
    double fluidity = 1;     // laminar conductance: 1 / eta
    double meanFreePath = 1; // mean free path at a pressure: eta sqrt(T / M)
    double density = 1;      // density at a pressure: M / T
    double reynolds = 1;     // Reynolds number of a throughput: M / (T eta)
};
// t in degrees C, above -273.15.
GasFactors gasFactors(Gas gas, double t);

} // namespace physics
