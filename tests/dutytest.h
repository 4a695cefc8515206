#pragma once

// What the duty engine's tests share.

#include "duty/duty.h"

// An evacuation of `volume` l from `start` to `end` mbar, without line or gas loads.
inline duty::Evacuation evacuation(double volume, double start, double end) {
    duty::Evacuation e;
    e.volume = volume;
    e.start = start;
    e.end = end;
    return e;
}
