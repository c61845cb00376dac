#pragma once

#include "platform/runtime/time_span.h"

namespace Loomwork::Timer {

// A saved or computed timer that a countdown can follow.
class ITimeContainer {
public:
    virtual ~ITimeContainer() = default;

    // Time left now.
    virtual Runtime::TimeSpan GetCurrentTimeSpan() const = 0;
    // The full length of the period.
    virtual Runtime::TimeSpan GetStartingTimeSpan() const = 0;
};

}  // namespace Loomwork::Timer
