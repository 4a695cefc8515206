#pragma once

// Constants of physics as the calculators take them.
namespace physics {

inline constexpr double kStandardGravity = 9.81; // m/s2

} // namespace physics
