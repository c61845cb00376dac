#pragma once

// The haptic service over one platform module (and an emphasis module, which nothing registers
// yet, so its fallbacks always apply). It starts disabled; the framework module sets the saved
// flag after the host has run.
//
// - Without emphasis support, RigidImpact plays as MediumImpact, SoftLightImpact as LightImpact
//   and SoftNoneImpact not at all.
// - With a playing lock (HapticServiceConfig::PlayingLockDuration above 0), a feedback starts a
//   lock period of real time during which further feedbacks are dropped. A kind that maps to
//   nothing plays nothing and starts no lock.
// - A repeated feedback is a tween sequence (a feedback, then a pause of the interval, looped)
//   recorded with its tag; it goes through every rule above on each repetition, and its record
//   leaves when it completes or is stopped. Disabling the service stops them all.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "extensions/sound/i_haptic_service.h"
#include "extensions/sound/i_haptic_service_module.h"
#include "host/ioc/i_service_provider.h"
#include "platform/engine/tween/sequence.h"

namespace Loomwork {

class CommonHapticService final : public IHapticService {
public:
    // Wires the service to the container's platform module, when there is one (else it stays
    // unsupported), and takes the lock duration from the config.
    void Run(Halden::Ioc::IServiceProvider& services, const HapticServiceConfig& config);

    bool IsEnabled() const override { return _isEnabled; }

    void SetIsEnabled(bool enabled) override;

    bool IsSupported() const override { return _commonModule != nullptr; }

    void DoFeedback(HapticFeedbackType feedbackType) override;
    void DoMultipleFeedback(const HapticMultipleFeedbackOptions& options) override;
    void StopMultipleFeedback(const std::string& tag) override;
    bool IsEmphasisSupported() const override;
    void DoCustomFeedback(const HapticEmphasisOptions& options,
                          HapticFeedbackType fallback) override;
    void StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) override;
    void UpdateContinuousFeedback(const HapticEmphasisOptions& options) override;
    void StopContinuousFeedback() override;

private:
    // Kills, without completing, the repeated feedbacks with this tag (all for an empty one).
    void KillMultipleFeedbacks(const std::string& tag);

    bool _isEnabled = false;
    std::shared_ptr<IHapticServiceModule> _commonModule;
    std::shared_ptr<IHapticServiceEmphasisModule> _emphasisModule;
    std::vector<std::pair<Engine::Sequence, std::string>> _activeMultipleFeedbacks;
    float _playingLockDuration = 0;
    float _playingLockTime = 0;
};

RUNTIME_TYPE_NAME(CommonHapticService, "Loomwork.CommonHapticService")

}  // namespace Loomwork
