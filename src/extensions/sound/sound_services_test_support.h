#pragma once

// Recording fakes of the audio and haptic services for the tests of code that plays sounds and
// feedback, and a helper that registers them in a host's container.

#include <memory>
#include <string>
#include <vector>

#include "extensions/sound/i_audio_service.h"
#include "extensions/sound/i_haptic_service.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/type_info.h"

namespace Halden {
class IAppHost;
}

namespace Loomwork::Testing {

// Keeps every clip asked for, in order (an empty handle for a call without a clip).
class RecordingAudioService final : public IAudioService {
public:
    RecordingAudioService();
    ~RecordingAudioService() override;

    std::vector<Engine::Ref<Engine::AudioClip>> effects;
    std::vector<Engine::Ref<Engine::AudioClip>> music;

    bool MuteMusic() const override;

    void SetMuteMusic(bool mute) override;

    bool MuteSfx() const override;

    void SetMuteSfx(bool mute) override;

    void PlayMusic(const Engine::Ref<Engine::AudioClip>& clip) override;

    void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip) override;

    void StopMusic() override;

private:
    bool _muteMusic = false;
    bool _muteSfx = false;
};
RUNTIME_TYPE_NAME(RecordingAudioService, "Loomwork.Tests.RecordingAudioService")

// Keeps the feedback kinds played, in order; enabled until told otherwise.
class RecordingHapticService final : public IHapticService {
public:
    RecordingHapticService();
    ~RecordingHapticService() override;

    std::vector<HapticFeedbackType> feedbacks;

    bool IsEnabled() const override;

    void SetIsEnabled(bool enabled) override;

    bool IsSupported() const override;

    void DoFeedback(HapticFeedbackType feedbackType) override;

    void DoMultipleFeedback(const HapticMultipleFeedbackOptions&) override;

    void StopMultipleFeedback(const std::string&) override;

    bool IsEmphasisSupported() const override;

    void DoCustomFeedback(const HapticEmphasisOptions&, HapticFeedbackType fallback) override;

    void StartContinuousFeedback(const HapticEmphasisContinuousOptions&) override;

    void UpdateContinuousFeedback(const HapticEmphasisOptions&) override;

    void StopContinuousFeedback() override;

private:
    bool _enabled = true;
};
RUNTIME_TYPE_NAME(RecordingHapticService, "Loomwork.Tests.RecordingHapticService")

void RegisterSoundServices(Halden::IAppHost& host,
                           const std::shared_ptr<RecordingAudioService>& audio,
                           const std::shared_ptr<RecordingHapticService>& haptics);

}  // namespace Loomwork::Testing
