#include "physics/gas.h"

#include "physics/air.h"

#include <cmath>

namespace physics {

namespace {

// Sutherland's law, eta = eta0 (T / T0)^1.5 (T0 + S) / (T + S), and the molar mass.
struct GasData {
    double molarMass; // kg/mol
    double eta0;      // Pa s at T0
    double t0;        // K
    double s;         // K, Sutherland's constant
};

// Molar masses from the standard atomic weights (IUPAC); air's is the one its gas constant
// 287.063596 J/(kg K) gives. Sutherland's constants: F. M. White, Viscous Fluid Flow, 3rd ed.,
// McGraw-Hill 2006, Table 1-2, but helium's, fitted to the viscosities of the CRC Handbook of
// Chemistry and Physics at 300 and 400 K (19.9 and 24.3 uPa s).
GasData dataOf(Gas gas) {
    switch (gas) {
    case Gas::Air:
        return {kUniversalGasConstant / kGasConstantAir, 1.716e-5, 273, 111};
    case Gas::Nitrogen:
        return {0.0280134, 1.663e-5, 273, 107};
    case Gas::Argon:
        return {0.039948, 2.125e-5, 273, 144};
    case Gas::Helium:
        return {0.004002602, 1.870e-5, 273.15, 79.4};
    case Gas::Hydrogen:
        return {0.00201588, 8.411e-6, 273, 97};
    case Gas::CarbonDioxide:
        return {0.0440095, 1.370e-5, 273, 222};
    case Gas::WaterVapour:
        return {0.01801528, 1.12e-5, 350, 1064};
    }
    return dataOf(Gas::Air);
}

double kelvin(double t) {
    return t + 273.15;
}

} // namespace

double molarMass(Gas gas) {
    return dataOf(gas).molarMass;
}

double viscosity(Gas gas, double t) {
    const GasData d = dataOf(gas);
    const double T = kelvin(t);
    return d.eta0 * std::pow(T / d.t0, 1.5) * (d.t0 + d.s) / (T + d.s);
}

GasFactors gasFactors(Gas gas, double t) {
    if (gas == Gas::Air && t == kAirTemperature) return {};
    const double tm = kelvin(t) / molarMass(gas);
    const double airTm = kelvin(kAirTemperature) / molarMass(Gas::Air);
    const double eta = viscosity(gas, t) / viscosity(Gas::Air, kAirTemperature);
    const double speed = std::sqrt(tm / airTm);
    return {speed, 1 / eta, eta * speed, airTm / tm, airTm / tm / eta};
}

} // namespace physics
