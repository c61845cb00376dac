#pragma once

// How a feature's data request runs: whether it skips a cached answer, the least time it takes
// (ExecuteSafe's minimum response time) and who asked.

#include <cstdint>

namespace Sunmeadow::Nakama {

enum class RequestInitiator : std::int32_t {
    User = 0,
    Game = 1,
};

struct RequestOptions {
    RequestOptions(bool force, int minimalLoadingTime, RequestInitiator initiator)
        : Force(force)
        , MinimalLoadingTime(minimalLoadingTime)
        , Initiator(initiator) {}

    bool UseMinimalLoadingTime() const { return MinimalLoadingTime > 0; }

    const bool Force;
    // Milliseconds.
    const int MinimalLoadingTime;
    const RequestInitiator Initiator;
};

}  // namespace Sunmeadow::Nakama
