#pragma once

// The session of one loaded island (or any playable level): the scene singleton on the island's
// HUD canvas, made from the built-in template "LevelCanvas" for every level load. The game
// manager tells it when the level has loaded and when play starts and stops; it is destroyed
// with the island scene.
//
// It hides the HUD when it is created and reveals it whenever play starts (unless the location's
// canvas settings keep it hidden); the HUD's buttons then appear one after another through the
// HUD element queue (the pass buttons once the save has answered the running seasons). The
// island action queue (GameSessionActionScheduler) sits on the same object: the session tells it
// when the level has loaded and when the game starts. The screens of queued actions go through
// SessionScreenServices, the offers' through SessionOfferServices, and the joystick, the camera
// and the level-up rewards through SessionLevelServices (the areas that own them).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/play/game_session_parameters.h"
#include "game/play/resource_change_cache.h"
#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/currency.h"
#include "settings/enemy_level_mode.h"
#include "settings/game_settings_fwd.h"
#include "settings/iap_store_bundle_type.h"
#include "settings/level_settings.h"
#include "settings/travel_and_social_settings.h"

// The HUD's parts, held by handle only: their headers are included where they are used.
namespace Engine::UI {
class Canvas;
class Image;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}  // namespace Loomwork::UI

namespace Game {

enum class ActionInitiator;  // save/game_save_services.h
class BattlePassSeason;
class BundleOfferButtonModule;
class ButtonWithBadgeExtended;
class ElementActionBase;
class ElementsActionScheduler;
class FarmPassSeason;
class FarmPassSet;
class GameSaveData;
class GameSessionAction;
class GameSessionActionScheduler;
class IGameEventsController;
class SeasonPassButton;
class SessionEventButton;
class SocialSubscribtionButton;
template <class TSeason, class TSettings>
class SeasonPassButtonShowingAction;

class GameSession : public Loomwork::Singleton<GameSession> {
public:
    // The options of one level load (game_session_parameters.h).
    using Parameters = GameSessionParameters;

    // The location whose every joystick touch is reported.
    static constexpr const char* kIntroJoystickLevel = "Intro_1_IslandCastle_Short";

    // A copy of the built-in template "LevelCanvas"; a template without a session is an
    // invalid-operation error.
    static Engine::Ref<GameSession> Create();

    const Parameters& SessionParameters() const { return _parameters; }

    void SetSessionParameters(const Parameters& parameters) { _parameters = parameters; }

    bool IsLevelLoaded() const { return _levelLoaded; }

    // In order: stores the parameters, enables the joystick (and on the intro island reports
    // its touches), recomputes the enemy level, queues the new-version notice and, on an island
    // other than the running live event's, the pass screens that open by themselves, runs the
    // waiting level-loaded callbacks once each and lets the action queue start.
    void OnLevelLoaded(const Parameters& parameters);
    // Runs at once when the level has loaded, else once it has.
    void SubscribeLevelLoaded(std::function<void(const Parameters&)> callback);

    bool IsRunning() const { return _isRunning; }

    // Play starts: the HUD is revealed, the action queue's second phase may run and OnRunning is
    // raised (nothing when already running); then the cave's experience is given if due and the
    // quests list is offered when no mission is open.
    void RunLevel();
    // Play stops: the HUD is hidden at once and the tutorial overlays with it.
    void StopLevel();

    Runtime::Event<> OnRunning;

    // The level enemies take: in a special raid the settings' level of the save's special arena
    // index, else one below the hero level. Computed on first use.
    int EnemyLevelIndex();
    void RecalculateEnemyLevelIndex();

    // The canvas settings of the save's current location (defaults without an entry), looked up
    // on first use and kept for the session's life.
    const SettingsRecords::LevelCanvasSettings& Settings();

    // The canvas group on each button's object, looked up on first use.
    Engine::Ref<Engine::UI::CanvasGroup> InventoryButtonCanvas();
    Engine::Ref<Engine::UI::CanvasGroup> HeroButtonCanvas();
    Engine::Ref<Engine::UI::CanvasGroup> StoreButtonCanvas();
    Engine::Ref<Engine::UI::CanvasGroup> LeaderbordButtonCanvas();

    // While the island runs and once the save has a collected item: the hero button is shown
    // (queued on the HUD element queue when it was hidden), and the hero button tutorial runs
    // for the first item and once more for the first sword. True when it was hidden.
    bool UpdateHeroButton(float actionDuration);

    // The store opens for the player once more missions are completed than the settings' level.
    static bool CanStoreBeShown();
    // While the island runs, once the store is open for the player and the in-app store is on:
    // the hidden store button is shown (queued on the HUD element queue) and the store
    // tutorial marked shown. True when it showed the button.
    bool UpdateStoreButton(float actionDuration);

    // The leaderboard button stays hidden.
    bool UpdateLeaderboardButton() const { return false; }

    // The free-and-paid offer button, while the island runs and the device reaches the network:
    // the offer states are refreshed, then the button's reveal is queued (unless one is
    // pending) for an active regular offer, else for the live event's active offer while the
    // event runs and is not both completable early and bought in full; otherwise the button is
    // hidden. False when it did nothing.
    bool UpdateFreePaidOfferButton(float actionDuration);
    void HideFreePaidOfferButton();
    void ShowFreePaidOfferButton();
    // A regular offer is ready, active and allowed now; otherwise whether a live event runs.
    static bool IsFreePaidOfferVisible();

    // The social subscription button, while the island runs and the device reaches the network:
    // its reveal is queued (unless one is pending) once the social widget is available, else it
    // is hidden. False when it did nothing.
    bool UpdateSocialSubscriptionButton(float actionDuration);
    // Shows (when the widget is available and the settings use it, its badge refreshed) or
    // hides the button; its first showing also queues the social pop-up once per save.
    void ToggleSocialSubscrioptionButton(bool isActive);

    void TryShowSocialSubscriptionButton() { ToggleSocialSubscrioptionButton(true); }

    // The fast-travel button: never while fast travel is off, nor on an arena, a battle zone,
    // the home, "HomeShop", an intro or a boss level. While the unlock quest is current its
    // tutorial runs first; once the tutorial is completed the button's reveal is queued.
    void UpdateFastTravelmapState();
    void TryShowFastTravelButton();
    // Shown exactly when `isActive` and the save allows the button.
    void ToggleFastTravelMap(bool isActive);

    void ShowFastTravelMapButton() { ToggleFastTravelMap(true); }

    // Points the finger at the fast-travel button again, when the save allows the button.
    void ShowFastTravelMapTip();
    // The fast-travel button's rectangle, which missions point at; none until the save's
    // button-click tutorial is completed.
    Engine::UI::RectTransform* FastTravelButtonRect() const;

    // The offer-wall button: its reveal queued (unless pending) while the offer wall's HUD
    // placement is available, else hidden; it shows only while the device reaches the network.
    void UpdateOfferWallsHUDButtonState();
    void TryShowOfferWallsHUDButton();
    void SetOfferWallsHUDButtonState(bool active);

    void ShowOfferWallsHUDButton() { SetOfferWallsHUDButtonState(true); }

    // The save's completed missions and quest changes refresh the buttons they unlock.
    void OnMissionCompete_Handler(const std::string& mission);
    void OnCurrentQuestChanged();

    // The passes (the season pass and the farm pass). ShowSeasonPass and ShowFarmPass ask the
    // save for the running season and queue its screen: with `useTimeout` (openings by
    // themselves) at most once per the settings' interval, otherwise at once; `callback` runs
    // when the screen has closed or could not open, also when no season runs (the button is then
    // hidden). `itemId` is the farm pass reward the screen scrolls to.
    void ShowSeasonPass(bool useTimeout, std::function<void()> callback);
    void ShowFarmPass(bool useTimeout, std::function<void()> callback,
                      std::optional<std::string> itemId);
    void ShowSeasonPassScreen(const SettingsRecords::BattlePassSet* set, BattlePassSeason* season,
                              bool useTimeout, std::function<void()> callback);
    void ShowFarmPassScreen(const FarmPassSet* set, FarmPassSeason* season, bool useTimeout,
                            std::function<void()> callback, std::optional<std::string> itemId);
    // The taps on the pass buttons: the screens without the timeout.
    void OnSeasonPassButtonClicked();
    void OnFarmPassButtonClicked();
    // Start the next season when one is due; a season started so opens its screen.
    void UpdateBattlePasses();
    void UpdateFarmPasses();
    // While the island runs, unless the button shows or the canvas settings hide it: queues the
    // button's reveal on the HUD element queue (reusing one still pending), which shows the
    // button once the save has answered the running season; then starts a due season. True when
    // it got that far.
    bool UpdateSeasonPassButton(float actionDuration);
    bool UpdateFarmPassButton(float actionDuration);
    // Nothing without a season; otherwise the badge and the view follow the season, and the
    // button is activated and faded in.
    void ShowSeasonPassButton(const std::shared_ptr<BattlePassSeason>& season,
                              const SettingsRecords::BattlePassSet* set);
    void ShowFarmPassButton(const std::shared_ptr<FarmPassSeason>& season, const FarmPassSet* set);
    void HideSeasonPassButton();
    void HideFarmPassButton();
    void UpdateSeasonPassButtonView(const BattlePassSeason* season);
    Engine::Ref<Engine::UI::CanvasGroup> SeasonPassButtonCanvas();
    Engine::Ref<Engine::UI::CanvasGroup> FarmPassButtonCanvas();

    // The whole HUD's groups towards `value`, over `time` seconds or at once; interactable
    // exactly when `value` is above 0.
    void SetCanvasGroupsAlpha(float value, float time);
    // The same for the button groups only.
    void SetButtonCanvasGroupsAlpha(float value, float time);
    // The HUD canvas switched on or off.
    void SetCanvasVisible(bool isVisible);
    // While a fullscreen pop-up covers the screen, the gameplay camera, the game HUD's canvas
    // and this canvas are switched off; false switches them on again.
    void OptimizeRenderingForFullscreenPopup(bool value);
    // Through the session when there is one.
    static void StopOptimizeRenderingForFullscreenPopup();

    // The red vignette fades to `alpha` over `time` seconds (its running fade stopped first);
    // it is switched on at once for an alpha above 0, else off when the fade ends. The neon
    // vignette takes its alpha at once and shows exactly while it is above 0.
    void SetRedVignetteAlpha(float alpha, float time);
    void SetNeonVignetteAlpha(float alpha);

    const Engine::Ref<Engine::UI::Image>& RedVignette() const { return _redVignette; }

    // The arena and cave countdown in the short timer form, and whether it shows.
    void UpdateArenaTimer(Runtime::TimeSpan timeLeft);
    void ShowArenaTimer(bool show);

    // The fight's buttons, shown by the level load on battle zones and the raid hub.
    void ToggleBattleButtonsRoot(bool active);

    // The construction-mode button, shown by a level's construction controller.
    void ToggleConstructionModeButton(bool active);

    // Plain values that level features set and read.
    int Reward = 0;
    int RewardMultiplier = 0;

    // A new home item: unless the canvas settings hide it, the session is inactive or it shows
    // already, the home button flashes in (0.2 s), stays a second and flashes out.
    void OnNewHomeItemCountChange(bool addNew);

    // The island action queue on the session's canvas object; without one an action runs as it
    // is added.
    void AddAction(std::shared_ptr<GameSessionAction> action);
    bool CanAddAction(const GameSessionAction& action) const;
    bool HasGameSessionActions() const;
    void LogActions() const;

    // The store: the store button's form, and the form of hints and offers. Closes an open
    // store first with `forceHide`, hides the tutorial overlays, refreshes the rewarded daily
    // product when due; once the store shows it pauses the game unless the time scale was 0
    // already, and at its close sets the time scale back to 1 when it paused it.
    void ShowStore();
    void ShowStore(const std::string& source, ActionInitiator actionInitiator,
                   std::optional<std::string> snapTo, bool forceHide,
                   std::function<void()> onCloseCallback);
    // Close the open store (with whether the player bought) or chest offer; nothing when none.
    static void ForceHideStoreScreen(bool purchased);
    static void ForceHideChestOfferScreen();

    // The button taps. Each switches the button's gamepad binding off while its screen shows;
    // a hint asked for in the backpack flies the camera from the hero to its target, and the
    // hero screen's close clears the newly collected items before `callback`.
    void ShowInventory();
    void ShowHero();
    void ShowHeroAction(std::function<void()> callback);
    void ShowLeaderboard();

    // The mine after its interstitial, whatever the ad's result (at once without ads).
    void ShowMineMiniGameScreen(std::function<void()> callback);
    // The VIP stores with the settings' products; `callback` hears whether the player bought.
    static void ShowVipScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                              std::function<void(bool)> callback);
    static void ShowMinerVipScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                   std::function<void(bool)> callback);

    // Queues the tickets store (the save asks for it when the tickets run out); the queued
    // action's form calls back at once while the tickets store is open, otherwise opens it after
    // `delay` seconds of unscaled time and calls back when it closes.
    void ShowStoreTicketsScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                float delay);
    void ShowStoreTicketsScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                float delay, std::function<void()> callback);

    // An offer-wall reward above 0 queues its screen; the screen's close logs the reward, drops
    // it at the hero and completes the action.
    void Handle_OfferWallsRewards(ResourceType resourceType, int amount);
    void ShowOfferWallScreen(ResourceType resourceType, int amount,
                             std::function<void()> setCompleted);

    // The social subscription pop-up: queued, and the queued action's form, whose close
    // refreshes the social button before `callback`. A completed mission opens it by itself
    // when the social settings list it for that (not the widget's own mission) and a social
    // reward is still to take.
    void ShowSubscripionPopupScreen(bool isAutoShow, const std::string& source);
    void ShowSocialSubscriptionPopup(bool isAutoShow, std::function<void()> callback);
    void TryAutoShowSocialPopupScreen(const std::string& mission);

    // The fast-travel tutorial: portal tokens for a player who holds none, the tutorial marked
    // completed, the fast-travel button's state, then `onClicked`.
    void ShowFastTravelTutorialScreen(
        const SettingsRecords::FastTravelSettings::TutorialSettings& tutorialSettings,
        std::function<void()> callback);
    void ShowFastTravelMapTutorial(
        const SettingsRecords::FastTravelSettings::TutorialSettings& tutorialSettings,
        std::function<void()> onClicked);

    // The quests list: at a mission's start once per save on the base island "Level" when it
    // gives priority to the princess and has her quest trigger; otherwise (the island runs)
    // when no mission is open and no quest is current. Nothing while quests are off.
    void TryShowFirstQuestTutorial(bool shouldShowOnExit, bool onMissionStart);

    // Offers driven by the story missions. A mission that starts may open its no-ads sale, its
    // timed offer and the pass screens, and refreshes the store's daily products and the no-ads
    // button; a completed mission may open its bundle.
    void OnTutorialStarted(const std::string& missionId);

    // Queue the offer's action; the action's form (with `callback`) opens the screen unless one
    // of its kind is open, and calls back when it closes or at once.
    void ShowBundleOffer(IAPStoreBundleType bundleType, const std::string& actionSource,
                         ActionInitiator actionInitiator);
    void ShowBundleOffer(IAPStoreBundleType bundleType, const std::string& actionSource,
                         ActionInitiator actionInitiator, std::function<void()> callback);
    void ShowIapOffer(const std::string& offerId, const std::string& source,
                      ActionInitiator actionInitiator);
    void ShowIapOffer(const std::string& offerId, const std::string& source,
                      ActionInitiator actionInitiator, std::function<void()> callback);
    // The timed offer's HUD button: the saved offer, when there is one.
    void OnIapOfferButtonClick();
    // Shows that button, which counts the saved offer down.
    void ShowTimedOfferButton();

    // The no-ads pack (the newer screen when the settings say so), unless it is open already.
    static void ShowStoreNoAdsPackScreen(const std::string& noAdsId,
                                         const std::string& actionSource,
                                         ActionInitiator actionInitiator);
    // After a completed interstitial: once per save, when the settings force the no-ads sale
    // after that many interstitials, it opens after the settings' delay of real time.
    void ShowNoAdsScreen(int impressionsCount);
    void UpdateNoAdsButtonController();

    // The free-and-paid offers: the HUD button (no network: the notice), the queued screen,
    // the screens of the regular and the live event's offer (calling back at once when a
    // notice or an offer screen is open or no active offer is there), and the state refresh,
    // which opens an active offer that may open by itself.
    void OnFreePaidOfferClicked();
    void ShowFreePaidOfferScreen(bool isAutoShow, bool isGameEventOffer, const std::string& source);
    void ShowCurrentFreePaidOffer(bool isAutoShow, const std::string& source,
                                  std::function<void()> callback);
    void ShowGameEventFreePaidOffer(bool isAutoShow, const std::string& source,
                                    std::function<void()> callback);
    void UpdatePaidFreeOfferState();

    // Resource reactions and analytics. Every change of the player's storages and of the
    // system currencies is cached per resource and placement while the session is enabled, and
    // the caches are sent every 20 s of real time and when the session is disabled.
    static constexpr float kAnalyticsSendingSeconds = 20;

    // `amount` is the new total. Plays the collect feedback, turns map parts into maps, counts
    // diamonds for their tutorial, advances resource-offer unlocks, caches the change and
    // reports fossils that made a monument upgrade affordable and skip-time gains.
    void OnResourceUpdated(ResourceType resourceType, int amount, int previousValue,
                           const std::string& placement);
    void OnCurrencyChanged(int currency, int total, int diff, const std::string& placement);
    // Currencies in the order Money, Ticket, Gold, Scroll, then every resource; each cache is
    // emptied as it is sent.
    void SendAnalytics();

    // The store's daily offers for a mission that starts (once a day per mission, at once for
    // another mission), and its rewarded-video product once a day; nothing while the store or
    // the daily section is off or the island has no missions catalogue.
    void UpdateStoreScreenDailyProducts(const std::string& missionId);

    // When set, the next gain plays the collect feedback; it is set by every change, so a
    // feature that clears it silences exactly the next one (and the first change is silent).
    bool ShouldPlayResourceSound() const { return _shouldPlayResourceSound; }

    void SetShouldPlayResourceSound(bool value) { _shouldPlayResourceSound = value; }

    template <class Self = GameSession>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroups", &Self::_canvasGroups),
                          Field("_inventoryButton", &Self::_inventoryButton),
                          Field("_heroButton", &Self::_heroButton),
                          Field("_storeButton", &Self::_storeButton),
                          Field("_leaderboardButton", &Self::_leaderboardButton),
                          Field("_freePaidButton", &Self::_freePaidButton),
                          Field("_fastTravelButton", &Self::_fastTravelButton),
                          Field("_offerWallsHudButton", &Self::_offerWallsHudButton),
                          Field("_socialSubscriptionButton", &Self::_socialSubscriptionButton),
                          Field("_bundleOfferButton", &Self::_bundleOfferButton),
                          Field("_buttonCanvasGroups", &Self::_buttonCanvasGroups),
                          Field("_canvas", &Self::_canvas),
                          Field("_battleButtonsRoot", &Self::_battleButtonsRoot),
                          Field("_constructionModeButton", &Self::_constructionModeButton),
                          Field("_redVignette", &Self::_redVignette),
                          Field("_neonVignette", &Self::_neonVignette),
                          Field("_caveTimer", &Self::_caveTimer),
                          Field("_homeFakeButton", &Self::_homeFakeButton),
                          Field("_seasonPassButton", &Self::_seasonPassButton),
                          Field("_farmPassButton", &Self::_farmPassButton),
                          Field("_seasonPassButtonView", &Self::_seasonPassButtonView),
                          Field("_farmPassButtonView", &Self::_farmPassButtonView),
                          Field("_gameSessionActionScheduler", &Self::_gameSessionActionScheduler),
                          Field("_elementsActionScheduler", &Self::_elementsActionScheduler),
                          Field("_gameEventButtonRoot", &Self::_gameEventButtonRoot)};
    }

protected:
    // Marks the store open for the player when it may be shown (else waits for the missions
    // that open it), hides the HUD and its buttons at once and attaches the buttons' taps.
    void Awake() override;
    // Subscribes to the save's completed tutorials (and starts the content downloads they call
    // for), collected items, completed missions, the store's opening, quest changes, completed
    // free-and-paid offers and the live events; the disable removes the subscriptions.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The reveal of the HUD when play starts.
    void ShowUI();
    // The live event's HUD button, or none.
    Engine::Ref<SessionEventButton> EventButton() const;
    // Starts in the background the download of each content key whose mission is completed.
    void DownloadContentIfRequired();
    void OnTutorialCompleted(const std::string& missionId);
    void ShowNoAdsOfferByGameProgress(const std::string& missionId);
    void ShowNoAdsOfferByPrediction(const std::string& missionId);
    void ShowTimedOffer(const std::string& missionId);
    void ShowFreePaidOffer(bool isGameEvent, bool isAutoShow, const std::string& source,
                           std::function<void()> callback);
    // The level-up rewards a closed game left behind, given again at the hero's position; the
    // backup is cleared only once the rewards exist.
    void RestoreLevelUpRewards();

    void OnInventoryItemCollected();
    void TryEnableStore();
    void ShowStoreButtonTutorial();
    void QueueFreePaidOfferButtonReveal(float actionDuration);
    void SubscribeButtonEvents();
    void UnsubscribeButtonEvents();

    // The session as callbacks that may outlive it hold it.
    std::weak_ptr<GameSession> WeakSelf() { return Engine::Ref<GameSession>::From(this).Shared(); }

    // The resource analytics' part of the enable and disable: subscriptions, the caches and the
    // sending routine, which runs exactly while the session is enabled.
    void EnableResourceAnalytics();
    void DisableResourceAnalytics();
    void BuildResourcesCache();
    Engine::Routine AnalyticsSending();
    void ResourceOfferBlockerUpdated(ResourceType resourceType, int step);
    void ConvertMapParts(int amount, const std::string& placement);
    void ReportAffordableMonuments(ResourceType fossil, int previousValue);
    Engine::Routine ShowMysteryMapNotice(bool mapCompleted);

    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _canvasGroups;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _buttonCanvasGroups;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::UI::RectTransform> _battleButtonsRoot;
    Engine::Ref<Engine::UI::RectTransform> _constructionModeButton;
    Engine::Ref<Engine::UI::Image> _redVignette;
    Engine::Ref<Engine::UI::Image> _neonVignette;
    Engine::Ref<Engine::UI::UIText> _caveTimer;
    Engine::Ref<Engine::UI::CanvasGroup> _homeFakeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _inventoryButton;
    Engine::Ref<Loomwork::UI::LoomButton> _heroButton;
    Engine::Ref<Engine::UI::CanvasGroup> _inventoryButtonCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _heroButtonCanvas;
    Engine::Ref<Loomwork::UI::LoomButton> _storeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _leaderboardButton;
    Engine::Ref<Engine::UI::CanvasGroup> _storeButtonCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _leaderbordButtonCanvas;
    Engine::Ref<Loomwork::UI::LoomButton> _freePaidButton;
    Engine::Ref<Loomwork::UI::LoomButton> _fastTravelButton;
    Engine::Ref<Loomwork::UI::LoomButton> _offerWallsHudButton;
    Engine::Ref<BundleOfferButtonModule> _bundleOfferButton;
    // The live event's HUD button sits above the session: the session holds its object and asks
    // it for the button, which a build without the event screens lacks.
    Engine::Ref<Engine::SceneObject> _gameEventButtonRoot;
    Engine::Ref<SocialSubscribtionButton> _socialSubscriptionButton;
    // The reveals shown through a callback; a new one is queued only once the last completed.
    std::shared_ptr<ElementActionBase> _freePaidOfferButtonAction;
    std::shared_ptr<ElementActionBase> _fastTravelButtonAction;
    std::shared_ptr<ElementActionBase> _socialSubscriptionButtonAction;
    std::shared_ptr<ElementActionBase> _offerWallsHudButtonAction;
    Engine::Ref<Loomwork::UI::LoomButton> _seasonPassButton;
    Engine::Ref<Loomwork::UI::LoomButton> _farmPassButton;
    Engine::Ref<SeasonPassButton> _seasonPassButtonView;
    Engine::Ref<ButtonWithBadgeExtended> _farmPassButtonView;
    Engine::Ref<Engine::UI::CanvasGroup> _seasonPassButtonCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _farmPassButtonCanvas;
    std::shared_ptr<SeasonPassButtonShowingAction<BattlePassSeason, SettingsRecords::BattlePassSet>>
        _battlePassAction;
    std::shared_ptr<SeasonPassButtonShowingAction<FarmPassSeason, FarmPassSet>> _farmPassAction;
    Engine::Ref<GameSessionActionScheduler> _gameSessionActionScheduler;
    Engine::Ref<ElementsActionScheduler> _elementsActionScheduler;

    Parameters _parameters;
    bool _levelLoaded = false;
    bool _isRunning = false;
    std::optional<int> _enemyLevelIndex;
    std::optional<SettingsRecords::LevelCanvasSettings> _settings;
    std::vector<std::function<void(const Parameters&)>> _levelLoadedCallbacks;
    // The save subscribed to while enabled, and the subscription.
    std::shared_ptr<GameSaveData> _subscribedSave;
    Runtime::ScopedSubscription _tutorialCompleted;
    Runtime::ScopedSubscription _inventoryItemCollected;
    Runtime::ScopedSubscription _missionCompleted;
    Runtime::ScopedSubscription _storeBecomeAvailable;
    Runtime::ScopedSubscription _currentQuestChanged;
    Runtime::ScopedSubscription _freePaidCompleted;
    // Until the store opens for the player: the save whose completed missions may open it.
    std::weak_ptr<GameSaveData> _storeSave;
    Runtime::ScopedSubscription _storeMissionCompleted;
    // The live-events controller subscribed to while enabled.
    std::array<Runtime::ScopedSubscription, 3> _eventSubscriptions;
    Runtime::ScopedSubscription _eventsUpdated;
    Runtime::ScopedSubscription _offerWallConnectionChanged;
    Runtime::ScopedSubscription _offerWallPayments;

    std::array<std::pair<Currency, ResourceChangeCache>, 4> _currenciesCache{
        {{Currency::Money, {}},
         {Currency::Ticket, {}},
         {Currency::Gold, {}},
         {Currency::Scroll, {}}}};
    Runtime::OrderedMap<ResourceType, ResourceChangeCache> _resourcesCache;
    std::vector<ResourceType> _skipTimeResources;
    bool _shouldPlayResourceSound = false;
    Engine::RoutineHandle _analyticsSending;
    Runtime::ScopedSubscription _currencyChanged;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
    std::vector<Runtime::ScopedSubscription> _buttonClicks;
};

RUNTIME_TYPE_NAME(GameSession, "GameSession")

// The conversions of GameSession's fields compile once, in game_session.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSession);

}  // namespace Game
