#pragma once

// Throttles the reloads that follow errors: a retry runs only when more seconds than the current
// threshold have passed since the last one ran, and each run raises the threshold by two seconds
// up to its maximum. The first error therefore reloads at once and a storm of errors reloads at
// most once per maximum. Times are the caller's clock in seconds.

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/runtime/console.h"

namespace Game::Clans {

class RetryActionWithCooldown {
public:
    static constexpr float kThresholdStep = 2;

    static constexpr float kSmallestMaxThreshold = 0.5f;

    // A maximum of 0 or less is an authoring slip: it logs and counts as half a second.
    explicit RetryActionWithCooldown(float maxThresholdSeconds);

    // Answers whether `action` ran.
    bool Retry(const std::function<void()>& action, double nowSeconds) {
        if (_lastRun && nowSeconds - *_lastRun <= _threshold) {
            return false;
        }
        _lastRun = nowSeconds;
        _threshold = std::min(_threshold + kThresholdStep, _maxThreshold);
        action();
        return true;
    }

    void Clear() {
        _lastRun.reset();
        _threshold = 0;
    }

private:
    float _maxThreshold = kSmallestMaxThreshold;
    float _threshold = 0;
    std::optional<double> _lastRun;
};

inline RetryActionWithCooldown::RetryActionWithCooldown(float maxThresholdSeconds) {
    if (!(maxThresholdSeconds > 0)) {
        Runtime::Console::LogError("Max retry threshold should be greater than 0. Setting to 0.5f");
        return;
    }
    _maxThreshold = maxThresholdSeconds;
}

}  // namespace Game::Clans
