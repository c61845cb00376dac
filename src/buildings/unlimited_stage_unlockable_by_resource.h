#pragma once

// A repeatable order stall: a building that asks for one order after another. The player
// carries the order's resources into the stall's receiver; a full receiver completes the order,
// the stall plays its production sequence, decides what comes next (UpdateState, the one
// decision point) and runs its stage actions (rewards and the like) with the new count.
//
// States: opening (the receiver comes on after `_delay`), order open (receiver on), producing,
// cooldown (a saved game-clock timer after the first `_stagesWithoutCooldown` orders; the skip
// screen shortens it and the live event's premium pass may remove it) and no orders (the
// interval's limit is spent until its refresh time). Everything durable is in the save, so a
// restart resumes where the stall stood. Every completed order counts off the interval's limit
// before the next one is decided, so a limit of N admits N orders.
//
// The static events drive the live event's task cards; the orders shop follows OnTimeSkipUsed
// and the cooldown (IsBusy).

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/order_stall_services.h"
#include "buildings/skip_button.h"
#include "buildings/unlimited_receiver_animator.h"
#include "buildings/unlimited_stages_resource_receiver.h"
#include "buildings/view_triggers.h"
#include "hud/resource_revive_timer.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/multy_stage_building_actions.h"
#include "production/multy_stage_unlockable_by_resource.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"
#include "world/custom_vfx_type.h"

namespace Game {

class GameSession;

class UnlimitedStageUnlockableByResource final : public Engine::Behaviour {
public:
    using Stall = UnlimitedStageUnlockableByResource;

    static constexpr float kWorkSeconds = 2;
    static constexpr float kProcessDelaySeconds = 0.15f;
    static constexpr float kScaleDownSeconds = 0.4f;
    static constexpr float kScaleUpSeconds = 0.05f;
    static constexpr float kRefreshPollSeconds = 1;

    // Shared by every stall: an order opened; an order completed (before the count changes); a
    // delivery, with the resources now in the receiver.
    static Runtime::Event<Stall&>& OnCreateOrder();
    static Runtime::Event<Stall&>& OnRemoveOrder();
    static Runtime::Event<Stall&, int>& OnOrderUpdated();

    // An order was opened on this stall.
    Runtime::Event<Stall&> OnReceiverActivated;
    // The cooldown's skip screen closed (true: fully skipped), or the premium rule removed it.
    Runtime::Event<bool> OnTimeSkipUsed;

    bool HasMissionCard() const { return _hasMissionCard; }

    // The cooldown is running.
    bool IsBusy();

    const Engine::Ref<UnlimitedStagesResourceReceiver>& Receiver() const {
        return _resourceReceiver;
    }

    int PurchasedStages() const;

    // The receiver's saved cooldown timer.
    TimeContainer& TimerContainer();

    float Distance() const { return _followDistance; }

    // The task card of the open order: "<receiver id>_order_mission_<completed + 1>".
    std::string GetMissionID() const;

    void UpdateTimerInterval(int seconds);

    // The cooldown's length: 0 for the first stages and while the premium rule applies, else
    // the descriptor's production time. The skip button is enabled only for a cooldown.
    void UpdateStageProductionTime();

    // Refills a spent limit whose refresh time has come, and decides again.
    void CheckNeedReset();

    // Counts one order off the interval's limit; the reward action calls it once it has paid.
    void UpdateOrdersCounter();

    void UpdateState();

    struct Parts {
        Engine::Ref<UnlimitedStagesResourceReceiver> receiver;
        Engine::Ref<SearchButtonsTrigger> searchTrigger;
        Engine::Ref<Engine::SceneObject> noOrdersRoot;
        Engine::Ref<SkipButtonHandler> skipHandler;
        Engine::Ref<ResourceReviveTimer> reviveTimer;
        Engine::Ref<Loomwork::Timer::TextTimerView> timerView;
        Engine::Ref<UnlimitedReceiverAnimator> processAnimator;
        std::vector<Engine::Ref<MultyStageProductPartBase>> parts;
        std::vector<Engine::Ref<MultyStageBuildingAction>> actions;
        std::vector<Engine::Ref<MultyStageBuildingAction>> noOrdersActions;
        std::vector<Engine::Ref<MultyStageBuildingAction>> receiveResourceActions;
    };

    void SetParts(Parts parts);

    void SetDelays(float delay, float delayToSpawn) {
        _delay = delay;
        _delayToSpawn = delayToSpawn;
    }

    void SetStageCompleteFx(CustomVfxType type) { _stageCompleteFxType = type; }

    void SetHasMissionCard(bool value) { _hasMissionCard = value; }

    template <class Self = UnlimitedStageUnlockableByResource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceReceiver", &Self::_resourceReceiver),
                          Field("_resourceSearchTrigger", &Self::_resourceSearchTrigger),
                          Field("_delay", &Self::_delay),
                          Field("_delayToSpawn", &Self::_delayToSpawn),
                          Field("_parts", &Self::_parts),
                          Field("_actions", &Self::_actions),
                          Field("_noOrdersActions", &Self::_noOrdersActions),
                          Field("_receiveResourceActions", &Self::_receiveResourceActions),
                          Field("_noOrdersRoot", &Self::_noOrdersRoot),
                          Field("_skipTimehandler", &Self::_skipTimehandler),
                          Field("_reviveTimer", &Self::_reviveTimer),
                          Field("_timerView", &Self::_timerView),
                          Field("_stageCompleteFxType", &Self::_stageCompleteFxType),
                          Field("_processAnimator", &Self::_processAnimator),
                          Field("_hasMissionCard", &Self::_hasMissionCard),
                          Field("_followDistance", &Self::_followDistance)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Activate();
    void OpenOrder();
    void StartWaitRewards();
    void StopCountdown();
    void StopRefreshPoll();
    void SetReceiverActive(bool active);
    void UpdateParts();
    void RunActions(const std::vector<Engine::Ref<MultyStageBuildingAction>>& actions, int stage);
    void AfterProduction();
    void OnFull();
    void OnResourceReceived(int amount);
    void OnSkipScreenClosed(bool fullSkip);
    void OnPremiumPurchased();
    void OnPremiumUpgraded(int level);
    void TrackOrderSkip(int skipType);
    void UnsubscribePremium();
    Engine::Routine WaitReward();
    Engine::Routine RefreshPoll(int generation);

    Engine::Ref<UnlimitedStagesResourceReceiver> _resourceReceiver;
    Engine::Ref<SearchButtonsTrigger> _resourceSearchTrigger;
    float _delay = 1;
    float _delayToSpawn = 0.5f;
    std::vector<Engine::Ref<MultyStageProductPartBase>> _parts;
    std::vector<Engine::Ref<MultyStageBuildingAction>> _actions;
    std::vector<Engine::Ref<MultyStageBuildingAction>> _noOrdersActions;
    std::vector<Engine::Ref<MultyStageBuildingAction>> _receiveResourceActions;
    Engine::Ref<Engine::SceneObject> _noOrdersRoot;
    Engine::Ref<SkipButtonHandler> _skipTimehandler;
    Engine::Ref<ResourceReviveTimer> _reviveTimer;
    Engine::Ref<Loomwork::Timer::TextTimerView> _timerView;
    CustomVfxType _stageCompleteFxType = CustomVfxType::None;
    Engine::Ref<UnlimitedReceiverAnimator> _processAnimator;
    bool _hasMissionCard = false;
    float _followDistance = 20;

    Engine::RoutineHandle _timerRoutine;
    Engine::RoutineHandle _timerTickRoutine;
    // Bumped when the refresh poll is stopped; a poll of an older generation ends itself.
    int _refreshPollGeneration = 0;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _countdown;
    // The receiver and services listened to, let go of even if they changed meanwhile.
    Engine::Ref<UnlimitedStagesResourceReceiver> _listenedReceiver;
    std::shared_ptr<OrderStallServices> _premiumServices;
    Runtime::ScopedSubscription _full;
    Runtime::ScopedSubscription _resourceReceived;
    Runtime::ScopedSubscription _premiumPurchased;
    Runtime::ScopedSubscription _premiumUpgraded;
    bool _listensToPremiumLevel = false;
    bool _noOrderReported = false;
};

// Asks for the refresh time of a spent limit when the stall runs out of orders: the time left
// until the saved record of the live event `eventId` refreshes, by the trusted clock; nothing is
// saved when no time is answered or the event has no record (the next enable then refills).
class UnlimitedNoOrdersEventAction final : public MultyStageBuildingAction {
public:
    void Set(Engine::Ref<UnlimitedStageUnlockableByResource> owner, std::string eventId) {
        _owner = std::move(owner);
        _eventId = std::move(eventId);
    }

    void StageCompleted(int stage) override;

    template <class Self = UnlimitedNoOrdersEventAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_owner", &Self::_owner), Field("eventId", &Self::_eventId)};
    }

private:
    Engine::Ref<UnlimitedStageUnlockableByResource> _owner;
    std::string _eventId = "lunar_newyear";
};

// Checks a stall's refresh time whenever play on the loaded island starts running, which
// covers a refresh time answered after the stall last decided.
class UnlimitedStageUnlockableEventIntervalOrdersStateChecker final : public Engine::Behaviour {
public:
    void SetOwner(Engine::Ref<UnlimitedStageUnlockableByResource> owner) {
        _ordersOwner = std::move(owner);
    }

    template <class Self = UnlimitedStageUnlockableEventIntervalOrdersStateChecker>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_ordersOwner", &Self::_ordersOwner)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRunning();

    Engine::Ref<UnlimitedStageUnlockableByResource> _ordersOwner;
    Engine::Ref<GameSession> _session;
    Runtime::ScopedSubscription _running;
};

RUNTIME_TYPE_NAME(UnlimitedStageUnlockableByResource, "Game.UnlimitedStageUnlockableByResource")
RUNTIME_TYPE_NAME(UnlimitedNoOrdersEventAction, "Game.UnlimitedNoOrdersEventAction")
RUNTIME_TYPE_NAME(UnlimitedStageUnlockableEventIntervalOrdersStateChecker,
                  "Game.UnlimitedStageUnlockableEventIntervalOrdersStateChecker")

// The conversions of these components' fields compile once, in
// unlimited_stage_unlockable_by_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedStageUnlockableByResource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedNoOrdersEventAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedStageUnlockableEventIntervalOrdersStateChecker);

}  // namespace Game
