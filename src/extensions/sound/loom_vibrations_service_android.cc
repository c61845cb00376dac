/*
 * Plays a vibration through one static Java call. The arguments go by position, so duration,
 * amplitude and low-amplitude flag must stay in the Java method's order.
 */
#include "extensions/sound/loom_vibrations_service_android.h"

#include "extensions/sound/vibration_preset.h"

namespace Loomwork::LoomVibrations {

LoomVibrationsService_Android::LoomVibrationsService_Android() : _javaClass(JavaClassName) {}

void LoomVibrationsService_Android::PlayVibrationImpl(VibrationType vibrationType) {
    if (const auto preset = FindVibrationPreset(vibrationType)) {
        _javaClass.CallStatic("playVibration",
                              {preset->Duration, preset->Amplitude, preset->IsLowAmplitude});
    }
}

}  // namespace Loomwork::LoomVibrations
