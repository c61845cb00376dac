#pragma once

// Ties a clip loaded from downloadable content to the lifetime of the object that asked for it:
// the link keeps the clip's load handle, raises ShouldReleaseHandler with the handle it held when
// it is given a new one, and with its current handle when it is destroyed with its object. The
// downloadable-content loader releases the handles it is given, so an owner holds at most one
// load per clip, until it goes.

#include "platform/content/addressables.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"

namespace Tarn::SoundTarnger {

class AddressablesMusicLink : public Engine::Behaviour {
public:
    // The first link on `object` that holds `clip`, or none.
    static Engine::Ref<AddressablesMusicLink> Find(const Engine::SceneObject& object,
                                                   const Engine::Ref<Engine::AudioClip>& clip);

    // The handle's clip while the handle is valid, else none.
    Engine::Ref<Engine::AudioClip> Clip() const;

    void Bind(Content::AsyncOperationHandle handle);

    Runtime::Event<Content::AsyncOperationHandle> ShouldReleaseHandler;

protected:
    void OnDestroy() override;

private:
    Content::AsyncOperationHandle _handler;
};

}  // namespace Tarn::SoundTarnger
