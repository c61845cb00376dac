#pragma once

// What the island session asks of the screens and features around it: the offer and store
// screens, the fast-travel tutorial, the pass screens and the new-version notice, the joystick,
// the content downloads and the level-up rewards. Each area registers its part when it is built.
// For a screen, every answer of this base means "that screen is not there": nothing opens and
// the close callback runs at once, so the island action that asked completes and the queue
// moves on; a service that is not there answers "no" (no ads: the ad flow ends at once; no
// payer prediction: off); content downloads go through the game's content helper.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/play/daily_store_products.h"
#include "platform/engine/ref.h"
#include "platform/runtime/time_span.h"
#include "resources/resource_price.h"
#include "resources/resource_type.h"
#include "save/currency.h"
#include "save/game_save_services.h"
#include "save/pass_seasons.h"
#include "settings/travel_and_social_settings.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Engine {
class Transform;
}

namespace Game {

class FreePaidSessionData;

// The screens whose opening the island session's openers check first.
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

class GameSessionServices {
public:
    using Closed = std::function<void()>;

    virtual ~GameSessionServices() = default;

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

    virtual void CloseChestOfferScreen() {}

    // The store's catalogue: whether it has resource-offer settings for an offer id, and the
    // product of a bundle by kind or id (none when it has no such bundle).
    virtual bool HasOfferResourcesSettings(const std::string& /*offerId*/) const { return false; }

    virtual std::optional<std::string>
    FindBundleProductId(IAPStoreBundleType /*bundleType*/) const {
        return std::nullopt;
    }

    virtual std::optional<std::string> FindBundleProductId(const std::string& /*bundleId*/) const {
        return std::nullopt;
    }

    // The bundle screen of a bundle kind or id, closed with its result code (1: bought); the
    // resource offer screen of an offer id, closed with whether it was bought.
    virtual void ShowStoreBundleScreen(IAPStoreBundleType /*bundleType*/,
                                       const std::string& /*source*/,
                                       ActionInitiator /*actionInitiator*/,
                                       std::function<void(int)> closed) {
        closed(0);
    }

    virtual void ShowStoreBundleScreen(const std::string& /*bundleId*/,
                                       const std::string& /*source*/,
                                       ActionInitiator /*actionInitiator*/,
                                       std::function<void(int)> closed) {
        closed(0);
    }

    virtual void ShowResourceOfferScreen(const std::string& /*offerId*/,
                                         const std::string& /*source*/,
                                         ActionInitiator /*actionInitiator*/,
                                         std::function<void(bool)> closed) {
        closed(false);
    }

    // The timed offer's HUD button shown again; the offers' analytics event.
    virtual void ShowTimedOfferButton() {}

    virtual void TrackIAPOfferEvent(const std::string& /*eventName*/,
                                    const std::string& /*offerId*/,
                                    const std::string& /*productId*/,
                                    const std::string& /*source*/) {}

    // The no-ads pack screens (the newer one with its offer id) and the HUD's no-ads button.
    virtual void ShowStoreNoAdsPackScreen(bool /*newScreen*/, const std::string& /*noAdsOfferId*/,
                                          const std::string& /*source*/,
                                          ActionInitiator /*actionInitiator*/) {}

    virtual void UpdateNoAdsButton() {}

    // Payer prediction (its service and settings): off without the service. When it runs it
    // names the player's tier's no-ads offer and its lifetime, which replace the settings'
    // default offer.
    virtual bool IsPayerPredictionEnabled() const { return false; }

    virtual bool IsPayerPredictionDryRun() const { return false; }

    virtual bool ShowNoAdsOfferAfterPrediction() const { return false; }

    virtual bool ShouldShowNoAdsOfferOnMission(const std::string& /*missionId*/) const {
        return false;
    }

    virtual std::optional<std::string> PredictedNoAdsOfferId() const { return std::nullopt; }

    virtual std::optional<Runtime::TimeSpan> PredictedNoAdsOfferLifetime() const {
        return std::nullopt;
    }

    // The free-and-paid offer screen of a session; the free-and-paid offer may open by itself
    // now (the store's rule for the session; never without the store).
    virtual void ShowFreePaidOfferScreen(const std::shared_ptr<FreePaidSessionData>& /*offer*/,
                                         bool /*isAutoShow*/, const std::string& /*source*/,
                                         Closed closed) {
        closed();
    }

    virtual bool IsFreePaidOfferCanAutoShow(const FreePaidSessionData& /*offer*/) const {
        return false;
    }

    virtual void ShowNoInternetConnectionScreen() {}

    // The tickets store, the offer wall's reward screen (for a resource the player lacks), and
    // the reward dropped as pickups at the hero's position (false without a level or a hero).
    virtual void ShowStoreTicketsScreen(const std::string& /*actionSource*/,
                                        ActionInitiator /*actionInitiator*/, Closed closed) {
        closed();
    }

    virtual void ShowOfferWallScreen(ResourceType /*resourceType*/, int /*amount*/, Closed closed) {
        closed();
    }

    virtual bool DropResourceAtHero(ResourceType /*resourceType*/, int /*amount*/,
                                    const std::string& /*placement*/) {
        return false;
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

    // The backpack's resources (closed with the resource the player asked a hint for, or none),
    // the hero screen behind the fullscreen loader, the leaderboard and the mine mini-game.
    virtual void ShowBackpackResourcesScreen(std::function<void(Engine::Transform*)> closed) {
        closed(nullptr);
    }

    virtual void ShowHeroScreen(bool /*showBackpacksCollection*/, Closed closed) { closed(); }

    virtual void ShowLeaderboardScreen() {}

    virtual void ShowMineMiniGameScreen(Closed closed) { closed(); }

    // A button's gamepad binding switched on or off; the camera's flight from the hero to a
    // target.
    virtual void SetGamepadBindingEnabled(const Engine::Ref<Loomwork::UI::LoomButton>& /*button*/,
                                          bool /*enabled*/) {}

    virtual void FocusCameraFromPlayerTo(Engine::Transform& /*target*/) {}

    // The social subscription pop-up.
    virtual void ShowSocialSubscriptionPopup(bool /*isAutoShow*/, Closed closed) { closed(); }

    // What the loaded level's root says of the level; without one, a level of none of these
    // kinds.
    struct LoadedLevel {
        std::string name;
        bool isIsland = false;
        bool isArena = false;
        bool isBattleZone = false;
        bool isHome = false;
        bool isIntroScene = false;
        bool isBossZone = false;
        bool isRaidHub = false;
    };

    virtual LoadedLevel GetLoadedLevel() const { return {}; }

    // The finger that points at the fast-travel button; the quest's task card taken off when no
    // quest is current; whether the offer wall's HUD placement can be offered (never without the
    // offer wall's service).
    virtual void
    ShowFastTravelTutorialFinger(const Engine::Ref<Loomwork::UI::LoomButton>& /*button*/) {}

    virtual void RemoveQuestTaskCard() {}

    virtual bool IsOfferWallHudPlacementAvailable() const { return false; }

    // The gameplay camera's rendering switched off while a fullscreen pop-up covers the island.
    virtual void SetGameplayCameraRendering(bool /*enabled*/) {}

    // The quests: whether the level gives priority to a quest owner and has a quest trigger of
    // that owner, the open missions, and the list of available quests shown.
    virtual bool IsQuestOwnerInPriority(const std::string& /*owner*/) const { return false; }

    virtual bool HasQuestMissionTrigger(const std::string& /*owner*/) const { return false; }

    virtual int IncompleteMissionsCount() const { return 0; }

    virtual void ShowAvailableQuests(bool /*shouldShowOnExit*/) {}

    // The pass screens: whether one is open, and one opened for a running season (the farm
    // pass's scrolled to the reward `focusRewardId`).
    virtual bool IsSeasonPassScreenOpen() const { return false; }

    virtual void ShowSeasonPassScreen(const GameSettings::BattlePassSet& /*set*/,
                                      BattlePassSeason& /*season*/, Closed closed) {
        closed();
    }

    virtual bool IsFarmPassScreenOpen() const { return false; }

    virtual void ShowFarmPassScreen(const FarmPassSet& /*set*/, FarmPassSeason& /*season*/,
                                    const std::optional<std::string>& /*focusRewardId*/,
                                    Closed closed) {
        closed();
    }

    // The joystick on screen; on the intro island each of its touches goes to the analytics.
    virtual void EnableJoystick() {}

    virtual void ReportIntroJoystickTouches() {}

    // Downloads a content key in the background, failures only logged (through the game's
    // content helper unless replaced).
    virtual void DownloadContentInBackground(const std::string& key);

    // Creates the level-up rewards as pickups at the hero's position; false when they could not
    // be created (no level to place them in), so that the save keeps them.
    virtual bool CreateLevelUpRewards(const std::vector<ResourcePrice>& /*rewards*/) {
        return false;
    }

    // The hero button's tutorial: the shade bound to the button and a tap hint below it.
    virtual void ShowHeroButtonTutorial(const Engine::Ref<Loomwork::UI::LoomButton>& /*button*/) {}

    // The task cards' tutorials, the main card's after `delay` and the additional card's one
    // `step` later; the delay at which the HUD's reveals follow.
    virtual float TryShowTaskCardTutorials(float delay, float step) { return delay + 2 * step; }

    // The notice about a new version of the game, when one is due.
    virtual void ShowGameUpdateInfoScreen(Closed closed) { closed(); }

    // Resource changes: the collect feedback of a resource, and the analytics events of
    // currency and resource movements, skip-time gains and monuments that became affordable
    // (dropped when no analytics is there).
    virtual void PlayResourceCollect(ResourceType /*resourceType*/) {}

    virtual void OnCurrencyChanged(Currency /*currency*/, int /*total*/, int /*diff*/,
                                   const std::string& /*placement*/) {}

    virtual void TrackResource(ResourceType /*resourceType*/, int /*total*/, int /*diff*/,
                               const std::string& /*placement*/, const std::string& /*location*/) {}

    virtual void TrackSkipTimeGet(ResourceType /*resourceType*/, int /*amount*/,
                                  const std::string& /*placement*/) {}

    virtual void TrackMonumentUpgradeAvailable(const std::string& /*monumentId*/,
                                               int /*availableUpgradeLevel*/) {}

    // The mystery-map notice after map parts were gained; with a completed map the camera then
    // flies to the island's ship, when it has one.
    virtual void ShowMysteryMapInfoScreen(bool /*mapCompleted*/, Closed closed) { closed(); }

    virtual void FocusCameraOnShip() {}

    // What the island still needs for its mission and products (the daily store's offers);
    // none when the level has no missions catalogue.
    virtual std::optional<IslandResourceRequirements> GetIslandResourceRequirements() {
        return std::nullopt;
    }

    static GameSessionServices& Current();
    // Registers `services` (nothing: back to the base answers); outlives process resets.
    static void SetCurrent(std::shared_ptr<GameSessionServices> services);
};

}  // namespace Game
