/*
 * Keeps one process-wide library of default sounds, loaded on first use and replaced by an empty
 * one when the load gives nothing.
 */
#include "host/framework/audio_library.h"

#include "platform/engine/resources.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

Engine::Ref<AudioLibrary>& CachedLibrary() {
    static Engine::Ref<AudioLibrary> library;
    return library;
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] { CachedLibrary() = {}; });

Engine::Ref<AudioLibrary> AudioLibrary::Instance() {
    Engine::Ref<AudioLibrary>& library = CachedLibrary();
    if (!library) {
        library = Engine::Resources::Load<AudioLibrary>(AssetName);
        if (!library) {
            // The empty library is cached too, so while it lives a resource registered later is
            // not picked up before a process reset.
            library =
                Engine::Ref<AudioLibrary>(Engine::ScriptableObject::CreateInstance<AudioLibrary>());
        }
    }
    return library;
}

}  // namespace Loomwork
