#pragma once

// What the island session asks of the screens and features around it: the offer and store
// screens, the fast-travel tutorial, the pass screens and the new-version notice, the joystick,
// the content downloads and the level-up rewards. Each area registers its part when it is built.
// For a screen, every answer of this base means "that screen is not there": nothing opens and
// the close callback runs at once, so the island action that asked completes and the queue
// moves on; content downloads go through the game's content helper.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/play/daily_store_products.h"
#include "platform/engine/ref.h"
#include "resources/resource_price.h"
#include "resources/resource_type.h"
#include "save/currency.h"
#include "save/game_save_services.h"
#include "save/pass_seasons.h"
#include "settings/travel_and_social_settings.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameSessionServices {
public:
    using Closed = std::function<void()>;

    virtual ~GameSessionServices() = default;

    // The bundle screen of a kind; the offer screen of an offer or bundle id.
    virtual void ShowBundleOffer(IAPStoreBundleType /*bundleType*/,
                                 const std::string& /*actionSource*/,
                                 ActionInitiator /*actionInitiator*/, Closed closed) {
        closed();
    }

    virtual void ShowIapOffer(const std::string& /*offerId*/, const std::string& /*actionSource*/,
                              ActionInitiator /*actionInitiator*/, Closed closed) {
        closed();
    }

    // The free-and-paid offer of the running live event, or the regular one.
    virtual void ShowGameEventFreePaidOffer(bool /*isAutoShow*/, const std::string& /*source*/,
                                            Closed closed) {
        closed();
    }

    virtual void ShowCurrentFreePaidOffer(bool /*isAutoShow*/, const std::string& /*source*/,
                                          Closed closed) {
        closed();
    }

    virtual void ShowStoreTicketsScreen(const std::string& /*actionSource*/,
                                        ActionInitiator /*actionInitiator*/, float /*delay*/,
                                        Closed closed) {
        closed();
    }

    // The offer wall's reward screen for a resource the player lacks.
    virtual void ShowOfferWallScreen(ResourceType /*resourceType*/, int /*amount*/, Closed closed) {
        closed();
    }

    virtual void ShowFastTravelTutorialScreen(
        const GameSettings::FastTravelSettings::TutorialSettings& /*tutorialSettings*/,
        Closed closed) {
        closed();
    }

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

    // The taps on the inventory and hero buttons open their screens.
    virtual void ShowInventory() {}

    virtual void ShowHero() {}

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
