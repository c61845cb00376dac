#pragma once

// For the tests of the pets: the hero's test process (manual time, the built-in settings merged
// with the test's pet settings, recording player services), a player save held in memory, a
// level root whose start spawns the test's hero, the hero's rider with a root for the ridden
// model, the pet offers, and a pet factory with Pig and Dragon templates (each with an
// animator and its own trigger collider); recording pet screens and a live-events controller
// the test drives.

#include <memory>
#include <string>
#include <vector>

#include "game/play/game_manager_services.h"
#include "level/pets/character_pet_offers.h"
#include "level/pets/pet_services.h"
#include "platform/engine/ref.h"
#include "player/player_test_support.h"
#include "world/location_setup_services.h"

namespace Engine {
class Behaviour;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {
class CharacterPet;
class CharacterPetController;
class GameSaveData;
class Location;
class PlayerCharacter;
}  // namespace Game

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

    RecordingPetScreens();
    ~RecordingPetScreens() override;

    void ShowPetStallScreen(CharacterPetSpawnPointId currentPet, ResultCallback closed) override;
    void ClosePetStallScreen() override;
    void PetScreenResultAction(const PetScreenResult& result) override;
    bool IsPetEventLockedScreenOpen() override;
    void ShowPetEventLockedScreen(const PetEventLockedScreenInput& input) override;
    void ClosePetEventLockedScreen() override;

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
    FakePetEventsController();
    ~FakePetEventsController() override;

    void TryReleaseChallengeMissions() override;
    void UpdateEvents() override;
    void Dispose() override;
    std::string ActiveEventId() const override;

    std::string activeEventId;
};

// The level's start hands the test's hero to the level root.
class PetsLocationServices final : public LocationSetupServices {
public:
    PetsLocationServices();
    ~PetsLocationServices() override;

    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override;

    Engine::Ref<Engine::Behaviour> hero;
};

class PetsTest : public PlayerTest {
protected:
    PetsTest();
    ~PetsTest() override;

    // A new empty player save in memory becomes the current one.
    void UseNewSave();

    // A level root with the given fields (for example {"_battleZone": true}) whose start spawns
    // the hero, started.
    void LoadLevel(const std::string& fields = "{}");

    // The hero's rider animation triggers fired so far, by name.
    bool Fired(const std::string& trigger) const;

    // The player takes the pet in its screen: its offer starts and the hero rides it.
    void TakePet(CharacterPetSpawnPointId id);

    std::shared_ptr<GameSaveData> save;
    Engine::Ref<PlayerCharacter> hero;
    Engine::Ref<Engine::SceneObject> petRoot;
    Engine::Ref<CharacterPetController> rider;
    Engine::Ref<CharacterPetOfferController> offerController;
    Engine::Ref<CharacterPetActiveOfferController> activeController;
    Engine::Ref<Location> level;

private:
    static Engine::Ref<CharacterPet> NewTemplate(Engine::Transform& parent, CharacterPetType type,
                                                 CharacterAction mountAction);

    static void AddFactory();
};

}  // namespace Game::Testing
