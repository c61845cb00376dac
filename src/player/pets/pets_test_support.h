#pragma once

// For the tests of the pets: the hero's test process (manual time, the built-in settings merged
// with the test's pet settings, recording player services), a player save held in memory, a
// level root whose start spawns the test's hero, the hero's rider with a root for the ridden
// model, the pet offers, and a pet factory with Pig and Dragon templates (each with an
// animator and its own trigger collider); recording pet screens and a live-events controller
// the test drives.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_manager_services.h"
#include "platform/engine/animator.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "player/pets/character_pet.h"
#include "player/pets/character_pet_controller.h"
#include "player/pets/character_pet_offers.h"
#include "player/pets/pet_services.h"
#include "player/pets/pets_component_types.h"
#include "player/player_test_support.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "world/location.h"
#include "world/location_services.h"

namespace Game::Testing {

// Dragons run at 12 and pigs at the pets' common 9; in battle zones pets run at 6 (caves) or 4
// (arenas). Offers last 60 s with a cooldown of 30 s; the cyclic order is Pig, Dragon, Lion.
inline constexpr const char* kPetSettings = R"({"_petSettings": {
  "_petOfferTime": 60, "_petCooldownTime": 30, "_petSpeed": 9, "_petInCaveSpeed": 6,
  "_petInArenaSpeed": 4, "_petDescriptors": [{"_type": "Dragon", "_speed": 12}],
  "_characterPetOrder": ["Pig", "Dragon", "Lion"],
  "_petOverrides": [{"_id": 7, "_type": "Lion"}]}})";

// The pet screens: the stall screens opened (with their callbacks), the results carried out,
// the locked-pet screens opened and the closes.
class RecordingPetScreens final : public PetServices {
public:
    struct StallScreen {
        CharacterPetSpawnPointId currentPet;
        ResultCallback closed;
    };

    void ShowPetStallScreen(CharacterPetSpawnPointId currentPet, ResultCallback closed) override {
        stallScreens.push_back({currentPet, std::move(closed)});
    }

    void ClosePetStallScreen() override { ++stallScreenCloses; }

    void PetScreenResultAction(const PetScreenResult& result) override {
        results.push_back(result);
    }

    bool IsPetEventLockedScreenOpen() override { return lockedScreenOpen; }

    void ShowPetEventLockedScreen(const PetEventLockedScreenInput& input) override {
        lockedScreens.push_back(input);
        lockedScreenOpen = true;
    }

    void ClosePetEventLockedScreen() override {
        ++lockedScreenCloses;
        lockedScreenOpen = false;
    }

    std::vector<StallScreen> stallScreens;
    int stallScreenCloses = 0;
    std::vector<PetScreenResult> results;
    std::vector<PetEventLockedScreenInput> lockedScreens;
    bool lockedScreenOpen = false;
    int lockedScreenCloses = 0;
};

// The live-events controller: the running event's id, and its events raised by the test.
class FakePetEventsController final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    std::string ActiveEventId() const override { return activeEventId; }

    std::string activeEventId;
};

// The level's start hands the test's hero to the level root.
class PetsLocationServices final : public LocationServices {
public:
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        return hero;
    }

    Engine::Ref<Engine::Behaviour> hero;
};

class PetsTest : public PlayerTest {
protected:
    PetsTest() {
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

    ~PetsTest() override { LocationServices::SetCurrent(nullptr); }

    // A new empty player save in memory becomes the current one.
    void UseNewSave() {
        auto provider = std::make_shared<RecordingProvider>();
        provider->LoadOrCreate();
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
        save = provider->Data();
    }

    // A level root with the given fields (for example {"_battleZone": true}) whose start spawns
    // the hero, started.
    void LoadLevel(const std::string& fields = "{}") {
        auto services = std::make_shared<PetsLocationServices>();
        services->hero = hero;
        LocationServices::SetCurrent(services);
        level = Engine::SceneObject::Create("Level")->AddComponent<Location>();
        Runtime::PopulateFromJsonText(fields, Runtime::RecordRef(*level));
        hero->SceneObject()->SetActive(true);
        StepFrames(3, 0.05f);
    }

    // The hero's rider animation triggers fired so far, by name.
    bool Fired(const std::string& trigger) const {
        const auto& fired = hero->Animator()->GetAnimator()->FiredTriggers();
        return std::find(fired.begin(), fired.end(), Engine::Animator::StringToHash(trigger))
               != fired.end();
    }

    // The player takes the pet in its screen: its offer starts and the hero rides it.
    void TakePet(CharacterPetSpawnPointId id) {
        offerController->Create(CharacterPetSpawnPointId::Serialize(id), false);
        offerController->CreatePet(id);
    }

    std::shared_ptr<GameSaveData> save;
    Engine::Ref<PlayerCharacter> hero;
    Engine::Ref<Engine::SceneObject> petRoot;
    Engine::Ref<CharacterPetController> rider;
    Engine::Ref<CharacterPetOfferController> offerController;
    Engine::Ref<CharacterPetActiveOfferController> activeController;
    Engine::Ref<Location> level;

private:
    static Engine::Ref<CharacterPet> NewTemplate(Engine::Transform& parent, CharacterPetType type,
                                                 CharacterAction mountAction) {
        auto object = Engine::SceneObject::Create(Runtime::EnumName(type), parent);
        object->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        auto pet = object->AddComponent<CharacterPet>();
        pet->SetType(type);
        pet->SetParts(Engine::SceneObject::Create("Model", object->Transform())
                          ->AddComponent<Engine::Animator>(),
                      mountAction, {}, {});
        return pet;
    }

    static void AddFactory() {
        auto factory = Engine::SceneObject::Create("Pets");
        auto templates = Engine::SceneObject::Create("Templates", factory->Transform());
        templates->SetActive(false);
        factory->AddComponent<CharacterPetFactory>()->SetTemplates(
            {NewTemplate(templates->Transform(), CharacterPetType::Pig, CharacterAction::PigMount),
             NewTemplate(templates->Transform(), CharacterPetType::Dragon,
                         CharacterAction::DragonMount)});
    }
};

}  // namespace Game::Testing
