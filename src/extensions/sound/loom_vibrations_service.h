#pragma once

// The vibrations service: the haptic service's platform module, which turns a feedback kind into
// a vibration kind and plays it. Reached as LoomVibrationsService::Instance(); the haptic service
// finds it as its IHapticServiceModule and keeps its enabled flag (true at creation) in step with
// its own.
//
// Feedback kinds map to SoftLightImpact: ImpactSoft, MediumImpact: ImpactMedium, HeavyImpact and
// RigidImpact: ImpactHeavy, Success: NotificationSuccess, Failure: NotificationError, Selection:
// Selection, and every other kind to ImpactLight.

#include "extensions/sound/i_haptic_service_module.h"
#include "extensions/sound/vibration_type.h"
#include "host/app_host/service_singleton.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::LoomVibrations {

class LoomVibrationsService : public Halden::Ioc::ServiceSingleton<LoomVibrationsService>,
                              public IHapticServiceModule {
public:
    bool IsEnabled() const override { return _isEnabled; }

    void SetIsEnabled(bool enabled) override { _isEnabled = enabled; }

    // The mapped vibration, while enabled.
    void DoFeedback(HapticFeedbackType feedbackType) override;

    // Plays a vibration kind directly, while enabled; None plays nothing.
    void PlayVibration(VibrationType vibrationType);

    virtual void Run() {}

protected:
    virtual void PlayVibrationImpl(VibrationType vibrationType) = 0;

private:
    bool _isEnabled = true;
};

RUNTIME_TYPE_NAME(LoomVibrationsService, "Loomwork.LoomVibrations.LoomVibrationsService")

}  // namespace Loomwork::LoomVibrations
