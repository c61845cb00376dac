/*
 * Checks PetScreenData against a loaded test level: what parameters a pet screen opens with, and
 * what its result does to the offers, the save, the tracked events and the rider. Taking a pet
 * finishes only after some frames, so the tests look at the state right after the call and again
 * after stepping frames. The offer controllers, the rider and the frame stepping come from the
 * PetsTest fixture, and the save is read afresh through Pets().
 */
#include "hero_screens/pets/pet_screen_data.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "level/pets/character_pet_controller.h"
#include "level/pets/pets_test_support.h"
#include "platform/engine/scene_object.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/vip_settings.h"

namespace Game {
namespace {

using Id = CharacterPetSpawnPointId;
using QuillKitInternal::Testing::TrackedEvents;

// The second part is the spawn point's number; the 3 comes back as param2 of the tracked event in
// the replacement test.
constexpr Id kDragon3 = Id::Create(CharacterPetType::Dragon, 3);
constexpr Id kPig1 = Id::Create(CharacterPetType::Pig, 1);

class PetScreenDataTest : public Testing::PetsTest {
protected:
    // A take runs on the game manager, so one has to be in the scene before a test calls GetPet.
    PetScreenDataTest() {
        QuillKitInternal::Testing::StartQuillKit();
        Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        LoadLevel();
        StepFrames(1);
    }

    std::shared_ptr<PetsAndBackpacksArea> Pets() const {
        return CurrentSaveArea<PetsAndBackpacksArea>();
    }

    // For "NotFree" this applies {"_vipSettings": {"_characterPetVipBehavior": "NotFree"}}.
    void UseVipBehaviour(const char* behaviour) {
        ApplySettings(std::string(R"({"_vipSettings": {"_characterPetVipBehavior": ")") + behaviour
                      + "\"}}");
    }
};

// Free by the VIP rule, or as the first pet while the save has not recorded the free one.
TEST_F(PetScreenDataTest, TheParametersFollowTheVipRuleAndTheFirstFreePet) {
    struct Case {
        const char* behaviour;
        bool hasPet;
        bool freePetRecorded;
        bool free;
    };

    // Columns are the rule, a running pet offer, the recorded free pet, and the expected result.
    // An unrecorded free pet makes the pet free under each rule: FreeIfInactive with a pet is not
    // free by the rule, yet the row with false in the third column expects true.
    const Case cases[] = {
        {"AlwaysFree", false, false, true},    {"AlwaysFree", false, true, true},
        {"AlwaysFree", true, true, true},      {"FreeIfActive", false, false, true},
        {"FreeIfActive", false, true, false},  {"FreeIfActive", true, true, true},
        {"FreeIfInactive", false, true, true}, {"FreeIfInactive", true, true, false},
        {"FreeIfInactive", true, false, true}, {"NotFree", false, false, true},
        {"NotFree", false, true, false},       {"NotFree", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.behaviour) + (c.hasPet ? " with a pet" : " without a pet")
                     + (c.freePetRecorded ? ", free pet used" : ""));
        UseVipBehaviour(c.behaviour);
        StepFrame(0);  // the offers end as the last tick found them
        // The rows share one fixture, so the offer a former row created has to go first.
        offerController->RemoveAllOffers();
        if (c.hasPet) {
            offerController->Create(Id::Serialize(kPig1), false);
        }
        // Set after the offer is created, so that the row's value is the one GetParameters reads.
        Pets()->SetFreePetWasGotten(c.freePetRecorded);
        const PetScreenData::Input input = PetScreenData::GetParameters(kDragon3);
        EXPECT_EQ(input.PetType, kDragon3);
        EXPECT_EQ(input.HasPet, c.hasPet);
        EXPECT_EQ(input.FreePet, c.free);
    }
}

// The free pet is recorded from the start, which rules out the first-pet path; the answer can then
// change only because the taken pet's offer runs.
TEST_F(PetScreenDataTest, WithFreeIfActiveTheNextPetIsFreeOnceOneIsTaken) {
    UseVipBehaviour("FreeIfActive");
    Pets()->SetFreePetWasGotten(true);
    EXPECT_FALSE(PetScreenData::GetParameters(kDragon3).FreePet);
    PetScreenData::GetPet(kPig1, false);
    StepFrames(2);
    EXPECT_TRUE(PetScreenData::GetParameters(kDragon3).FreePet);
}

// The old pet's offers go and the hero is without a pet for a frame; then the new pet's offer
// starts, the hero rides it and the save records it.
TEST_F(PetScreenDataTest, TakingAPetReplacesTheCurrentOneAfterAFrame) {
    // Auto-equip reports nothing, so the single "pet" event expected below can only come from the
    // later Get.
    PetScreenData::GetPet(kPig1, true);
    StepFrames(3);
    ASSERT_TRUE(offerController->HasActive(Id::Serialize(kPig1)));
    ASSERT_EQ(Pets()->PlayerCharacterPet(), CharacterPetType::Pig);
    // A waiting offer for the same dragon, to show that the take uses it up.
    activeController->CreateOffer(Id::Serialize(kDragon3));
    int mounts = 0;
    // Both subscriptions start after the pig is on, so they see only the change to the dragon.
    auto mounted =
        CurrentSaveArea<TimersAndOffersArea>()->MountWasReceived.Subscribe([&mounts] { ++mounts; });
    std::vector<CharacterPetType> changes;
    auto changed = Pets()->PetChanged.Subscribe(
        [&changes](CharacterPetType type) { changes.push_back(type); });

    PetScreenData::PetScreenResultAction(
        {.action = PetScreenData::PetAction::Get, .pet = kDragon3});
    // No frame has run since the result, so this is the state between the pets: the pig is gone,
    // the dragon is not created yet, but the mount and the event are already reported.
    EXPECT_FALSE(offerController->HasActive());
    EXPECT_EQ(Pets()->PlayerCharacterPet(), CharacterPetType::None);
    EXPECT_TRUE(PetScreenData::IsTakingPet());
    EXPECT_EQ(mounts, 1);
    const auto pets = TrackedEvents("pet");
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0].param2, 3) << "the spawn point's number is the source";
    EXPECT_EQ(pets[0].extra1, "Dragon");
    EXPECT_NE(pets[0].extra2.find(R"("IsArena":"False")"), std::string::npos) << pets[0].extra2;

    StepFrames(3);
    EXPECT_FALSE(PetScreenData::IsTakingPet());
    EXPECT_TRUE(Pets()->FirstPetWasGotten());
    EXPECT_TRUE(offerController->HasActive(Id::Serialize(kDragon3)));
    EXPECT_FALSE(activeController->HasActive(Id::Serialize(kDragon3)))
        << "the waiting offer is used";
    EXPECT_EQ(Pets()->PlayerCharacterPet(), CharacterPetType::Dragon);
    // None comes first because the old pet is removed before the new one is recorded.
    EXPECT_EQ(changes, (std::vector{CharacterPetType::None, CharacterPetType::Dragon}));
    EXPECT_EQ(rider->PetType(), kDragon3);
}

// Both calls come before a frame runs, so the pig is still waiting when the dragon replaces it and
// never gets an offer.
TEST_F(PetScreenDataTest, OfTwoQuickTakesOnlyTheSecondPetIsCreated) {
    PetScreenData::GetPet(kPig1, false);
    PetScreenData::GetPet(kDragon3, false);
    StepFrames(3);
    EXPECT_FALSE(offerController->HasActive(Id::Serialize(kPig1)));
    EXPECT_TRUE(offerController->HasActive(Id::Serialize(kDragon3)));
    EXPECT_EQ(Pets()->PlayerCharacterPet(), CharacterPetType::Dragon);
    EXPECT_EQ(rider->PetType(), kDragon3);
}

TEST_F(PetScreenDataTest, TakeOffWithoutAPetOfferAndAnAutoEquipChangeAndReportNothing) {
    // The save names a pet but no offer runs, and taking off depends on the offer, so the save
    // keeps the pig.
    Pets()->SetPlayerCharacterPet(CharacterPetType::Pig);
    PetScreenData::PetScreenResultAction({.action = PetScreenData::PetAction::TakeOff, .pet = {}});
    EXPECT_EQ(Pets()->PlayerCharacterPet(), CharacterPetType::Pig);
    // A default result stands for no action.
    PetScreenData::PetScreenResultAction({});
    EXPECT_EQ(Pets()->PlayerCharacterPet(), CharacterPetType::Pig);

    PetScreenData::GetPet(kDragon3, true);
    StepFrames(3);
    EXPECT_TRUE(TrackedEvents("pet").empty());
    EXPECT_EQ(Pets()->PlayerCharacterPet(), CharacterPetType::Dragon);

    // Now the dragon's offer runs, so the same result that changed nothing above clears both the
    // offer and the save.
    PetScreenData::PetScreenResultAction({.action = PetScreenData::PetAction::TakeOff, .pet = {}});
    EXPECT_FALSE(offerController->HasActive());
    EXPECT_EQ(Pets()->PlayerCharacterPet(), CharacterPetType::None);
}

}  // namespace
}  // namespace Game
