#pragma once

// The audio service over the sound manager: every call goes to the registered SoundTarnger as
// it is at that moment. While none is registered (or it is gone, as at shut-down) plays do
// nothing and the mute flags read false.

#include "extensions/sound/i_audio_service.h"

namespace Loomwork {

class TarnFunctionSoundTarnger final : public IAudioService {
public:
    bool MuteMusic() const override;
    void SetMuteMusic(bool mute) override;
    bool MuteSfx() const override;
    void SetMuteSfx(bool mute) override;

    // One looping track.
    void PlayMusic(const Engine::Ref<Engine::AudioClip>& clip) override;
    // On the effect source, without ducking.
    void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip) override;
    void StopMusic() override;
};

RUNTIME_TYPE_NAME(TarnFunctionSoundTarnger, "Loomwork.TarnFunctionSoundTarnger")

}  // namespace Loomwork
