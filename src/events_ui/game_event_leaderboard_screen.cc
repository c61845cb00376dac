/*
 * Runs the event screen with its missions, leaderboard and club tabs. Loading stores the
 * parameters, a weak handle to the current controller and the active mission slot, then selects
 * the tab the parameters ask for. The mission buttons are drawn from the last selected slot and
 * redrawn by the challenge's events, which are listened to only while the missions tab is
 * selected. Closing goes through one guarded path that stops the pending tween and drops the
 * controller and mission subscriptions.
 */
#include "events_ui/game_event_leaderboard_screen.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "events/game_event_challenge.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_leaderboard_club_tab_page.h"
#include "events_ui/game_event_leaderboard_mission_tab.h"
#include "events_ui/leaderboard_button_effect.h"
#include "events_ui/leaderboard_tab_page.h"
#include "events_ui/play_button_message.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/screen_error_notification.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "settings/game_event_types.h"
#include "social/leaderboards_manager.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

GameEventLeaderboardScreen::GameEventLeaderboardScreen() = default;

GameEventLeaderboardScreen::~GameEventLeaderboardScreen() = default;

void GameEventLeaderboardScreen::Awake() {
    UIScreen::Awake();
    // The same flag also stops ShowPlayBubbleNotifier, so a message disabled here is not brought
    // back by a later hint request.
    if (_disablePlayButtonMessage && _playButtonMessage) {
        _playButtonMessage->SceneObject()->SetActive(false);
    }
}

void GameEventLeaderboardScreen::ShowPlayBubbleNotifier() {
    if (!_disablePlayButtonMessage && _playButtonMessage) {
        _playButtonMessage->ShowPlayButtonHint();
    }
}

// The buttons are bound once the screen's scene has made its parts.
void GameEventLeaderboardScreen::Start() {
    // The list owns the button subscriptions, whose handlers capture this screen; it is emptied
    // again in OnDestroy. Each button is optional, and a missing one simply gets no handler.
    _taps.clear();
    if (_closeButton) {
        _taps.push_back(_closeButton->OnClick.Subscribe([this] { InternalClose(); }));
    }
    if (_missionsTab) {
        _taps.push_back(_missionsTab->OnClick.Subscribe([this] { SelectTab(Tab::Missions); }));
    }
    if (_leaderboardsTab) {
        _taps.push_back(
            _leaderboardsTab->OnClick.Subscribe([this] { SelectTab(Tab::Leaderboards); }));
    }
    if (_clubTab) {
        _taps.push_back(_clubTab->OnClick.Subscribe([this] { SelectTab(Tab::Club); }));
    }
    if (_premiumButton) {
        _taps.push_back(_premiumButton->OnClick.Subscribe([this] {
            const auto controller = _gameEventsController.lock();
            // The controller is held weakly and looked up at the tap, because the event may have
            // ended or lost its premium settings since the button was shown.
            if (controller != nullptr && controller->GetActiveEventPremiumSettings() != nullptr) {
                controller->OpenSuperPremiumPopup(controller->ActiveEventPremiumProductId(),
                                                  IAPPremiumPassType::SinglePass);
            }
        }));
    }
}

// The banner listens while the screen is enabled, once the board's manager exists.
void GameEventLeaderboardScreen::OnEnable() {
    UIScreen::OnEnable();
    // Dropping the old subscription first means that enabling without a manager leaves none
    // behind. The banner then stays silent until an enabling that finds one.
    _errors.Reset();
    if (const Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance()) {
        _errors = manager->ErrorHandled.Subscribe(
            [this](const LeaderboardsManager::Status& status) { ShowLeaderboardError(status); });
    }
}

void GameEventLeaderboardScreen::OnDisable() {
    _errors.Reset();
    UIScreen::OnDisable();
}

void GameEventLeaderboardScreen::ShowLeaderboardError(
    const Sunmeadow::Nakama::NakamaOperationStatus& status) {
    if (!_errorNotification) {
        return;
    }
    // Other results are left to the notification's own handling. An operation aborted by the
    // client carries its reason in the message, which is used below as the text key unless it
    // reports a wrong board id.
    if (status.code != Sunmeadow::Nakama::NakamaResultCode::ClientAbortedError) {
        _errorNotification->ShowNakamaErrorIfNecessary(status);
        return;
    }
    static constexpr std::string_view kExpiredPrefix = "wrong leaderboard id: ";
    // The size is tested first because this form of std::equal reads as many characters from the
    // message as the prefix has. The case is ignored, so "Wrong leaderboard id: race_lb" matches
    // and shows the expired key, while a shorter message such as "wrong" is passed on as it is.
    const bool expired = status.message.size() >= kExpiredPrefix.size()
                         && std::equal(kExpiredPrefix.begin(), kExpiredPrefix.end(),
                                       status.message.begin(), [](char a, char b) {
                                           // std::tolower is undefined for negative values other
                                           // than EOF, which a plain char can hold for non-ASCII
                                           // bytes, hence the casts.
                                           return std::tolower(static_cast<unsigned char>(a))
                                                  == std::tolower(static_cast<unsigned char>(b));
                                       });
    _errorNotification->ShowErrorWithKey(expired ? "lb_expired_key" : status.message, false);
}

void GameEventLeaderboardScreen::OnLoaded(const GameEventScreenParameters& parameters) {
    _screenParameters = parameters;
    const auto controller = GameEventsController::Current();
    _gameEventsController = controller;
    // Subscriptions from an earlier load go before new ones are made, so one purchase or
    // completion is handled once.
    _subscriptions.clear();
    const auto record = controller ? controller->Challenge().Record() : nullptr;
    // This must be set before the tab is selected at the end, since the missions tab draws its
    // buttons from this slot. Without a controller or a record it is null, and the golden ticket
    // shows.
    _lastSlotSelected = record ? record->ActiveMissionSlot() : nullptr;
    if (controller != nullptr) {
        _subscriptions.push_back(
            controller->PremiumPurchased.Subscribe([this] { UpdatePremiumButton(); }));
        _subscriptions.push_back(controller->EventCompleted.Subscribe(
            [this](IGameEventsController&, const std::string&) { InternalClose(); }));
    }
    UpdatePremiumButton();
    UIScreen::OnLoaded(parameters);
    // An automatic opening is followed by the event's info screen; input waits for it.
    if (controller != nullptr && controller->IsInfoScreenDueOnStart(parameters)) {
        // While input is off, the back button is suppressed as well, so the player cannot leave
        // during the delay that way.
        SetInteractable(false);
        // The sequence carries this screen's id so that Close and OnDestroy can kill it before its
        // callback touches a closed or destroyed screen. Unscaled time lets the delay run out even
        // when the game's time scale is zero.
        Engine::Tweens::Sequence()
            .AppendInterval(kInfoScreenDelaySeconds)
            .AppendCallback([this] {
                SetInteractable(true);
                if (const auto owner = _gameEventsController.lock()) {
                    owner->OpenEventInfoScreen();
                }
            })
            .SetId(Engine::TweenId(this))
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
    // A missing target page counts as None and, like any section not listed here, opens the
    // missions tab.
    switch (parameters.targetPage.value_or(GameEventScreenSectionType::None)) {
    case GameEventScreenSectionType::Products:
        SelectTab(Tab::Club);
        break;
    case GameEventScreenSectionType::Leaderboards:
        SelectTab(Tab::Leaderboards);
        break;
    default:
        SelectTab(Tab::Missions);
    }
}

// The board fetches on every selection, from the manager's cache when it may; the missions page
// is built on its first, and the club page fills itself as it first shows.
void GameEventLeaderboardScreen::SelectTab(Tab tab) {
    // Choosing the tab already selected does nothing, so repeated taps neither fetch the board
    // again nor renew the mission subscriptions.
    if (_selectedTab == tab) {
        return;
    }
    _selectedTab = tab;
    if (_missionsPage) {
        _missionsPage->SceneObject()->SetActive(tab == Tab::Missions);
    }
    if (_leaderboardPage) {
        _leaderboardPage->SetIsSelected(tab == Tab::Leaderboards);
    }
    if (_clubPage) {
        _clubPage->SceneObject()->SetActive(tab == Tab::Club);
    }
    if (tab == Tab::Missions) {
        if (_missionsPage) {
            _missionsPage->InitializeTab(_gameEventsController, *this);
        }
        SubscribeMissionEvents();
        // This call hides the golden ticket, and the next one decides whether it shows. In the
        // reverse order a locked or empty slot would lose its ticket.
        SetMissionButtonsRootVisibility(true);
        ManageButtonsByMissionState(_lastSlotSelected.get());
        return;
    }
    // Away from the missions tab the buttons must not follow mission events, which could bring
    // them or the golden ticket back into a changed state. Selecting the missions tab subscribes
    // again and redraws from the last slot.
    _missionSubscriptions.clear();
    SetMissionButtonsRootVisibility(false);
    if (tab == Tab::Leaderboards && _leaderboardPage) {
        _leaderboardPage->RefreshLeaderboardData(false, true);
    }
}

void GameEventLeaderboardScreen::SubscribeMissionEvents() {
    // Clearing first keeps one handler per event, and leaves none when the controller is gone.
    _missionSubscriptions.clear();
    const auto controller = _gameEventsController.lock();
    if (controller == nullptr) {
        return;
    }
    GameEventChallenge& challenge = controller->Challenge();
    _missionSubscriptions.push_back(
        challenge.MissionStateChanged.Subscribe([this](GameEventActiveChallengeMission& mission) {
            // Changes are reported for missions of other slots too; comparing addresses redraws
            // only for the mission in the selected slot.
            if (_lastSlotSelected && _lastSlotSelected->ActiveSlotMission().get() == &mission) {
                ManageButtonsByMissionState(_lastSlotSelected.get());
            }
        }));
    _missionSubscriptions.push_back(challenge.SlotSelected.Subscribe(
        [this, &challenge](GameEventLeaderboardChallengeMissionSlotData& slot) {
            const auto record = challenge.Record();
            // Selecting the same slot again changes nothing, and without a record there is no
            // shared pointer to take the slot from.
            if (_lastSlotSelected.get() == &slot || record == nullptr) {
                return;
            }
            // The selection holds the slot as the record does.
            for (const auto& held : record->CurrentActiveMissions()) {
                // The event passes a plain reference, so the matching shared pointer is found by
                // address, and the selection then shares ownership of the slot. A slot that is not
                // among the record's current ones leaves the selection unchanged.
                if (held.get() == &slot) {
                    InitializeDefaultButtonState(held);
                }
            }
        }));
    _missionSubscriptions.push_back(challenge.SlotLockStateChanged.Subscribe(
        [this](GameEventLeaderboardChallengeMissionSlotData& slot) {
            if (_lastSlotSelected.get() == &slot) {
                ManageButtonsByMissionState(&slot);
            }
        }));
}

void GameEventLeaderboardScreen::InitializeDefaultButtonState(
    std::shared_ptr<GameEventLeaderboardChallengeMissionSlotData> slot) {
    _lastSlotSelected = std::move(slot);
    ManageButtonsByMissionState(_lastSlotSelected.get());
}

void GameEventLeaderboardScreen::SetMissionButtonsRootVisibility(bool isVisible) {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_missionButtonsRoot, isVisible);
    // The ticket is the opposite of the buttons' root: it shows on the leaderboard and club tabs,
    // and on the missions tab only when ManageButtonsByMissionState turns it on.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_goldenTicketButton, !isVisible);
}

// A fresh mission can start, a running one be cancelled, a completed one be collected and a
// failed one be cancelled; without an unlocked slot the golden ticket shows instead.
void GameEventLeaderboardScreen::ManageButtonsByMissionState(
    const GameEventLeaderboardChallengeMissionSlotData* slot) {
    // A button that shows plays its effect, when it has one.
    const auto show = [](const Engine::Ref<Loomwork::UI::LoomButton>& button, bool shown) {
        if (!button) {
            return;
        }
        button->SceneObject()->SetActive(shown);
        if (const auto effect = button->SceneObject()->GetComponent<LeaderboardButtonEffect>();
            effect && shown) {
            effect->Play();
        }
    };
    // Everything is hidden first, so each branch below only has to turn on what its state needs.
    show(_lbMissionStartButton, false);
    show(_lbMissionCancelButton, false);
    show(_lbMissionCompleteButton, false);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_goldenTicketButton, false);
    const auto mission = slot ? slot->ActiveSlotMission() : nullptr;
    // The null test comes first because the lock is read through the slot. A missing slot, a
    // locked one and one without a mission all end up with the ticket alone.
    if (slot == nullptr || slot->IsLocked() || mission == nullptr) {
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_goldenTicketButton, true);
    } else if (!mission->IsStarted() || mission->IsCompleted() || mission->IsFailed()) {
        // A mission that has not started and is neither failed nor completed gets only the start
        // button. One that started and then failed gives false, true, false here, so only cancel
        // shows.
        show(_lbMissionStartButton, !mission->IsStarted());
        show(_lbMissionCancelButton, mission->IsFailed());
        show(_lbMissionCompleteButton, mission->IsCompleted());
    } else {
        show(_lbMissionCancelButton, true);
    }
    if (!_missionsPage) {
        return;
    }
    // Without a slot the completion effects are stopped; otherwise the missions page works out
    // again which should run, even if the slot is locked.
    if (slot == nullptr) {
        _missionsPage->StopCompleteEffects();
    } else {
        _missionsPage->UpdateCompleteEffects();
    }
}

void GameEventLeaderboardScreen::UpdatePremiumButton() {
    const auto controller = _gameEventsController.lock();
    if (_premiumButton) {
        // The button shows only while the active event has premium settings and its premium is not
        // yet bought. PremiumPurchased calls this again, which hides the button after a purchase.
        _premiumButton->SceneObject()->SetActive(
            controller != nullptr && controller->GetActiveEventPremiumSettings() != nullptr
            && !controller->IsActiveEventPremiumPurchased());
    }
}

void GameEventLeaderboardScreen::InternalClose() {
    if (!_isClosed) {
        Close({});
    }
}

void GameEventLeaderboardScreen::ForceClose(std::function<void()> onClosed) {
    if (onClosed) {
        // The callback is added before closing starts, so it is already in place if the close
        // reports its end at once.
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
    // The flag is set before the base class closes, so a handler that asks for another close
    // during it returns early.
    _isClosed = true;
    Engine::Tweens::Kill(Engine::TweenId(this));
    _subscriptions.clear();
    _missionSubscriptions.clear();
    UIScreen::Close(result);
}

void GameEventLeaderboardScreen::OnDestroy() {
    // A screen can be destroyed without having been closed, so the tween and the subscriptions
    // that capture it are dropped here too. After a normal close these calls find nothing left,
    // apart from the button taps, which Close leaves in place.
    Engine::Tweens::Kill(Engine::TweenId(this));
    _subscriptions.clear();
    _missionSubscriptions.clear();
    _taps.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboardScreen)
ENGINE_COMPONENT_TYPE(GameEventLeaderboardScreen)

}  // namespace Game
