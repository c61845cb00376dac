/*
 * Builds the world the animals' tests run in and records what the animals ask of it. Begin()
 * registers component types, then puts the fixed random source, the pickup recorder and the
 * services recorder in place of the global ones, and last applies the animal settings. The factory
 * and template helpers are called by a test afterwards and wire objects by hand as a prefab would.
 * The fixture shares ownership of the random source and both recorders, so a test can change their
 * answers or read their lists while the game code uses the same objects.
 */
#include "production/animals/animals_test_support.h"

#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/enum_traits.h"
#include "player/character_health.h"
#include "production/animals/ai_animal.h"
#include "production/animals/animals_component_types.h"
#include "production/animals/farm_animal.h"
#include "production/animals/farms.h"
#include "production/animals/resource_processing_farm.h"

namespace Game::Testing {

ShareRandom::ShareRandom(float share) : share(share) {}

ShareRandom::~ShareRandom() = default;

// The share is not clamped, so it should lie between 0 and 1 to stay within the range. With a
// share of 0.5, Range(3, 5) gives 3 + 2 * 0.5 = 4.
float ShareRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * share;
}

// The share plays no part here: Range(0, 4) gives 0 whatever the share is, so a pick by index
// takes the first entry.
int ShareRandom::Range(int minInclusive, int /*maxExclusive*/) {
    return minInclusive;
}

RecordingAnimalPickups::RecordingAnimalPickups() = default;

RecordingAnimalPickups::~RecordingAnimalPickups() = default;

// Logs the request first and then makes a single real object for it, so an amount of 5 gives one
// pickup with a base amount of 5, not five pickups. The same pickup is returned to the caller and
// kept in the made list, where a test can reach it later.
std::vector<Engine::Ref<IResource>>
RecordingAnimalPickups::CreateSet(ResourceType type, const Engine::Vector3& position, int amount,
                                  ResourceBehaviourType /*behaviourType*/,
                                  const std::string& placement) {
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

RecordingAnimalServices::RecordingAnimalServices() = default;

RecordingAnimalServices::~RecordingAnimalServices() = default;

std::vector<ResourceType> RecordingAnimalServices::GetHuntEventResources() {
    return huntEventResources;
}

void RecordingAnimalServices::ShowAnimalMessage(AIAnimalType type) {
    messages.push_back(type);
}

void RecordingAnimalServices::HideAnimalMessage() {
    ++hidden;
}

void RecordingAnimalServices::PlayGetAnimalFeedback() {
    ++caughtFeedbacks;
}

void RecordingAnimalServices::InitializeSkipHandler(Engine::SceneObject& handler,
                                                    TimeContainer& timer) {
    // Offers and releases go into one list, so a test can check their order as well as their
    // number.
    skipCalls.push_back("initialize " + handler.Name());
    // Only the address is kept, so the timer has to outlive the offer. A second offer replaces the
    // first one's timer.
    skipTimer = &timer;
}

// Clears the timer whichever handler is named, since there is one slot for all of them.
void RecordingAnimalServices::ReleaseSkipHandler(Engine::SceneObject& handler) {
    skipCalls.push_back("release " + handler.Name());
    skipTimer = nullptr;
}

AnimalsTest::AnimalsTest() {
    Begin();
}

// The scene goes while the recorders are still registered, so callbacks run by its destruction
// reach them and not the base answers. Only then are the registrations dropped, which keeps them
// from leaking into the next test.
AnimalsTest::~AnimalsTest() {
    DestroyActiveScene();
    ResourcePickups::SetCurrent(nullptr);
    AnimalServices::SetCurrent(nullptr);
}

// The old scene has to go before the base fixture starts over and before Begin() swaps the
// recorders; otherwise its last callbacks would land in the new case's lists.
void AnimalsTest::Restart() {
    DestroyActiveScene();
    FactoryTest::Restart();
    Begin();
}

// Runs for the constructor and again for each Restart(), so everything it sets up must stand being
// done more than once in a process.
void AnimalsTest::Begin() {
    Engine::NavMesh::RegisterComponentTypes();
    RegisterAnimalsComponentTypes();
    AddGroundAndCamera();
    // A new source for each start, so a share changed by one case does not carry over. At 0.5
    // every float draw is the middle of its range.
    random = std::make_shared<ShareRandom>(0.5f);
    Engine::Random::SetGenerator(random);
    // New recorders start with empty lists and zero counts; a pointer a test took from the earlier
    // ones no longer sees new calls.
    pickups = std::make_shared<RecordingAnimalPickups>();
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

Engine::Ref<AIAnimalFactory> AnimalsTest::AddAnimalFactories() {
    auto templates = Engine::SceneObject::Create("AnimalTemplates");
    // Switched off before the templates are made, so they are never active in the hierarchy. This
    // also keeps them out of LiveFarmAnimals(), which counts active animals only.
    templates->SetActive(false);
    std::vector<Engine::Ref<AIBaseAnimal>> animals{
        NewFarmAnimalTemplate(*templates, AIAnimalType::Sheep, ResourceType::Sheep,
                              CatchingType::SingleAnimal),
        NewFarmAnimalTemplate(*templates, AIAnimalType::Chicken, ResourceType::Chicken,
                              CatchingType::AnimalSack),
        NewBoarTemplate(*templates), NewRabbitTemplate(*templates)};
    auto factory = Engine::SceneObject::Create("AnimalFactory")->AddComponent<AIAnimalFactory>();
    factory->SetTemplates(animals);
    // The look-alike hangs under the same inactive parent as the real templates, for the same
    // reason.
    auto fake = Engine::SceneObject::Create("FakeSheep", templates->Transform())
                    ->AddComponent<FakeAnimal>();
    fake->SetType(AIAnimalType::Sheep);
    // This factory is left in the scene and not returned; a test that needs it has to look it up
    // there.
    Engine::SceneObject::Create("FakeAnimalFactory")
        ->AddComponent<FakeAnimalFactory>()
        ->SetTemplates({fake});
    return factory;
}

AnimalsTest::StubReceiver::StubReceiver() = default;

AnimalsTest::StubReceiver::~StubReceiver() = default;

bool AnimalsTest::StubReceiver::IsFull() const {
    return full;
}

AnimalsTest::StubBuilding::StubBuilding() = default;

AnimalsTest::StubBuilding::~StubBuilding() = default;

std::vector<ResourceType> AnimalsTest::StubBuilding::SourceResourceTypes() const {
    return {};
}

std::vector<ResourceType> AnimalsTest::StubBuilding::TargetResourceTypes() const {
    return {};
}

// Only counts the calls; no resource is changed, so the animal count stays what the test set.
void AnimalsTest::StubBuilding::ProcessOfflineResources(bool) {
    ++offline;
}

int AnimalsTest::StubBuilding::GetResourceCount() const {
    return count;
}

Engine::Ref<AnimalsTest::StubBuilding> AnimalsTest::NewBuilding(int count) {
    auto building = Engine::SceneObject::Create("Building")->AddComponent<StubBuilding>();
    // Set after the component is added, so code that runs during the adding still reads 0.
    building->count = count;
    return building;
}

// Goes through the scene's root objects in turn and collects matching animals beneath each. The
// order therefore follows the hierarchy, and matches the order of making as long as animals are
// added at the end of it.
std::vector<Engine::Ref<AIFarmAnimal>> AnimalsTest::LiveFarmAnimals(AIAnimalType type) {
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

// Parts are added in the order they are needed: the catch target comes before the growth and the
// animal that refer to it. The target's link back to the animal can only be set at the end, once
// the animal exists.
Engine::Ref<AIFarmAnimal> AnimalsTest::NewFarmAnimalTemplate(Engine::SceneObject& templates,
                                                             AIAnimalType type,
                                                             ResourceType resource,
                                                             CatchingType catching) {
    // The object takes the enum's name, so templates can be told apart in the hierarchy.
    auto object =
        Engine::SceneObject::Create(std::string(Runtime::EnumName(type)), templates.Transform());
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
    // A kinematic body is not pushed about by forces or collisions, which leaves the walking to
    // the agent.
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

// The zone gets a child object of its own, which keeps its trigger sphere apart from the solid
// sphere of the body. No radius is set here.
Engine::Ref<AIAnimalThreatTrigger> AnimalsTest::AddWarningTrigger(Engine::SceneObject& object) {
    auto zone = Engine::SceneObject::Create("Warning", object.Transform());
    auto sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    auto trigger = zone->AddComponent<AIAnimalThreatTrigger>();
    trigger->SetTrigger(sphere);
    return trigger;
}

// Has an agent and a threat zone but neither a catch target nor health, so it is wired for neither
// the catcher nor a hunt.
Engine::Ref<AIResourceProcessingFarmAnimal>
AnimalsTest::NewRabbitTemplate(Engine::SceneObject& templates) {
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

// The one template with health and a hunt resource, so tests of hunting and drops start from it.
// The health component has to exist before the boar can be linked to it.
Engine::Ref<AIAnimal> AnimalsTest::NewBoarTemplate(Engine::SceneObject& templates) {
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

}  // namespace Game::Testing
