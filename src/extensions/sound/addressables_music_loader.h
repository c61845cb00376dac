#pragma once

// A loader of clips from downloadable content, by address. Each loaded clip is bound to its
// owner's scene object through an AddressablesMusicLink, so it stays loaded until that object
// goes. It retries: content may arrive later. A load that fails, is cancelled or loses its owner
// releases its handle.

#include "extensions/sound/i_music_loader.h"

namespace Tarn::SoundTarnger {

class AddressablesMusicLoader final : public IMusicLoader {
public:
    bool ShouldRetry() const override { return true; }

    // A missing or destroyed owner is replaced by the sound manager.
    Runtime::Task<Engine::Ref<Engine::AudioClip>>
    GetMusicAsync(Engine::Ref<Engine::Behaviour> owner, std::string path,
                  Runtime::CancellationToken token = {}) override;
};

}  // namespace Tarn::SoundTarnger
