/*
 * Derives the clip's state from the game clock when asked, so nothing needs updating each frame.
 */
#include "platform/engine/clip_player.h"

#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"

namespace Engine {

void ClipPlayer::Play() {
    _playing = true;
    _start = Engine::Time::TimeSinceStart();
}

bool ClipPlayer::IsPlaying() const {
    // Strictly less, so a clip of length 0 does not play at all.
    return _playing && Engine::Time::TimeSinceStart() - _start < _clipLength;
}

float ClipPlayer::Time() const {
    return IsPlaying() ? static_cast<float>(Time::TimeSinceStart() - _start) : 0;
}

RUNTIME_RECORD_CONVERSIONS(ClipPlayer)

}  // namespace Engine
