#pragma once

// The framework's haptic service: feedback by kind, repeated feedback stopped by tag, and custom
// and continuous feedback where the device offers them. Reached through HapticService::Instance();
// every operation is silent when it cannot act.

#include <string>

#include "extensions/sound/haptic_feedback_type.h"
#include "extensions/sound/haptic_options.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class IHapticService {
public:
    virtual ~IHapticService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    virtual bool IsSupported() const = 0;
    virtual void DoFeedback(HapticFeedbackType feedbackType) = 0;
    virtual void DoMultipleFeedback(const HapticMultipleFeedbackOptions& options) = 0;
    virtual void StopMultipleFeedback(const std::string& tag) = 0;
    virtual bool IsEmphasisSupported() const = 0;
    virtual void DoCustomFeedback(const HapticEmphasisOptions& options,
                                  HapticFeedbackType fallback) = 0;
    virtual void StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) = 0;
    virtual void UpdateContinuousFeedback(const HapticEmphasisOptions& options) = 0;
    virtual void StopContinuousFeedback() = 0;
};

RUNTIME_TYPE_NAME(IHapticService, "Loomwork.IHapticService")

}  // namespace Loomwork
