#pragma once

// The device's vibration motor. This machine has none: the stand-in keeps nothing and raises
// Played with each pulse asked of it, so that a front end shows what the player would feel.

#include <string>

#include "platform/runtime/event.h"

namespace Engine {

// One pulse of the motor: the pattern's name, how long it runs and how strong (1 to 255), and
// whether the motor runs it in its low-amplitude mode.
struct HapticPulse {
    std::string Pattern;
    long long DurationMilliseconds = 0;
    int Amplitude = 0;
    bool IsLowAmplitude = false;
};

class HapticDevice {
public:
    HapticDevice() = delete;

    static void Play(const HapticPulse& pulse) { Played().Raise(pulse); }

    static Runtime::Event<const HapticPulse&>& Played();
};

}  // namespace Engine
