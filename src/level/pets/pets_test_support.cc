/*
 * Builds the scene the pets' tests share: a hero with a rider, a factory with pet templates, the
 * offer controllers and a fresh save. The recording screens and the events fake stand in for
 * services and keep what they were asked, for tests to read. The hero stays inactive until
 * LoadLevel hands it to a new location and switches it on, so a test can still change settings or
 * parts before that.
 */
#include "level/pets/pets_test_support.h"

#include <algorithm>

#include "level/pets/character_pet.h"
#include "level/pets/character_pet_controller.h"
#include "level/pets/character_pet_offers.h"
#include "level/pets/pets_component_types.h"
#include "platform/engine/animator.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "player/player_character.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game::Testing {

RecordingPetScreens::RecordingPetScreens() = default;

RecordingPetScreens::~RecordingPetScreens() = default;

void RecordingPetScreens::ShowPetStallScreen(CharacterPetSpawnPointId currentPet,
                                             ResultCallback closed) {
    // The callback is stored and not run, which leaves the moment of closing to the test.
    stallScreens.push_back({currentPet, std::move(closed)});
}

void RecordingPetScreens::ClosePetStallScreen() {
    // Counts the request without running a stored callback, so a test can let a screen close later
    // than it was asked to.
    ++stallScreenCloses;
}

void RecordingPetScreens::PetScreenResultAction(const PetScreenResult& result) {
    results.push_back(result);
}

bool RecordingPetScreens::IsPetEventLockedScreenOpen() {
    return lockedScreenOpen;
}

void RecordingPetScreens::ShowPetEventLockedScreen(const PetEventLockedScreenInput& input) {
    lockedScreens.push_back(input);
    // Set here and cleared on closing, so code that asks whether the screen is open gets an answer
    // that fits its own calls.
    lockedScreenOpen = true;
}

void RecordingPetScreens::ClosePetEventLockedScreen() {
    // Counts each request, even when no screen is open.
    ++lockedScreenCloses;
    lockedScreenOpen = false;
}

FakePetEventsController::FakePetEventsController() = default;

FakePetEventsController::~FakePetEventsController() = default;

void FakePetEventsController::TryReleaseChallengeMissions() {}

void FakePetEventsController::UpdateEvents() {}

void FakePetEventsController::Dispose() {}

std::string FakePetEventsController::ActiveEventId() const {
    return activeEventId;
}

PetsLocationServices::PetsLocationServices() = default;

PetsLocationServices::~PetsLocationServices() = default;

// Gives the fixture's hero whatever type is asked for, so the level and the test work on the same
// character.
Engine::Ref<Engine::Behaviour> PetsLocationServices::CreatePlayerCharacter(PlayerCharacterType) {
    return hero;
}

// The component types come first, because live copies of the factory's templates need them
// registered.
PetsTest::PetsTest() {
    Engine::Physics::RegisterComponentTypes();
    RegisterPetsComponentTypes();
    UseNewSave();
    ApplySettings(kPetSettings);
    AddFactory();
    hero = NewInactiveHero();
    petRoot = Engine::SceneObject::Create("PetRoot", hero->Transform());
    rider = hero->SceneObject()->AddComponent<CharacterPetController>();
    rider->SetParts(hero->Animator(), {}, hero, petRoot);
    auto offers = Engine::SceneObject::Create("PetOffers");
    offerController = offers->AddComponent<CharacterPetOfferController>();
    activeController = offers->AddComponent<CharacterPetActiveOfferController>();
}

PetsTest::~PetsTest() {
    // The registered location services hold the hero and would otherwise stay in place after the
    // test.
    LocationSetupServices::SetCurrent(nullptr);
}

// Installs a new provider and points save at its data, so an area fetched from the earlier save no
// longer reflects the current one.
void PetsTest::UseNewSave() {
    auto provider = std::make_shared<RecordingProvider>();
    provider->LoadOrCreate();
    Testing::InstallSaveProvider(provider);
    save = provider->Data();
}

void PetsTest::LoadLevel(const std::string& fields) {
    auto services = std::make_shared<PetsLocationServices>();
    services->hero = hero;
    LocationSetupServices::SetCurrent(services);
    level = Engine::SceneObject::Create("Level")->AddComponent<Location>();
    // The fields are filled in before the hero is switched on and before the first frame runs.
    Runtime::PopulateFromJsonText(fields, Runtime::RecordRef(*level));
    hero->SceneObject()->SetActive(true);
    // Three frames of 0.05 make 0.15 seconds of game time before the test goes on.
    StepFrames(3, 0.05f);
}

bool PetsTest::Fired(const std::string& trigger) const {
    const auto& fired = hero->Animator()->GetAnimator()->FiredTriggers();
    // The animator records triggers by hash, so the name is hashed for the search.
    return std::find(fired.begin(), fired.end(), Engine::Animator::StringToHash(trigger))
           != fired.end();
}

// Creates the offer under the id's serialized form first, then asks for the pet by the same id.
void PetsTest::TakePet(CharacterPetSpawnPointId id) {
    offerController->Create(CharacterPetSpawnPointId::Serialize(id), false);
    offerController->CreatePet(id);
}

Engine::Ref<CharacterPet> PetsTest::NewTemplate(Engine::Transform& parent, CharacterPetType type,
                                                CharacterAction mountAction) {
    auto object = Engine::SceneObject::Create(Runtime::EnumName(type), parent);
    object->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    auto pet = object->AddComponent<CharacterPet>();
    pet->SetType(type);
    pet->SetParts(
        Engine::SceneObject::Create("Model", object->Transform())->AddComponent<Engine::Animator>(),
        mountAction, {}, {});
    return pet;
}

void PetsTest::AddFactory() {
    auto factory = Engine::SceneObject::Create("Pets");
    auto templates = Engine::SceneObject::Create("Templates", factory->Transform());
    // An inactive parent keeps the templates themselves out of play.
    templates->SetActive(false);
    // Pig and Dragon are the two types with a template here. The stall tests' order also names
    // Lion, but it comes third and a stall has at most two roots.
    factory->AddComponent<CharacterPetFactory>()->SetTemplates(
        {NewTemplate(templates->Transform(), CharacterPetType::Pig, CharacterAction::PigMount),
         NewTemplate(templates->Transform(), CharacterPetType::Dragon,
                     CharacterAction::DragonMount)});
}

}  // namespace Game::Testing
