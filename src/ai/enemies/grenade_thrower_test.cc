#include "ai/enemies/grenade_thrower.h"

#include <gtest/gtest.h>

#include "ai/enemies/enemy_dummy.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "player/damage_zones.h"
#include "player/grenades.h"
#include "player/player_character.h"
#include "player/player_test_support.h"
#include "world/object_layer.h"

namespace Game {
namespace {

// A grenade dummy of 100 health at the origin whose zone reaches 4 m, throwing a static grenade
// (a blast of 2 m) for 5 damage every 3 s, as the arena lays it out; and a hero far outside, on
// walkable ground.
class GrenadeThrowerTest : public Testing::PlayerTest {
protected:
    GrenadeThrowerTest() {
        Engine::Physics::RegisterComponentTypes();
        auto templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        auto grenade = Engine::SceneObject::Create("BomberGrenade", templates->Transform())
                           ->AddComponent<Grenade>();
        grenade->SetType(BulletType::GrenadeBomber);
        auto blast = Engine::SceneObject::Create("Blast", grenade->Transform());
        blast->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        Trigger(*blast, 2);
        grenade->SetParts(blast->AddComponent<SimpleCharacterHealthTrigger>(),
                          Engine::SceneObject::Create("Circle", grenade->Transform()));
        Engine::SceneObject::Create("Projectiles")
            ->AddComponent<ProjectilesFactory>()
            ->SetTemplates({grenade});

        // Laid out inactive, as a scene's objects are read, so that it stands up with its parts.
        dummy = Engine::SceneObject::Create("GrenadeDummy");
        dummy->SetActive(false);
        health = dummy->AddComponent<CharacterHealth>();
        health->SetId("Enemy");
        dummy->AddComponent<EnemyDummy>()->SetParts(health, 100);
        auto zone = Engine::SceneObject::Create("ThrowZone", dummy->Transform());
        zone->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        Trigger(*zone, 4);
        thrower = zone->AddComponent<GrenadeThrower>();
        thrower->SetParts(health, ProjectileDescriptor::Create(BulletType::GrenadeBomber, 1, 0, 5),
                          5, 3);
        thrower->Thrown.Add([this] { ++throws; });
        dummy->SetActive(true);

        AddGroundAndCamera();
        hero = NewInactiveHero();
        hero->SceneObject()->SetLayer(ObjectLayer::Player());
        // Kinematic, as the island's template has it.
        hero->SceneObject()->GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        hero->SceneObject()->SetActive(true);
        hero->Warp({10, 0, 0});
        hero->Health()->SetId("Player");
        hero->Health()->SetParameters(100);
    }

    static void Trigger(Engine::SceneObject& object, float radius) {
        auto sphere = object.AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(radius);
    }

    float HeroHealth() const { return hero->Health()->Value(); }

    Engine::Ref<Engine::SceneObject> dummy;
    Engine::Ref<CharacterHealth> health;
    Engine::Ref<GrenadeThrower> thrower;
    Engine::Ref<PlayerCharacter> hero;
    int throws = 0;
};

TEST_F(GrenadeThrowerTest, ItThrowsAtTheHeroInItsZoneEveryPeriodAndStopsWhenTheHeroLeaves) {
    StepFrames(40, 0.1f);
    EXPECT_EQ(throws, 0) << "the hero is outside the zone";

    hero->Warp({2, 0, 0});
    StepFrames(28, 0.1f);
    EXPECT_EQ(throws, 0) << "the first throw waits a period";
    StepFrames(4, 0.1f);
    EXPECT_EQ(throws, 1);
    // The grenade lands at the hero's feet and goes off after its countdown.
    StepFrames(12, 0.1f);
    EXPECT_EQ(HeroHealth(), 95);
    StepFrames(20, 0.1f);
    EXPECT_EQ(throws, 2);

    hero->Warp({10, 0, 0});
    StepFrames(60, 0.1f);
    EXPECT_EQ(throws, 2) << "the hero left the zone";
    EXPECT_EQ(HeroHealth(), 90) << "the second blast came before the hero left";
}

TEST_F(GrenadeThrowerTest, AFallenHeroIsNotThrownAtUntilItIsRevivedInTheZone) {
    hero->Warp({2, 0, 0});
    StepFrames(32, 0.1f);
    ASSERT_EQ(throws, 1);
    hero->Health()->TakeDamage({}, DamageSourceType::Other, CharacterHealth::KillValue, false,
                               nullptr);
    StepFrames(70, 0.1f);
    EXPECT_EQ(throws, 1) << "grenades flew at the fallen hero";

    // Revived where it fell: the hero never left the zone, so no new entry starts the throws.
    hero->Health()->SetValue(100);
    StepFrames(32, 0.1f);
    EXPECT_EQ(throws, 2);
}

TEST_F(GrenadeThrowerTest, ABrokenDummyThrowsNoMoreUntilItStandsAgainAtFullHealth) {
    health->TakeDamage({}, DamageSourceType::Other, CharacterHealth::KillValue, false, nullptr);
    hero->Warp({2, 0, 0});
    StepFrames(40, 0.1f);
    EXPECT_EQ(throws, 0);
    EXPECT_EQ(HeroHealth(), 100);

    // Switched off and on, as the level comes back, it stands again and throws.
    dummy->SetActive(false);
    dummy->SetActive(true);
    EXPECT_EQ(health->Value(), 100);
    StepFrames(35, 0.1f);
    EXPECT_EQ(throws, 1);
}

}  // namespace
}  // namespace Game
