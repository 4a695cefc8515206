#pragma once

// Water and its vapour.
namespace physics {

// Saturation pressure of water in mbar at t degrees C, for -50 to 200 degrees C: over ice below
// 0.01 degrees C, over liquid water up to 70 degrees C, interpolated in a steam table above. In
// single precision, as the water and humid-air windows take it. Throws StepFailure where it has no
// value (above 200 degrees C, at the formulas' poles).
float saturationPressure(double t);

} // namespace physics
