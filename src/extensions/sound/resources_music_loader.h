#pragma once

// The sound manager's default loader: clips from the built-in resources, loaded in the
// background by a routine on the owner. It does not retry: a clip that is not there now will not
// be there later.

#include "extensions/sound/i_music_loader.h"

namespace Tarn::SoundTarnger {

class ResourcesMusicLoader final : public IMusicLoader {
public:
    bool ShouldRetry() const override { return false; }

    // A missing owner (unset) is replaced by the sound manager.
    Runtime::Task<Engine::Ref<Engine::AudioClip>>
    GetMusicAsync(Engine::Ref<Engine::Behaviour> owner, std::string path,
                  Runtime::CancellationToken token = {}) override;
};

}  // namespace Tarn::SoundTarnger
