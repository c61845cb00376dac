/*
 * Loads a clip with a routine that polls the resource request and reports the result once, which
 * ends the awaited task. An empty path, or no owner to run the routine on, gives an empty clip
 * without starting a load.
 */
#include "extensions/sound/resources_music_loader.h"

#include "extensions/sound/load_routine.h"
#include "extensions/sound/sound_tarnger.h"
#include "platform/engine/resources.h"

namespace Tarn::SoundTarnger {

namespace {

Engine::Routine LoadFromResources(std::string path, Runtime::CancellationToken token,
                                  ClipReport report) {
    auto request = Engine::Resources::LoadAsync(path);
    while (!request->IsDone()) {
        co_yield nullptr;
    }
    // The token is read only after the request is done: cancelling does not cut the request short,
    // but its clip is then replaced by an empty handle.
    report(token.IsCancellationRequested() ? Engine::Ref<Engine::AudioClip>()
                                           : request->Asset().As<Engine::AudioClip>());
}

}  // namespace

Runtime::Task<Engine::Ref<Engine::AudioClip>>
ResourcesMusicLoader::GetMusicAsync(Engine::Ref<Engine::Behaviour> owner, std::string path,
                                    Runtime::CancellationToken token) {
    if (path.empty()) {
        co_return Engine::Ref<Engine::AudioClip>();
    }
    if (!owner.IsSet()) {
        owner = SoundTarnger::Instance();
    }
    // Still unset when there is no sound manager either, so nothing could run the routine.
    if (!owner.IsSet()) {
        co_return Engine::Ref<Engine::AudioClip>();
    }
    // Made before the co_await: a lambda made inside a co_await expression is destroyed twice by
    // this compiler.
    auto load = WaitForLoadRoutine(
        owner,
        [path, token](ClipReport report) {
            return LoadFromResources(path, token, std::move(report));
        },
        token);
    co_return co_await load;
}

}  // namespace Tarn::SoundTarnger
