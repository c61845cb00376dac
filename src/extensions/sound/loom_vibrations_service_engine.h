#pragma once

// The vibrations service on a machine without the Android side: each vibration kind's preset
// (vibration_preset.h) plays as one pulse of the engine's haptic device, named after the kind. A
// kind without a preset vibrates nothing.

#include "extensions/sound/loom_vibrations_service.h"

namespace Loomwork::LoomVibrations {

class LoomVibrationsService_Engine final : public LoomVibrationsService {
protected:
    void PlayVibrationImpl(VibrationType vibrationType) override;
};

RUNTIME_TYPE_NAME(LoomVibrationsService_Engine,
                  "Loomwork.LoomVibrations.LoomVibrationsService_Engine")

}  // namespace Loomwork::LoomVibrations
