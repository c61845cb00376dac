#pragma once

// The ship: the gate between the home island ("Level") and the other islands. Stepping on it
// decides the trip: the raid ship runs between home and the raid hub; from another island the
// trip goes home (also when the current mission asks to leave, or from the princess's island);
// from home it goes through the islands map, or, while the princess waits on her island, to that
// island for one map item on the first visit. The destination's content is downloaded first; a
// map is spent only once that succeeded, and a trip paid on the islands map is given back when it
// failed. Then the hero is removed, the ship sails off (1.5 s for
// 10 times its motion direction), the raid ship shows an interstitial, the level restarts into
// the destination and the ship sails on behind the splash. After a return home the regular
// ship's cooldown restarts (shown once the princess has escaped).
//
// A message bubble can be put over the hero while it stands on the ship (the buildings' bubble);
// stepping off or the ship going removes it.
//
// Ship hides the ship on islands other than home until the ship's receiver is full.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "buildings/ship_resource_collector.h"
#include "extensions/core/base_event.h"
#include "level/travel/base_gate.h"
#include "missions/actions/focus_camera_mission_action.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "world/instance_registries.h"

namespace Game {

// Raised on the global event bus when a ship trip starts.
class ShipTravelStartedEvent final : public Tarn::BaseEvent {};

class ShipGate : public Gate<IslandShipGate> {
public:
    bool IsRaidShip() const override { return _isRaidShip; }

    bool IsExit() const override { return _isExit; }

    std::string SkipPlacement() const override { return "ad_rewarded_skip_timer_ship"; }

    std::string SkipTicketPlacement() const override { return "SkipTimerShip"; }

    bool SkipTimerEnable() const override;

    // The ship waits for downloads itself, once the destination is known.
    bool AutoDownload() const override { return false; }

    const std::string& TargetLevel() const override { return _targetLevel; }

    std::string TargetLevelPoint() const override { return _isRaidShip ? "RaidShip" : "Ship"; }

    // None for the raid ship; else the save's ship cooldown, whose interval this gate sets from
    // the settings the first time it reads it.
    TimeContainer* Container() const override;
    // No cooldown before the princess has escaped.
    double GetTimeToUpdate() const override;

    // The trip decision.
    void EnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position,
                     std::function<void()> entered) override;

    // The base's, then the message is hidden.
    void LeaveGate(PlayerCharacterTarget& player) override;

    // A message bubble with the text of `key` over the hero (one at a time: a shown one is
    // hidden first), and its removal.
    void ShowMessage(PlayerCharacterTarget& player, const std::string& key);
    void HideMessage();

    bool HasMessage() const { return _message.IsSet(); }

    // How far one sail moves the ship.
    Engine::Vector3 MotionOffset() const { return _moveDirection * 10; }

    void SetTargetLevel(std::string name) { _targetLevel = std::move(name); }

    // The ship comes in: moved back by one sail at once, then after `delay` seconds it sails in
    // (an arrival already running stops).
    void PlayArrive(float delay);

    // The scene's values.
    void SetIsExit(bool value) { _isExit = value; }

    void SetMesh(Engine::Ref<Engine::SceneObject> mesh) { _mesh = std::move(mesh); }

    void SetMoveDirection(const Engine::Vector3& direction) { _moveDirection = direction; }

    void SetIsRaidShip(bool value) { _isRaidShip = value; }

    void SetShipResourceCollector(Engine::Ref<ShipResourceCollector> collector) {
        _shipResourceCollector = std::move(collector);
    }

    template <class Self = ShipGate>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Gate<IslandShipGate>::Fields<Self>(),
            std::tuple{Field("_isExit", &Self::_isExit), Field("_mesh", &Self::_mesh),
                       Field("_moveDirection", &Self::_moveDirection),
                       Field("_isRaidShip", &Self::_isRaidShip),
                       Field("_shipResourceCollector", &Self::_shipResourceCollector)});
    }

protected:
    void OnDestroy() override;

private:
    // The download of `islandId`, then (on success) the map spent when asked, the trip counter,
    // the cooldown or the announcement, and the departure. A failed download gives back the
    // trip price paid on the islands map.
    void GoToIsland(const std::string& islandId, PlayerCharacterTarget& player,
                    const Engine::Vector3& position, std::function<void()> entered, bool spendMap,
                    const ResourceSet& paidTrip = {});
    void OpenIslandsMap(PlayerCharacterTarget& player, const Engine::Vector3& position,
                        std::function<void()> entered);
    // The spent map flies from the hero's collector to the ship's.
    void FlyMap(PlayerCharacterTarget& player);
    void ClearEntered();
    Engine::Routine Departure(Engine::Ref<PlayerCharacterTarget> player, Engine::Vector3 position,
                              std::function<void()> entered);
    Engine::Routine Sail();
    Engine::Routine Arrive(float delay);

    bool _isExit = false;
    Engine::Ref<Engine::SceneObject> _mesh;
    Engine::Vector3 _moveDirection{1, 0, 0};
    bool _isRaidShip = false;
    Engine::Ref<ShipResourceCollector> _shipResourceCollector;
    mutable TimeContainer* _container = nullptr;
    std::string _targetLevel = "Level";
    Engine::RoutineHandle _arriveRoutine;
    // The hero object the shown message hangs over; none while no message is shown.
    Engine::Ref<Engine::SceneObject> _message;
};

RUNTIME_TYPE_NAME(ShipGate, "Game.ShipGate")

class Ship : public Engine::Behaviour {
public:
    void SetReceiver(Engine::Ref<LimitedResourceReceiverBase> receiver) {
        _receiver = std::move(receiver);
    }

    template <class Self = Ship>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_receiver", &Self::_receiver)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Ref<LimitedResourceReceiverBase> _receiver;
};

RUNTIME_TYPE_NAME(Ship, "Game.Ship")

// Marks the raid hub's ship: its object carries the ship gate that the incoming-ship action
// brings in.
class RaidHubShipMarker final : public MultiInstanceBehaviour<RaidHubShipMarker> {
public:
    // The ship gate of the first enabled marker that has one; none otherwise.
    static ShipGate* FindShipGate();
};

RUNTIME_TYPE_NAME(RaidHubShipMarker, "Game.RaidHubShipMarker")

// The mission's camera action that shows the raid hub's ship coming in: the focus goes to the
// marked ship gate (the base rule without one) and the ship's arrival starts 1.5 s later.
class ShipIncomingAction final : public FocusCameraMissionAction {
public:
    static constexpr float kArriveDelay = 1.5f;

    Engine::Transform* GetCameraTarget(bool useFallback = true) override;

    void Execute(Callback focusCallback, Callback finishCallback, bool useFallback) override;

    using FocusCameraMissionAction::Execute;

private:
    Engine::Ref<ShipGate> _shipGate;
};

RUNTIME_TYPE_NAME(ShipIncomingAction, "Game.ShipIncomingAction")

// The conversions of these components' fields compile once, in ship_gate.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShipGate);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Ship);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShipIncomingAction);

}  // namespace Game
