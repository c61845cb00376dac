#pragma once

// Recording fakes of the audio and haptic services for the tests of code that plays sounds and
// feedback, and a helper that registers them in a host's container.

#include <memory>
#include <string>
#include <vector>

#include "extensions/sound/i_audio_service.h"
#include "extensions/sound/i_haptic_service.h"
#include "host/app_host/i_app_host.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Testing {

// Keeps every clip asked for, in order (an empty handle for a call without a clip).
class RecordingAudioService final : public IAudioService {
public:
    std::vector<Engine::Ref<Engine::AudioClip>> effects;
    std::vector<Engine::Ref<Engine::AudioClip>> music;

    bool MuteMusic() const override { return _muteMusic; }

    void SetMuteMusic(bool mute) override { _muteMusic = mute; }

    bool MuteSfx() const override { return _muteSfx; }

    void SetMuteSfx(bool mute) override { _muteSfx = mute; }

    void PlayMusic(const Engine::Ref<Engine::AudioClip>& clip) override { music.push_back(clip); }

    void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip) override { effects.push_back(clip); }

    void StopMusic() override { music.clear(); }

private:
    bool _muteMusic = false;
    bool _muteSfx = false;
};
RUNTIME_TYPE_NAME(RecordingAudioService, "Loomwork.Tests.RecordingAudioService")

// Keeps the feedback kinds played, in order; enabled until told otherwise.
class RecordingHapticService final : public IHapticService {
public:
    std::vector<HapticFeedbackType> feedbacks;

    bool IsEnabled() const override { return _enabled; }

    void SetIsEnabled(bool enabled) override { _enabled = enabled; }

    bool IsSupported() const override { return true; }

    void DoFeedback(HapticFeedbackType feedbackType) override { feedbacks.push_back(feedbackType); }

    void DoMultipleFeedback(const HapticMultipleFeedbackOptions&) override {}

    void StopMultipleFeedback(const std::string&) override {}

    bool IsEmphasisSupported() const override { return false; }

    void DoCustomFeedback(const HapticEmphasisOptions&, HapticFeedbackType fallback) override {
        feedbacks.push_back(fallback);
    }

    void StartContinuousFeedback(const HapticEmphasisContinuousOptions&) override {}

    void UpdateContinuousFeedback(const HapticEmphasisOptions&) override {}

    void StopContinuousFeedback() override {}

private:
    bool _enabled = true;
};
RUNTIME_TYPE_NAME(RecordingHapticService, "Loomwork.Tests.RecordingHapticService")

inline void RegisterSoundServices(Halden::IAppHost& host,
                                  const std::shared_ptr<RecordingAudioService>& audio,
                                  const std::shared_ptr<RecordingHapticService>& haptics) {
    Halden::Ioc::CreateService(host.ServiceContainer(), audio)
        .ExclusivelyBindTo<IAudioService>()
        .AsSingleton();
    Halden::Ioc::CreateService(host.ServiceContainer(), haptics)
        .ExclusivelyBindTo<IHapticService>()
        .AsSingleton();
}

}  // namespace Loomwork::Testing
