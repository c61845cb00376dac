#pragma once

// For the animals' tests: the factory fixture on a walkable ground, animal descriptors and farm
// timings written by the test, a random source that answers a fixed share of every range, an
// animal factory with templates (a sheep held in the arms, a chicken for the sack, a wild boar),
// farms with a box, and recording services for pickups and the animals' upward calls.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "production/animals/animal_services.h"
#include "production/animals/farm_animal.h"
#include "production/base_processing_factory.h"
#include "production/factory_test_support.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_pickups.h"

namespace Game {
class AIAnimal;
class AIAnimalFactory;
class AIAnimalThreatTrigger;
class AIResourceProcessingFarmAnimal;
}  // namespace Game

namespace Game::Testing {

// Every float draw is the given share of its range; every integer draw its lower bound.
class ShareRandom final : public Engine::RandomGenerator {
public:
    explicit ShareRandom(float share);
    ~ShareRandom() override;

    float Range(float minInclusive, float maxInclusive) override;
    int Range(int minInclusive, int maxExclusive) override;

    float share;
};

// One test pickup of the whole amount per set. Named apart from the emitters' recording pickups,
// which a program may link beside it.
class RecordingAnimalPickups final : public ResourcePickups {
public:
    struct Set {
        ResourceType type;
        Engine::Vector3 position;
        int amount;
        std::string placement;
    };

    RecordingAnimalPickups();
    ~RecordingAnimalPickups() override;

    std::vector<Engine::Ref<IResource>> CreateSet(ResourceType type,
                                                  const Engine::Vector3& position, int amount,
                                                  ResourceBehaviourType behaviourType,
                                                  const std::string& placement) override;

    std::vector<Set> sets;
    std::vector<Engine::Ref<TestPickup>> made;
};

class RecordingAnimalServices final : public AnimalServices {
public:
    RecordingAnimalServices();
    ~RecordingAnimalServices() override;

    std::vector<ResourceType> GetHuntEventResources() override;
    void ShowAnimalMessage(AIAnimalType type) override;
    void HideAnimalMessage() override;
    void PlayGetAnimalFeedback() override;
    void InitializeSkipHandler(Engine::SceneObject& handler, TimeContainer& timer) override;
    void ReleaseSkipHandler(Engine::SceneObject& handler) override;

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
    AnimalsTest();
    ~AnimalsTest() override;

    // A fresh start for the next case of a table; the scene goes first with its callbacks.
    void Restart();

    void Begin();

    // The scene's animal factory with a sheep (arms, its catch target on its own object, grown
    // over time), a chicken (sack), a wild boar (health, drops Meat) and a working rabbit, and
    // the look-alike factory.
    static Engine::Ref<AIAnimalFactory> AddAnimalFactories();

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
        StubReceiver();
        ~StubReceiver() override;

        bool IsFull() const override;

        bool full = true;
    };

    // A processing building holding `count` animals.
    class StubBuilding final : public BaseProcessingFactory {
    public:
        StubBuilding();
        ~StubBuilding() override;

        std::vector<ResourceType> SourceResourceTypes() const override;
        std::vector<ResourceType> TargetResourceTypes() const override;
        void ProcessOfflineResources(bool) override;
        int GetResourceCount() const override;

        int count = 0;
        int offline = 0;
    };

    static Engine::Ref<StubBuilding> NewBuilding(int count);

    // The live farm animals of `type`, in the order they were made.
    static std::vector<Engine::Ref<AIFarmAnimal>> LiveFarmAnimals(AIAnimalType type);

    std::shared_ptr<ShareRandom> random;
    std::shared_ptr<RecordingAnimalPickups> pickups;
    std::shared_ptr<RecordingAnimalServices> animalServices;

private:
    static Engine::Ref<AIFarmAnimal> NewFarmAnimalTemplate(Engine::SceneObject& templates,
                                                           AIAnimalType type, ResourceType resource,
                                                           CatchingType catching);

    // A threat zone on a child of `object`, sized by the animal's descriptor.
    static Engine::Ref<AIAnimalThreatTrigger> AddWarningTrigger(Engine::SceneObject& object);

    static Engine::Ref<AIResourceProcessingFarmAnimal>
    NewRabbitTemplate(Engine::SceneObject& templates);

    static Engine::Ref<AIAnimal> NewBoarTemplate(Engine::SceneObject& templates);
};

}  // namespace Game::Testing
