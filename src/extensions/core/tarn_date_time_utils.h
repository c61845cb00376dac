#pragma once

#include "platform/runtime/date_time.h"

namespace Tarn {

class DateTimeUtils {
public:
    DateTimeUtils() = delete;

    // The later date; b when they are equal.
    static Runtime::DateTime Max(const Runtime::DateTime& a, const Runtime::DateTime& b) {
        return a > b ? a : b;
    }

    // The earlier date; b when they are equal.
    static Runtime::DateTime Min(const Runtime::DateTime& a, const Runtime::DateTime& b) {
        return a < b ? a : b;
    }
};

}  // namespace Tarn
