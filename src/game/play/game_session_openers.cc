// The island session's openers of the store and the other big screens.

#include <algorithm>
#include <memory>
#include <utility>

#include "game/play/game_manager_services.h"
#include "game/play/game_session.h"
#include "game/play/game_session_screen_actions.h"
#include "game/play/session_level_services.h"
#include "game/play/session_screen_services.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/location_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/store_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/backpack_settings.h"
#include "settings/daily_missions_settings.h"
#include "settings/game_settings.h"
#include "settings/travel_and_social_settings.h"

namespace Game {

namespace {

// The quest owner whose quest the first quest tutorial shows, on the base island.
constexpr const char* kPrincess = "Princess";
// Compared with the current location's name, so the mission-start tutorial stays off other
// islands.
constexpr const char* kBaseIsland = "Level";
// The social button's refresh after its pop-up closed.
constexpr float kSocialButtonDelay = 0.15f;

}  // namespace

// The plain store button: opened by the user, with no product to snap to, no forced closing of an
// open store and nothing to run on close.
void GameSession::ShowStore() {
    ShowStore("iap_store_button", ActionInitiator::User, std::nullopt, false, nullptr);
}

// Prepares the save and the tutorials first, then opens the store with one callback that pauses
// the game and one that undoes the pause. The callbacks hold no pointer to the session, so they do
// not depend on its lifetime.
void GameSession::ShowStore(const std::string& source, ActionInitiator actionInitiator,
                            std::optional<std::string> snapTo, bool forceHide,
                            std::function<void()> onCloseCallback) {
    // Closes a store that is already open, reported as not purchased, before the new one is
    // requested.
    if (forceHide) {
        ForceHideStoreScreen(false);
    }
    GameManagerServices::Current().HideTutorials();
    const auto save = CurrentSaveArea<StoreArea>();
    // The rewarded daily product is renewed before the screen is requested, and only if a save
    // exists, the daily set is enabled and the save allows an update.
    if (save && GameSettings::Get().GetLevelDailySet().Enabled()
        && save->CanUpdateRewardedDailyProduct()) {
        save->UpdateRewardedDailyProduct();
    }
    // Shared by the two callbacks: whether this store paused the game.
    auto paused = std::make_shared<bool>(false);
    SessionScreenServices::Current().ShowStoreScreen(
        snapTo, source, actionInitiator,
        [paused] {
            // A game already at scale 0 was stopped by something else, so the flag stays false and
            // closing the store leaves it stopped. From scale 1 the flag becomes true and closing
            // sets 1 again.
            if (!Engine::Mathf::Approximately(Engine::Time::TimeScale(), 0)) {
                Engine::Time::SetTimeScale(0);
                *paused = true;
            }
        },
        [paused, onCloseCallback = std::move(onCloseCallback)] {
            // Back to 1, not to the scale found: the store only ever pauses a running game.
            if (*paused) {
                Engine::Time::SetTimeScale(1);
            }
            // Runs after the time scale is restored, so the caller's code does not start under the
            // store's own pause.
            if (onCloseCallback) {
                onCloseCallback();
            }
        });
}

// Does nothing unless the store is open, so callers need not check first. The flag is handed on to
// the screen's close call.
void GameSession::ForceHideStoreScreen(bool purchased) {
    SessionScreenServices& services = SessionScreenServices::Current();
    if (services.IsScreenOpen(SessionScreen::Store)) {
        services.CloseStoreScreen(purchased);
    }
}

void GameSession::ForceHideChestOfferScreen() {
    SessionScreenServices& services = SessionScreenServices::Current();
    if (services.IsScreenOpen(SessionScreen::ChestOffer)) {
        services.CloseChestOfferScreen();
    }
}

// The button's gamepad binding is off while the screen is up and comes back in the callback. If
// that callback were never run, the binding would stay off.
void GameSession::ShowInventory() {
    SessionLevelServices::Current().SetGamepadBindingEnabled(_inventoryButton, false);
    // The button is captured by value instead of the session, so the callback stays usable after
    // the session is gone.
    SessionScreenServices::Current().ShowBackpackResourcesScreen(
        [button = _inventoryButton](Engine::Transform* hintTarget) {
            // The services are looked up again when the callback runs, since the current instance
            // may have changed while the screen was open.
            SessionLevelServices& current = SessionLevelServices::Current();
            // A null target means there is no hint to show, and the camera is left alone. The
            // binding is restored in both cases.
            if (hintTarget != nullptr) {
                current.FocusCameraFromPlayerTo(*hintTarget);
            }
            current.SetGamepadBindingEnabled(button, true);
        });
}

// Follows the same off-and-on pattern as the inventory, but opens through ShowHeroAction so that
// the new-item marks are cleared as well.
void GameSession::ShowHero() {
    SessionLevelServices::Current().SetGamepadBindingEnabled(_heroButton, false);
    ShowHeroAction([button = _heroButton] {
        SessionLevelServices::Current().SetGamepadBindingEnabled(button, true);
    });
}

// Opens the hero screen without touching the button binding, for callers that bring their own
// follow-up. In the screen's callback the new collected items are cleared first, so the caller's
// callback already sees them cleared. An empty callback is allowed.
void GameSession::ShowHeroAction(std::function<void()> callback) {
    SessionScreenServices::Current().ShowHeroScreen(
        GameSettings::Get().Backpacks().IsCollectionEnabled(), [callback = std::move(callback)] {
            if (const auto save = CurrentSaveArea<EquipmentArea>()) {
                save->ClearNewCollectedItems();
            }
            if (callback) {
                callback();
            }
        });
}

void GameSession::ShowLeaderboard() {
    SessionScreenServices::Current().ShowLeaderboardScreen();
}

// The interstitial comes first and the mini-game opens from its callback, so the two are chained
// rather than requested together.
void GameSession::ShowMineMiniGameScreen(std::function<void()> callback) {
    // An empty callback is replaced by one that does nothing, so the screen is handed something it
    // can call without a check.
    if (!callback) {
        callback = [] {
        };
    }
    SessionScreenServices::Current().ShowInterstitial(
        "ad_interstitial_mineminigame_in", [callback = std::move(callback)] {
            SessionScreenServices::Current().ShowMineMiniGameScreen(callback);
        });
}

// Shares its screen with ShowMinerVipScreen; the leading false and the default product list select
// the ordinary offer.
void GameSession::ShowVipScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                std::function<void(bool)> callback) {
    SessionScreenServices::Current().ShowVipStoreScreen(false, actionSource, actionInitiator,
                                                        GameSettings::Get().DefaultVipIaps(),
                                                        std::move(callback));
}

// The leading true and the mini-game's own product list are what set this apart from
// ShowVipScreen.
void GameSession::ShowMinerVipScreen(const std::string& actionSource,
                                     ActionInitiator actionInitiator,
                                     std::function<void(bool)> callback) {
    SessionScreenServices::Current().ShowVipStoreScreen(true, actionSource, actionInitiator,
                                                        GameSettings::Get().MineMinigameVipIaps(),
                                                        std::move(callback));
}

// Without a callback the request goes into the session's action queue, and the delay travels with
// the action. The overload with a callback bypasses the queue.
void GameSession::ShowStoreTicketsScreen(const std::string& actionSource,
                                         ActionInitiator actionInitiator, float delay) {
    AddAction(std::make_shared<ShowStoreTicketsScreenAction>(actionSource, actionInitiator, delay));
}

// Opens outside the queue after the delay. The callback must hold a function, because the branch
// for an open screen calls it without a check.
void GameSession::ShowStoreTicketsScreen(const std::string& actionSource,
                                         ActionInitiator actionInitiator, float delay,
                                         std::function<void()> callback) {
    // No second tickets screen is opened over the first. The callback runs at once, before this
    // method returns and without the delay, so a caller waiting on it is not left hanging.
    if (SessionScreenServices::Current().IsScreenOpen(SessionScreen::StoreTickets)) {
        callback();
        return;
    }
    // Unscaled time lets the delay run out even at time scale 0, for example while the store has
    // paused the game. Scaled time would hold the screen back until the pause ended.
    Engine::Tweens::Sequence()
        .AppendInterval(delay)
        .AppendCallback([actionSource, actionInitiator, callback = std::move(callback)] {
            SessionScreenServices::Current().ShowStoreTicketsScreen(actionSource, actionInitiator,
                                                                    callback);
        })
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

// A zero or negative amount is dropped here, so no empty reward screen is queued.
void GameSession::Handle_OfferWallsRewards(ResourceType resourceType, int amount) {
    if (amount > 0) {
        AddAction(std::make_shared<ShowOfferWallScreenAction>(resourceType, amount));
    }
}

// The reward is granted in the screen's callback, not when the screen opens. The drop at the hero
// comes before setCompleted, so whoever waits for completion finds the drop already requested.
void GameSession::ShowOfferWallScreen(ResourceType resourceType, int amount,
                                      std::function<void()> setCompleted) {
    SessionScreenServices::Current().ShowOfferWallScreen(
        resourceType, amount, [resourceType, amount, setCompleted = std::move(setCompleted)] {
            Runtime::Console::Log(
                Runtime::Format("Handle_OfferWallsRewards -> resourceType :{0}  amount : {1}",
                                Runtime::EnumName(resourceType), amount));
            // The cast discards the returned value on purpose; completion is reported whatever the
            // drop returned.
            static_cast<void>(SessionLevelServices::Current().DropResourceAtHero(
                resourceType, amount, "offerwall_reward"));
            if (setCompleted) {
                setCompleted();
            }
        });
}

// Queues the pop-up as a session action, whereas ShowSocialSubscriptionPopup opens it right away.
void GameSession::ShowSubscripionPopupScreen(bool isAutoShow, const std::string& source) {
    AddAction(std::make_shared<SocialSubscriptionPopupAction>(isAutoShow, source));
}

void GameSession::ShowSocialSubscriptionPopup(bool isAutoShow, std::function<void()> callback) {
    // The pop-up may outlast the session, so only a weak reference is kept. If the session is
    // gone, the button refresh is skipped, but the caller's callback still runs.
    SessionScreenServices::Current().ShowSocialSubscriptionPopup(
        isAutoShow, [weak = WeakSelf(), callback = std::move(callback)] {
            if (const auto session = weak.lock()) {
                static_cast<void>(session->UpdateSocialSubscriptionButton(kSocialButtonDelay));
            }
            if (callback) {
                callback();
            }
        });
}

// Opens the pop-up by itself for missions listed in the settings, as long as the save has the
// social notification enabled.
void GameSession::TryAutoShowSocialPopupScreen(const std::string& mission) {
    const auto save = CurrentSaveArea<CoreSaveArea>();
    const GameSettings::SocialSettings& social = GameSettings::Get().Social();
    const auto& missions = social.AutoShowPopupMissions();
    // The save is tested first because a later condition reads from it. The widget's own mission
    // is excluded even if it is listed: with missions A and B listed and B as the widget mission,
    // only A opens the pop-up.
    if (save && mission != social.WidgetMission() && !missions.empty()
        && save->IsSocialNotificationBagdeEnabled()
        && std::ranges::find(missions, mission) != missions.end()) {
        ShowSubscripionPopupScreen(true, "game");
    }
}

void GameSession::ShowFastTravelTutorialScreen(
    const GameSettings::FastTravelSettings::TutorialSettings& tutorialSettings,
    std::function<void()> callback) {
    ShowFastTravelMapTutorial(tutorialSettings, std::move(callback));
}

// Prepares the save for the fast travel tutorial and then calls onClicked straight away; no click
// is awaited here.
void GameSession::ShowFastTravelMapTutorial(
    const GameSettings::FastTravelSettings::TutorialSettings& tutorialSettings,
    std::function<void()> onClicked) {
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        // Tops up only a player without a token: a balance of 0 receives the tutorial amount, a
        // balance of 1 or more stays as it is. The tutorial is marked complete in either case.
        if (save->GetResourceForPlayer(ResourceType::PortalToken) < 1) {
            save->AddResourceForPlayer(ResourceType::PortalToken,
                                       tutorialSettings.TutorialResourceAmount(),
                                       "Tutorial_FastTravelMap");
        }
        CurrentSaveArea<TimersAndOffersArea>()->CompleteFastTravelTutorial();
    }
    // Comes after the save changes, so the refresh follows the new token balance and the completed
    // tutorial. It also runs when there is no save.
    UpdateFastTravelmapState();
    if (onClicked) {
        onClicked();
    }
}

// Has two separate modes. At a mission start it shows the quests once per save, for one owner on
// the base island; otherwise it shows them when nothing else is left to do. Both need a save and
// quests enabled.
void GameSession::TryShowFirstQuestTutorial(bool shouldShowOnExit, bool onMissionStart) {
    const auto save = CurrentSaveArea<QuestsArea>();
    const auto location = CurrentSaveArea<LocationArea>();
    if (!save || !GameSettings::Get().QuestsEnabled()) {
        return;
    }
    const SessionLevelServices& level = SessionLevelServices::Current();
    SessionScreenServices& screens = SessionScreenServices::Current();
    if (onMissionStart) {
        if (save->QuestCameraTutorialShown()) {
            return;
        }
        // All three conditions must hold. If one fails, the shown flag stays unset, so a later
        // mission start can try again.
        if (location->CurrentLocation() == kBaseIsland && level.IsQuestOwnerInPriority(kPrincess)
            && level.HasQuestMissionTrigger(kPrincess)) {
            screens.ShowAvailableQuests(shouldShowOnExit);
            save->SetQuestCameraTutorialShown(true);
        }
        // A mission start ends here even when nothing was shown, so it never falls through to the
        // check below.
        return;
    }
    // No flag is kept for this case: each call shows the quests again while no mission is
    // incomplete and no quest is current.
    if (level.IncompleteMissionsCount() == 0 && !save->HasCurrentQuest()) {
        screens.ShowAvailableQuests(shouldShowOnExit);
    }
}

}  // namespace Game
