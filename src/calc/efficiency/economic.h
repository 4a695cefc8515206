#pragma once

#include "calc/framework/description.h"

// Economic efficiency (windows invest_d, invest_e): two solutions for one duty compared over a
// useful life of up to ten years, statically (energy, services, total costs of ownership) and by
// discounted monthly cash flows (present value, net present value, payback month), with a search
// for the internal rate of return.
namespace calc {

// The longest useful life in months, and so the length of the window's monthly arrays.
inline constexpr int kMaxMonths = 120;

// Whether a computation lists its cash flows. The rate search judges the net present value of
// its intermediate passes only and always ends with a full computation, so those passes skip the
// table.
enum class CashFlowTable { Build, Skip };

// Empties both machine types and sets the solutions' numbers, kept and shown, to 0.
void clear_input(Form& form);

// The computation of the Calculate button on the window's fields. Where a number cannot be read
// it computes nothing: a message names the fields, the results and the table are emptied, and it
// returns false.
bool computeEconomicEfficiency(Form& form, CashFlowTable table = CashFlowTable::Build);

// The internal-rate-of-return search: the greatest rate, to 0.001 % per year, at which the net
// present value shown is still above 0, found by climbing from 0 % in steps of 1000000 % that
// shrink tenfold at every overshoot. Leaves the rate in `interestbox` and its results in the window.
// Where there is none (no additional investment, a net present value not above 0 at 0 %, or none
// found within 1000 passes) it says so and restores the rate typed before.
void searchInternalRate(Form& form);

const CalculatorDescription& economicEfficiency();

} // namespace calc
