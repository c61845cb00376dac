#include "extensions/sound/addressables_music_link.h"

#include <utility>

namespace Tarn::SoundTarnger {

Engine::Ref<Engine::AudioClip> AddressablesMusicLink::Clip() const {
    return _handler.IsValid() ? _handler.Result().As<Engine::AudioClip>()
                              : Engine::Ref<Engine::AudioClip>();
}

void AddressablesMusicLink::Bind(Content::AsyncOperationHandle handle) {
    ShouldReleaseHandler.Raise(std::exchange(_handler, std::move(handle)));
}

void AddressablesMusicLink::OnDestroy() {
    ShouldReleaseHandler.Raise(_handler);
}

}  // namespace Tarn::SoundTarnger
