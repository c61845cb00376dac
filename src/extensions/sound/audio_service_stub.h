#pragma once

// The audio service when there is no sound manager: it keeps the mute flags and plays nothing.

#include "extensions/sound/i_audio_service.h"

namespace Loomwork {

class AudioServiceStub final : public IAudioService {
public:
    bool MuteMusic() const override { return _muteMusic; }

    void SetMuteMusic(bool mute) override { _muteMusic = mute; }

    bool MuteSfx() const override { return _muteSfx; }

    void SetMuteSfx(bool mute) override { _muteSfx = mute; }

    void PlayMusic(const Engine::Ref<Engine::AudioClip>&) override {}

    void PlaySfx(const Engine::Ref<Engine::AudioClip>&) override {}

    void StopMusic() override {}

private:
    bool _muteMusic = false;
    bool _muteSfx = false;
};

RUNTIME_TYPE_NAME(AudioServiceStub, "Loomwork.AudioServiceStub")

}  // namespace Loomwork
