#pragma once

// For the workers' tests: the factory fixture (game clock, gameplay values) on a walkable ground
// of the planar navigation backend, with workers, sources that fill a collector's bag a unit a
// blow, and storages that take what workers bring.

#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "production/factory_test_support.h"
#include "settings/resource_collector_settings.h"

namespace Game {
class AIResourceCollector;
class AIResourceSource;
class AIStorage;
class GameplayData;
class ResourceCollector;
}  // namespace Game

namespace Game::Testing {

// An emitter whose every blow puts one unit of its resource into the striking collector's bag.
class GivingEmitter final : public TestEmitter {
public:
    GivingEmitter();
    ~GivingEmitter() override;

    CharacterAction Collect(ResourceCollector& collector) override;
};

class WorkersTest : public FactoryTest {
protected:
    WorkersTest();
    ~WorkersTest() override;

    // A fresh start for the next case of a table; the scene goes first with its callbacks.
    void Restart();

    // An inactive worker of `type` at `position`: agent, kinematic body and sphere, its entity
    // id `id`, its bag over that id and its collector "Worker". Activate it to start it.
    static Engine::Ref<AIResourceCollector>
    NewInactiveWorker(const std::string& id, const Engine::Vector3& position,
                      AIResourceCollectorType type = AIResourceCollectorType::WoodCollector,
                      ResourceType resource = ResourceType::Wood);

    static Engine::Ref<AIResourceCollector> NewWorker(const std::string& id,
                                                      const Engine::Vector3& position);

    // A wood source at `position`: a giving emitter with a trigger of radius 3 that admits
    // workers.
    static Engine::Ref<AIResourceSource> NewSource(const std::string& name,
                                                   const Engine::Vector3& position);

    // A storage over `id` at `position` whose zone (radius 2) takes what workers carry, with a
    // standing point per entry of `points`.
    static Engine::Ref<AIStorage> NewAIStorage(const std::string& id,
                                               const Engine::Vector3& position,
                                               const std::vector<Engine::Vector3>& points = {});

    // Links the house `houseId` of the test's level (its scene) to the worker `workerId`.
    void LinkHouse(const std::string& houseId, const std::string& workerId,
                   AIResourceCollectorType type);

    Engine::Ref<GameplayData> gameplay;

private:
    void Begin();
};

}  // namespace Game::Testing
