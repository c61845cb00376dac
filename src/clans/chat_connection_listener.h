#pragma once

// A component told whether the clan chat is connected: at once when it registers, then at every
// change of the connection's state.

namespace Game::Clans {

class IChatConnectionListener {
public:
    virtual ~IChatConnectionListener() = default;

    virtual void OnConnectionStatusUpdated(bool isConnected) = 0;
};

}  // namespace Game::Clans
