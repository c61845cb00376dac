#pragma once

// Where the sound manager gets clips by path: the built-in resources by default, downloadable
// content once the game installs its loader (SoundTarnger::SetMusicLoader).
//
// GetMusicAsync gives the clip at `path`, or none: for an empty path, for a clip that is not
// there, and when `token` is cancelled (a loader answers a cancellation with none rather than an
// error). `owner` is the component the load runs on; a missing owner is replaced by the sound
// manager. ShouldRetry tells the manager whether a failed load is worth trying again.

#include <string>

#include "platform/engine/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Tarn::SoundTarnger {

class IMusicLoader {
public:
    virtual ~IMusicLoader() = default;

    virtual bool ShouldRetry() const = 0;

    virtual Runtime::Task<Engine::Ref<Engine::AudioClip>>
    GetMusicAsync(Engine::Ref<Engine::Behaviour> owner, std::string path,
                  Runtime::CancellationToken token = {}) = 0;
};

}  // namespace Tarn::SoundTarnger
