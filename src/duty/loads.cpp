#include "duty/duty.h"

#include <algorithm>
#include <cmath>

namespace duty {

namespace {

constexpr double kHour = 3600;      // s: the time the specific rates are given at
constexpr double kCm2PerM2 = 10000; // the rates are per cm2, the areas in m2

// Typical specific outgassing rates after one hour of pumping, unbaked, in mbar l/(s cm2), and their
// decay exponents (docs/pump-down.md cites each row). Published rates of one material differ by an
// order of magnitude with its surface treatment and history: these are typical values.
struct Rate {
    double q1h;
    double alpha;
};
Rate rateOf(Material material) {
    switch (material) {
    case Material::StainlessSteel: // degreased: Dayton (1959), Elsey (1975)
        return {2e-8, 1};
    case Material::Aluminium: // Dayton (1959)
        return {8e-9, 1};
    case Material::MildSteel: // Dayton (1959)
        return {7e-6, 1};
    case Material::Glass: // Dayton (1959)
        return {1e-8, 1};
    case Material::Elastomer: // fluoroelastomer (Viton), Dayton (1959): diffusion, alpha 0.5
        return {2e-6, 0.5};
    case Material::Plastic: // PMMA, PTFE, nylon: Dayton (1959), Elsey (1975)
        return {5e-6, 0.5};
    }
    return {0, 1};
}

} // namespace

Surface Surface::of(Material material, double area) {
    const Rate r = rateOf(material);
    return {area, r.q1h, r.alpha};
}

double Surface::rate(double t) const {
    if (area == 0 || q1h == 0) return 0;
    return q1h * area * kCm2PerM2 * std::pow(std::max(t, Surface::kHeld) / kHour, -alpha);
}

double Surface::slope(double t) const {
    if (!(t > Surface::kHeld) || alpha == 0) return 0;
    return -alpha * rate(t) / t;
}

double GasLoads::at(double t) const {
    double q = leak + process;
    for (const Surface& s : surfaces)
        q += s.rate(t);
    return q;
}

double GasLoads::slope(double t) const {
    double dq = 0;
    for (const Surface& s : surfaces)
        dq += s.slope(t);
    return dq;
}

double GasLoads::constant() const {
    double q = leak + process;
    for (const Surface& s : surfaces)
        if (s.alpha == 0) q += s.rate(kHour);
    return q;
}

bool GasLoads::decays() const {
    return std::any_of(surfaces.begin(), surfaces.end(),
                       [](const Surface& s) { return s.alpha > 0 && s.area > 0 && s.q1h > 0; });
}

} // namespace duty
