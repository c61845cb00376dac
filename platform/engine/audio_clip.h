#pragma once

// A sound asset: a name and a length. The stand-in plays nothing; sources use the length to know
// how long a clip sounds.

#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class AudioClip final : public Object {
    struct Passkey {};

public:
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds) {
        return std::make_shared<AudioClip>(Passkey{}, std::move(name), lengthSeconds);
    }

    AudioClip(Passkey, std::string name, float lengthSeconds) : _length(lengthSeconds) {
        SetName(std::move(name));
    }

    // Seconds.
    float Length() const { return _length; }

private:
    void Teardown() override { MarkDestroyed(); }

    float _length;
};

RUNTIME_TYPE_NAME(AudioClip, "Engine.AudioClip")

}  // namespace Engine
