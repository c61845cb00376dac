/*
 * Checks the text and packed forms of pet ids, the rider's choice and model, a pet's smoothed
 * speed and sleep, and the enemy sensor. The PetsTest fixture supplies the hero, the rider, the
 * pet root and the recorded effects. Time moves only through the stepped frames, so the speed and
 * cooldown checks rest on fixed frame lengths. The speed and sleep tests make pets of their own,
 * away from the rider, to control their place and parts.
 */
#include "level/pets/character_pet_controller.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "extensions/components/vfx.h"
#include "level/pets/pets_test_support.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/physics/sphere_collider.h"

namespace Game {
namespace {

using Testing::PetsTest;

constexpr CharacterPetSpawnPointId kDragon =
    CharacterPetSpawnPointId::Create(CharacterPetType::Dragon, 0);

TEST(CharacterPetSpawnPointIdTest, IdsRoundTripThroughTheirTextAndOnlyWellFormedKeysParse) {
    EXPECT_EQ(CharacterPetSpawnPointId::Serialize(kDragon), "Dragon/0");
    EXPECT_EQ(CharacterPetSpawnPointId::Deserialize("Dragon/0"), kDragon);
    // A kind may also be given by its number, here 1 for Unicorn, and the index may be negative.
    EXPECT_EQ(CharacterPetSpawnPointId::Deserialize("1/-2"),
              CharacterPetSpawnPointId::Create(CharacterPetType::Unicorn, -2));
    // The index fills the high 32 bits and the kind the low ones: index 2 with kind 1 gives 2 *
    // 4294967296 + 1 = 8589934593.
    EXPECT_EQ(CharacterPetSpawnPointId::Create(CharacterPetType::Unicorn, 2).Packed(),
              (std::int64_t{2} << 32) | 1);
    // The low half is all ones and the high half 0, so the kind's bits must not spread into the
    // index when they are widened.
    EXPECT_EQ(CharacterPetSpawnPointId::None().Packed(), std::int64_t{0xFFFFFFFF});
    // An unknown name, and a number that names no kind (19 to 29 are unassigned), are no pet.
    for (const char* key : {"Dragon", "Dragon/x", "Dragon/0/1", "Horse/0", "dragon/0", "99/0",
                            "20/0", "", "/0", "Dragon/", "Dragon/99999999999"}) {
        // The keys fail for different reasons: no slash, a part that is no number, a third part,
        // an unknown name or wrong case, an unassigned number, an empty half, or an index beyond
        // 32 bits.
        EXPECT_EQ(CharacterPetSpawnPointId::Deserialize(key), CharacterPetSpawnPointId::None())
            << key;
    }
}

TEST_F(PetsTest, RidingAPetShowsItsModelPlaysItsMountAndTakesItsSpeed) {
    LoadLevel();
    // Taken before mounting, as the speed the hero must return to after dismounting.
    const float walking = hero->AgentSpeed();

    hero->SelectPet(kDragon);
    ASSERT_TRUE(rider->CharacterPetModel());
    const Engine::Ref<CharacterPet> dragon = rider->CharacterPetModel();
    EXPECT_EQ(dragon->Transform().Parent(), &petRoot->Transform());
    // The rider creates its model with `disableTrigger` set.
    EXPECT_FALSE(dragon->Trigger()->Enabled());
    EXPECT_TRUE(Fired("CharacterAction_DragonMount"));
    EXPECT_FLOAT_EQ(hero->AgentSpeed(), 12);
    EXPECT_FLOAT_EQ(dragon->MaxSpeed(), 12);
    EXPECT_TRUE(hero->IsOnPet());
    // The poof comes from the model's Initialize(), so it shows that the model was really placed.
    ASSERT_FALSE(services->vfx.empty());
    EXPECT_EQ(services->vfx.front().type, CustomVfxType::FxFirePoof);

    // The same id again builds nothing.
    rider->SetPetType(kDragon);
    EXPECT_EQ(rider->CharacterPetModel(), dragon);

    // `dragon` still refers to the old model, which lets the test look at it after the rider has
    // let go of it.
    hero->SelectPet(CharacterPetSpawnPointId::None());
    EXPECT_FALSE(rider->CharacterPetModel());
    EXPECT_FALSE(dragon->SceneObject()->ActiveSelf());  // back in its pool
    EXPECT_TRUE(Fired("CharacterAction_Walking"));
    EXPECT_FALSE(hero->IsOnPet());
    EXPECT_FLOAT_EQ(hero->AgentSpeed(), walking);
}

TEST_F(PetsTest, AZoneWithoutPetsKeepsTheChoiceAtTheUnmountedSpeedButAPreviewShowsTheModel) {
    // The boss zone is what makes riding unavailable here, so Select() stops after storing the id.
    LoadLevel(R"({"_bossZone": true})");
    const float walking = hero->AgentSpeed();

    hero->SelectPet(kDragon);
    EXPECT_EQ(hero->GetCurrentPet(), kDragon);
    EXPECT_FALSE(rider->CharacterPetModel());
    EXPECT_FLOAT_EQ(hero->AgentSpeed(), walking);

    // Needs another kind than the stored dragon: a preview of the stored id would return early and
    // build nothing.
    rider->SetPreviewPetType(CharacterPetSpawnPointId::Create(CharacterPetType::Pig, 0));
    ASSERT_TRUE(rider->CharacterPetModel());
    EXPECT_EQ(rider->CharacterPetModel()->PetType(), CharacterPetType::Pig);
    EXPECT_TRUE(Fired("CharacterAction_PigMount"));
}

TEST_F(PetsTest, TheRiderKeepsItsPetThroughADisableAndRebuildsItsModel) {
    LoadLevel();
    hero->SelectPet(kDragon);
    const Engine::Ref<CharacterPet> first = rider->CharacterPetModel();
    rider->SetEnabled(false);
    // The id has not changed, so the model can only come back through Initialize(), which the
    // disable made ready to run again.
    rider->SetEnabled(true);
    EXPECT_EQ(rider->PetType(), kDragon);
    ASSERT_TRUE(rider->CharacterPetModel());
    // Checks that the model is active rather than that it differs from `first`, since a pool may
    // hand the same object out again.
    EXPECT_TRUE(rider->CharacterPetModel()->SceneObject()->ActiveSelf());

    rider->ShowPetModel(false);
    EXPECT_FALSE(rider->CharacterPetModel()->SceneObject()->ActiveSelf());
    (void)first;
}

TEST_F(PetsTest, APetStandingStillReportsExactlyZeroSpeed) {
    LoadLevel();
    auto point = Engine::SceneObject::Create("Point");
    const Engine::Ref<CharacterPet> dragon = CharacterPet::Create(
        kDragon, point->Transform(), {}, Engine::Quaternion::Identity(), 0, {}, false);
    ASSERT_TRUE(dragon);
    // The parent moves, not the pet itself: speed is measured from the world position, so being
    // carried counts as movement.
    point->Transform().SetPosition({1, 0, 0});
    StepFrame(0.05f);
    EXPECT_FLOAT_EQ(dragon->CurrentSpeed(), 10);  // half of the measured 20 m/s
    // The smoothed speed halves every 0.05 s frame; it is cut to 0 below 0.001.
    for (int frame = 0; frame < 200 && dragon->CurrentSpeed() > 0; ++frame) {
        // From 10 it takes 14 halvings to fall below 0.001 (10 / 16384 is about 0.0006); the limit
        // of 200 only keeps a failing run from looping forever.
        StepFrame(0.05f);
    }
    EXPECT_EQ(dragon->CurrentSpeed(), 0.0f);
    // The animator must get the cut value too, so Update() has to cut before it calls SetFloat().
    EXPECT_EQ(dragon->PetAnimator()->GetFloat(Engine::Animator::StringToHash("Speed")), 0.0f);
}

TEST_F(PetsTest, APetSleepsWithItsEffectThroughItsCooldownAndThenWakes) {
    LoadLevel();
    // Built by hand instead of through the factory, so that the test holds the animator and the
    // particles it watches.
    auto object = Engine::SceneObject::Create("Pig");
    auto effect = Engine::SceneObject::Create("Sleep", object->Transform());
    auto particles = effect->AddComponent<Engine::ParticleSystem>();
    auto sleep = effect->AddComponent<Loomwork::Vfx>();
    sleep->SetMainSystem(particles);
    auto animator = object->AddComponent<Engine::Animator>();
    auto pig = object->AddComponent<CharacterPet>();
    pig->SetParts(animator, CharacterAction::PigMount, sleep, {});
    // Counts the firings instead of only finding one, so that an unwanted second "Sleep" would
    // show.
    const auto fired = [&animator](const char* trigger) {
        const auto& triggers = animator->FiredTriggers();
        return std::count(triggers.begin(), triggers.end(),
                          Engine::Animator::StringToHash(trigger));
    };

    pig->Initialize(CharacterPetSpawnPointId::Create(CharacterPetType::Pig, 0), {},
                    Engine::Quaternion::Identity(), 2, {}, false);
    EXPECT_TRUE(pig->IsSleeping());
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_EQ(fired("Sleep"), 1);
    // 19 frames of 0.1 s make 1.9 s, just short of the 2 s cooldown. The two frames after that
    // reach 2.1 s, so the check does not hang on rounding at exactly 2 s.
    StepFrames(19, 0.1f);
    EXPECT_TRUE(pig->IsSleeping());
    EXPECT_EQ(fired("Ready"), 0);
    StepFrames(2, 0.1f);
    EXPECT_FALSE(pig->IsSleeping());
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(fired("Ready"), 1);

    // Placed again without a cooldown, it stays awake.
    pig->Initialize(CharacterPetSpawnPointId::Create(CharacterPetType::Pig, 0), {},
                    Engine::Quaternion::Identity(), 0, {}, false);
    EXPECT_FALSE(pig->IsSleeping());
    EXPECT_FALSE(particles->IsPlaying());
    // The count is still the 1 from the first placement, so no second sleep began.
    EXPECT_EQ(fired("Sleep"), 1);
}

TEST_F(PetsTest, TheEnemySensorIsOffAtRadiusZeroAndTakesTheRadiusOtherwise) {
    struct Case {
        const char* settings;
        bool enabled;
    };

    for (const Case& c : {Case{R"({"_petSettings": {"_slowdownPetNearEnemyRadius": 0}})", false},
                          Case{R"({"_petSettings": {"_slowdownPetNearEnemyRadius": 3}})", true}}) {
        // Applied before the sensor wakes, because Awake() reads the radius only then.
        ApplySettings(c.settings);
        auto object = Engine::SceneObject::Create("Sensor");
        // Kept inactive while the parts are added, so that Awake() runs at SetActive(true), when
        // the collider it looks for is already there.
        object->SetActive(false);
        auto collider = object->AddComponent<Engine::SphereCollider>();
        collider->SetIsTrigger(true);
        auto sensor = object->AddComponent<CharacterPetControllerTrigger>();
        object->SetActive(true);
        EXPECT_EQ(collider->Enabled(), c.enabled) << c.settings;
        // At 0 the sensor sets no radius, so there is none to compare.
        if (c.enabled) {
            EXPECT_FLOAT_EQ(collider->Radius(), 3);
        }
        EXPECT_FALSE(sensor->Slowdown());
    }
}

}  // namespace
}  // namespace Game
