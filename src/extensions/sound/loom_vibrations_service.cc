/*
 * Plays a vibration while the service is enabled and leaves the device work to the subclass's
 * PlayVibrationImpl. Feedback kinds pass through ToVibration first, while PlayVibration takes a
 * vibration kind as it is.
 */
#include "extensions/sound/loom_vibrations_service.h"

namespace Loomwork::LoomVibrations {

namespace {

VibrationType ToVibration(HapticFeedbackType feedbackType) {
    switch (feedbackType) {
    case HapticFeedbackType::SoftLightImpact:
        return VibrationType::ImpactSoft;
    case HapticFeedbackType::MediumImpact:
        return VibrationType::ImpactMedium;
    case HapticFeedbackType::HeavyImpact:
    case HapticFeedbackType::RigidImpact:
        return VibrationType::ImpactHeavy;
    case HapticFeedbackType::Success:
        return VibrationType::NotificationSuccess;
    case HapticFeedbackType::Failure:
        return VibrationType::NotificationError;
    case HapticFeedbackType::Selection:
        return VibrationType::Selection;
    default:
        return VibrationType::ImpactLight;
    }
}

}  // namespace

// No check for None is needed here, because ToVibration never returns it.
void LoomVibrationsService::DoFeedback(HapticFeedbackType feedbackType) {
    VibrationType vibration = ToVibration(feedbackType);
    if (_isEnabled) {
        PlayVibrationImpl(vibration);
    }
}

void LoomVibrationsService::PlayVibration(VibrationType vibrationType) {
    // None stops here because FindVibrationPreset would log an error for it.
    if (vibrationType != VibrationType::None && _isEnabled) {
        PlayVibrationImpl(vibrationType);
    }
}

}  // namespace Loomwork::LoomVibrations
