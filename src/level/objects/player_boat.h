#pragma once

// The hero's boat: the shore's zones put the hero's collector aboard (Enter) and land it on a
// beach (Exit). While someone is aboard the seated fisher figure shows, the on-screen stick
// steers, the game camera follows the boat and the fast-travel map is hidden. Each physics step
// the boat speeds up by its agent's acceleration towards the agent's speed times the stick's
// tilt (or slows down to 0 once the stick is released), turns towards the stick by at most the
// agent's angular speed, moves along the water, rolls into its turns and rocks with the waves;
// a continuous haptic runs while it moves faster than 0.01.
//
// Landing waits until the stick was used since boarding and is released, then puts the
// collector on the beach's point nearest the boat; boarding is refused for 1 s after. One landing
// routine at a time; its handle is cleared whenever it ends, and disabling the boat stops its
// haptic. While a fishing-rod boost runs for the collector aboard, the boat's fishing trigger is
// always shown.
//
// PlayerBoatSpawnPoint keeps one boat: a boat the scene placed at the point (which the point's
// landings can name), else the first request copies the boat template at the point; later
// requests show the same boat again, and a boat returned to its pool is hidden until the next
// request.

#include <tuple>
#include <utility>

#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/base_fishing_target.h"
#include "world/camera_target.h"
#include "world/player_triggers.h"

namespace Game {

class Joystick;
class ResourceCollector;
class Sand;

// The fishing trigger of a boat: shown for good while forced.
class BoatFishingTrigger : public Engine::Behaviour {
public:
    bool ForceShowTrigger() const { return _forceShowTrigger; }

    void SetForceShowTrigger(bool value) { _forceShowTrigger = value; }

private:
    bool _forceShowTrigger = false;
};

RUNTIME_TYPE_NAME(BoatFishingTrigger, "Game.BoatFishingTrigger")

class PlayerBoat : public PlayerBoatTarget, public ICameraTarget {
public:
    // The hero boards: PlayerGotOnBoat.
    void BoardPlayer() { PlayerGotOnBoat.Raise(); }

    // Back to its spawn point's pool: hidden until requested again.
    void ReturnToPool();

    // At `position`, its agent warped there.
    void Initialize(const Engine::Vector3& position);

    // Puts the collector aboard, unless a landing has just ended.
    void Enter(ResourceCollector& collector);
    // Starts the landing on `sand` unless one is under way.
    void Exit(Sand& sand);
    void StopExit();
    void Stop() override;
    void ShowFisher(bool show);
    void UpdateConstantFishingTrigger();

    // Someone is aboard.
    bool Active() const { return _fisher && _fisher->SceneObject()->ActiveSelf(); }

    bool Ready() const { return _ready; }

    bool IsExiting() const { return _exitRoutine.IsRunning(); }

    float Speed() const override { return _agent ? _agent->Speed() : 0.0f; }

    float CurrentSpeed() const { return _currentSpeed; }

    float Roll() const { return _roll; }

    bool IsHapticActive() const { return _isHapticActive; }

    // The level's boat camera; the boat's position.
    float Distance() const override;
    Engine::Vector2 Angle() const override;
    Engine::Vector3 Position() const override;

    void OnDirectionUpdated(const Engine::Vector2& direction);

    void SetParts(Engine::Ref<Engine::NavMeshAgent> agent,
                  Engine::Ref<Engine::SceneObject> meshRoot, Engine::Ref<Engine::SceneObject> mesh,
                  Engine::Ref<BaseFishingTarget> fisher,
                  Engine::Ref<BoatFishingTrigger> fishingTrigger) {
        _agent = std::move(agent);
        _meshRoot = std::move(meshRoot);
        _mesh = std::move(mesh);
        _fisher = std::move(fisher);
        _fishingTrigger = std::move(fishingTrigger);
    }

    template <class Self = PlayerBoat>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_agent", &Self::_agent),
                          Field("_meshRoot", &Self::_meshRoot),
                          Field("_mesh", &Self::_mesh),
                          Field("_fisher", &Self::_fisher),
                          Field("_fishingTrigger", &Self::_fishingTrigger),
                          Field("_rollFactor", &Self::_rollFactor),
                          Field("_waveRollFactor", &Self::_waveRollFactor),
                          Field("_rollAcceleration", &Self::_rollAcceleration)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    Engine::Routine ExitRoutine(Engine::Ref<Sand> sand);
    void StartHaptic();
    void StopHaptic();
    void UnbindStick();

    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::SceneObject> _meshRoot;
    Engine::Ref<Engine::SceneObject> _mesh;
    // The seated fisher figure with its animator and tools, shown while someone is aboard.
    Engine::Ref<BaseFishingTarget> _fisher;
    Engine::Ref<BoatFishingTrigger> _fishingTrigger;
    float _rollFactor = 5;
    float _waveRollFactor = 5;
    float _rollAcceleration = 2;

    Engine::Ref<ResourceCollector> _collector;
    bool _ready = true;
    bool _moved = false;
    Engine::Vector3 _moveDirection;
    Engine::Vector3 _lastMoveDirection;
    float _currentSpeed = 0;
    Engine::Vector3 _previousDirection;
    float _roll = 0;
    bool _isHapticActive = false;
    Engine::RoutineHandle _exitRoutine;
    Engine::Ref<Joystick> _joystick;
    Runtime::ScopedSubscription _stickDirection;
    Runtime::ScopedSubscription _fishingPower;
};

RUNTIME_TYPE_NAME(PlayerBoat, "Game.PlayerBoat")

class PlayerBoatSpawnPoint : public Engine::Behaviour {
public:
    // The point's boat, shown at the point; made from the template on the first request. None
    // without a template.
    Engine::Ref<Game::PlayerBoat> PlayerBoat();

    bool HasPlayerBoat() const { return static_cast<bool>(_boat); }

    // The boat made here, or none; unlike PlayerBoat it neither makes nor shows one.
    const Engine::Ref<Game::PlayerBoat>& MadeBoat() const { return _boat; }

    void SetBoatTemplate(Engine::Ref<Game::PlayerBoat> boat) { _boatTemplate = std::move(boat); }

    template <class Self = PlayerBoatSpawnPoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_boatTemplate", &Self::_boatTemplate),
                          Field("_playerBoat", &Self::_boat)};
    }

private:
    Engine::Ref<Game::PlayerBoat> _boatTemplate;
    Engine::Ref<Game::PlayerBoat> _boat;
};

RUNTIME_TYPE_NAME(PlayerBoatSpawnPoint, "Game.PlayerBoatSpawnPoint")

// The conversions of these components' fields compile once, in player_boat.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerBoat);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerBoatSpawnPoint);

}  // namespace Game
