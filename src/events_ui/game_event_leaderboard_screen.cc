#include "events_ui/game_event_leaderboard_screen.h"

#include <utility>

#include "events/game_event_challenge.h"
#include "events/game_events_controller.h"
#include "events_ui/leaderboard_tab_page.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "settings/game_event_types.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

enum LeaderboardSlotAction {
    kLeaderboardStart,
    kLeaderboardSkip,
    kLeaderboardReward
};

void ShowLeaderboardButton(const std::vector<Engine::Ref<Loomwork::UI::LoomButton>>& buttons,
                           std::size_t index, bool shown) {
    if (index < buttons.size() && buttons[index]) {
        buttons[index]->SceneObject()->SetActive(shown);
    }
}

}  // namespace

GameEventLeaderboardScreen::GameEventLeaderboardScreen() = default;

GameEventLeaderboardScreen::~GameEventLeaderboardScreen() = default;

// The buttons are bound once the screen's scene has made its parts.
void GameEventLeaderboardScreen::Start() {
    _taps.clear();
    if (_closeButton) {
        _taps.push_back(_closeButton->OnClick.Subscribe([this] { InternalClose(); }));
    }
    const auto bind = [this](const std::vector<Engine::Ref<Loomwork::UI::LoomButton>>& buttons,
                             int action) {
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            if (buttons[index]) {
                _taps.push_back(buttons[index]->OnClick.Subscribe(
                    [this, index, action] { OnSlotButton(index, action); }));
            }
        }
    };
    bind(_startButtons, kLeaderboardStart);
    bind(_skipButtons, kLeaderboardSkip);
    bind(_rewardButtons, kLeaderboardReward);
    if (_missionsTab) {
        _taps.push_back(_missionsTab->OnClick.Subscribe([this] { SelectTab(Tab::Missions); }));
    }
    if (_leaderboardsTab) {
        _taps.push_back(
            _leaderboardsTab->OnClick.Subscribe([this] { SelectTab(Tab::Leaderboards); }));
    }
    if (_premiumButton) {
        _taps.push_back(_premiumButton->OnClick.Subscribe([this] {
            const auto controller = _gameEventsController.lock();
            if (controller != nullptr && controller->GetActiveEventPremiumSettings() != nullptr) {
                controller->OpenSuperPremiumPopup(controller->ActiveEventPremiumProductId(),
                                                  IAPPremiumPassType::SinglePass);
            }
        }));
    }
}

void GameEventLeaderboardScreen::OnLoaded(const GameEventScreenParameters& parameters) {
    _screenParameters = parameters;
    const auto controller = GameEventsController::Current();
    _gameEventsController = controller;
    _subscriptions.clear();
    if (controller != nullptr) {
        GameEventChallenge& challenge = controller->Challenge();
        _subscriptions.push_back(challenge.MissionStateChanged.Subscribe(
            [this](GameEventActiveChallengeMission&) { UpdateButtons(); }));
        _subscriptions.push_back(challenge.SlotLockStateChanged.Subscribe(
            [this](GameEventLeaderboardChallengeMissionSlotData&) { UpdateButtons(); }));
        _subscriptions.push_back(
            controller->PremiumPurchased.Subscribe([this] { UpdateButtons(); }));
        _subscriptions.push_back(controller->EventCompleted.Subscribe(
            [this](IGameEventsController&, const std::string&) { InternalClose(); }));
    }
    UpdateButtons();
    UIScreen::OnLoaded(parameters);
    SelectTab(parameters.targetPage == GameEventScreenSectionType::Leaderboards ? Tab::Leaderboards
                                                                                : Tab::Missions);
}

// The leaderboard page fetches on every selection, from the manager's cache when it may.
void GameEventLeaderboardScreen::SelectTab(Tab tab) {
    if (_selectedTab == tab) {
        return;
    }
    _selectedTab = tab;
    if (_missionsPage) {
        _missionsPage->SetActive(tab == Tab::Missions);
    }
    if (_leaderboardPage) {
        _leaderboardPage->SetIsSelected(tab == Tab::Leaderboards);
        if (tab == Tab::Leaderboards) {
            _leaderboardPage->RefreshLeaderboardData(false, true);
        }
    }
}

void GameEventLeaderboardScreen::UpdateButtons() {
    const auto controller = _gameEventsController.lock();
    const auto record = controller ? controller->Challenge().Record() : nullptr;
    if (_premiumButton) {
        _premiumButton->SceneObject()->SetActive(
            controller != nullptr && controller->GetActiveEventPremiumSettings() != nullptr
            && !controller->IsActiveEventPremiumPurchased());
    }
    const std::size_t count =
        std::max({_startButtons.size(), _skipButtons.size(), _rewardButtons.size()});
    for (std::size_t index = 0; index < count; ++index) {
        const auto& slots =
            record ? record->CurrentActiveMissions()
                   : std::vector<std::shared_ptr<GameEventLeaderboardChallengeMissionSlotData>>();
        const auto slot = index < slots.size() ? slots[index] : nullptr;
        const auto mission = slot ? slot->ActiveSlotMission() : nullptr;
        const bool open = mission != nullptr && !slot->IsLocked();
        ShowLeaderboardButton(_startButtons, index,
                              open && mission->IsValidForChallenge()
                                  && !record->HasActiveMission());
        ShowLeaderboardButton(_skipButtons, index,
                              open && !mission->IsCompleted() && !mission->IsFailed());
        ShowLeaderboardButton(_rewardButtons, index,
                              mission != nullptr && mission->IsCompleted()
                                  && !mission->RewardWasTaken());
    }
}

void GameEventLeaderboardScreen::OnSlotButton(std::size_t index, int action) {
    const auto controller = _gameEventsController.lock();
    const auto record = controller ? controller->Challenge().Record() : nullptr;
    if (record == nullptr || index >= record->CurrentActiveMissions().size()
        || record->CurrentActiveMissions()[index] == nullptr) {
        return;
    }
    // Held: the slot may be replaced while the challenge handles the tap.
    const auto slot = record->CurrentActiveMissions()[index];
    GameEventChallenge& challenge = controller->Challenge();
    switch (action) {
    case kLeaderboardStart:
        challenge.StartMission(*slot);
        break;
    case kLeaderboardSkip:
        challenge.StopMission(*slot, false, false);
        break;
    default:
        challenge.GetSlotReward(*slot);
        break;
    }
    UpdateButtons();
}

void GameEventLeaderboardScreen::InternalClose() {
    if (!_isClosed) {
        Close({});
    }
}

void GameEventLeaderboardScreen::ForceClose(std::function<void()> onClosed) {
    if (onClosed) {
        ScreenClosed().Add([onClosed = std::move(onClosed)](const auto&) { onClosed(); });
    }
    InternalClose();
}

void GameEventLeaderboardScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (Interactable()) {
        InternalClose();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Once per opening, whatever asks for it.
void GameEventLeaderboardScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (_isClosed) {
        return;
    }
    _isClosed = true;
    _subscriptions.clear();
    UIScreen::Close(result);
}

void GameEventLeaderboardScreen::OnDestroy() {
    _subscriptions.clear();
    _taps.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboardScreen)

}  // namespace Game
