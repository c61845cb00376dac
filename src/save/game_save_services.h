#pragma once

// What the save asks of, and reports to, the parts of the game around it: the publisher SDK's
// analytics, the backend account, the clans manager, the public-profile sync, the game HUD, the
// island session, the game clock and the mine mini-game. Those parts register an implementation
// when they run; without one the save works on its own, and every answer of this base class means
// "that part of the game is not there" (no SDK, no account, no clans manager, no HUD, no session).

#include <memory>
#include <string>

#include "platform/runtime/date_time.h"

namespace Game {

// Who started an island action.
enum class ActionInitiator {
    Undefined = 0,
    User = 1,
    Game = 2,
};

class GameSaveServices {
public:
    virtual ~GameSaveServices() = default;

    // The publisher SDK and its analytics events.
    virtual bool IsPublisherSdkInitialized() const { return false; }

    virtual void TrackEvent(const std::string& /*name*/, const std::string& /*value1*/,
                            const std::string& /*value2*/) {}

    // The backend services client: whether it is present with an account, and that account's
    // display name.
    virtual bool HasServicesAccount() const { return false; }

    virtual void SetAccountDisplayName(const std::string& /*name*/) {}

    // The clans manager. IsResourceRequestUnique records the id and is true when it was not yet
    // among the helped requests.
    virtual bool HasClansManager() const { return false; }

    virtual void UpdateMyClanName(const std::string& /*name*/) {}

    virtual bool IsResourceRequestUnique(const std::string& /*requestId*/) { return false; }

    // Starts, without waiting, a sync of the player's public profile built from the current save.
    virtual void SyncUserMetadata() {}

    // Shows a currency's value on the game HUD at once; nothing without a HUD.
    virtual void SetHudCurrency(int /*index*/, int /*value*/) {}

    // The settings switch that opens the tickets store when the tickets run out, and its delay.
    virtual bool AutoShowTicketsStore() const { return false; }

    virtual float AutoShowTicketsStoreDelay() const { return 0; }

    // The loaded level (whether there is one and whether it is a battle zone) and the island
    // session, which queues the tickets store.
    virtual bool IsLevelLoaded() const { return false; }

    virtual bool IsBattleZone() const { return false; }

    virtual bool HasGameSession() const { return false; }

    virtual void ShowStoreTicketsScreen(const std::string& /*actionSource*/,
                                        ActionInitiator /*actionInitiator*/, float /*delay*/) {}

    // The game clock, which the save's times are taken from.
    virtual Runtime::DateTime UtcNow() const { return Runtime::DateTime::UtcNow(); }

    // Whether the mine mini-game can be entered now.
    virtual bool IsMineMiniGameAvailable() const { return false; }

    // The registered services, or the base answers when none are.
    static GameSaveServices& Current();

    // Registers `services` (nothing: back to the base answers).
    static void SetCurrent(std::shared_ptr<GameSaveServices> services);
};

}  // namespace Game
