#pragma once

// The vibrations service on Android: each vibration kind's preset (vibration_preset.h) of
// duration, amplitude and low-amplitude flag is passed to the static method "playVibration" (a
// 64-bit integer, a 32-bit integer and a boolean) of the Java class
// "com.custom.tools.VibrationManager". A kind without a preset vibrates nothing. Errors of the
// Java side reach the caller.

#include "extensions/sound/loom_vibrations_service.h"
#include "platform/engine/android_java.h"

namespace Loomwork::LoomVibrations {

class LoomVibrationsService_Android final : public LoomVibrationsService {
public:
    static constexpr const char* JavaClassName = "com.custom.tools.VibrationManager";

    LoomVibrationsService_Android();

protected:
    void PlayVibrationImpl(VibrationType vibrationType) override;

private:
    Engine::AndroidJavaClass _javaClass;
};

RUNTIME_TYPE_NAME(LoomVibrationsService_Android,
                  "Loomwork.LoomVibrations.LoomVibrationsService_Android")

}  // namespace Loomwork::LoomVibrations
