#pragma once

// For the tests of the island's enemy sets, portal, trade port and markers: enemies and spawn
// points that a test kills, and a receiver whose deliveries a test makes, over a storage of the
// save.

#include <string>
#include <vector>

#include "missions/guidance/island_gate.h"
#include "production/resource_sets_receiver.h"
#include "production/resource_storage.h"
#include "save/game_save_data.h"
#include "world/objects/island_enemy.h"
#include "world/objects/world_objects_test_support.h"

namespace Game::Testing {

class TestIslandEnemy final : public IslandEnemy {
public:
    std::string id;
    bool battleZone = false;
    bool enemyEnabled = true;

    std::string EntityIdText() const override { return id; }

    void SetIslandBattleZone(bool value) override { battleZone = value; }

    void SetEnemyEnabled(bool value) override { enemyEnabled = value; }

    void Kill() { Killed.Raise(*this); }
};

// The gate of a zone (where it leads does not matter here).
class TestGate final : public IslandGate {
public:
    const std::string& TargetLevel() const override { return _target; }

    bool IsExit() const override { return false; }

private:
    std::string _target;
};

// Creates a fighter named after its id at once.
class TestSpawnPoint final : public IslandEnemySpawnPoint {
public:
    std::string id;
    Engine::Ref<TestIslandEnemy> created;

    std::string EntityIdText() const override { return id; }

    void CreateEnemy(std::function<void(Engine::Ref<IslandEnemy>)> done) override {
        created = Engine::SceneObject::Create(id)->AddComponent<TestIslandEnemy>();
        created->id = id;
        done(created);
    }
};

// A receiver over the storage it is given: full once it holds every set it asks for (or when a
// test says so); deliveries raise the receiver's events as the real one does.
class TestReceiver final : public ResourceSetsReceiver {
public:
    Engine::Ref<ResourceStorage> storage;
    std::vector<ResourceSet> sets;
    std::optional<bool> full;

    Engine::Ref<ResourceStorage> GetResourceStorage() const override { return storage; }

    int GetCount(ResourceType type) const override {
        int count = 0;
        for (const ResourceSet& set : sets) {
            count += set.Type() == type ? set.Count() : 0;
        }
        return count;
    }

    bool IsFull() const override {
        if (full) {
            return *full;
        }
        return !sets.empty()
               && std::all_of(sets.begin(), sets.end(), [this](const ResourceSet& set) {
                      return storage->GetResource(set.Type()) >= set.Count();
                  });
    }

    ResourceIndicatorType CounterType() const override { return {}; }

    const std::vector<ResourceSet>& ResourceSets() const override { return sets; }

    void AddResourceSets(const std::vector<ResourceSet>& added) override {
        sets.insert(sets.end(), added.begin(), added.end());
    }

    void ResetState() override {
        sets.clear();
        GameSaveData::Instance()->ClearStorage(storage->Id());
    }

    void Deliver(ResourceType type, int amount) {
        const bool wasFull = IsFull();
        GameSaveData::Instance()->AddResource(storage->Id(), type, amount, "test", true);
        ResourceViewReceived.Raise(type);
        ResourceReceived.Raise(amount);
        if (!wasFull && IsFull()) {
            Full.Raise();
        }
    }

    // Everything it asks for, at once.
    void DeliverOrder() {
        const auto order = sets;
        for (const ResourceSet& set : order) {
            Deliver(set.Type(), set.Count() - storage->GetResource(set.Type()));
        }
    }
};

class IslandObjectsTest : public WorldObjectsTest {
protected:
    // A receiver over storage `storageId` on a new object.
    static Engine::Ref<TestReceiver> NewReceiver(const std::string& storageId) {
        auto storage = NewStorage(storageId);
        auto receiver = storage->SceneObject()->AddComponent<TestReceiver>();
        receiver->storage = storage;
        return receiver;
    }

    static Engine::Ref<EntityId> NewEntityId(const std::string& id,
                                             Engine::Transform* parent = nullptr) {
        auto object = parent != nullptr ? Engine::SceneObject::Create(id, *parent)
                                        : Engine::SceneObject::Create(id);
        auto entity = object->AddComponent<EntityId>();
        entity->SetId(id);
        return entity;
    }
};

}  // namespace Game::Testing
