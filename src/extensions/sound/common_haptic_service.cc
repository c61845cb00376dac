/*
 * Passes feedback requests on to modules fetched in Run: a common one for simple kinds and an
 * optional one for emphasis and continuous feedback. Until Run finds the common module, requests
 * play nothing and only the enabled flag is kept. Repeated feedback runs as tween sequences that
 * call DoFeedback, so each repeat obeys the same flag, mapping and lock as a single request.
 */
#include "extensions/sound/common_haptic_service.h"

#include <algorithm>
#include <optional>

#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork {

void CommonHapticService::Run(Halden::Ioc::IServiceProvider& services,
                              const HapticServiceConfig& config) {
    auto module = Halden::Ioc::GetService<IHapticServiceModule>(services);
    if (module == nullptr) {
        return;
    }
    _commonModule = std::move(module);
    // The flag may have been set before there was a module to receive it, so it is passed on now.
    _commonModule->SetIsEnabled(_isEnabled);
    _emphasisModule = Halden::Ioc::GetService<IHapticServiceEmphasisModule>(services);
    _playingLockDuration = config.PlayingLockDuration;
}

void CommonHapticService::SetIsEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_commonModule != nullptr) {
        _commonModule->SetIsEnabled(enabled);
    }
    if (!enabled) {
        if (IsEmphasisSupported()) {
            // Goes to the module directly, because this class's own StopContinuousFeedback does
            // nothing once _isEnabled is false. The same holds for StopMultipleFeedback and the
            // call below.
            _emphasisModule->StopContinuousFeedback();
        }
        KillMultipleFeedbacks({});
    }
}

bool CommonHapticService::IsEmphasisSupported() const {
    return _emphasisModule != nullptr && _emphasisModule->IsEmphasisSupported();
}

void CommonHapticService::DoFeedback(HapticFeedbackType feedbackType) {
    if (!_isEnabled || feedbackType == HapticFeedbackType::None || _commonModule == nullptr) {
        return;
    }
    // An empty value means play nothing. With emphasis support the kind passes unchanged; without
    // it RigidImpact becomes MediumImpact, SoftLightImpact becomes LightImpact and SoftNoneImpact
    // is dropped.
    std::optional<HapticFeedbackType> mapped = feedbackType;
    if (!IsEmphasisSupported()) {
        switch (feedbackType) {
        case HapticFeedbackType::SoftNoneImpact:
            mapped.reset();
            break;
        case HapticFeedbackType::RigidImpact:
            mapped = HapticFeedbackType::MediumImpact;
            break;
        case HapticFeedbackType::SoftLightImpact:
            mapped = HapticFeedbackType::LightImpact;
            break;
        default:
            break;
        }
    }
    // A kind that plays nothing does not hold the next feedback back.
    if (!mapped) {
        return;
    }
    // A request during the lock is dropped, not queued, and does not extend it. With a duration of
    // 0.5, a feedback at 2.0 locks until 2.5: one at 2.25 is lost and one at 2.5 plays. A duration
    // of 0 or less turns the lock off.
    if (_playingLockDuration > 0) {
        float now = Engine::Time::RealtimeSinceStartup();
        if (now < _playingLockTime) {
            return;
        }
        _playingLockTime = now + _playingLockDuration;
    }
    _commonModule->DoFeedback(*mapped);
}

void CommonHapticService::DoMultipleFeedback(const HapticMultipleFeedbackOptions& options) {
    if (!_isEnabled || _commonModule == nullptr || options.FeedbackType == HapticFeedbackType::None
        || options.Count == 0 || options.Interval <= 0) {
        return;
    }
    HapticFeedbackType feedbackType = options.FeedbackType;
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    // The callback comes before the interval, so the first feedback does not wait for it: a Count
    // of 3 with an Interval of 0.5 plays at 0, 0.5 and 1. An Interval shorter than the playing
    // lock loses some of the repeats.
    sequence.AppendCallback([this, feedbackType] { DoFeedback(feedbackType); })
        .AppendInterval(options.Interval)
        .SetLoops(options.Count)
        .OnComplete([this, sequence] {
            std::erase_if(_activeMultipleFeedbacks,
                          [&sequence](const auto& record) { return record.first == sequence; });
        });
    _activeMultipleFeedbacks.emplace_back(sequence, options.Tag);
}

void CommonHapticService::StopMultipleFeedback(const std::string& tag) {
    if (!_isEnabled || _commonModule == nullptr) {
        return;
    }
    KillMultipleFeedbacks(tag);
}

void CommonHapticService::KillMultipleFeedbacks(const std::string& tag) {
    std::erase_if(_activeMultipleFeedbacks, [&tag](auto& record) {
        // An empty tag matches every record, so StopMultipleFeedback with an empty tag ends all
        // sequences.
        if (!tag.empty() && record.second != tag) {
            return false;
        }
        record.first.Kill(false);
        return true;
    });
}

void CommonHapticService::DoCustomFeedback(const HapticEmphasisOptions& options,
                                           HapticFeedbackType fallback) {
    if (!_isEnabled) {
        return;
    }
    // The emphasis path bypasses the playing lock, while the fallback goes through DoFeedback and
    // is subject to it.
    if (IsEmphasisSupported()) {
        _emphasisModule->DoCustomFeedback(options);
    } else {
        DoFeedback(fallback);
    }
}

void CommonHapticService::StartContinuousFeedback(const HapticEmphasisContinuousOptions& options) {
    // Continuous feedback has no simple substitute, so without emphasis support the request is
    // dropped.
    if (_isEnabled && IsEmphasisSupported()) {
        _emphasisModule->StartContinuousFeedback(options);
    }
}

void CommonHapticService::UpdateContinuousFeedback(const HapticEmphasisOptions& options) {
    if (_isEnabled && IsEmphasisSupported()) {
        _emphasisModule->UpdateContinuousFeedback(options);
    }
}

void CommonHapticService::StopContinuousFeedback() {
    if (_isEnabled && IsEmphasisSupported()) {
        _emphasisModule->StopContinuousFeedback();
    }
}

}  // namespace Loomwork
