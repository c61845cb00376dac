/*
 * Starts playback only if the path in _url exists.
 */
#include "platform/engine/video_player.h"

#include "platform/engine/file_system.h"

namespace Engine {

void VideoPlayer::Play() {
    if (!FileSystem::FileExists(_url)) {
        // Cleared before the event, so handlers already see a stopped player.
        _playing = false;
        ErrorReceived.Raise(*this, "Cannot read file: " + _url);
        return;
    }
    _playing = true;
}

}  // namespace Engine
