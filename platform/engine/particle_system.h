#pragma once

// A particle system. The headless stand-in emits nothing; it keeps whether it plays and how
// often it was started.

#include "platform/engine/component.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class ParticleSystem final : public Component {
public:
    void Play() {
        _playing = true;
        ++_playCount;
    }

    void Stop() { _playing = false; }

    bool IsPlaying() const { return _playing; }

    int PlayCount() const { return _playCount; }

private:
    bool _playing = false;
    int _playCount = 0;
};

RUNTIME_TYPE_NAME(ParticleSystem, "Engine.ParticleSystem")

}  // namespace Engine
