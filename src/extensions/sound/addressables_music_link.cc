/*
 * Keeps a loaded clip's handle on a scene object and passes each handle it gives up to the event's
 * listeners, releasing nothing itself.
 */
#include "extensions/sound/addressables_music_link.h"

#include <utility>

#include "platform/engine/scene_object.h"

namespace Tarn::SoundTarnger {

Engine::Ref<AddressablesMusicLink>
AddressablesMusicLink::Find(const Engine::SceneObject& object,
                            const Engine::Ref<Engine::AudioClip>& clip) {
    for (const auto& component : object.Components()) {
        auto candidate = Engine::Ref<Engine::Component>(component).As<AddressablesMusicLink>();
        if (candidate && candidate->Clip() == clip) {
            return candidate;
        }
    }
    return {};
}

Engine::Ref<Engine::AudioClip> AddressablesMusicLink::Clip() const {
    return _handler.IsValid() ? _handler.Result().As<Engine::AudioClip>()
                              : Engine::Ref<Engine::AudioClip>();
}

void AddressablesMusicLink::Bind(Content::AsyncOperationHandle handle) {
    // The new handle is stored before the event is raised, so a listener that calls Clip() sees
    // the new state. The first Bind raises the default-constructed handle, so listeners must be
    // ready for it.
    ShouldReleaseHandler.Raise(std::exchange(_handler, std::move(handle)));
}

void AddressablesMusicLink::OnDestroy() {
    ShouldReleaseHandler.Raise(_handler);
}

}  // namespace Tarn::SoundTarnger
