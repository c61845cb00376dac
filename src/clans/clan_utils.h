#pragma once

// The gates before the clan screens: the device's internet reachability, with its no-connection
// dialog, and the clans' own readiness (a signed-in account, the clans manager, the profanity
// filter), with the dialog that says the clans cannot be reached.

#include <functional>

#include "clans/message_screen.h"

namespace Game::Clans {

class Internet {
public:
    // False, after showing the no-connection dialog (its result to `messageCallback`), when the
    // device reports no network route.
    [[nodiscard]] static bool
    CheckConnection(std::function<void(MessageScreenResult)> messageCallback = {});
    static void ShowNoConnectionMessage(std::function<void(MessageScreenResult)> callback = {});
};

class ClanUtils {
public:
    [[nodiscard]] static bool CanEnterClanScreens();
};

}  // namespace Game::Clans
