/*
 * Runs one mine session on screen: it joins the container, which holds the dig's state, to the
 * field, its view, the counters and the player's save. TryInitializeMiniGame must succeed first;
 * it wires the container's events to the handlers here and to static events that carry the mine
 * id. Distance rewards go into a queue that one routine opens chest by chest, while a second
 * routine regenerates pickaxes and refreshes the timer. Disabling the object stops regeneration
 * and enabling it resumes both, and Unsubscribe pays out queued rewards and closes the session.
 */
#include "minigames/mine/mine_mini_game_base.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/play/miner_subscription_handler.h"
#include "game/play/session_screen_services.h"
#include "hud/blured_background_image.h"
#include "island_screens/base_not_enough_resources_screen.h"
#include "minigames/mine/mine_event_pickaxes.h"
#include "minigames/mine/mine_mini_game_cell_view.h"
#include "minigames/mine/mine_mini_game_data_source.h"
#include "minigames/mine/mine_mini_game_field.h"
#include "minigames/mine/mine_mini_game_field_view.h"
#include "minigames/mine/mine_mini_game_info_screen.h"
#include "minigames/mine/mine_mini_game_mode.h"
#include "minigames/mine/mine_mini_game_resource_flight.h"
#include "minigames/mine/mine_mini_game_screens.h"
#include "minigames/mine/mine_mini_game_tool_button.h"
#include "minigames/mine/minigame_click_tutorial.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/time_span.h"
#include "resources/resource_set.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "ui/widgets/timer_formatter.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

const GameSettings::MineMiniGameSettings& MineBaseSettings() {
    return GameSettings::Get().GetMineMiniGameSettings();
}

}  // namespace

// A function-local static, made on first use and shared by every mine, so listeners can subscribe
// before a mine exists and stay subscribed after it is gone. The two events below work the same
// way.
Runtime::Event<const MineCellDestroyData&>& MineMiniGameBase::OnCellDestroy() {
    static Runtime::Event<const MineCellDestroyData&> event;
    return event;
}

Runtime::Event<const std::string&, int, int>& MineMiniGameBase::DepthChanged() {
    static Runtime::Event<const std::string&, int, int> event;
    return event;
}

Runtime::Event<const std::string&>& MineMiniGameBase::FieldChestOpened() {
    static Runtime::Event<const std::string&> event;
    return event;
}

void MineMiniGameBase::TryInitializeMiniGame(const std::string& mineId, MineMiniGameMode mode,
                                             bool useTutorial,
                                             std::shared_ptr<MineMiniGame::Container> container) {
    // Stored ahead of the guard, so a repeated call still updates the tutorial choice although the
    // rest of the setup runs once. A null container leaves the object uninitialized, and a later
    // call can still succeed.
    _useTutorial = useTutorial;
    if (_isInitialized || !container) {
        return;
    }
    _minigameId = mineId;
    // Must come before GiveInitialEventPickaxes, which reads the current mode rather than taking
    // it as an argument.
    MineMiniGameModeState::Set(mode);
    _container = std::move(container);
    // The container knows its data source and mine before the view and the field are handed it.
    _container->SetDataSource(MineMiniGameDataSource::BuiltIn(), mineId);
    if (_fieldView) {
        _fieldView->SetField(_field);
        _fieldView->Initialize(_container, mineId);
    }
    if (_field) {
        _field->Initialize(_container);
        // Field chests alone reach this static event. Distance chests go through
        // OnDistanceRewardAchieved, which does not raise it.
        _subscriptions.push_back(
            _field->ChestOpened.Subscribe([this] { FieldChestOpened().Raise(_minigameId); }));
        _subscriptions.push_back(_field->OnNotEnoughSelectedTool.Subscribe(
            this, &MineMiniGameBase::ShowNotEnoughToolsScreen));
        for (const Engine::Ref<MineMiniGameToolButton>& button : _field->ToolButtons()) {
            if (button) {
                _subscriptions.push_back(button->OnNotEnough.Subscribe(
                    this, &MineMiniGameBase::ShowNotEnoughToolsScreen));
            }
        }
    }
    // Runs before the resource updates are subscribed, so this grant is not heard by
    // OnPlayerResourceChanged; the WriteLiveStock call further down carries it to the shared
    // container.
    GiveInitialEventPickaxes();
    _subscriptions.push_back(_container->RewardDistanceUpdated.Subscribe(
        this, &MineMiniGameBase::OnRewardDistanceUpdated));
    _subscriptions.push_back(_container->DistanceRewardAchieved.Subscribe(
        this, &MineMiniGameBase::OnDistanceRewardAchieved));
    // These handlers capture the bare this pointer, so their subscriptions are held in
    // _subscriptions, which Unsubscribe clears when the object is destroyed.
    _subscriptions.push_back(
        _container->CellDestroied.Subscribe([this](int x, int y, const MineMiniGame::Cell& cell) {
            OnCellDestroy().Raise(MineCellDestroyData{_minigameId, x, y, cell});
        }));
    _subscriptions.push_back(_container->DepthChanged.Subscribe(
        [this](int previous, int depth) { DepthChanged().Raise(_minigameId, previous, depth); }));
    _subscriptions.push_back(_container->OnIntestitialDistanceReached.Subscribe([this] {
        // The next distance is armed before the interstitial is requested, whether or not it is
        // then shown.
        ArmInterstitial();
        const GameSettings::MineMiniGameSettingsData* data =
            MineBaseSettings().GetMiniGameSettings(_minigameId);
        if (data != nullptr && data->HasInterstitialDistance()) {
            SessionScreenServices::Current().ShowInterstitial(DepthInterstitial, [] {});
        }
    }));
    if (_background && GameplayCamera::Instance()) {
        _background->SetCamera(GameplayCamera::Instance()->Camera());
        _background->UpdateImage();
    }
    UpdateRewardProgressBar();
    _container->StartSession();
    // Pairs this StartSession with a single EndSession in Unsubscribe.
    _sessionOpen = true;
    _container->GetSessionData().TrackMiniGameResourceShow(
        _fieldView ? _fieldView->GetVisibleCellsWithResources() : std::vector<ResourceType>{});
    ArmInterstitial();
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        // The call yields several subscriptions, and each is moved into the common list; left in
        // the temporary, they would end with the loop.
        for (Runtime::ScopedSubscription& each :
             storage->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId), this,
                                               &MineMiniGameBase::OnPlayerResourceChanged)) {
            _subscriptions.push_back(std::move(each));
        }
    }
    WriteLiveStock();
    if (_normalCounter) {
        _normalCounter->SetActive(mode == MineMiniGameMode::Normal);
    }
    if (_eventCounter) {
        _eventCounter->SetActive(mode == MineMiniGameMode::Event);
    }
    // Set last, so an OnEnable that arrives earlier does nothing. If the object is inactive now,
    // RestartRegeneration starts no routine and the next OnEnable does it.
    _isInitialized = true;
    RestartRegeneration();
}

// Both the field and its tool buttons lead here, so one tap may ask twice; the IsOpen check keeps
// a second screen from being stacked on the first.
void MineMiniGameBase::ShowNotEnoughToolsScreen(ResourceType tool) {
    if (BaseNotEnoughResourcesScreen::IsOpen() || !_container) {
        return;
    }
    const GameSettings::MineMiniGameSettings& settings = MineBaseSettings();
    // A tool without exchange rates gives null, and the screen then opens with an empty list.
    const std::vector<ResourceItemExchangeRate>* rates = settings.GetToolExhcangeRates(tool);
    // The screen's callbacks hold this handle and test it before use, since they may run after the
    // mine object is gone.
    const auto self = Engine::Ref<MineMiniGameBase>::From(this);
    BaseNotEnoughResourcesScreen::Show(BaseNotEnoughResourcesScreen::Parameters{
        .Placement = BuyToolsPlacement,
        .ToolType = tool,
        .ExchangeViewTemplate = {},
        .ExchangeRates = rates != nullptr ? *rates : std::vector<ResourceItemExchangeRate>{},
        .RewardedVideoPlacement = "ad_rewarded_mine_mini_game_get_tools",
        .TicketPlacement = BuyToolsPlacement,
        .OnScreenLoaded =
            [self](ResourceType) {
                if (self && self->_container) {
                    self->_container->GetSessionData().TrackNotEnoughShow();
                }
            },
        .OnClose =
            [self](Engine::Vector3, const std::vector<ResourceSet>& gained,
                   const std::string& placement) {
                if (self) {
                    self->OnToolsBought(gained, placement);
                }
            },
        .HeaderKeyOverride = settings.NotEnoughSettings().HeaderKey(),
        .DescriptionOverride = settings.NotEnoughSettings().DescriptionKey(),
        .ShouldUseDifferentSaveIdForEachExchange = false,
        .ParentScreen = {}});
}

// The tools are in the bag already: their icons only fly to the field's counters.
void MineMiniGameBase::OnToolsBought(const std::vector<ResourceSet>& gained,
                                     const std::string& placement) {
    for (const ResourceSet& set : gained) {
        if (_field) {
            MineResourceFlight::Fly(*this, _field->Transform(), Transform().Position(),
                                    _field->GetResourceVfxTarget(set.Type()), set.Type(),
                                    set.Count(), placement, false, true);
        }
        // The purchase is tracked even when there is no field for the icons to fly to.
        if (_container) {
            _container->GetSessionData().TrackBuyMoreTools(set.Type(), set.Count(), -1);
        }
    }
}

// Filters for the two pickaxe types, the ones WriteLiveStock copies; other resources do not touch
// the shared container.
void MineMiniGameBase::OnPlayerResourceChanged(ResourceType type, int, int, const std::string&) {
    if (type == ResourceType::MineMiniGameToolPickaxe || type == ResourceType::MinePickaxeEvent) {
        WriteLiveStock();
    }
}

// Copies the player's stock of both pickaxes into the shared container, whose regeneration works
// from these counts. It writes absolute values, so repeated calls are harmless, and without a save
// it leaves the counts as they were.
void MineMiniGameBase::WriteLiveStock() {
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    const std::shared_ptr<MineAndFreePaidOffersArea> mines =
        CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (!storage || !mines) {
        return;
    }
    MineMiniGame::SharedContainer& shared = mines->MineSharedContainer();
    shared.SetMinedToolsCount(storage->GetResourceForPlayer(ResourceType::MineMiniGameToolPickaxe));
    shared.SetEventMinedToolsCount(storage->GetResourceForPlayer(ResourceType::MinePickaxeEvent));
}

// Grants the starting event pickaxes once, guarded by a flag in the saved event data. When the
// mode is not Event, or the cap or a save area is missing, it returns before the flag is set, so a
// later mine can still make the grant.
void MineMiniGameBase::GiveInitialEventPickaxes() {
    if (MineMiniGameModeState::Current() != MineMiniGameMode::Event) {
        return;
    }
    const std::optional<int> cap = RunningEventPickaxeCap();
    const std::shared_ptr<LiveFeaturesArea> features = CurrentSaveArea<LiveFeaturesArea>();
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    if (!cap || !features || !storage) {
        return;
    }
    GameEventsData& events = features->GetGameEventsData();
    if (events.InitialEventPickaxeReceived) {
        return;
    }
    // The stock is set, not added to: the event starts every player at its cap.
    storage->SetResourceAmountForPlayer(ResourceType::MinePickaxeEvent, *cap,
                                        InitialEventPickaxePlacement);
    events.InitialEventPickaxeReceived = true;
}

// Resets the distance once less than 1 is left: at 0 or below it asks for a new one, at 1 or more
// the running count stays. It uses _container unchecked, so it may be called only after the
// container is set.
void MineMiniGameBase::ArmInterstitial() {
    const GameSettings::MineMiniGameSettingsData* data =
        MineBaseSettings().GetMiniGameSettings(_minigameId);
    if (data != nullptr && data->HasInterstitialDistance()
        && _container->DistanceToInterstitial() < 1) {
        _container->TryResetInterstitialDistance(data->DistanceToInterstitial());
    }
}

// Shows the total depth against the depth of the next reward. With 37 lines in total, 7 of them
// towards a target of 20, the text is "37/50", as 20 + 37 - 7 = 50. While a chest is animating,
// DistanceChestsRoutine owns the text and this call leaves it alone.
void MineMiniGameBase::UpdateRewardProgressBar() {
    if (_isAnimatingChest) {
        return;
    }
    const int current = _container->RewardDistance();
    const int target = _container->TargetRewardDistance();
    const int total = _container->Distance();
    _progressText = std::to_string(total) + "/" + std::to_string(target + total - current);
    if (_rewardProgressText) {
        _rewardProgressText->SetText(_progressText);
    }
}

// The default mine has its own tutorial state in the save, and other mines are looked up by id.
// Without a save no tutorial is due.
bool MineMiniGameBase::IsTutorialDue() const {
    const std::shared_ptr<MineAndFreePaidOffersArea> mines =
        CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (!mines) {
        return false;
    }
    return _minigameId == MineBaseSettings().DefaultMinigameId()
               ? mines->IsMinigameTutorialAvailable()
               : !mines->IsMinigameTutorialCompleted(_minigameId);
}

// The first progress in distance completes a tutorial that is still due. Completion is saved
// before the event is raised, so a listener that asks IsTutorialDue already sees the new state.
void MineMiniGameBase::OnRewardDistanceUpdated() {
    if (IsTutorialDue()) {
        // Needs no null check: IsTutorialDue has just returned true, which it does not do without
        // this area.
        const std::shared_ptr<MineAndFreePaidOffersArea> mines =
            CurrentSaveArea<MineAndFreePaidOffersArea>();
        if (_minigameId == MineBaseSettings().DefaultMinigameId()) {
            mines->CompleteMinigameTutorial();
        } else {
            mines->SetCompleteMinigameTutorial(_minigameId, true);
        }
        HideFinger();
        OnTutorialFinished.Raise();
    }
    UpdateRewardProgressBar();
}

void MineMiniGameBase::OnDistanceRewardAchieved(int, int, int) {
    // Taken now: a second reward reached before this chest opens moves the container's index
    // on, and each chest keeps its own reward.
    std::optional<std::vector<ResourceSet>> reward = _container->TryGetReward();
    if (!reward) {
        UpdateRewardProgressBar();
        return;
    }
    _pendingDistanceChests.push_back(std::move(*reward));
    // One routine serves the whole queue, so a reward reached while it runs is just appended. On
    // an inactive object the reward waits in the queue until OnEnable starts the routine.
    if (!_distanceChests.IsRunning() && IsActiveAndEnabled()) {
        _distanceChests = StartRoutine(DistanceChestsRoutine());
    }
}

// Opens the queued chests in order. Each goes through the same steps: let the cells settle, show a
// full bar, take the reward, show the loot, pause, free the bar, then wait until the loot has been
// shown.
Engine::Routine MineMiniGameBase::DistanceChestsRoutine() {
    while (!_pendingDistanceChests.empty()) {
        _isAnimatingChest = true;
        // Holds the chest back while the view is still updating its cells; without a view there is
        // nothing to wait for.
        co_yield Engine::WaitWhile{[this] {
            return _fieldView && _fieldView->UpdateCellsRoutineActive();
        }};
        // Both sides use the current depth, so the bar reads as full, for instance "50/50", until
        // UpdateRewardProgressBar writes the next goal.
        const int depth = _container->Distance();
        _progressText = std::to_string(depth) + "/" + std::to_string(depth);
        if (_rewardProgressText) {
            _rewardProgressText->SetText(_progressText);
        }
        // The bar fills, the flare plays and the chest icon punches before it opens.
        co_yield Engine::WaitForSecondsRealtime{0.25f + 0.15f + 0.15f + 0.45f};
        // Taken off the queue only once it opens, so that a stopped routine loses none.
        const std::vector<ResourceSet> reward = std::move(_pendingDistanceChests.front());
        _pendingDistanceChests.erase(_pendingDistanceChests.begin());
        // One count a type, the counts of a type added.
        std::vector<std::pair<ResourceType, int>> resources;
        // Merges repeated types in order of first appearance: 3 of A, 2 of B and 4 of A become 7
        // of A and 2 of B. Negative counts are taken as 0, and the addition saturates instead of
        // overflowing.
        for (const ResourceSet& set : reward) {
            const auto same =
                std::find_if(resources.begin(), resources.end(),
                             [&set](const auto& entry) { return entry.first == set.Type(); });
            if (same == resources.end()) {
                resources.emplace_back(set.Type(), std::max(set.Count(), 0));
            } else {
                same->second = Runtime::SafePlus(same->second, std::max(set.Count(), 0));
            }
        }
        // Tracking receives the reward as it was given, not the merged list.
        _container->GetSessionData().TrackProgessChestOpen(
            DistanceChestId, _container->TargetRewardDistance(), reward);
        {
            // The loot and its handles end here: the routine's frame, which this behaviour owns,
            // must hold no handle of the behaviour while it waits.
            MineChestLoot loot;
            loot.ChestType = MineSpecialContentType::ProgressChest;
            loot.TemplateId = _defaultChestTemplate;
            loot.Resources = std::move(resources);
            loot.Placement = DistanceRewardPlacement;
            loot.TitleKey = MineMiniGameField::ChestTitleKey;
            loot.ScreenChest = _rewardChest;
            const Engine::Ref<MineMiniGameField> field = _field;
            loot.GetResourceTarget = [field](ResourceType type) {
                return field ? field->GetResourceVfxTarget(type) : nullptr;
            };
            // Cleared before the loot is handed over: if LootShown ran during ShowChestLoot and
            // the flag were cleared afterwards, the final wait of this pass would never end.
            _distanceLootShown = false;
            loot.LootShown = [self = Engine::Ref<MineMiniGameBase>::From(this)] {
                if (self) {
                    self->_distanceLootShown = true;
                    if (self->_rewardChest) {
                        self->_rewardChest->SetActive(true);
                    }
                }
            };
            // The chest icon is hidden while the loot screen presents the chest. It comes back
            // with LootShown or after the pause, whichever is first.
            if (_rewardChest) {
                _rewardChest->SetActive(false);
            }
            MineMiniGameScreens::Current().ShowChestLoot(std::move(loot));
            SessionScreenServices::Current().ShowInterstitial(DistantChestInterstitial, [] {});
        }
        co_yield Engine::WaitForSecondsRealtime{ChestPauseSeconds};
        if (_rewardChest) {
            _rewardChest->SetActive(true);
        }
        // Must be cleared before the next call, which returns at once while the flag is set.
        _isAnimatingChest = false;
        UpdateRewardProgressBar();
        // The next chest waits for this one's loot.
        co_yield Engine::WaitUntil{[this] {
            return _distanceLootShown;
        }};
    }
}

// Offers the info screen by itself after a delay, at most once for this object. The conditions are
// tested when the delay ends, so an initialization that finishes in the meantime still counts. The
// sequence carries this object as its id, by which OnDestroy kills it.
void MineMiniGameBase::AnimateIn() {
    HideFinger();
    Engine::Tweens::Sequence()
        .AppendInterval(InfoDelaySeconds)
        .AppendCallback([self = Engine::Ref<MineMiniGameBase>::From(this)] {
            if (self && self->_isInitialized && self->_useTutorial && !self->_infoShown
                && self->IsTutorialDue()) {
                self->_infoShown = true;
                self->OpenInfoScreen();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Opened by the info button or by AnimateIn. _infoOpen is set before the screen is requested and
// cleared by its first callback, so further taps in between do nothing.
void MineMiniGameBase::OpenInfoScreen() {
    if (_infoOpen) {
        return;
    }
    _infoOpen = true;
    const Engine::Ref<MineMiniGameBase> self = Engine::Ref<MineMiniGameBase>::From(this);
    MineMiniGameInfoScreen::Show(
        [self](const Loomwork::UI::UntypedScreenValue&) {
            if (self) {
                self->_infoOpen = false;
            }
        },
        false, {},
        [self](MineMiniGameInfoScreen& screen) {
            if (self) {
                self->OnInfoScreenShown(screen);
            }
        });
}

// The tutorial finger waits until the player closes the info screen, and then appears only if the
// tutorial is still due. OnDisable drops the subscription, so closing the screen later does not
// bring up a finger on a disabled mine.
void MineMiniGameBase::OnInfoScreenShown(MineMiniGameInfoScreen& screen) {
    _infoClosed = screen.OnClosed.Subscribe([this] {
        _infoClosed.Reset();
        if (_isInitialized && IsTutorialDue()) {
            ShowFinger();
        }
    });
}

void MineMiniGameBase::ShowFinger() {
    if (!_tutorialPointer || !_field) {
        return;
    }
    // The finger points at the cell the field rates best among the visible ones. With no such
    // cell, or no overlay on it, no finger is shown.
    const std::optional<Engine::Vector2Int> cell = _field->GetBestVisibleCellForMine();
    const MineMiniGameCellView* overlay = cell ? _field->OverlayAt(cell->x, cell->y) : nullptr;
    if (overlay == nullptr) {
        return;
    }
    auto params = std::make_shared<MineLocalPointParams>();
    params->Position = overlay->Transform().LocalPosition();
    params->Offset = {0, FingerOffset, 0};
    params->ClicksCount = 1;
    // The position above is the overlay's local one, so the pointer is switched to local
    // coordinates before it is shown.
    _tutorialPointer->SetLocalPosition(true);
    _tutorialPointer->Show(std::move(params));
    _fingerCell = cell;
}

void MineMiniGameBase::HideFinger() {
    if (_tutorialPointer) {
        _tutorialPointer->HideImmediate();
    }
    _fingerCell.reset();
}

void MineMiniGameBase::OnEnable() {
    if (_isInitialized) {
        RestartRegeneration();
        // A chest whose routine stopped with the object opens now; the bar follows again.
        _isAnimatingChest = false;
        // The routine starts again from the front of the queue. A chest that was interrupted
        // before opening is still there and goes through its steps from the beginning.
        if (!_pendingDistanceChests.empty() && !_distanceChests.IsRunning()) {
            _distanceChests = StartRoutine(DistanceChestsRoutine());
        }
    }
}

void MineMiniGameBase::Awake() {
    if (_infoButton) {
        _infoButtonClicked = _infoButton->OnClick.Subscribe([this] { OpenInfoScreen(); });
    }
}

// Stops regeneration but leaves the queue of distance chests and the container's subscriptions in
// place, so rewards reached while disabled are kept for OnEnable.
void MineMiniGameBase::OnDisable() {
    StopRoutine(_regeneration);
    _infoClosed.Reset();
}

void MineMiniGameBase::OnDestroy() {
    // The delayed callback of AnimateIn is dropped first, so it cannot open the info screen during
    // teardown.
    Engine::Tweens::Kill(this);
    _infoButtonClicked.Reset();
    Unsubscribe();
}

// Ends the session's work and can be called again: by then the queue and the subscriptions are
// empty and _sessionOpen is false.
void MineMiniGameBase::Unsubscribe() {
    StopRoutine(_regeneration);
    // Stopped before the queue is paid out, so the routine cannot open a chest whose reward is
    // credited below.
    StopRoutine(_distanceChests);
    // Rewards reached but not yet shown are the player's all the same.
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        for (const std::vector<ResourceSet>& reward : _pendingDistanceChests) {
            for (const ResourceSet& set : reward) {
                if (set.Count() > 0) {
                    storage->AddResourceForPlayer(set.Type(), set.Count(), DistanceRewardPlacement);
                }
            }
        }
    }
    _pendingDistanceChests.clear();
    _isAnimatingChest = false;
    _infoClosed.Reset();
    // Subscriptions go before EndSession, so nothing the container raises while ending reaches
    // these handlers.
    _subscriptions.clear();
    if (_sessionOpen && _container) {
        _sessionOpen = false;
        _container->EndSession();
    }
}

// Stopping the old routine first keeps a single loop running, however often this is called.
void MineMiniGameBase::RestartRegeneration() {
    StopRoutine(_regeneration);
    if (IsActiveAndEnabled()) {
        _regeneration = StartRoutine(RegenerationRoutine());
    }
}

// Grants pickaxes earned over time and refreshes the timer on every pass. The save areas are
// looked up anew each time, so a pass without a save is skipped and a save that loads later is
// picked up.
Engine::Routine MineMiniGameBase::RegenerationRoutine() {
    while (true) {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        const std::shared_ptr<MineAndFreePaidOffersArea> mines =
            CurrentSaveArea<MineAndFreePaidOffersArea>();
        const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
        if (save && mines && storage) {
            MineMiniGame::SharedContainer& shared = mines->MineSharedContainer();
            const Runtime::DateTime now = GameSaveServices::Current().UtcNow();
            const int cap = MinerSubscriptionHandler::PickaxeToolCountLimit(MineBaseSettings());
            // Measured before the grant below, so with a cap of 5 a pass that raises the stock
            // from 4 to 5 still shows the timer, and the next pass shows the full sign.
            const bool full =
                storage->GetResourceForPlayer(ResourceType::MineMiniGameToolPickaxe) >= cap;
            if (full) {
                // The interval starts again once a pickaxe is used.
                shared.ResetBackgroundToolMiningTime(now);
            } else {
                // The stock held now, not the one last heard of, bounds the grant.
                WriteLiveStock();
                shared.UpdateToolRewards(*save, now);
            }
            // Without a running event the event pickaxes count as full.
            const std::optional<int> eventCap = RunningEventPickaxeCap();
            // The cap is tested for presence before it is read. Resetting the start time here
            // means that time spent full or without an event earns no event pickaxes.
            if (!eventCap
                || storage->GetResourceForPlayer(ResourceType::MinePickaxeEvent) >= *eventCap) {
                shared.ResetEventBackgroundToolMiningTime(now);
            } else {
                WriteLiveStock();
                shared.UpdateEventToolRewards(*save, now, eventCap);
            }
            if (_timerFull) {
                _timerFull->SetActive(full);
            }
            if (_timer) {
                _timer->SceneObject()->SetActive(!full);
                // Time left is the interval minus the time since its start: 30 minutes begun 12
                // minutes ago leave 18. It is worked out after the reset or grant above, so it
                // uses the updated start time, and std::max keeps it from going below zero.
                const Runtime::TimeSpan left =
                    Runtime::TimeSpan::FromMinutes(
                        MinerSubscriptionHandler::PickaxeToolMineTimeInMinutes(MineBaseSettings()))
                    - (now - shared.StartBackgroundToolMiningTime());
                float period = 0;
                _timer->SetText(Loomwork::Timer::TimerFormatter::ToTimerShortFormat(
                    std::max(left, Runtime::TimeSpan{}), period, true));
            }
        }
        // Stands outside the save check, so the loop also yields when there is no save; otherwise
        // it would spin without ever giving control back.
        co_yield Engine::WaitForSecondsRealtime{TimerSeconds};
    }
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameBase)
ENGINE_COMPONENT_TYPE(MineMiniGameBase)

}  // namespace Game
