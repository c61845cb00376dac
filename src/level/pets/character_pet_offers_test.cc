/*
 * Plays pet offers through on a small test level, with the offer controller, spawn points, hero
 * and save working together. A test loads or builds its level, places points through NewSpawnPoint
 * and then steps frames, because pets are placed and offers run out as frames go by. The step
 * counts fit an offer of about 60 seconds and a cooldown of about 30, and stop shortly before or
 * after those limits.
 */
#include "level/pets/character_pet_offers.h"

#include <string>

#include <gtest/gtest.h>

#include "level/pets/character_pet_spawn_point.h"
#include "level/pets/pets_test_support.h"
#include "platform/engine/scene_manager.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "world/location.h"

namespace Game {
namespace {

using Testing::PetsTest;

// Its text form "Dragon/1" is the key under which the offer and the cooldown are looked up.
constexpr CharacterPetSpawnPointId kOfferedDragon =
    CharacterPetSpawnPointId::Create(CharacterPetType::Dragon, 1);

class PetOffersTest : public PetsTest {
protected:
    // A spawn point of `type` and index `id` placed on the level.
    static Engine::Ref<CharacterPetSpawnPoint> NewSpawnPoint(CharacterPetType type, int id,
                                                             bool cyclic = false) {
        // The object stays inactive until SetParts has run, because enabling a point registers it
        // under Type() and asks for its pet at once. Added to an active object, the point would do
        // both with its default parts, Pig and index 0.
        auto object = Engine::SceneObject::Create("SpawnPoint");
        object->SetActive(false);
        auto point = object->AddComponent<CharacterPetSpawnPoint>();
        point->SetParts(type, id, cyclic);
        object->SetActive(true);
        return point;
    }
};

TEST_F(PetOffersTest, PetsAreRiddenOnlyWhereTheLevelKindAllowsThem) {
    struct Case {
        const char* name;
        const char* scene;
        const char* level;
        const char* switches;
        bool expected;
    };

    // The arena rows are battle zones too: the battle zone switch alone does not open an arena,
    // while both switches together do. The boss zone row shows that no switch overrides a boss
    // zone.
    const Case cases[] = {
        {"an island", "", "{}", "{}", true},
        {"a boss zone, all allowed", "", R"({"_bossZone": true})",
         R"({"_isPetAtBattleZoneEnabled": true})", false},
        {"a battle zone", "", R"({"_battleZone": true})", "{}", false},
        {"a battle zone allowed", "", R"({"_battleZone": true})",
         R"({"_isPetAtBattleZoneEnabled": true})", true},
        {"an arena allowed as a battle zone only", "", R"({"_battleZone": true, "_isArena": true})",
         R"({"_isPetAtBattleZoneEnabled": true})", false},
        {"an arena allowed", "", R"({"_battleZone": true, "_isArena": true})",
         R"({"_isPetAtBattleZoneEnabled": true, "_isPetAtArenaZoneEnabled": true})", true},
        {"home", "", R"({"_home": true})", "{}", false},
        {"home allowed", "", R"({"_home": true})", R"({"_isPetAtHomeZoneEnabled": true})", true},
        {"the hub", "Hub", "{}", "{}", false},
        {"the hub allowed", "Hub", "{}", R"({"_isPetAtHUBZoneEnabled": true})", true},
    };
    EXPECT_FALSE(offerController->IsAvailableForZone());  // no level
    for (const Case& c : cases) {
        // All four switches go off first, so that one turned on by an earlier case does not leak
        // into this one; the case's own switches are then laid over them.
        ApplySettings(std::string(R"({"_petSettings": {"_isPetAtBattleZoneEnabled": false,
          "_isPetAtArenaZoneEnabled": false, "_isPetAtHomeZoneEnabled": false,
          "_isPetAtHUBZoneEnabled": false}})"));
        ApplySettings(std::string(R"({"_petSettings": )") + c.switches + "}");
        Engine::Ref<Engine::SceneObject> object;
        if (*c.scene != 0) {
            Engine::SceneManager::AddSceneToApplication(c.scene);
            (void)Engine::SceneManager::LoadSceneAsync(c.scene, Engine::LoadSceneMode::Additive);
            // The scene loads asynchronously, so a frame has to pass before it can be found by
            // name and given the level object.
            StepFrame();
            object =
                Engine::SceneObject::Create("Level", Engine::SceneManager::GetSceneByName(c.scene));
        } else {
            object = Engine::SceneObject::Create("Level");
        }
        auto location = object->AddComponent<Location>();
        Runtime::PopulateFromJsonText(c.level, Runtime::RecordRef(*location));
        EXPECT_EQ(offerController->IsAvailableForZone(), c.expected) << c.name;
        // The old level has to be gone before the next case adds its own, and the frame lets the
        // destruction take effect.
        Engine::Object::Destroy(object.Get());
        StepFrame();
    }
}

TEST_F(PetOffersTest, SpawnPointsSwitchOffWherePetsMayNotBeRidden) {
    LoadLevel(R"({"_bossZone": true})");
    const Engine::Ref<CharacterPetSpawnPoint> point = NewSpawnPoint(CharacterPetType::Dragon, 1);
    StepFrames(2, 0.05f);
    EXPECT_FALSE(point->SceneObject()->ActiveSelf());
    EXPECT_FALSE(point->Pet());
    // Asking the controller directly, past the switched-off point, must not put the hero on a pet
    // either.
    offerController->CreatePet(kOfferedDragon);
    StepFrames(2, 0.05f);
    EXPECT_FALSE(hero->IsOnPet());
}

TEST_F(PetOffersTest, APointOffersTheNextCyclicPetOrItsOverrideOrItsOwnKind) {
    LoadLevel();
    const Engine::Ref<CharacterPetSpawnPoint> own = NewSpawnPoint(CharacterPetType::Dragon, 1);
    const Engine::Ref<CharacterPetSpawnPoint> overridden =
        NewSpawnPoint(CharacterPetType::Dragon, 7);
    const Engine::Ref<CharacterPetSpawnPoint> cyclic =
        NewSpawnPoint(CharacterPetType::Dragon, 2, true);
    EXPECT_EQ(own->Type(), kOfferedDragon);
    // The point is authored as a Dragon, but the settings' override for index 7 turns it into a
    // Lion; the index stays.
    EXPECT_EQ(overridden->Type(), CharacterPetSpawnPointId::Create(CharacterPetType::Lion, 7));

    struct Case {
        CharacterPetType saved;
        CharacterPetType next;
    };

    // Each pair holds the saved pet and the one a cyclic point then offers. With Pig saved the
    // point of index 2 offers Dragon/2, and with nothing saved it starts at Pig/2.
    for (const Case& c : {Case{CharacterPetType::None, CharacterPetType::Pig},
                          Case{CharacterPetType::Pig, CharacterPetType::Dragon},
                          Case{CharacterPetType::Lion, CharacterPetType::Pig},
                          Case{CharacterPetType::Griffin, CharacterPetType::Pig}}) {
        // A cyclic point reads the save on each call of Type(), so the same point gives a new
        // answer without being placed again.
        SaveArea<PetsAndBackpacksArea>(save)->SetPlayerCharacterPet(c.saved);
        EXPECT_EQ(cyclic->Type(), CharacterPetSpawnPointId::Create(c.next, 2))
            << Runtime::EnumName(c.saved);
    }
    // The points' pets come from routines, which need frames to run. No offer has been taken here,
    // so the pet stands awake with its trigger on.
    StepFrames(2, 0.05f);
    ASSERT_TRUE(own->Pet());
    EXPECT_EQ(own->Pet()->PetType(), CharacterPetType::Dragon);
    EXPECT_TRUE(own->Pet()->Trigger()->Enabled());
    EXPECT_FALSE(own->Pet()->IsSleeping());
    EXPECT_EQ(CharacterPetSpawnPoint::GetInstance(kOfferedDragon), own.Get());
}

TEST_F(PetOffersTest, ATakenPetIsRiddenForTheOfferAndThenSleepsAtItsPointForTheCooldown) {
    LoadLevel();
    const Engine::Ref<CharacterPetSpawnPoint> point = NewSpawnPoint(CharacterPetType::Dragon, 1);
    StepFrames(2, 0.05f);
    ASSERT_TRUE(point->Pet());

    TakePet(kOfferedDragon);
    EXPECT_FALSE(point->Pet());  // the pet left its point
    StepFrame(0.05f);
    EXPECT_EQ(hero->GetCurrentPet(), kOfferedDragon);
    EXPECT_FLOAT_EQ(hero->AgentSpeed(), 12);

    // With the 0.05 seconds above this makes 59.05 seconds, just short of the offer's end, so the
    // hero must still be riding.
    StepFrames(59, 1);
    EXPECT_EQ(hero->GetCurrentPet(), kOfferedDragon);
    StepFrames(3, 1);  // the offer goes in the tick after its time ran out
    EXPECT_FALSE(hero->IsOnPet());
    // The point was empty during the ride, so this is a pet newly placed by ReleasePet, asleep
    // because its cooldown is running.
    ASSERT_TRUE(point->Pet());
    EXPECT_TRUE(point->Pet()->IsSleeping());
    EXPECT_TRUE(offerController->HasActiveCooldown("Dragon/1"));
    const float cooldown = offerController->GetActiveCooldown("Dragon/1");
    // At most about two seconds have passed since the offer ended, so nearly the whole cooldown is
    // left. The lower bound leaves room for the tick in which the offer is removed.
    EXPECT_GT(cooldown, 27);
    EXPECT_LE(cooldown, 30);
    EXPECT_NEAR(point->Timer()->TimeSpan().TotalSeconds(), cooldown, 1);

    // One second more than the longest cooldown accepted above, so the pet must be awake whatever
    // part of it was left.
    StepFrames(31, 1);
    EXPECT_FALSE(point->Pet()->IsSleeping());
    EXPECT_FALSE(offerController->HasActiveCooldown("Dragon/1"));
}

TEST_F(PetOffersTest, AnOfferWithoutItsPointOnTheLevelIsStillRiddenUntilItEnds) {
    // The offer exists before the level does, and no point of index 5 is ever placed, so the ride
    // can only come from OnLevelLoaded.
    offerController->Create("Dragon/5", false);
    LoadLevel();
    offerController->OnLevelLoaded();
    StepFrame(0.05f);
    EXPECT_EQ(hero->GetCurrentPet(), CharacterPetSpawnPointId::Create(CharacterPetType::Dragon, 5));
    StepFrames(62, 1);
    EXPECT_FALSE(hero->IsOnPet());
}

TEST_F(PetOffersTest, TheEndOfAnOfferDismountsOnlyItsOwnPet) {
    LoadLevel();
    const Engine::Ref<CharacterPetSpawnPoint> point = NewSpawnPoint(CharacterPetType::Dragon, 1);
    StepFrames(2, 0.05f);
    TakePet(kOfferedDragon);
    // The dragon's offer is half over when the pig's starts, so the two end about 30 seconds apart
    // and each end can be checked alone.
    StepFrames(30, 1);
    offerController->Create("Pig/3", false);
    offerController->CreatePet(CharacterPetSpawnPointId::Create(CharacterPetType::Pig, 3));
    StepFrame(0.05f);
    ASSERT_EQ(hero->GetCurrentPet().type, CharacterPetType::Pig);
    // The dragon's offer is now about 62 seconds old and the pig's 32. The dragon returns to its
    // point, but the hero's current pet is not the one whose offer ended, so he stays mounted.
    StepFrames(32, 1);  // the dragon's offer ended; the pig's runs on
    EXPECT_EQ(hero->GetCurrentPet().type, CharacterPetType::Pig);
    EXPECT_TRUE(point->Pet());
    // This brings the pig's offer to about 63 seconds. It has no point on the level, and its end
    // must dismount the hero all the same.
    StepFrames(31, 1);  // and now the pig's
    EXPECT_FALSE(hero->IsOnPet());
}

}  // namespace
}  // namespace Game
