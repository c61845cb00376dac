#include "extensions/sound/loom_vibrations_service_android.h"

#include "platform/runtime/console.h"
#include "platform/runtime/format.h"

namespace Loomwork::LoomVibrations {

LoomVibrationsService_Android::LoomVibrationsService_Android()
    : _javaClass(JavaClassName)
    , _presets{
          {VibrationType::Pop, {15, 10, true}},
          {VibrationType::Peek, {15, 10, true}},
          {VibrationType::NotificationError, {15, 20, true}},
          {VibrationType::NotificationSuccess, {15, 20, true}},
          {VibrationType::NotificationWarning, {15, 20, true}},
          {VibrationType::ImpactSoft, {15, 40, true}},
          {VibrationType::ImpactLight, {10, 40, true}},
          {VibrationType::ImpactMedium, {15, 100, false}},
          {VibrationType::ImpactHeavy, {35, 200, false}},
          {VibrationType::Selection, {10, 20, true}},
          {VibrationType::Failed, {150, 70, false}},
          {VibrationType::Cancel, {50, 70, false}},
          {VibrationType::TryAgain, {150, 50, false}},
          {VibrationType::Standard, {150, 50, false}},
          {VibrationType::Alert, {150, 50, false}},
      } {}

void LoomVibrationsService_Android::PlayVibrationImpl(VibrationType vibrationType) {
    auto preset = _presets.find(vibrationType);
    if (preset == _presets.end()) {
        Runtime::Console::LogError(
            Runtime::Format("Internal error. Vibration type '{0}' is not implemented.",
                            Runtime::EnumName(vibrationType)));
        return;
    }
    _javaClass.CallStatic("playVibration", {preset->second.Duration, preset->second.Amplitude,
                                            preset->second.IsLowAmplitude});
}

}  // namespace Loomwork::LoomVibrations
