#pragma once

// The upgrade screen's free-money button: a ticket (or a watched ad) through its ticket-or-ad
// module pays a money reward into the player's storage, after which a countdown button stands in
// its place until the cooldown of the upgrade settings has passed on the device's UTC clock;
// tapping the countdown says "wait_please_key" for 0.8 s. The amount is the handler's (the
// screen's progression) while the settings use progression, else the settings' amount. The
// cooldown is counted in 64-bit seconds, so a new save's smallest date-time reads as long past;
// a clock set back before the last reward shows the reward button again.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// Who owns the reward button: it tells the reward in money.
class IUpgradeRewardButtonHandler {
public:
    virtual ~IUpgradeRewardButtonHandler() = default;
    virtual int GetRewardButtonValue() const = 0;
};

enum class TimerRewardedButtonState : std::int32_t {
    None = -1,
    RewardButton = 0,
    Timer = 1,
};
RUNTIME_TYPE_NAME(TimerRewardedButtonState, "Game.TimerRewardedButtonState");

class TimerRewardedButton final : public Engine::Behaviour {
public:
    static constexpr float kWaitMessageSeconds = 0.8f;

    // `handler` must outlive the button's use (the screen that holds it).
    void Initialize(const IUpgradeRewardButtonHandler* handler, const std::string& adsPlacement,
                    const std::string& ticketPlacement, std::string sourcePlacement);

    TimerRewardedButtonState State() const { return _state; }

    // Seconds until the next reward while the countdown shows.
    float TimeLeft() const { return _time; }

    int MoneyAmount() const { return _moneyAmount; }

    // Raised after a reward was paid, with the amount.
    Runtime::Event<int> Rewarded;

    // Scene configuration, before the component wakes.
    void SetParts(Engine::Ref<TicketRewardedVideoButtonModule> module,
                  Engine::Ref<Engine::UI::UIText> rewardText,
                  Engine::Ref<Loomwork::UI::LoomButton> timerButton,
                  Engine::Ref<Engine::UI::UIText> timerText) {
        _ticketRewardedVideoButtonModule = std::move(module);
        _rewardText = std::move(rewardText);
        _timerButton = std::move(timerButton);
        _timerText = std::move(timerText);
    }

    template <class Self = TimerRewardedButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_rewardText", &Self::_rewardText), Field("_timerButton", &Self::_timerButton),
            Field("_timerText", &Self::_timerText), Field("_moneyAmount", &Self::_moneyAmount)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateMoneyAmount();
    void CheckState();
    void SetState(TimerRewardedButtonState state);
    void TimerWasPressed();
    void OnTicketAdUseCompleted(bool isTicket, bool isWatched);
    Engine::Routine Countdown();

    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Engine::UI::UIText> _rewardText;
    Engine::Ref<Loomwork::UI::LoomButton> _timerButton;
    Engine::Ref<Engine::UI::UIText> _timerText;
    float _time = 0;
    Engine::RoutineHandle _timerRoutine;
    bool _inCountdown = false;
    TimerRewardedButtonState _state = TimerRewardedButtonState::None;
    std::string _sourcePlacement;
    int _moneyAmount = 100;
    const IUpgradeRewardButtonHandler* _handler = nullptr;
    Runtime::ScopedSubscription _useCompleted;
    Runtime::ScopedSubscription _timerClick;
};

RUNTIME_TYPE_NAME(TimerRewardedButton, "Game.TimerRewardedButton");

// The conversions of the button's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TimerRewardedButton);

}  // namespace Game
