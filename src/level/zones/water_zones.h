#pragma once

// Shallow water and the zones around it:
// - Water: blocked for the hero (a carving navigation obstacle) while the swimming tool's value
//   is 0 or less, the tool's hint shown at its edge; with the tool, wading in puts the hero in the
//   fisher state and off a ridden pet, wading out restores both (the pet only when its offer still
//   reports it active).
// - NonePetZone: takes the hero off the pet while any of the hero's colliders is inside, and puts
//   the same pet back once the last one left.
// - WaterWorkerTimerController: a HUD countdown for each water worker with paid time left, and
//   the hold-back of the water workers' offer popup, measured from the level's load.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics_messages.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_pet_spawn_point_id.h"
#include "player/player_character.h"
#include "world/behaviour_trigger.h"

namespace Game {

class BaseValueContainer;
class TradePortArea;

class Water final : public BehaviourTrigger<PlayerCharacter> {
public:
    // Whether the obstacle blocks the water.
    bool Locked() const { return _obstacle && _obstacle->Enabled(); }

    void SetLocked(bool locked);

    void SetObstacle(Engine::Ref<Engine::NavMeshObstacle> obstacle) {
        _obstacle = std::move(obstacle);
    }

    template <class Self = Water>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_obstacle", &Self::_obstacle)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(PlayerCharacter& hero) override;
    void OnEndInteraction(PlayerCharacter& hero) override;

private:
    void EnterFisherState(PlayerCharacter& hero);
    void LeaveFisherState(PlayerCharacter& hero);

    Engine::Ref<Engine::NavMeshObstacle> _obstacle;
    CharacterPetSpawnPointId _currentPet;
    // The swimming tool's container and the subscription its changes reach us through.
    BaseValueContainer* _swimmingTool = nullptr;
    Runtime::ScopedSubscription _swimmingToolSubscription;
};

RUNTIME_TYPE_NAME(Water, "Game.Water")

// A zone that keeps the colliders inside it, a leaving collider removed once.
class MultiplyTriggers : public Engine::Behaviour, public Engine::TriggerListener {
public:
    const std::vector<Engine::Ref<Engine::Collider>>& Colliders() const { return _colliders; }

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Whether the collider counts for the zone.
    virtual bool Accepts(Engine::Collider& other) = 0;
    virtual void OnEntered(Engine::Collider& other) = 0;
    virtual void OnLeft(Engine::Collider& other) = 0;

private:
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
};

class NonePetZone final : public MultiplyTriggers {
protected:
    bool Accepts(Engine::Collider& other) override;
    void OnEntered(Engine::Collider& other) override;
    void OnLeft(Engine::Collider& other) override;

private:
    CharacterPetSpawnPointId _currentPet;
};

RUNTIME_TYPE_NAME(NonePetZone, "Game.NonePetZone")

class WaterWorkerTimerController final : public Engine::Behaviour {
public:
    // The island session's level-loaded call: timers for the water workers with time left.
    void OnLevelLoaded();

    // The popup is held back while the seconds since the level loaded are at most the cooldown.
    bool HasPopupCooldown() const;

    // Holds the popup back for the settings' minutes from now.
    void AddPopupCooldown();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    double SecondsSinceLevelLoad() const;
    void AddTimer(const std::string& storageId);

    double _levelLoadedAt = 0;
    double _popupCooldownTimer = 0;
    // The save whose event holds the handler, kept so that it is removed from that one.
    std::shared_ptr<TradePortArea> _save;
    Runtime::ScopedSubscription _timeAdded;
};

RUNTIME_TYPE_NAME(WaterWorkerTimerController, "Game.WaterWorkerTimerController")

}  // namespace Game
