#pragma once

#include "catalogue/curve.h"
#include "core/units.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Selection by duty: how long each catalogue machine takes to evacuate a vessel (vacuum pumps) or
// to load it (compressors) along its own characteristic curve, through an optional pipe and
// against an optional leak, and which machines meet a required time. Units: volumes in l,
// pressures in mbar (absolute for evacuation, gauge for loading), suction capacities and volume
// flows in m3/h, throughputs in mbar l/s, times in s.
namespace duty {

// The engine works on the catalogue's curves.
using catalogue::Curve;
using catalogue::MachineType;

// The pipe between vessel and pump.
struct PipeSize {
    double length = 0;   // m, above 0
    double diameter = 0; // mm (inner), above 0
};

// Evacuating a vessel from `start` to `end`, air at 20 degrees C.
struct Evacuation {
    double volume = 0;            // l, above 0
    double start = 1000;          // mbar (abs.), above 0
    double end = 0;               // mbar (abs.), above 0 and at most `start`
    std::optional<PipeSize> pipe; // between vessel and pump
    double leak = 0;              // mbar l/s, constant, at least 0
};

// Loading a vessel that starts with ambient air at 1000 mbar (abs.) from the overpressure `start`
// to `end`; the compressor draws in ambient air.
struct Loading {
    double volume = 0; // l, above 0
    double start = 0;  // mbar (g)
    double end = 0;    // mbar (g), at least `start`
};

// Why a machine cannot do the duty; the pressure (and throughput) it names is in the Outcome.
enum class Reason {
    None,
    StartAboveCurve,          // the start pressure lies above the curve's first point (pressure)
    StartBelowCurve,          // the start overpressure lies below the curve's first point (pressure)
    BelowUltimatePressure,    // end below the ultimate pressure (pressure)
    AtUltimatePressure,       // end at the ultimate pressure, where nothing is pumped (pressure)
    AtOrBelowEquilibrium,     // end at or below the pressure the leak holds (pressure)
    LeakExceedsThroughput,    // the leak is at least the throughput at the curve's first point
                              // (pressure, reasonThroughput, reasonPumpThroughput)
    AboveMaximumOverpressure, // end above the compressor's maximum overpressure (pressure)
    AtMaximumOverpressure,    // end at the maximum overpressure, where nothing is delivered (pressure)
    NoSolution,               // the numerics found no time for this machine (no pressure)
};

// One machine at one duty.
struct Outcome {
    std::optional<double> time; // s; nullopt when the machine cannot do the duty
    Reason reason = Reason::None;
    double reasonPressure = 0;         // mbar: the pressure the reason names
    double reasonThroughput = 0;       // mbar l/s: the leak, for LeakExceedsThroughput
    double reasonPumpThroughput = 0;   // mbar l/s: what the machine takes at its first point
    double endFlow = 0;                // m3/h: S (or Q) on the machine's curve at the end pressure
    double limit = 0;                  // mbar: ultimate pressure / maximum overpressure
    std::optional<double> equilibrium; // mbar (abs.): the pressure a leak holds, with a leak
    double constantSpeedTime = 0;      // s: the same duty at the constant nameplate speed, as the
                                       // evacuation time (loading time) calculator gives it
};

// The machine of this curve at the duty. A start pressure above a vacuum pump curve's first point
// (below a compressor curve's) is refused with its reason. Throws std::invalid_argument for inputs
// outside the ranges above (check() names them), or a curve of the other kind; nothing else: where
// the numerics fail, the outcome says so (Reason::NoSolution).
Outcome evacuate(const Curve& curve, const Evacuation& duty);
Outcome load(const Curve& curve, const Loading& duty);

// A point of a pump-down or loading curve.
struct CurvePoint {
    double time;     // s
    double pressure; // mbar (abs. or g)
};

// The pressure over time, sampled for drawing: evacuation on a logarithmic pressure grid from the
// start down to the end pressure (or, where the machine cannot reach it, to just above the pressure
// it approaches), loading on a linear grid from the start to the end overpressure (or to just below
// the maximum). `points` (at least 2) pressures, the ends included; empty where the machine cannot
// leave the start pressure at all.
std::vector<CurvePoint> pumpDownCurve(const Curve& curve, const Evacuation& duty, int points = 200);
std::vector<CurvePoint> loadingCurve(const Curve& curve, const Loading& duty, int points = 200);
// The comparison: the same duty at the machine's constant nameplate speed (its first point's
// volume flow), the curve the evacuation time (loading time) calculator's formula draws; evacuation
// without pipe and leak.
std::vector<CurvePoint> constantSpeedPumpDownCurve(const Curve& curve, const Evacuation& duty,
                                                   int points = 200);
std::vector<CurvePoint> constantSpeedLoadingCurve(const Curve& curve, const Loading& duty, int points = 200);

// The search by duty over the catalogue.
struct Query {
    MachineType type = MachineType::VacuumPump; // vacuum pumps evacuate, compressors load
    int frequency = 50;                         // Hz, 50 or 60
    Evacuation evacuation;
    Loading loading;
    std::optional<double> requiredTime; // s, above 0; without it every machine is listed
    double reserve = 50;                // %: the fastest time listed is requiredTime / (1 + reserve / 100)
    double undersize = 5;               // %: the slowest time listed is requiredTime * (1 + undersize / 100)
    std::optional<QString> machine;     // this designation only

    bool evacuates() const { return type == MachineType::VacuumPump; }
};

// An input that the search refuses, and which one.
enum class Field {
    Volume,
    Start,
    End,
    Time,
    Reserve,
    Undersize,
    PipeLength,
    PipeDiameter,
    Leak,
    Frequency,
    Machine
};
struct Problem {
    Field field;
    QString en; // the message, English
    QString de; // German
};
// The first problem of the query's inputs, in the order of Field; nullopt when it can be searched.
// Numbers in the messages are written in the locale's form and in the units chosen.
std::optional<Problem> check(const Query& query, const QLocale& locale, const units::Choice& units = {});

struct Found {
    QString name; // designation
    Outcome outcome;
};

// Every machine of the type at the frequency, in catalogue order, whose time lies in the band
// requiredTime / (1 + reserve) <= t <= requiredTime * (1 + undersize); without a required time every
// machine, with its time or the reason it cannot do the duty. The query must pass check().
std::vector<Found> search(const Query& query);

} // namespace duty
