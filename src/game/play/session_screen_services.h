#pragma once

// What the island session asks of the screens it opens: the store and its tickets and VIP
// stores, the offer wall's reward screen, the hero, backpack, leaderboard and mine screens, the
// social pop-up, the available quests, the pass screens, the mystery-map and new-version notices,
// and the interstitial ad shown before the mine. Each area registers its part when it is built.
// Every answer of this base means "that screen is not there": nothing opens and the close
// callback runs at once, so the island action that asked completes and the queue moves on; no
// screen counts as open, and without an ads service the interstitial's flow ends at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/resource_type.h"
#include "save/game_save_services.h"
#include "save/store_section_type.h"
#include "settings/game_settings_fwd.h"

namespace Engine {
class Transform;
}

namespace Game {

class BattlePassSeason;
class FarmPassSeason;
class FarmPassSet;

// The screens whose opening the island session's openers and offers check first.
enum class SessionScreen {
    Store,
    StoreTickets,
    StoreBundle,
    ResourceOffer,
    StoreNoAdsPack,
    StoreNoAdsPackNew,
    FreePaidOffer,
    GameUpdateInfo,
    ChestOffer,
};

class SessionScreenServices {
public:
    using Closed = std::function<void()>;

    virtual ~SessionScreenServices() = default;

    // Whether a screen of the kind is open (the openers open no second one).
    virtual bool IsScreenOpen(SessionScreen /*screen*/) const { return false; }

    // The store, scrolled to the section `snapTo` when given: `shown` runs once it is on screen
    // (never when it could not open), `closed` when it has gone. The store and the chest offer
    // closed from outside (the store with whether the player bought).
    virtual void ShowStoreScreen(const std::optional<std::string>& /*snapTo*/,
                                 const std::string& /*source*/, ActionInitiator /*actionInitiator*/,
                                 Closed /*shown*/, Closed closed) {
        closed();
    }

    virtual void CloseStoreScreen(bool /*purchased*/) {}

    // The store on a section's container, for a price the player is short of: `closed` hears
    // whether the player bought there (false at once without a store).
    virtual void ShowStoreScreenToBuy(StoreSectionType /*section*/,
                                      const std::string& /*containerId*/,
                                      const std::string& /*source*/,
                                      ActionInitiator /*actionInitiator*/,
                                      std::function<void(bool)> closed) {
        closed(false);
    }

    virtual void CloseChestOfferScreen() {}

    // The tickets store and the offer wall's reward screen (for a resource the player lacks).
    virtual void ShowStoreTicketsScreen(const std::string& /*actionSource*/,
                                        ActionInitiator /*actionInitiator*/, Closed closed) {
        closed();
    }

    virtual void ShowOfferWallScreen(ResourceType /*resourceType*/, int /*amount*/, Closed closed) {
        closed();
    }

    // The VIP stores (the miner's with `miner`) with their products, closed with whether the
    // player bought.
    virtual void ShowVipStoreScreen(bool /*miner*/, const std::string& /*actionSource*/,
                                    ActionInitiator /*actionInitiator*/,
                                    const std::vector<std::string>& /*products*/,
                                    std::function<void(bool)> closed) {
        closed(false);
    }

    // The interstitial ad of a placement: `done` runs once its flow ended, whatever the result,
    // and at once without an ads service.
    virtual void ShowInterstitial(const std::string& /*placement*/, Closed done) { done(); }

    // Whether the ads service has an interstitial of the placement to show now.
    [[nodiscard]] virtual bool IsInterstitialAvailable(const std::string& /*placement*/) const {
        return false;
    }

    // The backpack's resources (closed with the resource the player asked a hint for, or none),
    // the hero screen behind the fullscreen loader, the leaderboard and the mine mini-game.
    virtual void ShowBackpackResourcesScreen(std::function<void(Engine::Transform*)> closed) {
        closed(nullptr);
    }

    virtual void ShowHeroScreen(bool /*showBackpacksCollection*/, Closed closed) { closed(); }

    virtual void ShowLeaderboardScreen() {}

    virtual void ShowMineMiniGameScreen(Closed closed) { closed(); }

    // The social subscription pop-up.
    virtual void ShowSocialSubscriptionPopup(bool /*isAutoShow*/, Closed closed) { closed(); }

    // The list of available quests.
    virtual void ShowAvailableQuests(bool /*shouldShowOnExit*/) {}

    // The pass screens: whether one is open, and one opened for a running season (the farm
    // pass's scrolled to the reward `focusRewardId`).
    virtual bool IsSeasonPassScreenOpen() const { return false; }

    virtual void ShowSeasonPassScreen(const SettingsRecords::BattlePassSet& /*set*/,
                                      BattlePassSeason& /*season*/, Closed closed) {
        closed();
    }

    virtual bool IsFarmPassScreenOpen() const { return false; }

    virtual void ShowFarmPassScreen(const FarmPassSet& /*set*/, FarmPassSeason& /*season*/,
                                    const std::optional<std::string>& /*focusRewardId*/,
                                    Closed closed) {
        closed();
    }

    // The notice about a new version of the game, when one is due.
    virtual void ShowGameUpdateInfoScreen(Closed closed) { closed(); }

    // The mystery-map notice after map parts were gained.
    virtual void ShowMysteryMapInfoScreen(bool /*mapCompleted*/, Closed closed) { closed(); }

    static SessionScreenServices& Current();
    // Registers `services` (nothing: back to the base answers); outlives process resets.
    static void SetCurrent(std::shared_ptr<SessionScreenServices> services);
};

}  // namespace Game
