/*
 * Resolves a mode to a frame rate, either a fixed number or the result of scanning the screen's
 * resolutions, and passes it to the engine. The list is read afresh on each query, so nothing is
 * cached between calls.
 */
#include "extensions/scene/target_frame_rate_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/application.h"
#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

constexpr int kFallbackFrameRate = 60;

}  // namespace

int TargetFrameRateUtils::GetRefreshRate(const Engine::Resolution& resolution) {
    // nearbyint rounds halves to even under the default rounding mode. A ratio of two 32-bit
    // numbers is finite and not negative, so only the upper end needs a bound.
    const double rate = std::nearbyint(resolution.refreshRateRatio.Value());
    // A ratio such as 4294967295/1 does not fit an int, and converting an out-of-range double is
    // undefined, so it is capped at 2147483647 first.
    return static_cast<int>(std::min(rate, double{std::numeric_limits<int>::max()}));
}

int TargetFrameRateUtils::GetMaxSupportedFrameRate() {
    int best = 0;
    for (const Engine::Resolution& resolution : Engine::Screen::Resolutions()) {
        best = std::max(best, GetRefreshRate(resolution));
    }
    return best < 1 ? kFallbackFrameRate : best;
}

int TargetFrameRateUtils::GetNearestFrameRate(int value) {
    int best = -1;
    // Starting from the distance between value and 0 sets the limit: for 60, a rate of 119 is 59
    // away and qualifies, while 120 is 60 away and only ties with the initial best of -1, which no
    // rate is below.
    std::int64_t bestDistance = value;
    for (const Engine::Resolution& resolution : Engine::Screen::Resolutions()) {
        const int rate = GetRefreshRate(resolution);
        const std::int64_t distance = std::abs(std::int64_t{rate} - value);
        // The tie test makes the result independent of list order: for 90 with {120, 60}, 120 is
        // taken first and 60 then replaces it.
        if (distance < bestDistance || (distance == bestDistance && rate < best)) {
            best = rate;
            bestDistance = distance;
        }
    }
    return best < 1 ? kFallbackFrameRate : best;
}

int TargetFrameRateUtils::GetTargetFrameRate(TargetFrameRateMode mode) {
    switch (mode) {
    case TargetFrameRateMode::ClosedTo60Hz:
        return GetNearestFrameRate(60);
    case TargetFrameRateMode::ClosedTo90Hz:
        return GetNearestFrameRate(90);
    case TargetFrameRateMode::ClosedTo120Hz:
        return GetNearestFrameRate(120);
    case TargetFrameRateMode::LimitedTo60Hz:
        return 60;
    case TargetFrameRateMode::LimitedTo90Hz:
        return 90;
    case TargetFrameRateMode::LimitedTo120Hz:
        return 120;
    case TargetFrameRateMode::MaxSupported:
        return GetMaxSupportedFrameRate();
    }
    throw Runtime::NotImplementedException("mode");
}

void TargetFrameRateUtils::SetTargetFrameRate(int targetFrameRate) {
    Engine::Application::SetTargetFrameRate(targetFrameRate);
}

void TargetFrameRateUtils::SetTargetFrameRate(TargetFrameRateMode mode) {
    // GetTargetFrameRate returns an int, so this calls the int overload and not itself.
    SetTargetFrameRate(GetTargetFrameRate(mode));
}

}  // namespace Loomwork
