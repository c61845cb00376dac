/*
 * Runs a button that pays money for a ticket or an ad and then makes the player wait out a
 * cooldown. CheckState compares the saved time of the last reward with the device clock and picks
 * one of two states: the pay button, or a timer button with a running countdown. A watched payment
 * credits the money, saves the new time and checks the state again, which starts the wait. When
 * the countdown runs out it goes back to CheckState, so the clock and not the frame count decides
 * when the reward returns.
 */
#include "hud/timer_rewarded_button.h"

#include <memory>
#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/time_span.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"
#include "ui/screens/alerts_service.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

namespace {

// The countdown's text runs this much ahead, so it never reads 0 while still waiting.
constexpr float kTextLead = 0.3f;

// Switches the component's whole scene object; a part that isn't configured is skipped.
void SetShown(const auto& component, bool shown) {
    if (component) {
        component->SceneObject()->SetActive(shown);
    }
}

}  // namespace

void TimerRewardedButton::Initialize(const IUpgradeRewardButtonHandler* handler,
                                     const std::string& adsPlacement,
                                     const std::string& ticketPlacement,
                                     std::string sourcePlacement) {
    // Stored before UpdateMoneyAmount, which asks it for the value. The pointer is not owned, so
    // the handler must live as long as the button may use it; null is allowed and selects the
    // fixed amount.
    _handler = handler;
    _sourcePlacement = std::move(sourcePlacement);
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->Initialize(adsPlacement, ticketPlacement);
    }
    UpdateMoneyAmount();
    CheckState();
}

void TimerRewardedButton::UpdateMoneyAmount() {
    const UpgradeSettings& settings = GameSettings::Get().GetUpgradeSettings();
    // The handler's value needs both the setting and a handler; otherwise the amount from the
    // settings applies.
    _moneyAmount = settings.UpgradeScreenMoneyUseProgression() && _handler != nullptr
                       ? _handler->GetRewardButtonValue()
                       : settings.UpgradeScreenMoneyAmount();
    if (_rewardText) {
        _rewardText->SetText("+" + std::to_string(_moneyAmount));
    }
}

void TimerRewardedButton::CheckState() {
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    const int cooldown = GameSettings::Get().GetUpgradeSettings().UpgradeScreenMoneyTime();
    // Stands for "no wait": it stays when there is no save, and the range check below then picks
    // the reward button.
    std::int64_t elapsed = -1;
    if (save) {
        // Whole seconds in 64 bits: a new save's smallest date-time is billions of seconds ago.
        const Runtime::TimeSpan since =
            GameSaveServices::Current().DeviceUtcNow() - save->LastUpgradeScreenMoneyTime();
        // The sign is tested before the division, because half a second in the future would
        // truncate to 0 and read as a reward just taken. A clock set back before the last reward
        // thus ends the wait.
        elapsed = since.Ticks() < 0 ? -1 : since.Ticks() / Runtime::TimeSpan::TicksPerSecond;
    }
    // With a cooldown of 60, 45.9 seconds count as 45 and leave 15; at 60 the reward is due.
    // Dropping the fraction can lengthen the wait by under a second but doesn't shorten it.
    if (elapsed >= 0 && elapsed < cooldown) {
        // Set even when the state is already Timer: SetState then returns early, and the running
        // countdown goes on from this new value.
        _time = static_cast<float>(cooldown - elapsed);
        SetState(TimerRewardedButtonState::Timer);
    } else {
        SetState(TimerRewardedButtonState::RewardButton);
    }
}

void TimerRewardedButton::SetState(TimerRewardedButtonState state) {
    // Keeps a repeated check from starting a second countdown or refreshing the module again.
    if (state == _state) {
        return;
    }
    _state = state;
    if (state == TimerRewardedButtonState::Timer) {
        SetShown(_ticketRewardedVideoButtonModule, false);
        SetShown(_timerButton, true);
        StopRoutine(_timerRoutine);
        _timerRoutine = StartRoutine(Countdown());
    } else if (state == TimerRewardedButtonState::RewardButton) {
        UpdateMoneyAmount();
        SetShown(_ticketRewardedVideoButtonModule, true);
        SetShown(_timerButton, false);
        // When the countdown itself led here, it must not be stopped from within its own step; it
        // sees the new state and returns.
        if (!_inCountdown) {
            StopRoutine(_timerRoutine);
        }
        if (_ticketRewardedVideoButtonModule) {
            // Shown again, the module applies its state anew.
            _ticketRewardedVideoButtonModule->UpdateState();
        }
    }
}

// Shows the remaining time, waits for the engine to resume it, then subtracts the frame's time. At
// zero it asks CheckState: if the clock still leaves 2 seconds, _time becomes 2 and the loop
// continues, otherwise the state changes and the routine ends.
Engine::Routine TimerRewardedButton::Countdown() {
    for (;;) {
        if (_timerText) {
            float period = 0;
            _timerText->SetText(Loomwork::Timer::TimerFormatter::ToTimerShortFormat(
                Runtime::TimeSpan::FromSeconds(_time + kTextLead), period, true));
        }
        co_yield nullptr;
        _time -= Engine::Time::DeltaTime();
        if (_time <= 0) {
            // Either the reward is due, or the clock moved and the count goes on from it; the
            // routine ends itself rather than being stopped from inside.
            _inCountdown = true;
            UpdateMoneyAmount();
            CheckState();
            _inCountdown = false;
            if (_state != TimerRewardedButtonState::Timer) {
                co_return;
            }
        }
    }
}

void TimerRewardedButton::TimerWasPressed() {
    Loomwork::AlertsServiceExtensions::TryShowLocalizedMessage("wait_please_key",
                                                               kWaitMessageSeconds);
}

void TimerRewardedButton::OnTicketAdUseCompleted(bool, bool isWatched) {
    // An unwatched ad pays nothing and starts no cooldown, so the button stays ready for another
    // try. The first flag plays no part.
    if (!isWatched) {
        return;
    }
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        // Credits the amount the button was showing, before it is computed anew below.
        storage->AddResource(std::string(PlayerStorage::kPlayerStorageId), ResourceType::Money,
                             _moneyAmount, _sourcePlacement, false);
    }
    if (const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>()) {
        // Must be saved before CheckState runs, which reads this time to start the wait; with the
        // old time the button would be offered again at once.
        save->SetLastUpgradeScreenMoneyTime(GameSaveServices::Current().DeviceUtcNow());
        save->SetUpgradeScreenMoneyRewardUseCount(save->UpgradeScreenMoneyRewardUseCount() + 1);
    }
    // Kept because UpdateMoneyAmount may replace _moneyAmount with the next reward's value, while
    // listeners must hear what was paid. They are told last, once the save and the button's state
    // are up to date.
    const int paid = _moneyAmount;
    UpdateMoneyAmount();
    CheckState();
    Rewarded.Raise(paid);
}

void TimerRewardedButton::Awake() {
    if (_ticketRewardedVideoButtonModule) {
        // The subscriptions are kept in members so that OnDestroy can end them; both handlers use
        // this object and must not be called after it is gone.
        _useCompleted = _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            this, &TimerRewardedButton::OnTicketAdUseCompleted);
    }
    if (_timerButton) {
        _timerClick = _timerButton->OnClick.Subscribe([this] { TimerWasPressed(); });
    }
}

void TimerRewardedButton::OnDestroy() {
    _useCompleted.Reset();
    _timerClick.Reset();
}

RUNTIME_RECORD_CONVERSIONS(TimerRewardedButton)

}  // namespace Game
