#pragma once

#include <functional>
#include <memory>
#include <utility>

// One stiff ordinary differential equation y' = f(t, y), stepped by Boost Odeint's Rosenbrock
// stepper of order 4 with its step size control. Its file is compiled as C++17 and includes nothing
// of Qt or of the program: Boost 1.74's uBLAS, which the stepper needs, uses members of
// std::allocator that C++20 removed.
namespace duty::stiff {

struct Equation {
    std::function<double(double t, double y)> f;
    std::function<double(double t, double y)> dfdy; // the Jacobian
    std::function<double(double t, double y)> dfdt;
};

class Stepper {
public:
    // From y0 at t0 with a first step dt0, to an absolute and relative tolerance.
    Stepper(Equation equation, double y0, double t0, double dt0, double tolerance);
    ~Stepper();
    Stepper(const Stepper&) = delete;
    Stepper& operator=(const Stepper&) = delete;

    // One adaptive step, as long as the tolerance allows but not beyond the time `most`.
    void step(double most);
    // Steps from the current time to exactly t (not before it).
    void advanceTo(double t);
    // Goes on from y at t.
    void set(double t, double y);
    double time() const;
    double value() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace duty::stiff
