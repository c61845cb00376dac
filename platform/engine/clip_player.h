#pragma once

// Plays one animation clip on the game clock: Play starts it from its beginning (a clip that
// plays starts over), Stop ends it. The stand-in poses nothing; it keeps whether the clip runs
// and how far into it, for whoever reads it.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class ClipPlayer final : public Behaviour {
public:
    // Seconds.
    float ClipLength() const { return _clipLength; }

    void SetClipLength(float seconds) { _clipLength = seconds; }

    void Play();

    void Stop() { _playing = false; }

    // Started and not yet past the clip's length.
    bool IsPlaying() const;

    // Seconds into the clip; 0 when stopped.
    float Time() const;

    template <class Self = ClipPlayer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("clipLength", &Self::_clipLength)};
    }

private:
    float _clipLength = 0;
    bool _playing = false;
    // Game time at which the clip's position is 0.
    double _start = 0;
};

RUNTIME_TYPE_NAME(ClipPlayer, "Engine.ClipPlayer")

// The conversions of ClipPlayer's fields compile once, in clip_player.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClipPlayer);

}  // namespace Engine
