/*
 * Plays a vibration as a single pulse built from the kind's preset. The pulse carries the enum
 * member's name as its pattern, so renaming a VibrationType member changes what subscribers
 * receive.
 */
#include "extensions/sound/loom_vibrations_service_engine.h"

#include "extensions/sound/vibration_preset.h"
#include "platform/engine/haptic_device.h"

namespace Loomwork::LoomVibrations {

void LoomVibrationsService_Engine::PlayVibrationImpl(VibrationType vibrationType) {
    if (const auto preset = FindVibrationPreset(vibrationType)) {
        Engine::HapticDevice::Play({.Pattern = Runtime::EnumName(vibrationType),
                                    .DurationMilliseconds = preset->Duration,
                                    .Amplitude = preset->Amplitude,
                                    .IsLowAmplitude = preset->IsLowAmplitude});
    }
}

}  // namespace Loomwork::LoomVibrations
