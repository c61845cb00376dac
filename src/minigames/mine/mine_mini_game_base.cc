#include "minigames/mine/mine_mini_game_base.h"

#include <algorithm>
#include <utility>

#include "game/play/session_screen_services.h"
#include "minigames/mine/mine_mini_game_data_source.h"
#include "minigames/mine/mine_mini_game_field.h"
#include "minigames/mine/mine_mini_game_field_view.h"
#include "minigames/mine/mine_mini_game_mode.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/time_span.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {
namespace {

const GameSettings::MineMiniGameSettings& MineBaseSettings() {
    return GameSettings::Get().GetMineMiniGameSettings();
}

}  // namespace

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
    _useTutorial = useTutorial;
    if (_isInitialized || !container) {
        return;
    }
    _minigameId = mineId;
    MineMiniGameModeState::Set(mode);
    _container = std::move(container);
    _container->SetDataSource(MineMiniGameDataSource::BuiltIn(), mineId);
    if (_fieldView) {
        _fieldView->SetField(_field);
        _fieldView->Initialize(_container, mineId);
    }
    if (_field) {
        _field->Initialize(_container);
        _subscriptions.push_back(
            _field->ChestOpened.Subscribe([this] { FieldChestOpened().Raise(_minigameId); }));
    }
    _subscriptions.push_back(_container->RewardDistanceUpdated.Subscribe(
        this, &MineMiniGameBase::OnRewardDistanceUpdated));
    // The reached reward's counter starts again for the next one.
    _subscriptions.push_back(_container->DistanceRewardAchieved.Subscribe(
        [this](int, int, int) { UpdateRewardProgressBar(); }));
    _subscriptions.push_back(
        _container->CellDestroied.Subscribe([this](int x, int y, const MineMiniGame::Cell& cell) {
            OnCellDestroy().Raise(MineCellDestroyData{_minigameId, x, y, cell});
        }));
    _subscriptions.push_back(_container->DepthChanged.Subscribe(
        [this](int previous, int depth) { DepthChanged().Raise(_minigameId, previous, depth); }));
    _subscriptions.push_back(_container->OnIntestitialDistanceReached.Subscribe([this] {
        ArmInterstitial();
        const GameSettings::MineMiniGameSettingsData* data =
            MineBaseSettings().GetMiniGameSettings(_minigameId);
        if (data != nullptr && data->HasInterstitialDistance()) {
            SessionScreenServices::Current().ShowInterstitial(DepthInterstitial, [] {});
        }
    }));
    UpdateRewardProgressBar();
    _container->StartSession();
    _sessionOpen = true;
    _container->GetSessionData().TrackMiniGameResourceShow(
        _fieldView ? _fieldView->GetVisibleCellsWithResources() : std::vector<ResourceType>{});
    ArmInterstitial();
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        for (Runtime::ScopedSubscription& each :
             storage->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId), this,
                                               &MineMiniGameBase::OnPlayerResourceChanged)) {
            _subscriptions.push_back(std::move(each));
        }
    }
    WriteLiveStock();
    _isInitialized = true;
    RestartRegeneration();
}

void MineMiniGameBase::OnPlayerResourceChanged(ResourceType type, int, int, const std::string&) {
    if (type == ResourceType::MineMiniGameToolPickaxe || type == ResourceType::MinePickaxeEvent) {
        WriteLiveStock();
    }
}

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

void MineMiniGameBase::ArmInterstitial() {
    const GameSettings::MineMiniGameSettingsData* data =
        MineBaseSettings().GetMiniGameSettings(_minigameId);
    if (data != nullptr && data->HasInterstitialDistance()
        && _container->DistanceToInterstitial() < 1) {
        _container->TryResetInterstitialDistance(data->DistanceToInterstitial());
    }
}

void MineMiniGameBase::UpdateRewardProgressBar() {
    const int current = _container->RewardDistance();
    const int target = _container->TargetRewardDistance();
    const int total = _container->Distance();
    _progressText = std::to_string(total) + "/" + std::to_string(target + total - current);
    if (_rewardProgressText) {
        _rewardProgressText->SetText(_progressText);
    }
}

void MineMiniGameBase::OnRewardDistanceUpdated() {
    const std::shared_ptr<MineAndFreePaidOffersArea> mines =
        CurrentSaveArea<MineAndFreePaidOffersArea>();
    if (mines) {
        const bool isDefault = _minigameId == MineBaseSettings().DefaultMinigameId();
        const bool due = isDefault ? mines->IsMinigameTutorialAvailable()
                                   : !mines->IsMinigameTutorialCompleted(_minigameId);
        if (due) {
            if (isDefault) {
                mines->CompleteMinigameTutorial();
            } else {
                mines->SetCompleteMinigameTutorial(_minigameId, true);
            }
            OnTutorialFinished.Raise();
        }
    }
    UpdateRewardProgressBar();
}

void MineMiniGameBase::OnEnable() {
    if (_isInitialized) {
        RestartRegeneration();
    }
}

void MineMiniGameBase::OnDisable() {
    StopRoutine(_regeneration);
}

void MineMiniGameBase::OnDestroy() {
    Unsubscribe();
}

void MineMiniGameBase::Unsubscribe() {
    StopRoutine(_regeneration);
    _subscriptions.clear();
    if (_sessionOpen && _container) {
        _sessionOpen = false;
        _container->EndSession();
    }
}

void MineMiniGameBase::RestartRegeneration() {
    StopRoutine(_regeneration);
    if (IsActiveAndEnabled()) {
        _regeneration = StartRoutine(RegenerationRoutine());
    }
}

Engine::Routine MineMiniGameBase::RegenerationRoutine() {
    while (true) {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        const std::shared_ptr<MineAndFreePaidOffersArea> mines =
            CurrentSaveArea<MineAndFreePaidOffersArea>();
        const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
        if (save && mines && storage) {
            MineMiniGame::SharedContainer& shared = mines->MineSharedContainer();
            const Runtime::DateTime now = GameSaveServices::Current().UtcNow();
            const int cap = MineBaseSettings().GetPickaxeToolCountLimit(true);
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
            if (_timerFull) {
                _timerFull->SetActive(full);
            }
            if (_timer) {
                _timer->SceneObject()->SetActive(!full);
                const Runtime::TimeSpan left =
                    Runtime::TimeSpan::FromMinutes(
                        MineBaseSettings().GetPickaxeToolMineTimeInMinutes(false))
                    - (now - shared.StartBackgroundToolMiningTime());
                float period = 0;
                _timer->SetText(Loomwork::Timer::TimerFormatter::ToTimerShortFormat(
                    std::max(left, Runtime::TimeSpan{}), period, true));
            }
        }
        co_yield Engine::WaitForSecondsRealtime{TimerSeconds};
    }
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameBase)

}  // namespace Game
