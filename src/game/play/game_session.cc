/*
 * Runs one level's HUD from creation to teardown. Awake hides the groups and buttons and attaches
 * the taps, OnEnable subscribes to the current save, OnLevelLoaded stores the load's parameters
 * and lets the action queue begin, and RunLevel reveals the HUD by queueing button reveals on the
 * element queue. The running flag ties these together: button updates such as UpdateHeroButton do
 * nothing until RunLevel has set it. Enemy level and canvas settings are computed on demand and
 * cached, so the moment of their first use matters. Both queues are optional: session actions then
 * run at once, and element reveals are not queued.
 */
#include "game/play/game_session.h"

#include <utility>

#include "game/play/elements_action_scheduler.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "game/play/game_play_component_types.h"
#include "game/play/game_session_action_scheduler.h"
#include "game/play/game_session_button_helpers.h"
#include "game/play/game_session_screen_actions.h"
#include "game/play/season_pass_button_showing_action.h"
#include "game/play/session_action_queue.h"
#include "game/play/session_event_button.h"
#include "game/play/session_level_services.h"
#include "game/play/social_subscription_button.h"
#include "hud/bundle_offer_button_module.h"
#include "hud/button_with_badge_extended.h"
#include "hud/season_pass_button.h"
#include "platform/engine/component_types.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "save/caves_area.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/pass_seasons.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"
#include "settings/travel_and_social_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

Engine::Ref<GameSession> GameSession::Create() {
    const auto root = Engine::Prefab::Load("LevelCanvas")->Instantiate();
    auto session = root->GetComponent<GameSession>();
    if (!session) {
        // The copy already exists in the scene here, so it is destroyed before the throw;
        // otherwise a HUD without a session would stay behind.
        Engine::Object::Destroy(root.Get());
        throw Runtime::InvalidOperationException(
            "The template 'LevelCanvas' has no GameSession at its root.");
    }
    return session;
}

namespace {

// The length of a button's reveal on the HUD element queue, and the step between reveals.
constexpr float kSessionRevealSeconds = 0.15f;

// Finds the canvas group on the button's object once.
Engine::Ref<Engine::UI::CanvasGroup>
ButtonCanvas(const Engine::Ref<Loomwork::UI::LoomButton>& button,
             Engine::Ref<Engine::UI::CanvasGroup>& cached) {
    // `cached` is the session's own member, passed by reference, so a found group is kept for
    // later calls. A missing button gives an empty handle, and an object without a group is
    // searched again on the next call.
    if (!cached && button) {
        cached = button->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    }
    return cached;
}

// The island of the running live event; none without the live-events controller.
std::string ActiveEventIslandName() {
    const auto manager = GameManager::Instance();
    const auto controller = manager ? manager->GameEventsController() : nullptr;
    return controller ? controller->GetActiveEventIslandName() : std::string();
}

}  // namespace

void GameSession::Awake() {
    _skipTimeResources = GameSettings::Get().GetSkipTimeResources();
    // The store opens for good: a player who has it keeps it when the rule's level is raised.
    if (const auto save = CurrentSave(); save && !SaveArea<StoreArea>(save)->IsStoreAvailable()) {
        // The rule is evaluated once, and the same answer is both saved and used to decide whether
        // to wait for missions. A save that already has the store open never gets here, so a
        // stricter rule can't close it again.
        const bool storeAvailable = CanStoreBeShown();
        SaveArea<StoreArea>(save)->SetIsStoreAvailable(storeAvailable);
        if (!storeAvailable) {
            // Held weakly, so waiting for the store does not keep a replaced save alive.
            _storeSave = save;
            _storeMissionCompleted = SaveArea<MissionsArea>(save)->MissionCompleted.Subscribe(
                [this](const std::string&) { TryEnableStore(); });
        }
    }
    SetCanvasGroupsAlpha(0, 0);
    if (const auto button = EventButton()) {
        button->HideImmediate();
    }
    if (_inventoryButton) {
        // Each subscription is kept in `_buttonClicks` because a scoped subscription ends with its
        // holder. A button that the template leaves unset simply gets no tap.
        _buttonClicks.push_back(_inventoryButton->OnClick.Subscribe([this] { ShowInventory(); }));
    }
    if (_heroButton) {
        _buttonClicks.push_back(_heroButton->OnClick.Subscribe([this] { ShowHero(); }));
    }
    if (_seasonPassButton) {
        _buttonClicks.push_back(
            _seasonPassButton->OnClick.Subscribe([this] { OnSeasonPassButtonClicked(); }));
    }
    if (_farmPassButton) {
        _buttonClicks.push_back(
            _farmPassButton->OnClick.Subscribe([this] { OnFarmPassButtonClicked(); }));
    }
    if (_storeButton) {
        _buttonClicks.push_back(_storeButton->OnClick.Subscribe([this] { ShowStore(); }));
    }
    if (_leaderboardButton) {
        _buttonClicks.push_back(
            _leaderboardButton->OnClick.Subscribe([this] { ShowLeaderboard(); }));
    }
    if (_freePaidButton) {
        _buttonClicks.push_back(
            _freePaidButton->OnClick.Subscribe([this] { OnFreePaidOfferClicked(); }));
    }
    // The module binds its button only once enabled; the button itself stands from the start.
    if (_bundleOfferButton) {
        if (const auto button =
                _bundleOfferButton->SceneObject()->GetComponent<Loomwork::UI::LoomButton>()) {
            _buttonClicks.push_back(button->OnClick.Subscribe([this] { OnIapOfferButtonClick(); }));
        }
    }
    using SessionButtons::HideAtOnce;
    // Hiding works on two levels: here the canvas groups, below the objects themselves. A reveal
    // therefore has to activate the object and also bring its group back to alpha 1, as
    // UpdateHeroButton does.
    HideAtOnce(InventoryButtonCanvas());
    HideAtOnce(StoreButtonCanvas());
    HideAtOnce(HeroButtonCanvas());
    HideAtOnce(LeaderbordButtonCanvas());
    HideAtOnce(SeasonPassButtonCanvas());
    HideAtOnce(FarmPassButtonCanvas());
    // The list's element type is the common component handle, which lets buttons of different
    // classes share one loop. Being inactive is also the state UpdateHeroButton later reads to
    // tell whether its button still needs a reveal.
    const Engine::Ref<Engine::Component> hidden[] = {
        _storeButton,      _inventoryButton,    _heroButton,     _leaderboardButton,
        _seasonPassButton, _farmPassButton,     _freePaidButton, _socialSubscriptionButton,
        _fastTravelButton, _offerWallsHudButton};
    for (const auto& button : hidden) {
        SessionButtons::SetActive(button, false);
    }
}

void GameSession::OnDestroy() {
    // The subscription's callback captures the bare session pointer, so it has to end before the
    // session goes.
    _storeMissionCompleted.Reset();
    _storeSave.reset();
    // Tweens are stopped by the object they are bound to, so those on the session and those on the
    // vignette image need a call each.
    Engine::Tweens::Kill(this);
    if (_redVignette) {
        Engine::Tweens::Kill(_redVignette.Get());
    }
    Loomwork::Singleton<GameSession>::OnDestroy();
}

Engine::Ref<Engine::UI::CanvasGroup> GameSession::InventoryButtonCanvas() {
    return ButtonCanvas(_inventoryButton, _inventoryButtonCanvas);
}

Engine::Ref<Engine::UI::CanvasGroup> GameSession::HeroButtonCanvas() {
    return ButtonCanvas(_heroButton, _heroButtonCanvas);
}

Engine::Ref<Engine::UI::CanvasGroup> GameSession::SeasonPassButtonCanvas() {
    return ButtonCanvas(_seasonPassButton, _seasonPassButtonCanvas);
}

Engine::Ref<Engine::UI::CanvasGroup> GameSession::FarmPassButtonCanvas() {
    return ButtonCanvas(_farmPassButton, _farmPassButtonCanvas);
}

void GameSession::OnEnable() {
    // The save is remembered so that OnDisable can tell whether the save subscriptions were made.
    // Without a save only the analytics are enabled, while OnDisable still calls
    // UnsubscribeButtonEvents, which must therefore accept that nothing was subscribed.
    _subscribedSave = CurrentSave();
    EnableResourceAnalytics();
    if (!_subscribedSave) {
        return;
    }
    _tutorialCompleted = SaveArea<MissionsArea>(_subscribedSave)
                             ->TutorialCompleted.Subscribe(this, &GameSession::OnTutorialCompleted);
    _inventoryItemCollected = SaveArea<EquipmentArea>(_subscribedSave)
                                  ->InventoryItemCollected.Subscribe(
                                      [this](const EquipmentArea::ItemPtr&, const std::string&) {
                                          OnInventoryItemCollected();
                                      });
    SubscribeButtonEvents();
    // Catches missions completed before this enable; those completed later come through
    // OnTutorialCompleted.
    DownloadContentIfRequired();
}

void GameSession::OnDisable() {
    DisableResourceAnalytics();
    UnsubscribeButtonEvents();
    if (_subscribedSave) {
        _tutorialCompleted.Reset();
        _inventoryItemCollected.Reset();
        _subscribedSave.reset();
    }
}

void GameSession::OnTutorialCompleted(const std::string& missionId) {
    DownloadContentIfRequired();
    const auto* bundle = GameSettings::Get().GetBundleOfferConfigForMission(missionId);
    // A mission without a bundle gives null, and a configured bundle of type None counts as no
    // offer too.
    if (bundle != nullptr && bundle->BundleType() != IAPStoreBundleType::None) {
        ShowBundleOffer(bundle->BundleType(), "mission_manager", ActionInitiator::Game);
    }
}

void GameSession::DownloadContentIfRequired() {
    const auto save = CurrentSaveArea<MissionsArea>();
    if (!save) {
        return;
    }
    // Every trigger is checked on each call, not just the mission that has just finished. The key
    // of a completed mission is thus requested again on each enable and each completed tutorial,
    // so the download service has to accept repeats.
    for (const auto& trigger :
         GameSettings::Get().GetContentDownloadSettings().GetContentDownloadTriggers()) {
        if (save->IsMissionCompleted(trigger.Mission())) {
            SessionLevelServices::Current().DownloadContentInBackground(trigger.Key());
        }
    }
}

void GameSession::OnLevelLoaded(const Parameters& parameters) {
    // Stored first, because the enemy level below depends on the mode in these parameters and the
    // waiting callbacks receive them.
    _parameters = parameters;
    SessionLevelServices& services = SessionLevelServices::Current();
    services.EnableJoystick();
    const SessionLevelServices::LoadedLevel level = services.GetLoadedLevel();
    ToggleBattleButtonsRoot(level.isBattleZone || level.isRaidHub);
    const auto save = CurrentSaveArea<LocationArea>();
    if (save && save->CurrentLocation() == kIntroJoystickLevel) {
        services.ReportIntroJoystickTouches();
    }
    // Recomputed outright instead of left to first use: an earlier call to EnemyLevelIndex may
    // have cached a value from the previous parameters.
    RecalculateEnemyLevelIndex();
    services.InitializeLevelCounters();
    AddAction(std::make_shared<ShowGameUpdateInfoScreenAction>());
    // The pass screens open by themselves on arrival, except on the live event's own island.
    if (GameSaveServices::Current().IsIslandLevelLoaded()
        && (!save || save->CurrentLocation() != ActiveEventIslandName())) {
        ShowFarmPass(true, nullptr, std::nullopt);
        ShowSeasonPass(true, nullptr);
    }
    // Set before the callbacks run, so a callback that itself calls SubscribeLevelLoaded is served
    // at once instead of joining a list that has already been taken.
    _levelLoaded = true;
    // The list is moved out before the loop, so the callbacks iterate over a local copy that
    // nothing can change, and a second load does not run them again.
    auto callbacks = std::move(_levelLoadedCallbacks);
    _levelLoadedCallbacks.clear();
    for (const auto& callback : callbacks) {
        callback(_parameters);
    }
    if (_gameSessionActionScheduler) {
        // Told last, so the waiting callbacks have finished their setup before the queue hears
        // that the level is loaded.
        _gameSessionActionScheduler->SetLevelLoaded();
    }
}

void GameSession::SubscribeLevelLoaded(std::function<void(const Parameters&)> callback) {
    if (_levelLoaded) {
        callback(_parameters);
        return;
    }
    _levelLoadedCallbacks.push_back(std::move(callback));
}

void GameSession::RunLevel() {
    if (!_isRunning) {
        // Has to precede ShowUI: UpdateHeroButton returns early while the session is not running,
        // so with the flag set later the hero button would be missed in this reveal.
        _isRunning = true;
        ShowUI();
        if (_gameSessionActionScheduler) {
            _gameSessionActionScheduler->SetGameStarted();
        }
        OnRunning.Raise();
    }
    // Outside the guard above, so the experience and the quests list are tried on every call, even
    // when play is already running.
    if (const auto save = CurrentSaveArea<ExperienceArea>()) {
        save->TryAddCaveCompleteXP();
        save->TryAddArenaCompleteXP();
    }
    TryShowFirstQuestTutorial(false, false);
}

void GameSession::StopLevel() {
    // Clearing the flag lets the next RunLevel go through the full reveal and raise OnRunning
    // again.
    _isRunning = false;
    SetCanvasGroupsAlpha(0, 0);
    GameManagerServices::Current().HideTutorials();
}

void GameSession::ShowUI() {
    // The groups then keep the zero alpha that Awake or StopLevel gave them.
    if (Settings().DontShowUI()) {
        return;
    }
    SetCanvasGroupsAlpha(1, 0);
    // In the intro scene the groups are visible, but no button is revealed, the element queue is
    // not enabled from here and saved level-up rewards wait for a later level.
    if (GameSaveServices::Current().IsIntroSceneLoaded()) {
        return;
    }
    // The task cards come first; the delay they return is handed to the inventory button's reveal.
    float delay =
        SessionLevelServices::Current().TryShowTaskCardTutorials(0, kSessionRevealSeconds);
    if (!Settings().HideInventoryButton() && _inventoryButton) {
        _inventoryButton->SceneObject()->SetActive(true);
        SessionLevelServices::Current().RefreshInventoryCounter();
        if (_elementsActionScheduler) {
            _elementsActionScheduler->AddAction(std::make_shared<CanvasElementShowingAction>(
                InventoryButtonCanvas(), 1, kSessionRevealSeconds, delay));
        }
        delay += kSessionRevealSeconds;
    }
    UpdateFastTravelmapState();
    if (!Settings().HideHeroButton()) {
        static_cast<void>(UpdateHeroButton(kSessionRevealSeconds));
    }
    if (!Settings().HideStoreButton()) {
        static_cast<void>(UpdateStoreButton(kSessionRevealSeconds));
    }
    static_cast<void>(UpdateSeasonPassButton(kSessionRevealSeconds));
    static_cast<void>(UpdateFarmPassButton(kSessionRevealSeconds));
    static_cast<void>(UpdateFreePaidOfferButton(kSessionRevealSeconds));
    static_cast<void>(UpdateSocialSubscriptionButton(kSessionRevealSeconds));
    UpdateOfferWallsHUDButtonState();
    if (const auto button = EventButton()) {
        // The button gets the queue before its visibility is set, so that the queue is already at
        // hand when it appears.
        button->SetActionScheduler(_elementsActionScheduler);
        button->SetIsVisible(!Settings().HideEventButton());
    }
    if (_elementsActionScheduler) {
        // Enabled only after the reveals above have been added.
        _elementsActionScheduler->SetIsExecuteActionsEnabled();
    }
    RestoreLevelUpRewards();
}

void GameSession::OnInventoryItemCollected() {
    // The item may be the first one collected, which is what unlocks the hero button. If play is
    // not running the update does nothing, and the next ShowUI makes it up.
    if (!Settings().HideHeroButton()) {
        static_cast<void>(UpdateHeroButton(kSessionRevealSeconds));
    }
}

bool GameSession::UpdateHeroButton(float actionDuration) {
    const auto save = CurrentSave();
    if (!_isRunning || !save || !SaveArea<EquipmentArea>(save)->IsFirstEquippedItemWasCollected()
        || !_heroButton) {
        return false;
    }
    // Read before the activation below, since it is also the return value: callers learn whether
    // this call brought the button up.
    const bool wasInactive = !_heroButton->SceneObject()->ActiveSelf();
    if (wasInactive) {
        _heroButton->SceneObject()->SetActive(true);
        if (_elementsActionScheduler) {
            _elementsActionScheduler->AddAction(std::make_shared<CanvasElementShowingAction>(
                HeroButtonCanvas(), 1, actionDuration, 0));
        }
    }
    // Once for the first item and once for the first sword, in the life of a save.
    if (SaveArea<EquipmentArea>(save)->FirstEquippedItemTutorialStep() == 0) {
        // At most one tutorial runs per call. With both saved steps at 0, the first call shows it
        // and sets the item step to 1, the next call shows it again and sets the sword step to 1,
        // and later calls show nothing. This happens even if the button was already visible.
        SessionLevelServices::Current().ShowHeroButtonTutorial(_heroButton);
        SaveArea<EquipmentArea>(save)->SetFirstEquippedItemTutorialStep(1);
    } else if (SaveArea<EquipmentArea>(save)->FirstSwordTutorialStep() == 0) {
        SessionLevelServices::Current().ShowHeroButtonTutorial(_heroButton);
        SaveArea<EquipmentArea>(save)->SetFirstSwordTutorialStep(
            SaveArea<EquipmentArea>(save)->FirstSwordTutorialStep() + 1);
    }
    return wasInactive;
}

void GameSession::RestoreLevelUpRewards() {
    const auto save = CurrentSaveArea<CoreSaveArea>();
    if (!save || save->GetLevelUpRewardsBackup().empty()) {
        return;
    }
    // When the rewards can't be created the backup stays in the save, and the next ShowUI that
    // gets this far tries again.
    if (SessionLevelServices::Current().CreateLevelUpRewards(save->GetLevelUpRewardsBackup())) {
        save->ClearLevelUpRewardsBackup();
    }
}

int GameSession::EnemyLevelIndex() {
    // The optional tells "not computed yet" from a real index of 0. RecalculateEnemyLevelIndex
    // sets a value on every path, so the dereference below is valid.
    if (!_enemyLevelIndex) {
        RecalculateEnemyLevelIndex();
    }
    return *_enemyLevelIndex;
}

void GameSession::RecalculateEnemyLevelIndex() {
    const auto save = CurrentSave();
    if (!save) {
        // Without a save the index is 0, and it stays cached until the next recalculation, even if
        // a save appears meanwhile.
        _enemyLevelIndex = 0;
        return;
    }
    // Only the special raid reads the arena index; the other modes use the experience area's
    // index. The result is a snapshot, so progress made later shows only after another
    // recalculation.
    _enemyLevelIndex = _parameters.EnemyLevelMode == EnemyLevelMode::SpecialRaid
                           ? GameSettings::Get().GetSpecialRaidEnemyLevelIndex(
                               SaveArea<CavesArea>(save)->SpecialArenaLevelIndex())
                           : SaveArea<ExperienceArea>(save)->EnemyLevelIndex();
}

const GameSettings::LevelCanvasSettings& GameSession::Settings() {
    // The first call fixes the location, so it should come after the save's current location is
    // this level's. The returned reference points into the session and must not be kept beyond it.
    if (!_settings) {
        const auto save = CurrentSaveArea<LocationArea>();
        _settings = GameSettings::Get().GetLevelCanvasSettings(save ? save->CurrentLocation()
                                                                    : std::string());
    }
    return *_settings;
}

void QueueOrExecuteSessionAction(std::shared_ptr<GameSessionAction> action) {
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->AddAction(std::move(action));
    } else {
        // With no session, as outside a level, there is no queue to wait in, so the action runs
        // inside this call. It has not been moved from on this branch.
        action->Execute();
    }
}

Engine::Ref<SessionEventButton> GameSession::EventButton() const {
    return _gameEventButtonRoot ? _gameEventButtonRoot->GetComponent<SessionEventButton>()
                                : Engine::Ref<SessionEventButton>();
}

void GameSession::AddAction(std::shared_ptr<GameSessionAction> action) {
    if (_gameSessionActionScheduler) {
        _gameSessionActionScheduler->AddAction(std::move(action));
    } else {
        // Execution happens before AddAction returns, so callers must be ready for the action's
        // effects at that point.
        action->Execute();
    }
}

bool GameSession::CanAddAction(const GameSessionAction& action) const {
    // Without a queue nothing can conflict with the action, so the answer is yes;
    // HasGameSessionActions answers no for the same reason.
    return !_gameSessionActionScheduler || _gameSessionActionScheduler->CanAddAction(action);
}

bool GameSession::HasGameSessionActions() const {
    return _gameSessionActionScheduler && _gameSessionActionScheduler->HasGameSessionActions();
}

void GameSession::LogActions() const {
    if (_gameSessionActionScheduler) {
        _gameSessionActionScheduler->LogActions();
    }
}

// The header only declares these conversions. They compile here, where the headers of the button
// and scheduler classes it merely forward-declares are included.
RUNTIME_RECORD_CONVERSIONS(GameSession)

void RegisterGameSessionComponentTypes() {
    // Needed before Create loads "LevelCanvas", whose data names this component.
    Engine::ComponentTypes::Register<GameSession>();
}

}  // namespace Game
