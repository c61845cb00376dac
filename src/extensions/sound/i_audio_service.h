#pragma once

// The framework's audio service: how framework and game code mute music and effects and play
// clips without knowing the sound manager. Reached through AudioService::Instance().

#include "platform/engine/audio_clip.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual bool MuteMusic() const = 0;
    virtual void SetMuteMusic(bool mute) = 0;
    virtual bool MuteSfx() const = 0;
    virtual void SetMuteSfx(bool mute) = 0;

    virtual void PlayMusic(const Engine::Ref<Engine::AudioClip>& clip) = 0;
    virtual void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip) = 0;
    virtual void StopMusic() = 0;
};

RUNTIME_TYPE_NAME(IAudioService, "Loomwork.IAudioService")

}  // namespace Loomwork
