#pragma once

// The sound manager's music loader over the content service: clips by content key, downloaded
// under the loader's policy when missing. Each clip's handle is kept by an AddressablesMusicLink
// on the owner's object until the link is rebound or destroyed. Failures answer none; each is
// logged once (a cancellation never, the same path failing again in a row not).

#include <memory>
#include <string>
#include <vector>

#include "content/service/operation_types.h"
#include "extensions/sound/i_music_loader.h"
#include "host/framework/logger.h"
#include "platform/content/async_operation_handle.h"

namespace Loomwork {

class AddressableMusicLoader final : public Tarn::SoundTarnger::IMusicLoader {
public:
    // No policy: the default repeat policy. No loggers: nothing is logged.
    AddressableMusicLoader(bool shouldRetry,
                           std::shared_ptr<Addressable::IOperationPolicy> loadingPolicy,
                           const std::vector<std::shared_ptr<Loggers::ILogger>>& loggers);

    bool ShouldRetry() const override { return _shouldRetry; }

    Runtime::Task<Engine::Ref<Engine::AudioClip>>
    GetMusicAsync(Engine::Ref<Engine::Behaviour> owner, std::string path,
                  Runtime::CancellationToken token = {}) override;

private:
    static void OnShouldReleaseHandler(Content::AsyncOperationHandle handle);

    std::shared_ptr<Addressable::IOperationPolicy> _loadingPolicy;
    std::shared_ptr<Loggers::ILogger> _logger;
    std::string _lastErrorPath;
    bool _shouldRetry;
};

}  // namespace Loomwork
