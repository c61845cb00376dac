/*
 * Forwards short calls to whichever IHapticService the caller passes in. No state is held here and
 * nothing is checked: the enabled flag, the playing lock and the mapping of kinds are left to the
 * service. Counted and endless repeats share the service's DoMultipleFeedback and differ only in
 * the count, so both are ended by tag through StopMultipleFeedback.
 */
#pragma once

// Shorthands over IHapticService: one call per feedback kind, and the option records spelled out
// as arguments.

#include <string>

#include "extensions/sound/i_haptic_service.h"

namespace Loomwork {

class HapticServiceExtensions {
public:
    HapticServiceExtensions() = delete;

    static void DoFeedback(IHapticService& service) {
        service.DoFeedback(HapticFeedbackType::LightImpact);
    }

    // SoftNoneImpact (nothing without emphasis support) when `skipIfNotSupported`, else
    // SoftLightImpact.
    static void DoSoftImpact(IHapticService& service, bool skipIfNotSupported = false) {
        service.DoFeedback(skipIfNotSupported ? HapticFeedbackType::SoftNoneImpact
                                              : HapticFeedbackType::SoftLightImpact);
    }

    static void DoLightImpact(IHapticService& service) {
        service.DoFeedback(HapticFeedbackType::LightImpact);
    }

    static void DoMediumImpact(IHapticService& service) {
        service.DoFeedback(HapticFeedbackType::MediumImpact);
    }

    static void DoHeavyImpact(IHapticService& service) {
        service.DoFeedback(HapticFeedbackType::HeavyImpact);
    }

    static void DoRigidImpact(IHapticService& service) {
        service.DoFeedback(HapticFeedbackType::RigidImpact);
    }

    static void DoSuccess(IHapticService& service) {
        service.DoFeedback(HapticFeedbackType::Success);
    }

    static void DoFailure(IHapticService& service) {
        service.DoFeedback(HapticFeedbackType::Failure);
    }

    static void DoSelection(IHapticService& service) {
        service.DoFeedback(HapticFeedbackType::Selection);
    }

    // Leaving out `fallback` means None, so without emphasis support the call plays nothing; pass
    // a kind to get a substitute.
    static void DoCustomFeedback(IHapticService& service, float amplitude, float frequency,
                                 HapticFeedbackType fallback = HapticFeedbackType::None) {
        // The braces fill the record by position, so the arguments must follow its field order;
        // two swapped floats would still compile.
        service.DoCustomFeedback({amplitude, frequency}, fallback);
    }

    static void StartContinuousFeedback(IHapticService& service, float amplitude, float frequency,
                                        float duration) {
        service.StartContinuousFeedback({amplitude, frequency, duration});
    }

    static void UpdateContinuousFeedback(IHapticService& service, float amplitude,
                                         float frequency) {
        service.UpdateContinuousFeedback({amplitude, frequency});
    }

    // Pass an interval above 0: the service's tests expect a count of 3 with an interval of 0 to
    // play nothing.
    static void DoMultipleFeedback(IHapticService& service, HapticFeedbackType feedbackType,
                                   int count, float interval = 0, std::string tag = {}) {
        service.DoMultipleFeedback({feedbackType, count, interval, std::move(tag)});
    }

    static void DoInfiniteFeedback(IHapticService& service, HapticFeedbackType feedbackType,
                                   float interval = 0, std::string tag = {}) {
        // A count of -1 repeats without end, until a stop with this tag or the empty one, or until
        // the service is disabled.
        service.DoMultipleFeedback({feedbackType, -1, interval, std::move(tag)});
    }

    // The default empty tag matches all repeated feedbacks, so it ends counted ones as well as
    // endless ones.
    static void StopInfiniteFeedback(IHapticService& service, const std::string& tag = {}) {
        service.StopMultipleFeedback(tag);
    }
};

}  // namespace Loomwork
