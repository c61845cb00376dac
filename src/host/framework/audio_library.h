#pragma once

// The default interface sounds ("AudioLibrary" in the built-in resources): buttons, toggles and
// screens play these when they have no sound of their own.

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"

namespace Engine {
class AudioClip;
}

namespace Loomwork {

class AudioLibrary : public Engine::ScriptableObject {
public:
    static constexpr const char* AssetName = "AudioLibrary";

    AudioLibrary() = default;

    // The cached asset while it lives; else the resource; else a new empty one (no clips).
    static Engine::Ref<AudioLibrary> Instance();

    const Engine::Ref<Engine::AudioClip>& DefaultButtonClick() const { return _defaultButtonClick; }

    const Engine::Ref<Engine::AudioClip>& DefaultToggleClick() const { return _defaultToggleClick; }

    const Engine::Ref<Engine::AudioClip>& DefaultScreenOpening() const {
        return _defaultScreenOpening;
    }

protected:
    Engine::Ref<Engine::AudioClip> _defaultButtonClick;
    Engine::Ref<Engine::AudioClip> _defaultToggleClick;
    Engine::Ref<Engine::AudioClip> _defaultScreenOpening;
};

}  // namespace Loomwork
