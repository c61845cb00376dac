/*
 * Stands in for island enemies, gates, spawn points and receivers, so that a test can set their
 * state through public fields and raise their events by hand. A receiver keeps its order in its
 * own sets, while Deliver writes what arrives to the save's storage area under the storage's id.
 * IsFull and DeliverOrder read it back through the storage, which must therefore be set first, as
 * NewReceiver does.
 */
#include "level/objects/island_objects_test_support.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "world/entity_id.h"

namespace Game::Testing {

TestIslandEnemy::TestIslandEnemy() = default;

TestIslandEnemy::~TestIslandEnemy() = default;

std::string TestIslandEnemy::EntityIdText() const {
    return id;
}

void TestIslandEnemy::SetIslandBattleZone(bool value) {
    battleZone = value;
}

void TestIslandEnemy::SetEnemyEnabled(bool value) {
    enemyEnabled = value;
}

void TestIslandEnemy::Kill() {
    Killed.Raise(*this);
}

TestGate::TestGate() = default;

TestGate::~TestGate() = default;

const std::string& TestGate::TargetLevel() const {
    return _target;
}

bool TestGate::IsExit() const {
    return false;
}

TestSpawnPoint::TestSpawnPoint() = default;

TestSpawnPoint::~TestSpawnPoint() = default;

std::string TestSpawnPoint::EntityIdText() const {
    return id;
}

// The callback runs before this returns, and the id is set ahead of it so that the callback can
// already read EntityIdText.
void TestSpawnPoint::CreateEnemy(std::function<void(Engine::Ref<IslandEnemy>)> done) {
    created = Engine::SceneObject::Create(id)->AddComponent<TestIslandEnemy>();
    created->id = id;
    done(created);
}

TestReceiver::TestReceiver() = default;

TestReceiver::~TestReceiver() = default;

Engine::Ref<ResourceStorage> TestReceiver::GetResourceStorage() const {
    return storage;
}

int TestReceiver::GetCount(ResourceType type) const {
    int count = 0;
    for (const ResourceSet& set : sets) {
        // Sets of the same type add up: two of 5 and 3 give 8, and a type not asked for gives 0.
        count += set.Type() == type ? set.Count() : 0;
    }
    return count;
}

bool TestReceiver::IsFull() const {
    if (full) {
        return *full;
    }
    // An empty order is not full; all_of alone would answer true for it.
    return !sets.empty() && std::all_of(sets.begin(), sets.end(), [this](const ResourceSet& set) {
        return storage->GetResource(set.Type()) >= set.Count();
    });
}

ResourceIndicatorType TestReceiver::CounterType() const {
    return {};
}

const std::vector<ResourceSet>& TestReceiver::ResourceSets() const {
    return sets;
}

void TestReceiver::AddResourceSets(const std::vector<ResourceSet>& added) {
    sets.insert(sets.end(), added.begin(), added.end());
}

void TestReceiver::ResetState() {
    sets.clear();
    CurrentSaveArea<ResourceStorageArea>()->ClearStorage(storage->Id());
}

void TestReceiver::Deliver(ResourceType type, int amount) {
    // Taken before the amount is added, so that Full is raised only on the change: with 10 asked
    // and 8 held, delivering 2 raises it and a further 1 does not.
    const bool wasFull = IsFull();
    CurrentSaveArea<ResourceStorageArea>()->AddResource(storage->Id(), type, amount, "test", true);
    ResourceViewReceived.Raise(type);
    ResourceReceived.Raise(amount);
    if (!wasFull && IsFull()) {
        Full.Raise();
    }
}

void TestReceiver::DeliverOrder() {
    // A copy, since handlers of the events that Deliver raises may change sets and so invalidate
    // the loop's iterators. Each turn sends what is missing: 10 asked with 4 held delivers 6.
    const auto order = sets;
    for (const ResourceSet& set : order) {
        Deliver(set.Type(), set.Count() - storage->GetResource(set.Type()));
    }
}

IslandObjectsTest::IslandObjectsTest() = default;

IslandObjectsTest::~IslandObjectsTest() = default;

Engine::Ref<TestReceiver> IslandObjectsTest::NewReceiver(const std::string& storageId) {
    auto storage = NewStorage(storageId);
    auto receiver = storage->SceneObject()->AddComponent<TestReceiver>();
    receiver->storage = storage;
    return receiver;
}

Engine::Ref<EntityId> IslandObjectsTest::NewEntityId(const std::string& id,
                                                     Engine::Transform* parent) {
    auto object = parent != nullptr ? Engine::SceneObject::Create(id, *parent)
                                    : Engine::SceneObject::Create(id);
    auto entity = object->AddComponent<EntityId>();
    entity->SetId(id);
    return entity;
}

}  // namespace Game::Testing
