#pragma once

#include "catalogue/curve.h"
#include "core/units.h"
#include "physics/gas.h"
#include "physics/line.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Selection by duty: how long each catalogue machine takes to evacuate a vessel (vacuum pumps) or
// to load it (compressors) along its own characteristic curve, through an optional line of pipe
// sections, elbows and valves and against gas loads (a leak, a process gas load, the outgassing of
// surfaces), and which machines meet a required time. Units: volumes in l, pressures in mbar
// (absolute for evacuation, gauge for loading), suction capacities and volume flows in m3/h,
// throughputs in mbar l/s, times in s, temperatures in degrees C.
namespace duty {

// The engine works on the catalogue's curves.
using catalogue::Curve;
using catalogue::MachineType;

// The standard atmosphere: the highest start pressure of an evacuation.
inline constexpr double kStandardAtmosphere = 1013.25; // mbar

// The gas pumped; the catalogue's curves are measured on air, and a pump's speed is taken as for air
// whatever the gas.
using physics::Gas;
// The line between vessel and pump: its elements from the vessel to the pump (physics/line.h:
// LineElement::outlet(d), pipe(length, d), elbow(d, angle, count), valveOf(kind, d)); empty for
// none, the pump at the vessel.
using physics::LineElement;
using physics::ValveKind;
using Line = std::vector<LineElement>;

// The materials of the table of typical outgassing rates (docs/pump-down.md cites each row).
enum class Material { StainlessSteel, Aluminium, MildSteel, Glass, Elastomer, Plastic };
inline constexpr Material kMaterials[] = {Material::StainlessSteel, Material::Aluminium, Material::MildSteel,
                                          Material::Glass,          Material::Elastomer, Material::Plastic};

// A surface in the vacuum that gives off gas at q(t) = q1h * (t / 1 h)^(-alpha) per area; for the
// first minute of pumping the rate is held at the one after a minute.
struct Surface {
    static constexpr double kHeld = 60; // s: before this the rate is held at its value then

    double area = 0;  // m2, at least 0
    double q1h = 0;   // mbar l/(s cm2): the specific outgassing rate after one hour, at least 0
    double alpha = 1; // the decay exponent, 0 for a constant rate; 0 to 10

    // The table's typical rate of a material.
    static Surface of(Material material, double area);
    double rate(double t) const;  // mbar l/s after t s of pumping
    double slope(double t) const; // its change, mbar l/s per s
};

// The gas that enters the vessel while it is pumped down.
struct GasLoads {
    double leak = 0;               // mbar l/s, constant, at least 0
    double process = 0;            // mbar l/s: a constant process gas load, at least 0
    std::vector<Surface> surfaces; // outgassing

    // All of it after t s of pumping, and its change, mbar l/s (per s).
    double at(double t) const;
    double slope(double t) const;
    // What stays: the leak, the process gas and the surfaces whose rate does not fall.
    double constant() const;
    // Whether some load falls with time.
    bool decays() const;
};

// Evacuating a vessel from `start` to `end`.
struct Evacuation {
    double volume = 0;                             // l, above 0
    double start = 1000;                           // mbar (abs.), above 0, at most kStandardAtmosphere
    double end = 0;                                // mbar (abs.), above 0 and at most `start`
    Line line;                                     // between vessel and pump
    GasLoads loads;                                // entering the vessel
    Gas gas = Gas::Air;                            // the gas pumped
    double temperature = physics::kAirTemperature; // degrees C, of the gas in the line
    std::optional<double> after;                   // s: when the base pressure is wanted, above 0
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
    StartAboveCurve,          // the start pressure lies above the highest one taken (pressure)
    StartBelowCurve,          // the start overpressure lies below the curve's first point (pressure)
    BelowUltimatePressure,    // end below the ultimate pressure (pressure)
    AtUltimatePressure,       // end at the ultimate pressure, where nothing is pumped (pressure)
    AtOrBelowEquilibrium,     // end at or below the pressure the leak holds (pressure)
    LeakExceedsThroughput,    // the leak is at least the throughput at the curve's first point
                              // (pressure, reasonThroughput, reasonPumpThroughput)
    AtOrBelowLoadEquilibrium, // end at or below the pressure the constant gas loads hold (pressure)
    LoadExceedsThroughput,    // the gas loads at the start are at least the throughput at the
                              // curve's first point (pressure, reasonThroughput, reasonPumpThroughput)
    AboveMaximumOverpressure, // end above the compressor's maximum overpressure (pressure)
    AtMaximumOverpressure,    // end at the maximum overpressure, where nothing is delivered (pressure)
    NoSolution,               // the numerics found no time for this machine (no pressure)
};

// One machine at one duty.
struct Outcome {
    std::optional<double> time; // s; nullopt when the machine cannot do the duty
    Reason reason = Reason::None;
    double reasonPressure = 0;         // mbar: the pressure the reason names
    double reasonThroughput = 0;       // mbar l/s: the leak (gas loads) for Leak(Load)ExceedsThroughput
    double reasonPumpThroughput = 0;   // mbar l/s: what the machine takes at its first point
    double endFlow = 0;                // m3/h: S (or Q) on the machine's curve at the end pressure
    double limit = 0;                  // mbar: ultimate pressure / maximum overpressure
    std::optional<double> equilibrium; // mbar (abs.): the pressure a leak (the constant gas loads) holds
    double constantSpeedTime = 0;      // s: the same duty at the constant nameplate speed, as the
                                       // evacuation time (loading time) calculator gives it
    // Evacuation only:
    double effectiveSpeed = 0;               // m3/h: the speed at the vessel at the end pressure
    bool lineLimited = false;                // the line takes more than half the machine's speed there
    std::optional<double> suggestedDiameter; // mm: the smallest standard bore for the line (kBores)
                                             // with which it takes at most 20 % of that speed
    std::optional<double> basePressure;      // mbar (abs.): the vessel's pressure after `after` s
};

// The standard bores a suggested diameter is chosen from: the nominal sizes DN of ISO 1609 (ISO-K
// and ISO-F) and ISO 2861 (ISO-KF) flanges, taken as inner diameters in mm.
inline constexpr double kBores[] = {10, 16, 25, 40, 50, 63, 80, 100, 125, 160, 200, 250, 320, 400, 500};

// The machine of this curve at the duty. A vacuum pump's start pressure may lie above its curve's
// first point up to the standard atmosphere (the speed is taken there as at the first point); a
// start above that (a compressor's below its curve's first point) is refused with its reason. Throws
// std::invalid_argument for inputs outside the ranges above (check() names them), or a curve of the other
// kind; nothing else: where the numerics fail, the outcome says so (Reason::NoSolution).
Outcome evacuate(const Curve& curve, const Evacuation& duty);
Outcome load(const Curve& curve, const Loading& duty);
// The time of an evacuation and why it cannot be done alone, without the figures beside it
// (effective speed, limit mark, suggested bore, base pressure), as the search judges a machine.
Outcome evacuationTime(const Curve& curve, const Evacuation& duty);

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
// volume flow): for loading and for an evacuation without line and gas loads the curve the
// evacuation time (loading time) calculator's formula draws; through the line against the gas
// loads, the pump-down of a pump of that constant speed down to the machine's ultimate pressure,
// which stops, as pumpDownCurve does, where it cannot go further.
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
    PipeLength,   // a pipe section's length
    PipeDiameter, // a line element's diameter
    Leak,
    Frequency,
    Machine,
    ElbowAngle,
    ElbowCount,
    OutletPlace, // a vessel outlet that is not the line's first element
    Process,
    SurfaceArea,
    OutgassingRate,
    OutgassingExponent,
    Temperature,
    After
};
struct Problem {
    Field field;
    QString en;     // the message, English
    QString de;     // German
    int index = -1; // the line element or surface it is about, from 0; -1 for another field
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
