#pragma once

// One berth of the trade port: it shows an order in its receiver; once the order is delivered
// the berth's ship sails away for the delivery time (which grows with the berth's delivery
// level), comes back with a reward, and the player takes the reward through the reward screen;
// after a cooldown the next order shows. Everything the cycle needs to resume after a restart
// lives in the save under the berth's entity id.

#include <memory>
#include <string>
#include <tuple>

#include "hud/resource_revive_timer.h"
#include "level/objects/trade_port_ship.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_sets_receiver.h"
#include "world/entity_id.h"

namespace Game {

class TradePortShipContainer;
class IWorldControlButton;
enum class ShipButton : int;

class TradePortOrderContainer : public Engine::Behaviour {
public:
    // The placement of the reward's credit and pickups.
    static constexpr const char* kPlacement = "trade_port";

    // The berth's save key.
    std::string Owner() const { return _entityId ? _entityId->Id() : std::string(); }

    Engine::Transform& CameraTarget() {
        return _cameraTarget ? _cameraTarget->Transform() : Transform();
    }

    // The berth's save record (created on first use).
    TradePortShipContainer& Container();

    // Where the berth's world buttons stand.
    Engine::Transform& Anchor() {
        return _timerButtonAnchor ? _timerButtonAnchor->Transform() : Transform();
    }

    bool DeliveryActive() const { return _deliveryActive; }

    const Engine::Ref<TradePortShip>& Ship() const { return _ship; }

    // The hero entered (true) or left (false) the port.
    void OnPlayerInteraction(bool entered);

    // The waiting button's click: the waiting screen, whose answer tells the ship whether the
    // whole delivery time was skipped.
    void OnTimerButtonClicked();

    // The reward button's click: the reward screen; a reward taken is credited at once.
    void OnRewardButtonClicked();

    // A newly unlocked berth: its ship sails in before the order shows.
    void ShowShipArriving();

    // The delivery time of a berth at delivery level `level`, in seconds, for the settings'
    // times (minutes) and the delivery-time divisor (values below 1 divide nothing).
    static float DeliveryTimeSeconds(int level, float initialMinutes, float increaseMinutes,
                                     float maxMinutes, float reduce);

    void SetEntityId(Engine::Ref<EntityId> entityId) { _entityId = std::move(entityId); }

    void SetParts(Engine::Ref<ResourceSetsReceiver> receiver, Engine::Ref<TradePortShip> ship,
                  Engine::Ref<Engine::SceneObject> timerButtonAnchor,
                  Engine::Ref<Engine::SceneObject> cameraTarget,
                  Engine::Ref<ResourceReviveTimer> cooldownTimer) {
        _receiver = std::move(receiver);
        _ship = std::move(ship);
        _timerButtonAnchor = std::move(timerButtonAnchor);
        _cameraTarget = std::move(cameraTarget);
        _cooldownTimer = std::move(cooldownTimer);
    }

    template <class Self = TradePortOrderContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_entityId", &Self::_entityId),
            Field("_receiver", &Self::_receiver),
            Field("_timerButtonAnchor", &Self::_timerButtonAnchor),
            Field("_ship", &Self::_ship),
            Field("_cameraTarget", &Self::_cameraTarget),
            Field("_cooldownTimer", &Self::_cooldownTimer),
        };
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateOrder();
    void OnResourceReceived(int amount);
    void DrawReward();
    // `counted`: a delivery of a newly completed order, which the achievements count.
    void StartDelivery(bool fast, bool counted);
    void TakeReward();
    // Creates the button when `value` and there is none; hides and forgets it otherwise.
    void ShowButton(std::shared_ptr<IWorldControlButton>& button, ShipButton kind, bool value);
    void ShowWaitingButton(bool value);
    void ShowRewardButton(bool value);
    void SetReceiverVisible(bool value);
    Engine::Routine DeliveryRoutine(bool fast);
    Engine::Routine PostRewardRoutine();
    Engine::Routine ShipArrivingRoutine();

    Engine::Ref<EntityId> _entityId;
    Engine::Ref<ResourceSetsReceiver> _receiver;
    Engine::Ref<Engine::SceneObject> _timerButtonAnchor;
    Engine::Ref<TradePortShip> _ship;
    Engine::Ref<Engine::SceneObject> _cameraTarget;
    Engine::Ref<ResourceReviveTimer> _cooldownTimer;

    // The save whose record the berth listens to, so that a replaced save is let go safely.
    Runtime::ScopedSubscription _deliveryChanged;
    std::shared_ptr<IWorldControlButton> _shipWaitingButton;
    std::shared_ptr<IWorldControlButton> _shipRewardButton;
    bool _deliveryActive = false;
    bool _playerEntered = false;
    Engine::RoutineHandle _deliveryRoutine;
    Engine::RoutineHandle _updateOrder;
    Engine::RoutineHandle _shipArrivingRoutine;
    Runtime::ScopedSubscription _resourceReceived;
};

RUNTIME_TYPE_NAME(TradePortOrderContainer, "Game.TradePortOrderContainer")

// The conversions of TradePortOrderContainer's fields compile once, in
// trade_port_order_container.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TradePortOrderContainer);

}  // namespace Game
