#pragma once

// For the tests of the island's enemy sets, portal, trade port and markers: enemies and spawn
// points that a test kills, and a receiver whose deliveries a test makes, over a storage of the
// save.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level/objects/island_enemy.h"
#include "level/objects/world_objects_test_support.h"
#include "missions/guidance/island_gate.h"
#include "platform/engine/ref.h"
#include "production/resource_sets_receiver.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {
class EntityId;
class ResourceStorage;
}  // namespace Game

namespace Game::Testing {

class TestIslandEnemy final : public IslandEnemy {
public:
    TestIslandEnemy();
    ~TestIslandEnemy() override;

    std::string id;
    bool battleZone = false;
    bool enemyEnabled = true;

    std::string EntityIdText() const override;
    void SetIslandBattleZone(bool value) override;
    void SetEnemyEnabled(bool value) override;

    void Kill();
};

// The gate of a zone (where it leads does not matter here).
class TestGate final : public IslandGate {
public:
    TestGate();
    ~TestGate() override;

    const std::string& TargetLevel() const override;
    bool IsExit() const override;

private:
    std::string _target;
};

// Creates a fighter named after its id at once.
class TestSpawnPoint final : public IslandEnemySpawnPoint {
public:
    TestSpawnPoint();
    ~TestSpawnPoint() override;

    std::string id;
    Engine::Ref<TestIslandEnemy> created;

    std::string EntityIdText() const override;
    void CreateEnemy(std::function<void(Engine::Ref<IslandEnemy>)> done) override;
};

// A receiver over the storage it is given: full once it holds every set it asks for (or when a
// test says so); deliveries raise the receiver's events as the real one does.
class TestReceiver final : public ResourceSetsReceiver {
public:
    TestReceiver();
    ~TestReceiver() override;

    Engine::Ref<ResourceStorage> storage;
    std::vector<ResourceSet> sets;
    std::optional<bool> full;

    Engine::Ref<ResourceStorage> GetResourceStorage() const override;
    int GetCount(ResourceType type) const override;
    bool IsFull() const override;
    ResourceIndicatorType CounterType() const override;
    const std::vector<ResourceSet>& ResourceSets() const override;
    void AddResourceSets(const std::vector<ResourceSet>& added) override;
    void ResetState() override;

    void Deliver(ResourceType type, int amount);

    // Everything it asks for, at once.
    void DeliverOrder();
};

class IslandObjectsTest : public WorldObjectsTest {
protected:
    IslandObjectsTest();
    ~IslandObjectsTest() override;

    // A receiver over storage `storageId` on a new object.
    static Engine::Ref<TestReceiver> NewReceiver(const std::string& storageId);

    static Engine::Ref<EntityId> NewEntityId(const std::string& id,
                                             Engine::Transform* parent = nullptr);
};

}  // namespace Game::Testing
