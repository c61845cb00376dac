/*
 * Runs a shop tile in one of two modes, ad-or-ticket or resource price, over one shared cooldown.
 * An init picks the mode, hides the other mode's button, swaps the subscriptions and ends in
 * InitCooldown. A success raises Bought, then RestartCooldown stores the time through the owner's
 * writer, and UpdateTimerState reads it back to find the end, switch the roots and start the
 * countdown. When the countdown runs out it calls UpdateTimerState again, which makes the tile
 * available.
 */
#include "hud/buy_something_control.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/tarn_date_time_utils.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/time_span.h"
#include "save/game_save_services.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

namespace {

Runtime::DateTime GameNow() {
    return GameSaveServices::Current().UtcNow();
}

}  // namespace

void BuySomethingControl::SetParts(Parts parts) {
    _canvasGroup = std::move(parts.canvasGroup);
    _quantity = std::move(parts.quantity);
    _resourceButton = std::move(parts.resourceButton);
    _rewardedVideoButton = std::move(parts.rewardedVideoButton);
    _rewardedVideoAvailableRoot = std::move(parts.availableRoots);
    _rewardedVideoUnavailableRoot = std::move(parts.unavailableRoot);
    _timerText = std::move(parts.timerText);
    _rewardedButtonBlocker = std::move(parts.blocker);
}

void BuySomethingControl::SetQuantity(int quantity) {
    _goodsAmount = quantity;
    if (_quantity) {
        _quantity->SetText("x" + std::to_string(quantity));
    }
}

void BuySomethingControl::InitAsRewardedVideo(
    int quantity, float rewardCooldown, TimeReader getRewardedTime, TimeWriter setRewardedTime,
    const std::string& adsPlacement, const std::string& ticketPlacement, std::string slotName) {
    _slotName = std::move(slotName);
    SetQuantity(quantity);
    if (_resourceButton) {
        _resourceButton->SceneObject()->SetActive(false);
    }
    // Without this a late success of the hidden price button would still raise Bought in this
    // mode.
    _priceSucceeded = {};
    _priceShort = {};
    if (_rewardedVideoButton) {
        _rewardedVideoButton->SceneObject()->SetActive(true);
        _rewardedVideoButton->Initialize(adsPlacement, ticketPlacement);
        _ticketAdUsed = _rewardedVideoButton->TicketAdUseCompleted.Subscribe(
            [this](bool ticket, bool watched) { OnTicketAdUseCompleted(ticket, watched); });
    }
    InitCooldown(rewardCooldown, std::move(getRewardedTime), std::move(setRewardedTime));
}

void BuySomethingControl::InitAsResourcePrice(int quantity, ResourceType resource,
                                              int resourceAmount, std::string placement,
                                              std::string slotName, float rewardCooldown,
                                              TimeReader getRewardedTime,
                                              TimeWriter setRewardedTime) {
    _slotName = std::move(slotName);
    SetQuantity(quantity);
    if (_rewardedVideoButton) {
        _rewardedVideoButton->SceneObject()->SetActive(false);
    }
    _ticketAdUsed = {};
    _resource = resource;
    _resourceAmount = resourceAmount;
    if (_resourceButton) {
        _resourceButton->SceneObject()->SetActive(true);
        _resourceButton->Initialize(resource, resourceAmount, std::move(placement));
        _priceSucceeded = _resourceButton->SuccessPurchase.Subscribe([this] { OnPriceSuccess(); });
        _priceShort = _resourceButton->NotEnough.Subscribe(
            [this](ResourceType type, int amount) { NotEnoughResources.Raise(type, amount); });
    }
    InitCooldown(rewardCooldown, std::move(getRewardedTime), std::move(setRewardedTime));
}

void BuySomethingControl::InitCooldown(float rewardCooldown, TimeReader getRewardedTime,
                                       TimeWriter setRewardedTime) {
    _rewardCooldown = rewardCooldown;
    _getRewardedTime = std::move(getRewardedTime);
    _setRewardedTime = std::move(setRewardedTime);
    if (HasCooldown()) {
        UpdateTimerState();
        return;
    }
    if (_timerText) {
        _timerText->SceneObject()->SetActive(false);
    }
    // A tile with no cooldown is ready from the start, so it raises the same event a finished
    // cooldown does.
    OnCooldownTimerEnd.Raise();
}

void BuySomethingControl::ShowAvailable(bool available) {
    for (const auto& root : _rewardedVideoAvailableRoot) {
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(root, available);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_rewardedVideoUnavailableRoot,
                                                                  !available);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_rewardedButtonBlocker,
                                                                  !available);
    if (_timerText) {
        _timerText->SceneObject()->SetActive(!available);
    }
}

void BuySomethingControl::UpdateTimerState() {
    // HasCooldown also proves that the reader and writer are set; calling an empty std::function
    // would throw.
    if (!HasCooldown()) {
        return;
    }
    const Runtime::DateTime now = GameNow();
    // A stored time ahead of the clock (set back, or a restored save) counts as now, so the
    // tile is never locked for longer than one cooldown.
    const Runtime::DateTime last = Tarn::DateTimeUtils::Min(_getRewardedTime(), now);
    // The cooldown is in seconds and the helper takes minutes: 600 s becomes 10.0, so a success at
    // 12:00 ends its wait at 12:10.
    _timerEnd = Tarn::DateTimeUtils::SaturatingAddMinutes(last, _rewardCooldown / 60.0);
    // The end itself counts as over: with 600 s, a success 600 s ago is available and one 599 s
    // ago waits 1 s more.
    if (now >= _timerEnd) {
        ShowAvailable(true);
        OnCooldownTimerEnd.Raise();
        return;
    }
    ShowAvailable(false);
    // An earlier countdown is stopped first, since two at once would both redraw the text and both
    // report the end.
    StopRoutine(_timerRoutine);
    _timerRoutine = {};
    // An inactive tile takes the waiting look but gets no countdown; OnEnable starts one later.
    if (IsActiveAndEnabled()) {
        _timerRoutine = StartRoutine(Countdown());
    }
}

Engine::Routine BuySomethingControl::Countdown() {
    // The clock is read anew after each wait instead of counting ticks, so a jump of the game
    // clock shows at the next wake-up.
    for (Runtime::DateTime now = GameNow(); now < _timerEnd; now = GameNow()) {
        if (_timerText) {
            float period = 0;
            _timerText->SetText(Loomwork::Timer::TimerFormatter::ToTimerHoursMinutesFormat(
                _timerEnd - now, period, false));
        }
        co_yield Engine::WaitForSecondsRealtime{1};
    }
    // Cleared before the call because UpdateTimerState stops whatever routine the handle holds,
    // and if the stored time has moved on that would be this one.
    _timerRoutine = {};
    UpdateTimerState();
}

void BuySomethingControl::RestartCooldown() {
    if (HasCooldown()) {
        // The time must be written first, because UpdateTimerState gets it back through the
        // reader.
        _setRewardedTime(GameNow());
        UpdateTimerState();
    }
}

void BuySomethingControl::OnTicketAdUseCompleted(bool wasTicketUsed, bool wasAdWatched) {
    if (wasTicketUsed || wasAdWatched) {
        Bought.Raise(_goodsAmount, _slotName);
    }
    // A ticket reports (true, true), so it starts the cooldown as a watched ad does.
    if (wasAdWatched) {
        RestartCooldown();
    }
}

void BuySomethingControl::OnPriceSuccess() {
    // Bought goes out before the cooldown restarts, so a handler that reads the stored time still
    // sees the previous success.
    Bought.Raise(_goodsAmount, _slotName);
    RestartCooldown();
}

// Enabling a tile before its first init does nothing, as its cooldown is still 0.
void BuySomethingControl::OnEnable() {
    // The countdown stopped with the object: read the cooldown again rather than leave the
    // blocker over a button whose cooldown may have ended meanwhile.
    if (HasCooldown()) {
        UpdateTimerState();
    }
}

// The handlers capture this, so a button that outlives the tile must lose them here. Emptying the
// reader and writer releases what the owner's functions captured and makes HasCooldown false.
void BuySomethingControl::OnDestroy() {
    _ticketAdUsed = {};
    _priceSucceeded = {};
    _priceShort = {};
    _getRewardedTime = {};
    _setRewardedTime = {};
}

RUNTIME_RECORD_CONVERSIONS(BuySomethingControl)
ENGINE_COMPONENT_TYPE(BuySomethingControl)

}  // namespace Game
