#pragma once

// The option records of the haptic service.

#include <string>

#include "extensions/sound/haptic_feedback_type.h"

namespace Loomwork {

// Amplitude and frequency, each 0 to 1.
struct HapticEmphasisOptions {
    float Amplitude = 0;
    float Frequency = 0;
};

struct HapticEmphasisContinuousOptions {
    float Amplitude = 0;
    float Frequency = 0;
    float Duration = 0;
};

// A feedback repeated `Count` times (-1: without end), `Interval` seconds apart, recorded under
// `Tag` (may be empty) so that it can be stopped.
struct HapticMultipleFeedbackOptions {
    HapticFeedbackType FeedbackType = HapticFeedbackType::None;
    int Count = 0;
    float Interval = 0;
    std::string Tag;
};

struct HapticServiceConfig {
    // Seconds of real time after a feedback during which further feedbacks are dropped; 0 for
    // no lock.
    float PlayingLockDuration = 0;
};

}  // namespace Loomwork
