/*
 * Loads a music clip through the content service and ties its lifetime to the object that plays
 * it. GetMusicAsync awaits the load, then either releases the handle and answers none, or hands
 * the handle to a link component on the owner's object. The link gives the handle back through
 * OnShouldReleaseHandler, which does not need the loader. The only state that changes between
 * calls is the last path that failed, used to hold back repeated log lines.
 */
#include "content/service/addressable_music_loader.h"

#include <utility>

#include "content/service/addressable_service.h"
#include "content/service/addressable_utils.h"
#include "content/service/repeat_policy.h"
#include "extensions/sound/addressables_music_link.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/exception.h"

namespace Loomwork {

AddressableMusicLoader::AddressableMusicLoader(
    bool shouldRetry, std::shared_ptr<Addressable::IOperationPolicy> loadingPolicy,
    const std::vector<std::shared_ptr<Loggers::ILogger>>& loggers)
    : _loadingPolicy(loadingPolicy != nullptr
                         ? std::move(loadingPolicy)
                         : Addressable::Policies::RepeatPolicy::CreateDefaultPolicy())
    , _logger(Loggers::LoggerUtils::GetLoggerWrapper(&loggers, false))
    , _shouldRetry(shouldRetry) {}

Runtime::Task<Engine::Ref<Engine::AudioClip>>
AddressableMusicLoader::GetMusicAsync(Engine::Ref<Engine::Behaviour> owner, std::string path,
                                      Runtime::CancellationToken token) {
    if (path.empty()) {
        co_return Engine::Ref<Engine::AudioClip>();
    }
    const std::shared_ptr<Addressable::IAddressableService> service =
        Addressable::AddressableService::Required();
    Content::AssetOperationHandle<Engine::AudioClip> handle;
    try {
        Runtime::Task<Content::AssetOperationHandle<Engine::AudioClip>> load =
            service->LoadAssetAsync<Engine::AudioClip>(path, "", true, nullptr, _loadingPolicy,
                                                       token);
        // If this throws, the handle stays default and the check after the try block answers none.
        handle = co_await load;
    } catch (const Runtime::OperationCanceledException&) {
    } catch (...) {
        // Only the latest failed path is remembered, and a success does not clear it: failures of
        // A, A, B, A log three times.
        if (path != _lastErrorPath) {
            _lastErrorPath = path;
            if (_logger != nullptr) {
                Loggers::LogError(*_logger, "Failed to load music.", std::current_exception());
            }
        }
    }
    const Engine::Ref<Engine::AudioClip> clip = handle.Result();
    // Checked after the wait, since the token may have been cancelled or the owner destroyed
    // meanwhile. A clip that did load is then released, as no link will hold it.
    if (token.IsCancellationRequested() || !clip || !owner
        || handle.Status() != Content::AsyncOperationStatus::Succeeded) {
        service->ReleaseOperationHandle(handle, false);
        co_return Engine::Ref<Engine::AudioClip>();
    }
    const Engine::Ref<Engine::SceneObject> object = owner->SceneObject();
    // One link per clip on an object: a repeated request finds the existing link and rebinds it,
    // and the release handler is added only when a link is created.
    auto link = Tarn::SoundTarnger::AddressablesMusicLink::Find(*object, clip);
    if (!link) {
        link = object->AddComponent<Tarn::SoundTarnger::AddressablesMusicLink>();
        link->ShouldReleaseHandler.Add(&AddressableMusicLoader::OnShouldReleaseHandler);
    }
    link->Bind(handle);
    co_return clip;
}

void AddressableMusicLoader::OnShouldReleaseHandler(Content::AsyncOperationHandle handle) {
    // The service's release has no guard and forwards here; the link may outlive the host.
    Addressable::AddressableUtils::ReleaseOperationHandle(handle, false);
}

}  // namespace Loomwork
