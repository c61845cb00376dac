/*
 * Maps each vibration kind to fixed motor settings through one switch, with several kinds sharing
 * a row. A kind without a row leaves the switch, is logged as an error and yields an empty
 * optional, so callers must check the result before they use it.
 */
#include "extensions/sound/vibration_preset.h"

#include "platform/runtime/console.h"
#include "platform/runtime/format.h"

namespace Loomwork::LoomVibrations {

// The switch has no default label: None and a number outside the enum both reach the log call
// below it. In the rows, low-amplitude mode goes with strengths of 40 or less, and strengths from
// 50 up run without it.
std::optional<VibrationPreset> FindVibrationPreset(VibrationType vibrationType) {
    switch (vibrationType) {
    case VibrationType::Pop:
    case VibrationType::Peek:
        return VibrationPreset{15, 10, true};
    case VibrationType::NotificationError:
    case VibrationType::NotificationSuccess:
    case VibrationType::NotificationWarning:
        return VibrationPreset{15, 20, true};
    case VibrationType::ImpactSoft:
        return VibrationPreset{15, 40, true};
    case VibrationType::ImpactLight:
        return VibrationPreset{10, 40, true};
    case VibrationType::ImpactMedium:
        return VibrationPreset{15, 100, false};
    case VibrationType::ImpactHeavy:
        return VibrationPreset{35, 200, false};
    case VibrationType::Selection:
        return VibrationPreset{10, 20, true};
    case VibrationType::Failed:
        return VibrationPreset{150, 70, false};
    case VibrationType::Cancel:
        return VibrationPreset{50, 70, false};
    case VibrationType::TryAgain:
    case VibrationType::Standard:
    case VibrationType::Alert:
        return VibrationPreset{150, 50, false};
    case VibrationType::None:
        break;
    }
    Runtime::Console::LogError(
        Runtime::Format("Internal error. Vibration type '{0}' is not implemented.",
                        Runtime::EnumName(vibrationType)));
    return std::nullopt;
}

}  // namespace Loomwork::LoomVibrations
