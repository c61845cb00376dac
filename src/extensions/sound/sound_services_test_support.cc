/*
 * Stands in for the audio and haptic services by storing settings and appending each played clip
 * or feedback to a public list that a test can read. RegisterSoundServices binds the fakes to the
 * service interfaces, so code that resolves those interfaces reaches the test's own objects.
 */
#include "extensions/sound/sound_services_test_support.h"

#include "host/app_host/i_app_host.h"

namespace Loomwork::Testing {

RecordingAudioService::RecordingAudioService() = default;

RecordingAudioService::~RecordingAudioService() = default;

bool RecordingAudioService::MuteMusic() const {
    return _muteMusic;
}

void RecordingAudioService::SetMuteMusic(bool mute) {
    _muteMusic = mute;
}

bool RecordingAudioService::MuteSfx() const {
    return _muteSfx;
}

void RecordingAudioService::SetMuteSfx(bool mute) {
    _muteSfx = mute;
}

// Records the clip even while music is muted; the mute flags are only stored.
void RecordingAudioService::PlayMusic(const Engine::Ref<Engine::AudioClip>& clip) {
    music.push_back(clip);
}

void RecordingAudioService::PlaySfx(const Engine::Ref<Engine::AudioClip>& clip) {
    effects.push_back(clip);
}

// Empties the record, so afterwards music holds only the clips played since the last stop.
void RecordingAudioService::StopMusic() {
    music.clear();
}

RecordingHapticService::RecordingHapticService() = default;

RecordingHapticService::~RecordingHapticService() = default;

bool RecordingHapticService::IsEnabled() const {
    return _enabled;
}

void RecordingHapticService::SetIsEnabled(bool enabled) {
    _enabled = enabled;
}

bool RecordingHapticService::IsSupported() const {
    return true;
}

// Records whether or not the service is enabled, so a test of disabled feedback has to check the
// flag itself.
void RecordingHapticService::DoFeedback(HapticFeedbackType feedbackType) {
    feedbacks.push_back(feedbackType);
}

void RecordingHapticService::DoMultipleFeedback(const HapticMultipleFeedbackOptions&) {}

void RecordingHapticService::StopMultipleFeedback(const std::string&) {}

bool RecordingHapticService::IsEmphasisSupported() const {
    return false;
}

// Keeps the fallback kind, in line with IsEmphasisSupported returning false; the emphasis options
// are dropped.
void RecordingHapticService::DoCustomFeedback(const HapticEmphasisOptions&,
                                              HapticFeedbackType fallback) {
    feedbacks.push_back(fallback);
}

void RecordingHapticService::StartContinuousFeedback(const HapticEmphasisContinuousOptions&) {}

void RecordingHapticService::UpdateContinuousFeedback(const HapticEmphasisOptions&) {}

void RecordingHapticService::StopContinuousFeedback() {}

// The container shares the caller's objects, so the test can keep its pointers and inspect the
// lists afterwards.
void RegisterSoundServices(Halden::IAppHost& host,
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
