#include "level/pets/intro_pet.h"

#include <gtest/gtest.h>

#include "level/pets/pets_test_support.h"
#include "platform/engine/physics/box_collider.h"

namespace Game {
namespace {

using Testing::PetsTest;

constexpr CharacterPetSpawnPointId kDragon3 =
    CharacterPetSpawnPointId::Create(CharacterPetType::Dragon, 3);
constexpr CharacterPetSpawnPointId kPig0 =
    CharacterPetSpawnPointId::Create(CharacterPetType::Pig, 0);

class IntroPetTest : public PetsTest {
protected:
    // A zone of size 4 at x = 10.
    Engine::Ref<IntroPet> MakeZone() {
        auto object = Engine::SceneObject::Create("IntroPet");
        object->Transform().SetPosition({10, 0, 0});
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({4, 4, 4});
        box->SetIsTrigger(true);
        return object->AddComponent<IntroPet>();
    }

    // Into the zone, away from its centre, so the poof of the ridden model under the hero is
    // told apart from the zone's.
    void WalkIn() {
        hero->Transform().SetPosition({11.5f, 0, 0});
        StepFrame(0.05f);
    }

    int FirePoofsAtTheZone() const {
        int count = 0;
        for (const auto& vfx : services->vfx) {
            count +=
                vfx.type == CustomVfxType::FxFirePoof && vfx.position == Engine::Vector3(10, 0, 0);
        }
        return count;
    }
};

TEST_F(IntroPetTest, TheHeroRidesThePetOfTheZoneWhichGoesBackToItsPoolAndTheZoneSwitchesOff) {
    LoadLevel();
    auto zone = MakeZone();
    const Engine::Ref<CharacterPet> dragon = CharacterPet::Create(
        kDragon3, zone->Transform(), {}, Engine::Quaternion::Identity(), 0, {}, true);
    ASSERT_TRUE(dragon);
    zone->SetPet(dragon);
    services->vfx.clear();

    WalkIn();

    EXPECT_EQ(rider->PetType(), kDragon3);
    EXPECT_EQ(FirePoofsAtTheZone(), 1);
    EXPECT_FALSE(dragon->SceneObject()->ActiveSelf());  // back in its pool
    EXPECT_FALSE(zone->SceneObject()->ActiveSelf());

    // Switched off, the zone hands out nothing again.
    hero->Transform().SetPosition({-10, 0, 0});
    StepFrame(0.05f);
    WalkIn();
    EXPECT_EQ(FirePoofsAtTheZone(), 1);
}

TEST_F(IntroPetTest, APetWithoutAKindGivesThePigAndAZoneWithoutAPetDoesNothing) {
    LoadLevel();
    // A pet placed in the scene that was never given a kind.
    auto unset = MakeZone();
    auto placed = Engine::SceneObject::Create("Placed", unset->Transform());
    unset->SetPet(placed->AddComponent<CharacterPet>());
    WalkIn();
    EXPECT_EQ(rider->PetType(), kPig0);
    EXPECT_EQ(FirePoofsAtTheZone(), 1);
    EXPECT_FALSE(unset->SceneObject()->ActiveSelf());

    hero->SelectPet(CharacterPetSpawnPointId::None());
    hero->Transform().SetPosition({-10, 0, 0});
    StepFrame(0.05f);
    services->vfx.clear();

    auto empty = MakeZone();
    WalkIn();
    EXPECT_EQ(rider->PetType(), CharacterPetSpawnPointId::None());
    EXPECT_EQ(FirePoofsAtTheZone(), 0);
    EXPECT_TRUE(empty->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game
