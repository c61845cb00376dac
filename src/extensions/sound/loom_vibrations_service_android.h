#pragma once

// The vibrations service on Android: each vibration kind has a preset of duration, amplitude and
// a low-amplitude flag, passed to the static method "playVibration" (a 64-bit integer, a 32-bit
// integer and a boolean) of the Java class "com.custom.tools.VibrationManager". A kind without a
// preset logs "Internal error. Vibration type '<name>' is not implemented." and vibrates nothing.
// Errors of the Java side reach the caller.

#include <unordered_map>

#include "extensions/sound/loom_vibrations_service.h"
#include "platform/engine/android_java.h"

namespace Loomwork::LoomVibrations {

struct AndroidVibrationPreset {
    long long Duration;
    int Amplitude;
    bool IsLowAmplitude;
};

class LoomVibrationsService_Android final : public LoomVibrationsService {
public:
    static constexpr const char* JavaClassName = "com.custom.tools.VibrationManager";

    LoomVibrationsService_Android();

protected:
    void PlayVibrationImpl(VibrationType vibrationType) override;

private:
    Engine::AndroidJavaClass _javaClass;
    std::unordered_map<VibrationType, AndroidVibrationPreset> _presets;
};

RUNTIME_TYPE_NAME(LoomVibrationsService_Android,
                  "Loomwork.LoomVibrations.LoomVibrationsService_Android")

}  // namespace Loomwork::LoomVibrations
