#pragma once

// Plays a video file. The stand-in shows no picture: it keeps the address it was pointed at and
// whether it plays, and reports a file it cannot open through ErrorReceived, as a device's player
// would.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class VideoPlayer final : public Behaviour {
public:
    // The player and the failure's message.
    Runtime::Event<VideoPlayer&, const std::string&> ErrorReceived;

    const std::string& Url() const { return _url; }

    void SetUrl(std::string url) { _url = std::move(url); }

    // Plays the file at Url (a path); one that does not exist raises ErrorReceived instead.
    void Play();

    void Stop() { _playing = false; }

    bool IsPlaying() const { return _playing; }

    template <class Self = VideoPlayer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("url", &Self::_url)};
    }

private:
    std::string _url;
    bool _playing = false;
};

RUNTIME_TYPE_NAME(VideoPlayer, "Engine.VideoPlayer")

}  // namespace Engine
