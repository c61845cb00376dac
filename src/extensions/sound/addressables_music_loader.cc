/*
 * GetMusicAsync settles the owner, then waits for LoadFromContent, a routine that polls the load
 * each time it is resumed and reports a clip or none. Responsibility for the handle passes from
 * UnboundHandle to the link on the owner's scene object at Bind.
 */
#include "extensions/sound/addressables_music_loader.h"

#include "extensions/sound/addressables_music_link.h"
#include "extensions/sound/load_routine.h"
#include "extensions/sound/sound_tarnger.h"
#include "platform/content/addressables.h"
#include "platform/engine/scene_object.h"

namespace Tarn::SoundTarnger {

namespace {

// Releases the load's handle unless a link took it over, also when the routine is stopped before
// it ends (the load was cancelled, or its owner went).
struct UnboundHandle {
    Content::AsyncOperationHandle handle;
    bool bound = false;

    ~UnboundHandle() {
        if (!bound) {
            Content::Addressables::Release(handle);
        }
    }
};

Engine::Routine LoadFromContent(Engine::Ref<Engine::Behaviour> owner, std::string path,
                                Runtime::CancellationToken token, ClipReport report) {
    UnboundHandle load{Content::Addressables::LoadAssetAsync(path)};
    const Content::AsyncOperationHandle& handle = load.handle;
    while (!handle.IsDone()) {
        co_yield nullptr;
    }
    auto clip = handle.Result().As<Engine::AudioClip>();
    // The token and the owner are looked at only after the wait, since either may have changed
    // while the routine was suspended. An asset that is not an AudioClip leaves clip empty and
    // also counts as a failure.
    if (token.IsCancellationRequested()
        || handle.Status() != Content::AsyncOperationStatus::Succeeded || !clip || !owner) {
        report({});
        co_return;
    }
    Engine::Ref<Engine::SceneObject> object = owner->SceneObject();
    // Loading the same clip again for this object reuses its link, and Bind then gives up the
    // older handle. The listener is added only to a new link, as a second one would release the
    // same handle twice.
    auto link = AddressablesMusicLink::Find(*object, clip);
    if (!link) {
        link = object->AddComponent<AddressablesMusicLink>();
        link->ShouldReleaseHandler.Add([](Content::AsyncOperationHandle released) {
            // The first Bind raises the handle the link was created with, which belongs to no
            // load.
            if (released.IsValid()) {
                Content::Addressables::Release(released);
            }
        });
    }
    link->Bind(handle);
    // Set only after Bind, so that leaving the routine any earlier still releases the handle.
    load.bound = true;
    report(clip);
}

}  // namespace

Runtime::Task<Engine::Ref<Engine::AudioClip>>
AddressablesMusicLoader::GetMusicAsync(Engine::Ref<Engine::Behaviour> owner, std::string path,
                                       Runtime::CancellationToken token) {
    if (path.empty()) {
        co_return Engine::Ref<Engine::AudioClip>();
    }
    if (!owner) {
        owner = SoundTarnger::Instance();
    }
    // The sound manager may be missing too, so the owner is tested again.
    if (!owner) {
        co_return Engine::Ref<Engine::AudioClip>();
    }
    // Made before the co_await (see ResourcesMusicLoader::GetMusicAsync).
    auto load = WaitForLoadRoutine(
        owner,
        [owner, path, token](ClipReport report) {
            return LoadFromContent(owner, path, token, std::move(report));
        },
        token);
    co_return co_await load;
}

}  // namespace Tarn::SoundTarnger
