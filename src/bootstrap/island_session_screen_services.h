#pragma once

// The island session's screens of the island game: the hero screen, the backpack's resources,
// the pass screens (a season the save does not hold, or a screen that cannot open, closes at
// once), the hero screens' chest offer (open while the layout holds one, closed unearned on
// request), the mystery map's notice (its completed map shown as loot) and the interstitials,
// which go to the ads service, and the stores (island_store_screen.cc).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/play/session_screen_services.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class IslandSessionScreenServices : public SessionScreenServices {
public:
    // Through the ads service; `done` at once without one.
    void ShowInterstitial(const std::string& placement, Closed done) override;
    // The ads service's answer; false without one.
    bool IsInterstitialAvailable(const std::string& placement) const override;
    bool IsScreenOpen(SessionScreen screen) const override;
    // The store at `snapTo`; `shown` once it stands open, `closed` once it has gone (at once
    // while a store is open).
    void ShowStoreScreen(const std::optional<std::string>& snapTo, const std::string& source,
                         ActionInitiator actionInitiator, Closed shown, Closed closed) override;
    void CloseStoreScreen(bool purchased) override;
    // The VIP store of the kind with the products; `closed` with whether the player bought (at
    // once, unbought, while one is open).
    void ShowVipStoreScreen(bool miner, const std::string& actionSource,
                            ActionInitiator actionInitiator,
                            const std::vector<std::string>& products,
                            std::function<void(bool)> closed) override;
    // The store at the container, else at the section; `closed` with whether the player bought.
    void ShowStoreScreenToBuy(StoreSectionType section, const std::string& containerId,
                              const std::string& source, ActionInitiator actionInitiator,
                              std::function<void(bool)> closed) override;
    // The store at its tickets; `closed` once it has gone (at once while a store is open, or
    // when the store sells no tickets).
    void ShowStoreTicketsScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                Closed closed) override;
    // The backpack's resources; `closed` with the transform of the hub place a hint pointed at.
    void ShowBackpackResourcesScreen(std::function<void(Engine::Transform*)> closed) override;
    // The hero screen; `closed` once it has closed.
    void ShowHeroScreen(bool showBackpacksCollection, Closed closed) override;
    void CloseChestOfferScreen() override;
    // The notice animates the newest part; `closed` once it has closed.
    void ShowMysteryMapInfoScreen(bool mapCompleted, Closed closed) override;
    // The island's mine (island_mine_answers.cc).
    void ShowMineMiniGameScreen(Closed closed) override;
    // The offer wall's reward popup; `closed` once the player has taken it (or it was torn down).
    void ShowOfferWallScreen(ResourceType resourceType, int amount, Closed closed) override;
    bool IsSeasonPassScreenOpen() const override;
    void ShowSeasonPassScreen(const SettingsRecords::BattlePassSet& set, BattlePassSeason& season,
                              Closed closed) override;
    bool IsFarmPassScreenOpen() const override;
    // Once per application version while the settings show it, after their mission
    // (island_meta_screens.cc); `closed` once it has closed, or at once.
    void ShowGameUpdateInfoScreen(Closed closed) override;
    // The social popup (island_meta_screens.cc); `closed` once it has closed.
    void ShowSocialSubscriptionPopup(bool isAutoShow, Closed closed) override;
    void ShowLeaderboardScreen() override;
    // The camera tour over the waiting quest givers, queued.
    void ShowAvailableQuests(bool shouldShowOnExit) override;
    void ShowFarmPassScreen(const FarmPassSet& set, FarmPassSeason& season,
                            const std::optional<std::string>& focusRewardId,
                            Closed closed) override;
};

}  // namespace Game
