/*
 * Runs a stall that offers resource orders one after another, with cooldowns between them and an
 * optional limit that refills at a saved time. UpdateState is the central decision: it opens the
 * next order, waits out a cooldown or shows that there are no orders. A filled order comes in
 * through OnFull, which counts the stage and returns to UpdateState, either at once or after the
 * production animation. The receiver holds the stage count, the cooldown timer and the refresh
 * time, so most methods read their state from there. Two small components support the limit: one
 * saves the refresh time from an event, the other checks for a refill when the session starts
 * running.
 */
#include "buildings/unlimited_stage_unlockable_by_resource.h"

#include <algorithm>
#include <cmath>

#include "buildings/buildings_component_types.h"
#include "game/play/game_session.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "production/production_services.h"
#include "save/game_save_services.h"
#include "save/pass_seasons_area.h"

namespace Game {

// The event is a function-local static shared by all stalls, so a listener tells them apart by the
// stall passed as argument.
Runtime::Event<UnlimitedStageUnlockableByResource&>&
UnlimitedStageUnlockableByResource::OnCreateOrder() {
    static Runtime::Event<Stall&> event;
    return event;
}

Runtime::Event<UnlimitedStageUnlockableByResource&>&
UnlimitedStageUnlockableByResource::OnRemoveOrder() {
    static Runtime::Event<Stall&> event;
    return event;
}

// The second argument is the receiver's resource total at the time of the update.
Runtime::Event<UnlimitedStageUnlockableByResource&, int>&
UnlimitedStageUnlockableByResource::OnOrderUpdated() {
    static Runtime::Event<Stall&, int> event;
    return event;
}

// Only stores the parts. Subscriptions and the first decision are made in OnEnable, so a receiver
// set while the stall is already enabled is not listened to until the next enable.
void UnlimitedStageUnlockableByResource::SetParts(Parts parts) {
    _resourceReceiver = std::move(parts.receiver);
    _resourceSearchTrigger = std::move(parts.searchTrigger);
    _noOrdersRoot = std::move(parts.noOrdersRoot);
    _skipTimehandler = std::move(parts.skipHandler);
    _reviveTimer = std::move(parts.reviveTimer);
    _timerView = std::move(parts.timerView);
    _processAnimator = std::move(parts.processAnimator);
    _parts = std::move(parts.parts);
    _actions = std::move(parts.actions);
    _noOrdersActions = std::move(parts.noOrdersActions);
    _receiveResourceActions = std::move(parts.receiveResourceActions);
}

// An interval of 0 means there is no cooldown. With an interval of 30 the stall is busy at 12
// seconds and no longer busy at exactly 30.
bool UnlimitedStageUnlockableByResource::IsBusy() {
    if (!_resourceReceiver) {
        return false;
    }
    const TimeContainer& timer = TimerContainer();
    return timer.Interval() > 0 && timer.Timer() < timer.Interval();
}

int UnlimitedStageUnlockableByResource::PurchasedStages() const {
    return _resourceReceiver ? _resourceReceiver->PurchasedStages() : 0;
}

// Needs a receiver; callers check for one first or run only when there is one. The reference
// points into the receiver's own timer, so changes made through it are seen by a running cooldown.
TimeContainer& UnlimitedStageUnlockableByResource::TimerContainer() {
    return _resourceReceiver->GetTimeContainer();
}

// Numbers the order in progress from 1: with three stages purchased, a receiver called "Stall"
// gives "Stall_order_mission_4".
std::string UnlimitedStageUnlockableByResource::GetMissionID() const {
    const std::string id = _resourceReceiver ? _resourceReceiver->Id() : std::string();
    return id + "_order_mission_" + std::to_string(PurchasedStages() + 1);
}

// Holds until UpdateStageProductionTime next computes the interval and overwrites it. A running
// WaitReward reads the interval on each frame, so it follows the change.
void UnlimitedStageUnlockableByResource::UpdateTimerInterval(int seconds) {
    TimerContainer().SetInterval(static_cast<float>(seconds));
}

// Does nothing without a receiver. A spent limit is refilled before UpdateState so that the
// decision already sees the new orders.
void UnlimitedStageUnlockableByResource::OnEnable() {
    if (!_resourceReceiver) {
        return;
    }
    if (_skipTimehandler) {
        // The callback may come after the stall is gone, so it holds a Ref and tests it when it
        // runs.
        _skipTimehandler->OnCloseSkipScreen = [self = Engine::Ref<Stall>::From(this)](bool full) {
            if (self) {
                self->OnSkipScreenClosed(full);
            }
        };
    }
    // Whether to listen for premium changes is settled here, once per enable, and only if an event
    // is active at that moment.
    if (_resourceReceiver->IsPremiumResetsCooldown()
        && OrderStallServices::Current().ActiveEvent()) {
        _premiumServices = OrderStallServices::Shared();
        _premiumPurchased =
            _premiumServices->PremiumPurchased.Subscribe(this, &Stall::OnPremiumPurchased);
        // A required level below 1 is met by the purchase alone. From 1 upwards the level has to
        // be reached, so upgrades matter too.
        if (_resourceReceiver->PremiumResetCooldownLevelRequired() >= 1) {
            _premiumUpgraded =
                _premiumServices->PremiumUpgraded.Subscribe(this, &Stall::OnPremiumUpgraded);
            _listensToPremiumLevel = true;
        }
    }
    UpdateStageProductionTime();
    // A spent limit that never got a refresh time (no trusted time) refills on the next visit.
    if (!_resourceReceiver->HasMoreOrders() && !_resourceReceiver->HasSavedRefreshTimer()
        && PurchasedStages() > 0) {
        _resourceReceiver->ResetOrdersState();
    }
    if (_reviveTimer) {
        _reviveTimer->HideTimer();
    }
    UpdateState();
    // Kept apart from _resourceReceiver, which SetParts can replace while the subscriptions still
    // belong to this receiver.
    _listenedReceiver = _resourceReceiver;
    _full = _listenedReceiver->Full.Subscribe(this, &Stall::OnFull);
    _resourceReceived =
        _listenedReceiver->ResourceReceived.Subscribe(this, &Stall::OnResourceReceived);
    if (_resourceSearchTrigger) {
        _resourceSearchTrigger->SetEnabled(_resourceReceiver->IsResorcesSearchEnabled());
    }
}

// Undoes what OnEnable and the running state set up, so that the next enable starts from a fresh
// decision.
void UnlimitedStageUnlockableByResource::OnDisable() {
    if (_skipTimehandler) {
        _skipTimehandler->OnCloseSkipScreen = nullptr;
    }
    UnsubscribePremium();
    if (_listenedReceiver) {
        _full.Reset();
        _resourceReceived.Reset();
        _listenedReceiver = nullptr;
    }
    // Ends the delays that carry this stall as their id: the opening delay from Activate and the
    // spawn delay from AfterProduction.
    Engine::Tweens::Kill(this);
    // The engine stopped the routines with the behaviour: their handles go with them, so that the
    // next decision starts them again.
    _timerRoutine = {};
    StopRefreshPoll();
    StopCountdown();
    if (_skipTimehandler) {
        _skipTimehandler->Deinitialize();
    }
}

void UnlimitedStageUnlockableByResource::OnDestroy() {
    StopCountdown();
}

void UnlimitedStageUnlockableByResource::UnsubscribePremium() {
    if (_premiumServices) {
        _premiumPurchased.Reset();
        _premiumUpgraded.Reset();
    }
    _premiumServices = nullptr;
    _listensToPremiumLevel = false;
}

// Computes the cooldown from the stage count and the premium rule and writes it to the timer. With
// two stages free of cooldown, a count of 2 still gives 0, and a count of 3 is the first to get
// the receiver's production time. An active event whose premium level meets the requirement brings
// it back to 0.
void UnlimitedStageUnlockableByResource::UpdateStageProductionTime() {
    if (!_resourceReceiver) {
        return;
    }
    TimeContainer& timer = TimerContainer();
    float interval = 0;
    if (PurchasedStages() > _resourceReceiver->StagesWithoutCooldown()) {
        OrderStallServices& services = OrderStallServices::Current();
        const std::optional<OrderStallEvent> event =
            services.HasGameEventsController() ? services.ActiveEvent() : std::nullopt;
        if (_resourceReceiver->IsPremiumResetsCooldown() && event
            && event->premiumLevel >= _resourceReceiver->PremiumResetCooldownLevelRequired()) {
            // Reported only when the rule ends a running cooldown, not on every recomputation.
            if (IsBusy()) {
                TrackOrderSkip(1);
            }
        } else {
            interval = static_cast<float>(_resourceReceiver->RewardProductionTime());
        }
    }
    timer.SetInterval(interval);
    // WaitReward reads this flag to decide whether to offer the skip, so it must be up to date
    // before a wait starts.
    if (_skipTimehandler) {
        _skipTimehandler->SetEnabled(interval > 0);
    }
}

void UnlimitedStageUnlockableByResource::UpdateParts() {
    const int stage = PurchasedStages();
    const int total = _resourceReceiver ? _resourceReceiver->GetResourcesTotal() : 0;
    for (const Engine::Ref<MultyStageProductPartBase>& part : _parts) {
        if (part) {
            part->UpdateVisibility(stage, total);
        }
    }
}

void UnlimitedStageUnlockableByResource::RunActions(
    const std::vector<Engine::Ref<MultyStageBuildingAction>>& actions, int stage) {
    for (const Engine::Ref<MultyStageBuildingAction>& action : actions) {
        if (action) {
            action->StageCompleted(stage);
        }
    }
}

void UnlimitedStageUnlockableByResource::SetReceiverActive(bool active) {
    if (_resourceReceiver) {
        _resourceReceiver->SceneObject()->SetActive(active);
    }
}

// The receiver is switched off first in all cases; OpenOrder switches it on again after the delay.
// With orders left, a running cooldown leads to WaitReward and otherwise the order opens. With
// none left, the no-orders view is shown.
void UnlimitedStageUnlockableByResource::UpdateState() {
    if (!_resourceReceiver) {
        return;
    }
    UpdateParts();
    SetReceiverActive(false);
    UpdateStageProductionTime();
    if (_noOrdersRoot) {
        _noOrdersRoot->SetActive(false);
    }
    if (_resourceReceiver->HasMoreOrders()) {
        if (IsBusy()) {
            StartWaitRewards();
        } else {
            Activate();
        }
    } else {
        if (_noOrdersRoot) {
            _noOrdersRoot->SetActive(true);
        }
        // The no-orders actions are where a refresh time can be requested, as
        // UnlimitedNoOrdersEventAction does. Once a time is saved they are not run again.
        if (!_resourceReceiver->HasSavedRefreshTimer() && _resourceReceiver->IsOrdersLimited()) {
            RunActions(_noOrdersActions, 0);
        }
    }
    // The handle check prevents a second poll beside a running one. Activate above has already
    // cleared the handle, so an open order with a saved time gets a new poll under the new
    // generation.
    if (_resourceReceiver->HasSavedRefreshTimer() && !_timerTickRoutine.IsRunning()) {
        _timerTickRoutine = StartRoutine(RefreshPoll(_refreshPollGeneration));
    }
}

// Opens the order after _delay. Killing the stall's earlier tweens first leaves a single pending
// opening, even if this is called twice in a row. Unscaled time lets the delay pass while the
// game's time scale is 0.
void UnlimitedStageUnlockableByResource::Activate() {
    StopRefreshPoll();
    _resourceReceiver->TrackOrderAvailable();
    Engine::Tweens::Kill(this);
    Engine::Tweens::Sequence()
        .AppendInterval(_delay)
        .AppendCallback([self = Engine::Ref<Stall>::From(this)] {
            if (self) {
                self->OpenOrder();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void UnlimitedStageUnlockableByResource::OpenOrder() {
    if (_resourceReceiver->ResourceSets().empty()) {
        // No order of nothing is ever opened: it would complete at the hero's first step.
        if (!_noOrderReported) {
            Runtime::Console::LogError("The order stall " + _resourceReceiver->Id()
                                       + " has no order for stage "
                                       + std::to_string(PurchasedStages())
                                       + ": its descriptor gives no price; it shows no orders.");
            _noOrderReported = true;
        }
        if (_noOrdersRoot) {
            _noOrdersRoot->SetActive(true);
        }
        return;
    }
    // The receiver is active before the events are raised, so listeners find the order already
    // open. The early return above raises neither event.
    SetReceiverActive(true);
    if (_resourceSearchTrigger && _resourceReceiver->IsResorcesSearchEnabled()) {
        _resourceSearchTrigger->SetEnabled(true);
    }
    OnCreateOrder().Raise(*this);
    OnReceiverActivated.Raise(*this);
}

// For example, a poll started with generation 4 wakes, finds 5 and ends. Clearing the handle lets
// UpdateState start a new poll while the old one is still asleep.
void UnlimitedStageUnlockableByResource::StopRefreshPoll() {
    // The poll may be the caller (a refill decides again from inside it): it is not stopped from
    // outside but ends itself at its next wake.
    ++_refreshPollGeneration;
    _timerTickRoutine = {};
}

// A wait already in progress is replaced, so that two routines never drive the same countdown and
// progress display.
void UnlimitedStageUnlockableByResource::StartWaitRewards() {
    if (_timerRoutine.IsRunning()) {
        StopRoutine(_timerRoutine);
    }
    _timerRoutine = StartRoutine(WaitReward());
}

// Detaches the view before disposing the countdown, so the view does not keep a disposed one.
// Repeated calls do no more than hide the timer, as the countdown is null after the first.
void UnlimitedStageUnlockableByResource::StopCountdown() {
    if (_countdown) {
        _countdown->Stop();
        if (_timerView) {
            _timerView->Detach(_countdown);
        }
        _countdown->Dispose();
        _countdown = nullptr;
    }
    if (_reviveTimer) {
        _reviveTimer->HideTimer();
    }
}

// Shows the cooldown until the timer reaches its interval and then opens the order directly, since
// UpdateState had already found orders left. The timer reference is held across frames, so the
// receiver must outlive the wait.
Engine::Routine UnlimitedStageUnlockableByResource::WaitReward() {
    if (_processAnimator) {
        _processAnimator->StartWorking();
    }
    SetReceiverActive(false);
    TimeContainer& timer = TimerContainer();
    if (_skipTimehandler && _skipTimehandler->Enabled()) {
        _skipTimehandler->Initialize(timer);
    }
    // A wait that was replaced midway never reached its own cleanup, so its countdown is removed
    // here before a new one is made.
    StopCountdown();
    if (_reviveTimer) {
        _reviveTimer->ShowTimer();
    }
    _countdown = std::make_shared<Loomwork::Timer::TweenTimerController>();
    if (_timerView) {
        _timerView->Attach(_countdown);
    }
    _countdown->Start([&timer] { return timer.GetCurrentTimeSpan(); });
    // A cooldown whose interval becomes 0 (the premium rule) ends on its next frame.
    while (timer.Timer() < timer.Interval()) {
        if (_reviveTimer) {
            // The loop condition keeps the timer below the interval, so the progress stays under
            // 1: 12 of 30 seconds gives 0.4.
            _reviveTimer->SetProgress(static_cast<float>(timer.Timer() / timer.Interval()));
        }
        co_yield nullptr;
    }
    StopCountdown();
    if (_skipTimehandler) {
        _skipTimehandler->HideButton();
        _skipTimehandler->Deinitialize();
    }
    _timerRoutine = {};
    Activate();
}

// Waits before the first check and compares generations before acting, so an outdated poll ends
// without touching the orders. A refill found by CheckNeedReset can outdate this very poll, which
// then ends at its next wake.
Engine::Routine UnlimitedStageUnlockableByResource::RefreshPoll(int generation) {
    while (true) {
        co_yield Engine::WaitForSeconds{kRefreshPollSeconds};
        if (generation != _refreshPollGeneration) {
            co_return;
        }
        CheckNeedReset();
    }
}

// Refills a spent limit once its saved time has come; a time equal to now counts as reached. The
// orders are reset before UpdateState, which would otherwise still find none. Both the poll and
// the session checker call this.
void UnlimitedStageUnlockableByResource::CheckNeedReset() {
    if (!_resourceReceiver || _resourceReceiver->HasMoreOrders()
        || !_resourceReceiver->HasSavedRefreshTimer()) {
        return;
    }
    if (_resourceReceiver->GetRefereshTime() <= GameSaveServices::Current().UtcNow()) {
        _resourceReceiver->ResetOrdersState();
        UpdateState();
    }
}

// Leaves the state alone once the limit is spent.
void UnlimitedStageUnlockableByResource::UpdateOrdersCounter() {
    if (_resourceReceiver && _resourceReceiver->HasMoreOrders()) {
        _resourceReceiver->UpdateOrdersState();
    }
}

// The amount passed in is ignored; listeners get the total read from the receiver. The actions
// receive the number of completed stages, which does not yet include the order being filled.
void UnlimitedStageUnlockableByResource::OnResourceReceived(int) {
    const int total = _resourceReceiver->GetResourcesTotal();
    OnOrderUpdated().Raise(*this, total);
    UpdateParts();
    RunActions(_receiveResourceActions, PurchasedStages());
}

// The order of steps matters. Removal is announced while the receiver still describes the finished
// order, and the cooldown time is read before MarkPurchased moves the count on. Everything after
// that works with the new count, so the first completed order passes 1 to the actions.
void UnlimitedStageUnlockableByResource::OnFull() {
    OnRemoveOrder().Raise(*this);
    if (_resourceReceiver->RewardProductionTime() > 0) {
        TimerContainer().UpdateLastIterationTime(0);
    }
    if (_resourceSearchTrigger && _resourceReceiver->IsResorcesSearchEnabled()) {
        _resourceSearchTrigger->SetVisible(false);
        _resourceSearchTrigger->SetEnabled(false);
    }
    _resourceReceiver->MarkPurchased();
    _resourceReceiver->ResetState();
    if (_processAnimator) {
        _processAnimator->StartWorking();
        const Engine::Ref<Stall> self = Engine::Ref<Stall>::From(this);
        // Plays work, stop, a short pause and the produce animation, and only then AfterProduction
        // decides on the next order. The stall or its animator may disappear between steps, so
        // each callback checks for them again.
        Engine::Tweens::Sequence()
            .AppendInterval(kWorkSeconds)
            .AppendCallback([self] {
                if (self && self->_processAnimator) {
                    self->_processAnimator->StopWorking();
                }
            })
            .AppendInterval(kProcessDelaySeconds)
            .AppendCallback([self] {
                if (!self || !self->_processAnimator) {
                    return;
                }
                self->_processAnimator->StopToProcess();
                self->_processAnimator->AnimateProduce(kScaleDownSeconds, kScaleUpSeconds, [self] {
                    if (self) {
                        self->AfterProduction();
                    }
                });
            })
            .SetTimeMode(Engine::TimeMode::Unscaled);
    } else {
        UpdateState();
        RunActions(_actions, PurchasedStages());
    }
    // With an animator, UpdateState comes only after the animation, so the cooldown of the new
    // stage has to be set here for IsBusy to be right in the meantime.
    UpdateStageProductionTime();
}

// Plays the effect at once, then waits _delayToSpawn before deciding and running the actions, in
// the same order as the path without an animator. The id lets OnDisable cancel the delay.
void UnlimitedStageUnlockableByResource::AfterProduction() {
    if (_stageCompleteFxType != CustomVfxType::None) {
        PlayerServices::Current().CreateVfx(_stageCompleteFxType, Transform().Position(),
                                            Engine::Quaternion::Identity());
    }
    Engine::Tweens::Sequence()
        .AppendInterval(_delayToSpawn)
        .AppendCallback([self = Engine::Ref<Stall>::From(this)] {
            if (self) {
                self->UpdateState();
                self->RunActions(self->_actions, self->PurchasedStages());
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Reports skip type 0, while a cooldown ended by the premium rule is reported as 1.
void UnlimitedStageUnlockableByResource::OnSkipScreenClosed(bool fullSkip) {
    TrackOrderSkip(0);
    OnTimeSkipUsed.Raise(fullSkip);
}

// Covers required levels below 1, where owning premium is enough; OnPremiumUpgraded handles the
// rest. Recomputing can set the interval to 0, which ends a running wait on its next frame.
void UnlimitedStageUnlockableByResource::OnPremiumPurchased() {
    if (_resourceReceiver->IsPremiumResetsCooldown()
        && _resourceReceiver->PremiumResetCooldownLevelRequired() < 1) {
        UpdateStageProductionTime();
        OnTimeSkipUsed.Raise(true);
    }
}

// The argument only decides whether to recompute. UpdateStageProductionTime then reads the premium
// level again from the active event.
void UnlimitedStageUnlockableByResource::OnPremiumUpgraded(int level) {
    if (_resourceReceiver->IsPremiumResetsCooldown()
        && level >= _resourceReceiver->PremiumResetCooldownLevelRequired()) {
        UpdateStageProductionTime();
        OnTimeSkipUsed.Raise(true);
    }
}

void UnlimitedStageUnlockableByResource::TrackOrderSkip(int skipType) {
    ProductionServices::Current().GameEventCharacterOrderCooldownSkip(_resourceReceiver->Id(),
                                                                      skipType);
}

// Saves how long the stall has to wait for new orders, measured from the fetched time to the
// event's refresh time. If either time is unavailable, nothing is saved.
void UnlimitedNoOrdersEventAction::StageCompleted(int) {
    if (!_owner) {
        return;
    }
    // The reply may come later, so the callback holds its own owner and event id instead of this
    // action, and checks the owner and its receiver again.
    PassSeasonsArea::TryGetTimeAsync(
        [owner = _owner, eventId = _eventId](std::optional<Runtime::DateTime> now) {
            if (!now || !owner || !owner->Receiver()) {
                return;
            }
            const std::optional<Runtime::DateTime> refresh =
                OrderStallServices::Current().EventRefreshTime(eventId);
            if (!refresh) {
                return;
            }
            // Fractions are cut towards zero, so 90.7 becomes 90. The clamp keeps the value within
            // int, because converting a double outside that range is undefined.
            const double seconds = std::trunc((*refresh - *now).TotalSeconds());
            owner->Receiver()->UpdateRefreshOrderTime(
                static_cast<int>(std::clamp(seconds, -2147483648.0, 2147483647.0)));
        },
        false);
}

// The session is looked up once per enable; if there is none, nothing is subscribed until the next
// enable.
void UnlimitedStageUnlockableEventIntervalOrdersStateChecker::OnEnable() {
    _session = GameSession::Instance();
    if (_session) {
        _running = _session->OnRunning.Subscribe(
            this, &UnlimitedStageUnlockableEventIntervalOrdersStateChecker::OnRunning);
    }
}

void UnlimitedStageUnlockableEventIntervalOrdersStateChecker::OnDisable() {
    if (_session) {
        _running.Reset();
        _session = nullptr;
    }
}

// Checks for a due refill as soon as the session runs, without waiting for the next wake of the
// poll.
void UnlimitedStageUnlockableEventIntervalOrdersStateChecker::OnRunning() {
    if (_ordersOwner) {
        _ordersOwner->CheckNeedReset();
    }
}

RUNTIME_RECORD_CONVERSIONS(UnlimitedStageUnlockableByResource)
RUNTIME_RECORD_CONVERSIONS(UnlimitedNoOrdersEventAction)
RUNTIME_RECORD_CONVERSIONS(UnlimitedStageUnlockableEventIntervalOrdersStateChecker)

void RegisterUnlimitedStageUnlockableByResourceComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UnlimitedStageUnlockableByResource>();
    ComponentTypes::Register<UnlimitedNoOrdersEventAction>();
    ComponentTypes::Register<UnlimitedStageUnlockableEventIntervalOrdersStateChecker>();
}

}  // namespace Game
