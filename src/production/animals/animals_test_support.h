#pragma once

// For the animals' tests: the factory fixture on a walkable ground, animal descriptors and farm
// timings written by the test, a random source that answers a fixed share of every range, an
// animal factory with templates (a sheep held in the arms, a chicken for the sack, a wild boar),
// farms with a box, and recording services for pickups and the animals' upward calls.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/random.h"
#include "production/animals/ai_animal.h"
#include "production/animals/animal_services.h"
#include "production/animals/animals_component_types.h"
#include "production/animals/farm_animal.h"
#include "production/animals/farms.h"
#include "production/animals/resource_processing_farm.h"
#include "production/factory_test_support.h"
#include "production/resource_pickups.h"

namespace Game::Testing {

// Every float draw is the given share of its range; every integer draw its lower bound.
class ShareRandom final : public Engine::RandomGenerator {
public:
    explicit ShareRandom(float share) : share(share) {}

    float Range(float minInclusive, float maxInclusive) override {
        return minInclusive + (maxInclusive - minInclusive) * share;
    }

    int Range(int minInclusive, int /*maxExclusive*/) override { return minInclusive; }

    float share;
};

class RecordingPickups final : public ResourcePickups {
public:
    struct Set {
        ResourceType type;
        Engine::Vector3 position;
        int amount;
        std::string placement;
    };

    // One test pickup of the whole amount per set.
    std::vector<Engine::Ref<IResource>> CreateSet(ResourceType type,
                                                  const Engine::Vector3& position, int amount,
                                                  ResourceBehaviourType /*behaviourType*/,
                                                  const std::string& placement) override {
        sets.push_back({type, position, amount, placement});
        auto object = Engine::SceneObject::Create("Pickup");
        object->Transform().SetPosition(position);
        auto pickup = object->AddComponent<TestPickup>();
        pickup->type = type;
        pickup->baseAmount = amount;
        pickup->placement = placement;
        made.push_back(pickup);
        return {pickup};
    }

    std::vector<Set> sets;
    std::vector<Engine::Ref<TestPickup>> made;
};

class RecordingAnimalServices final : public AnimalServices {
public:
    std::vector<ResourceType> GetHuntEventResources() override { return huntEventResources; }

    void ShowAnimalMessage(AIAnimalType type) override { messages.push_back(type); }

    void HideAnimalMessage() override { ++hidden; }

    void PlayGetAnimalFeedback() override { ++caughtFeedbacks; }

    void InitializeSkipHandler(Engine::SceneObject& handler, TimeContainer& timer) override {
        skipCalls.push_back("initialize " + handler.Name());
        skipTimer = &timer;
    }

    void ReleaseSkipHandler(Engine::SceneObject& handler) override {
        skipCalls.push_back("release " + handler.Name());
        skipTimer = nullptr;
    }

    std::vector<ResourceType> huntEventResources;
    // "initialize <handler's object>" and "release <handler's object>", in order.
    std::vector<std::string> skipCalls;
    TimeContainer* skipTimer = nullptr;
    std::vector<AIAnimalType> messages;
    int hidden = 0;
    int caughtFeedbacks = 0;
};

class AnimalsTest : public FactoryTest {
protected:
    AnimalsTest() { Begin(); }

    ~AnimalsTest() override {
        DestroyActiveScene();
        ResourcePickups::SetCurrent(nullptr);
        AnimalServices::SetCurrent(nullptr);
    }

    // A fresh start for the next case of a table; the scene goes first with its callbacks.
    void Restart() {
        DestroyActiveScene();
        FactoryTest::Restart();
        Begin();
    }

    void Begin() {
        Engine::NavMesh::RegisterComponentTypes();
        RegisterAnimalsComponentTypes();
        AddGroundAndCamera();
        random = std::make_shared<ShareRandom>(0.5f);
        Engine::Random::SetGenerator(random);
        pickups = std::make_shared<RecordingPickups>();
        ResourcePickups::SetCurrent(pickups);
        animalServices = std::make_shared<RecordingAnimalServices>();
        AnimalServices::SetCurrent(animalServices);
        // Animals stand still while idle; boars run at 3 a second; a rabbit notices threats from
        // afar.
        ApplySettings(R"({"_animalSettings": {"_animals": [
            {"_type": "Sheep", "_walkingSpeed": 0, "_runingSpeed": 2, "_arealRadius": 0,
             "_health": 10, "_threatRadius": 3},
            {"_type": "Chicken", "_walkingSpeed": 0, "_runingSpeed": 2, "_arealRadius": 0,
             "_health": 10, "_threatRadius": 3},
            {"_type": "WildBoar", "_walkingSpeed": 0, "_runingSpeed": 3, "_arealRadius": 0,
             "_health": 10, "_threatRadius": 4},
            {"_type": "Rabbit", "_walkingSpeed": 0, "_runingSpeed": 2, "_arealRadius": 0,
             "_health": 10, "_threatRadius": 30},
            {"_type": "Fluffy", "_walkingSpeed": 2, "_runingSpeed": 2, "_arealRadius": 0,
             "_health": 10, "_threatRadius": 3}]},
            "_farmSettings": {"_sheepGrowingTime": 10, "_animalCatchCooldownTime": 2}})");
    }

    // The scene's animal factory with a sheep (arms, its catch target on its own object, grown
    // over time), a chicken (sack), a wild boar (health, drops Meat) and a working rabbit, and
    // the look-alike factory.
    static Engine::Ref<AIAnimalFactory> AddAnimalFactories() {
        auto templates = Engine::SceneObject::Create("AnimalTemplates");
        templates->SetActive(false);
        std::vector<Engine::Ref<AIBaseAnimal>> animals{
            NewFarmAnimalTemplate(*templates, AIAnimalType::Sheep, ResourceType::Sheep,
                                  CatchingType::SingleAnimal),
            NewFarmAnimalTemplate(*templates, AIAnimalType::Chicken, ResourceType::Chicken,
                                  CatchingType::AnimalSack),
            NewBoarTemplate(*templates), NewRabbitTemplate(*templates)};
        auto factory =
            Engine::SceneObject::Create("AnimalFactory")->AddComponent<AIAnimalFactory>();
        factory->SetTemplates(animals);
        auto fake = Engine::SceneObject::Create("FakeSheep", templates->Transform())
                        ->AddComponent<FakeAnimal>();
        fake->SetType(AIAnimalType::Sheep);
        Engine::SceneObject::Create("FakeAnimalFactory")
            ->AddComponent<FakeAnimalFactory>()
            ->SetTemplates({fake});
        return factory;
    }

    // A farm of `type` whose area and own box are `size` around `center`, bought through a
    // receiver of the product `farmId`; inactive.
    template <class TFarm>
    static Engine::Ref<TFarm> NewInactiveFarm(AIAnimalType type, const std::string& farmId,
                                              const Engine::Vector3& center,
                                              const Engine::Vector3& size) {
        auto object = Engine::SceneObject::Create("Farm " + farmId);
        object->SetActive(false);
        object->Transform().SetPosition(center);
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        auto farm = object->AddComponent<TFarm>();
        farm->SetFarmType(type);
        farm->SetFarmBounds(box);
        auto receiver = object->AddComponent<StubReceiver>();
        receiver->SetProductId(farmId);
        farm->SetFarmResourceReceiver(receiver);
        return farm;
    }

    // A receiver whose fullness the test sets.
    class StubReceiver final : public LimitedResourceReceiverBase {
    public:
        bool IsFull() const override { return full; }

        bool full = true;
    };

    // A processing building holding `count` animals.
    class StubBuilding final : public BaseProcessingFactory {
    public:
        std::vector<ResourceType> SourceResourceTypes() const override { return {}; }

        std::vector<ResourceType> TargetResourceTypes() const override { return {}; }

        void ProcessOfflineResources(bool) override { ++offline; }

        int GetResourceCount() const override { return count; }

        int count = 0;
        int offline = 0;
    };

    static Engine::Ref<StubBuilding> NewBuilding(int count) {
        auto building = Engine::SceneObject::Create("Building")->AddComponent<StubBuilding>();
        building->count = count;
        return building;
    }

    // The live farm animals of `type`, in the order they were made.
    static std::vector<Engine::Ref<AIFarmAnimal>> LiveFarmAnimals(AIAnimalType type) {
        std::vector<Engine::Ref<AIFarmAnimal>> live;
        for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
            for (const auto& animal : root->GetComponentsInChildren<AIFarmAnimal>(false)) {
                if (animal->Type() == type && animal->SceneObject()->ActiveInHierarchy()) {
                    live.push_back(animal);
                }
            }
        }
        return live;
    }

    std::shared_ptr<ShareRandom> random;
    std::shared_ptr<RecordingPickups> pickups;
    std::shared_ptr<RecordingAnimalServices> animalServices;

private:
    static Engine::Ref<AIFarmAnimal> NewFarmAnimalTemplate(Engine::SceneObject& templates,
                                                           AIAnimalType type, ResourceType resource,
                                                           CatchingType catching) {
        auto object = Engine::SceneObject::Create(std::string(Runtime::EnumName(type)),
                                                  templates.Transform());
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto agent = object->AddComponent<Engine::NavMeshAgent>();
        agent->SetRadius(0.1f);
        auto target = object->AddComponent<AnimalCatchTarget>();
        target->SetAnimalResourceType(resource);
        target->SetCatchingType(catching);
        auto growing = object->AddComponent<GrowingAnimal>();
        growing->SetCatchTarget(target);
        auto animal = object->AddComponent<AIFarmAnimal>();
        animal->SetType(type);
        animal->SetAgent(agent);
        animal->SetTarget(target);
        animal->SetUseCooldown(true);
        target->SetFarmAnimal(animal);
        return animal;
    }

    // A threat zone on a child of `object`, sized by the animal's descriptor.
    static Engine::Ref<AIAnimalThreatTrigger> AddWarningTrigger(Engine::SceneObject& object) {
        auto zone = Engine::SceneObject::Create("Warning", object.Transform());
        auto sphere = zone->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        auto trigger = zone->AddComponent<AIAnimalThreatTrigger>();
        trigger->SetTrigger(sphere);
        return trigger;
    }

    static Engine::Ref<AIResourceProcessingFarmAnimal>
    NewRabbitTemplate(Engine::SceneObject& templates) {
        auto object = Engine::SceneObject::Create("Rabbit", templates.Transform());
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        auto agent = object->AddComponent<Engine::NavMeshAgent>();
        agent->SetRadius(0.1f);
        auto rabbit = object->AddComponent<AIResourceProcessingFarmAnimal>();
        rabbit->SetType(AIAnimalType::Rabbit);
        rabbit->SetAgent(agent);
        rabbit->SetWarningTrigger(AddWarningTrigger(*object));
        return rabbit;
    }

    static Engine::Ref<AIAnimal> NewBoarTemplate(Engine::SceneObject& templates) {
        auto object = Engine::SceneObject::Create("WildBoar", templates.Transform());
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        auto agent = object->AddComponent<Engine::NavMeshAgent>();
        agent->SetRadius(0.1f);
        auto health = object->AddComponent<CharacterHealth>();
        health->SetActiveInDeath(true);
        auto boar = object->AddComponent<AIAnimal>();
        boar->SetType(AIAnimalType::WildBoar);
        boar->SetAgent(agent);
        boar->SetHealth(health);
        boar->SetWarningTrigger(AddWarningTrigger(*object));
        boar->SetResourceForHunt(ResourceType::Meat);
        return boar;
    }
};

}  // namespace Game::Testing
