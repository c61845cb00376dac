/*
 * Runs a WalkingEnemy against a hero in simulated frames of 0.1 seconds and checks its walking,
 * blows and shots. The fixture makes the hero far away; each test then calls LayOut for the enemy
 * and warps the hero into or out of its zone. Counters fed by the Struck and Shot events, together
 * with the hero's health, show what landed. Expected reach, period and damage are read from the
 * game settings, so the checks follow those values.
 */
#include "ai/enemies/walking_enemy.h"

#include <gtest/gtest.h>

#include "ai/enemies/enemy_dummy.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "player/player_character.h"
#include "player/player_test_support.h"
#include "player/projectiles.h"
#include "settings/enemy_settings.h"
#include "settings/game_settings.h"
#include "world/object_layer.h"

namespace Game {
namespace walking_enemy_test {

// An orc of the shipped settings (its zone reaching 6 m) standing at the origin as the arenas lay
// their enemies out, and a hero far outside its zone, on walkable ground.
class WalkingEnemyTest : public Testing::PlayerTest {
protected:
    WalkingEnemyTest() {
        Engine::Physics::RegisterComponentTypes();
        AddGroundAndCamera();
        hero = NewInactiveHero();
        // HeroHealthBehind ignores colliders on other layers, so without this the enemy would
        // never notice the hero.
        hero->SceneObject()->SetLayer(ObjectLayer::Player());
        // A kinematic body is not moved by gravity or contacts, which keeps the hero where Warp
        // puts it.
        hero->SceneObject()->GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        hero->SceneObject()->SetActive(true);
        hero->Warp({20, 0, 0});
        hero->Health()->SetId("Player");
        hero->Health()->SetParameters(100);
    }

    // Builds the enemy switched off and enables it last, so EnemyDummy::OnEnable runs with its
    // health already set and raises it to 60. The walker shares a child object with the zone's
    // trigger, while the agent, the solid collider and the health belong to the parent. Call it
    // before using `enemy`, `agent`, `health` or `walker`, which are unset until then.
    void LayOut(AIEnemyType type, int zoneLayer = ObjectLayer::Default()) {
        enemy = Engine::SceneObject::Create("Orc");
        enemy->SetActive(false);
        agent = enemy->AddComponent<Engine::NavMeshAgent>();
        enemy->AddComponent<Engine::BoxCollider>();
        health = enemy->AddComponent<CharacterHealth>();
        health->SetId("Enemy");
        enemy->AddComponent<EnemyDummy>()->SetParts(health, 60);
        auto zone = Engine::SceneObject::Create("ChaseZone", enemy->Transform());
        zone->SetLayer(zoneLayer);
        zone->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto sphere = zone->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        // A hero warped to 5 m is inside this sphere; at 20 or 30 m it is outside.
        sphere->SetRadius(6);
        walker = zone->AddComponent<WalkingEnemy>();
        walker->SetParts(health, agent, type);
        walker->Struck.Add([this] { ++blows; });
        walker->Shot.Add([this] { ++shots; });
        enemy->SetActive(true);
    }

    // The first attack is the one ChaseRoutine uses. The result refers into the settings and needs
    // an orc entry with at least one attack.
    static const EnemyAttackDescriptor& OrcAttack() {
        return GameSettings::Get().GetEnemyDescriptor(AIEnemyType::Orc)->Attacks().front();
    }

    // Height is dropped as in WalkingEnemy::DistanceToTarget, so the result can be compared with
    // the attack's radius.
    float Gap() const {
        Engine::Vector3 offset = hero->Transform().Position() - enemy->Transform().Position();
        offset.y = 0;
        return offset.Magnitude();
    }

    float HeroHealth() const { return hero->Health()->Value(); }

    Engine::Ref<PlayerCharacter> hero;
    Engine::Ref<Engine::SceneObject> enemy;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<CharacterHealth> health;
    Engine::Ref<WalkingEnemy> walker;
    int blows = 0;
    int shots = 0;
};

TEST_F(WalkingEnemyTest, ItWalksToTheHeroInItsZoneStrikesEveryPeriodAndLetsGoWhenTheHeroLeaves) {
    LayOut(AIEnemyType::Orc);
    const EnemyAttackDescriptor& attack = OrcAttack();
    // The chase passes the descriptor's own DifficultyMultiplier() instead of 1, so the health
    // sums below need both to give the same damage.
    const float damage = attack.GetDamage(0, 1);
    ASSERT_GT(damage, 0);
    StepFrames(30, 0.1f);
    EXPECT_EQ(enemy->Transform().Position().x, 0) << "the hero is outside the zone";

    hero->Warp({5, 0, 0});
    StepFrames(40, 0.1f);
    EXPECT_LE(Gap(), attack.Radius()) << "it walked up to the hero";
    EXPECT_GT(enemy->Transform().Position().x, 2);
    EXPECT_GE(blows, 1);
    // How many blows fit in depends on the walking speed, so the health is compared with the
    // number counted.
    EXPECT_FLOAT_EQ(HeroHealth(), 100 - blows * damage);

    // One blow a period while the hero stands within reach.
    const int before = blows;
    // Three periods in frames of 0.1 seconds, rounded by the added 0.5: a period of 1.5 gives
    // 45.5, cut to 45 frames or 4.5 seconds. The chase waits the wind-up and then the remainder of
    // the period, hence one blow in each.
    StepFrames(static_cast<int>(attack.Period() * 30 + 0.5f), 0.1f);
    EXPECT_EQ(blows, before + 3);

    hero->Warp({30, 0, 0});
    // Leaving only clears the target; the chase notices once its current wait ends. The half metre
    // allowed below leaves room for a little movement after this point.
    StepFrames(2, 0.1f);
    const Engine::Vector3 letGo = enemy->Transform().Position();
    StepFrames(50, 0.1f);
    EXPECT_EQ(blows, before + 3) << "the hero left the zone";
    EXPECT_LT(Engine::Vector3::Distance(enemy->Transform().Position(), letGo), 0.5f)
        << "it stays where it let go";
}

TEST_F(WalkingEnemyTest, AFallenHeroIsNotStruckAndABrokenEnemyNeitherWalksNorStrikes) {
    LayOut(AIEnemyType::Orc);
    hero->Warp({1, 0, 0});
    StepFrames(10, 0.1f);
    // One second at 1 m must hold the first wind-up but not the second blow, which depends on the
    // orc's attack timing.
    ASSERT_EQ(blows, 1);
    hero->Health()->TakeDamage({}, DamageSourceType::Other, CharacterHealth::KillValue, false,
                               nullptr);
    StepFrames(50, 0.1f);
    EXPECT_EQ(blows, 1) << "it struck the fallen hero";

    // Revived within reach, the hero is struck again.
    hero->Health()->SetValue(100);
    // The chase kept its target and looked again every 0.2 seconds while the hero lay dead, so the
    // blows resume without a new entry into the zone.
    StepFrames(20, 0.1f);
    EXPECT_GE(blows, 2);

    // The hero is still alive in the zone, so only the enemy's own death can stop the chase.
    // Alive() is tested again after the wind-up, so a swing already begun lands nothing either.
    health->TakeDamage({}, DamageSourceType::Other, CharacterHealth::KillValue, false, nullptr);
    const int before = blows;
    StepFrames(50, 0.1f);
    EXPECT_EQ(blows, before) << "a broken enemy struck";
}

TEST_F(WalkingEnemyTest, ATypeWithoutSettingsStandsStill) {
    // No entry of the shipped enemy settings names the bat.
    ASSERT_EQ(GameSettings::Get().GetEnemyDescriptor(AIEnemyType::Bat), nullptr);
    LayOut(AIEnemyType::Bat);
    // Entering the zone still starts the chase, but without a descriptor it yields once and drops
    // its target, never giving the agent a destination.
    hero->Warp({3, 0, 0});
    StepFrames(50, 0.1f);
    EXPECT_EQ(blows, 0);
    EXPECT_EQ(enemy->Transform().Position().x, 0);
    EXPECT_EQ(HeroHealth(), 100);
}

// The shipped skeleton archer's attack flies: it stops at its attack's reach and shoots arrows
// from the level's projectile factory, which fly through its own zone (a trigger on the layer
// the shipped layer table keeps projectiles from) and hurt the hero by the attack's damage; it
// never strikes by hand.
TEST_F(WalkingEnemyTest, AnArchersArrowsFlyThroughItsZoneAndHurtTheHeroFromItsReach) {
    auto templates = Engine::SceneObject::Create("Templates");
    templates->SetActive(false);
    auto arrowObject = Engine::SceneObject::Create("SkeletonArrow", templates->Transform());
    arrowObject->SetLayer(ObjectLayer::Projectile());
    auto arrow = arrowObject->AddComponent<Projectile>();
    // The factory picks its template by this type, so it has to match the projectile named by the
    // archer's attack.
    arrow->SetType(BulletType::Arrow);
    auto body = arrowObject->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    arrow->SetRigidbody(body);
    auto tip = arrowObject->AddComponent<Engine::SphereCollider>();
    tip->SetIsTrigger(true);
    tip->SetRadius(0.2f);
    Engine::SceneObject::Create("Arrows")->AddComponent<ProjectilesFactory>()->SetTemplates(
        {arrow});

    LayOut(AIEnemyType::SkeletonArcher, ObjectLayer::DefaultTrigger());
    const EnemyAttackDescriptor& attack =
        GameSettings::Get().GetEnemyDescriptor(AIEnemyType::SkeletonArcher)->Attacks().front();
    // A speed above zero is what makes WalkingEnemy::Attack shoot instead of striking by hand.
    ASSERT_GT(attack.ProjectileDescriptor().Speed(), 0);
    const float damage = attack.GetDamage(0, 1);
    ASSERT_GT(damage, 0);

    hero->Warp({4, 0, 0});
    StepFrames(static_cast<int>(attack.Period() * 30 + 0.5f), 0.1f);
    EXPECT_EQ(enemy->Transform().Position().x, 0) << "the hero stands within its reach";
    EXPECT_EQ(blows, 0);
    ASSERT_GE(shots, 2);
    // Every arrow but one still in flight has landed.
    EXPECT_GE(HeroHealth(), 100 - shots * damage);
    // The two bounds leave a window one arrow wide: 3 shots of 10 damage put the health between 70
    // and 80.
    EXPECT_LE(HeroHealth(), 100 - (shots - 1) * damage);
}

}  // namespace walking_enemy_test
}  // namespace Game
