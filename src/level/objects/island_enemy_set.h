#pragma once

// The enemies guarding a zone of an island (a camp and its buildings behind a gate): the set
// creates the fighters that are still alive on each visit, records every kill in the save under
// its entity id, and once all are dead shows the objects the zone unlocks and hides those it
// locked. A set without a gate is unlocked on its first visit.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "level/objects/island_enemy.h"
#include "missions/guidance/island_gate.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/entity_id.h"

namespace Game {

class IslandEnemySetContainer;

class IslandEnemySet : public Engine::Behaviour {
public:
    const Engine::Ref<Game::EntityId>& EntityId() const { return _entityId; }

    // The gate that opens the zone; none when the zone is open from the start.
    const Engine::Ref<IslandGate>& Gate() const { return _gate; }

    const std::vector<Engine::Ref<IslandEnemy>>& EnemyBuildings() const { return _enemieBuildings; }

    // The fighters created for this visit, the dead ones included.
    const std::vector<Engine::Ref<IslandEnemy>>& Enemies() const { return _enemies; }

    // The zone's save record (looked up in the current save, so a replaced save is followed).
    IslandEnemySetContainer& EnemySetContainer();

    // Every enemy still alive has been created (or all are dead).
    bool IsEnemiesReady();

    void Unlock();

    // Unlocks the zone and counts every listed fighter and building as killed.
    void Complete();

    // Once every enemy is dead: shows the unlocked objects and hides the locked ones.
    void ForceUnlockObjects(bool usePoof, bool animated);

    // The last kill leaves the objects as they are; another component shows them.
    void SetAsMaualyUpdatedZone() { _isManualObjectUnlock = true; }

    void OnEnemyKilled(IslandEnemy& enemy);

    void SetEntityId(Engine::Ref<Game::EntityId> entityId) { _entityId = std::move(entityId); }

    void SetGate(Engine::Ref<IslandGate> gate) { _gate = std::move(gate); }

    void SetEnemySpawnPoints(std::vector<Engine::Ref<IslandEnemySpawnPoint>> spawnPoints) {
        _enemySpawnPoints = std::move(spawnPoints);
    }

    void SetEnemyBuildings(std::vector<Engine::Ref<IslandEnemy>> buildings) {
        _enemieBuildings = std::move(buildings);
    }

    void SetObjects(std::vector<Engine::Ref<Engine::SceneObject>> toUnlock,
                    std::vector<Engine::Ref<Engine::SceneObject>> toLock) {
        _objectsToUnlock = std::move(toUnlock);
        _objectsToLock = std::move(toLock);
    }

    template <class Self = IslandEnemySet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_entityId", &Self::_entityId),
            Field("_gate", &Self::_gate),
            Field("_enemySpawnPoints", &Self::_enemySpawnPoints),
            Field("_enemieBuildings", &Self::_enemieBuildings),
            Field("_objectsToUnlock", &Self::_objectsToUnlock),
            Field("_objectsToLock", &Self::_objectsToLock),
            Field("_isManualObjectUnlock", &Self::_isManualObjectUnlock),
        };
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateEnemies();
    // Marks the enemy as a zone guard; hides it when it was killed before, else listens to it.
    void InitializeEnemy(IslandEnemy& enemy);
    void Subscribe(IslandEnemy& enemy);
    void Unsubscribe(IslandEnemy& enemy);
    void OnEnemyKilled(IslandEnemy& enemy, const std::vector<Engine::Ref<IslandEnemy>>& list);
    void SetObjectsActive(bool value, bool usePoof, bool animated);

    Engine::Ref<Game::EntityId> _entityId;
    Engine::Ref<IslandGate> _gate;
    std::vector<Engine::Ref<IslandEnemySpawnPoint>> _enemySpawnPoints;
    std::vector<Engine::Ref<IslandEnemy>> _enemieBuildings;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToUnlock;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToLock;
    bool _isManualObjectUnlock = false;

    std::vector<Engine::Ref<IslandEnemy>> _enemies;
    // The listened fighters' kills, by fighter.
    std::map<const IslandEnemy*, Runtime::ScopedSubscription> _enemiesKilled;
};

RUNTIME_TYPE_NAME(IslandEnemySet, "Game.IslandEnemySet")

// The conversions of IslandEnemySet's fields compile once, in island_enemy_set.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandEnemySet);

}  // namespace Game
