#pragma once

// A race screen that closes when the race ends under it: the race manager's CloseAllRegattaScreens
// asks every open screen that is one, in the screen list's order.

namespace Game::Regatta {

class IRegattaForceExitHandler {
public:
    virtual ~IRegattaForceExitHandler() = default;
    virtual void OnForceExit() = 0;
};

}  // namespace Game::Regatta
