#pragma once

// The platform side of the haptic service (on Android, the vibrations service), and an optional
// module for devices that can play feedback of a given amplitude and frequency.

#include "extensions/sound/haptic_feedback_type.h"
#include "extensions/sound/haptic_options.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class IHapticServiceModule {
public:
    virtual ~IHapticServiceModule() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    virtual void DoFeedback(HapticFeedbackType feedbackType) = 0;
};

RUNTIME_TYPE_NAME(IHapticServiceModule, "Loomwork.IHapticServiceModule")

class IHapticServiceEmphasisModule {
public:
    virtual ~IHapticServiceEmphasisModule() = default;

    virtual bool IsEmphasisSupported() const = 0;
    virtual void DoCustomFeedback(const HapticEmphasisOptions& options) = 0;
    virtual void StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) = 0;
    virtual void UpdateContinuousFeedback(const HapticEmphasisOptions& options) = 0;
    virtual void StopContinuousFeedback() = 0;
};

RUNTIME_TYPE_NAME(IHapticServiceEmphasisModule, "Loomwork.IHapticServiceEmphasisModule")

}  // namespace Loomwork
