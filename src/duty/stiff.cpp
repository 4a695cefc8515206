#include "duty/stiff.h"

#include <boost/numeric/odeint.hpp>

#include <algorithm>
#include <stdexcept>

namespace duty::stiff {

namespace {

namespace odeint = boost::numeric::odeint;
using Vector = boost::numeric::ublas::vector<double>;
using Matrix = boost::numeric::ublas::matrix<double>;
using Controller = odeint::rosenbrock4_controller<odeint::rosenbrock4<double>>;

constexpr int kMostTries = 100; // of one step: a step size that keeps failing ends the integration

} // namespace

struct Stepper::Impl {
    Equation equation;
    Controller controller;
    Vector y = Vector(1);
    double t = 0;
    double dt = 0;

    void tryStep(double most) {
        const auto rhs = [&](const Vector& x, Vector& dxdt, double at) { dxdt[0] = equation.f(at, x[0]); };
        const auto jacobian = [&](const Vector& x, Matrix& J, double at, Vector& dfdt) {
            J(0, 0) = equation.dfdy(at, x[0]);
            dfdt[0] = equation.dfdt(at, x[0]);
        };
        for (int i = 0; i < kMostTries; ++i) {
            double step = std::min(dt, most);
            const bool limited = step < dt;
            if (controller.try_step(std::make_pair(rhs, jacobian), y, t, step) == odeint::success) {
                // A step cut short to land on a time keeps the size the control proposed before.
                if (!limited) dt = step;
                return;
            }
            dt = step;
        }
        throw std::runtime_error("the stiff stepper found no step");
    }
};

Stepper::Stepper(Equation equation, double y0, double t0, double dt0, double tolerance)
    : m(new Impl{std::move(equation), Controller(tolerance, tolerance), Vector(1), t0, dt0}) {
    m->y[0] = y0;
}

Stepper::~Stepper() = default;

void Stepper::step(double most) {
    m->tryStep(std::min(m->dt, most - m->t));
}

void Stepper::advanceTo(double t) {
    while (m->t < t)
        m->tryStep(t - m->t);
    m->t = std::max(m->t, t);
}

void Stepper::set(double t, double y) {
    m->t = t;
    m->y[0] = y;
}

double Stepper::time() const {
    return m->t;
}

double Stepper::value() const {
    return m->y[0];
}

} // namespace duty::stiff
