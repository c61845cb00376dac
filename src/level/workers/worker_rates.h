#pragma once

// The arithmetic of offline production: rates from the settings and whole counts of what they
// give over a time away, computed in double and kept within the int range.

#include "settings/resource_collector_settings.h"

namespace Game {

// A non-negative amount as a whole count: truncated, at most the largest int, 0 when it is not a
// positive number.
int WholeCount(double value);

// Units a second of `perMinute`; 0 when it is not a positive finite number.
double PerSecond(double perMinute);

// Units a second that a worker of `type` brings (its settings' rate); 0 without a valid rate.
double WorkerRatePerSecond(AIResourceCollectorType type);

}  // namespace Game
