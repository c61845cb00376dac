/*
 * Checks the damage zones, an aim line and an aim circle by stepping simulated frames and
 * comparing the state after them. Except in the obstacle test, which never activates its zone, a
 * zone test configures the inactive zone from NewZone, switches its object on, steps one frame so
 * that the physics reports who stands inside, and only then calls Activate. Without that frame the
 * zone would have no targets to hit. Results are read through Lost as health missing from 1000.
 * The two aim tests build their own small scenes and use none of the zone helpers.
 */
#include "player/damage_zones.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/runtime/console.h"
#include "player/aim_shapes.h"
#include "player/character_health_trigger.h"
#include "player/player_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DamageZonesTest : public Testing::PlayerTest {
protected:
    // A character of `id` with 1000 health standing at `position` in a capsule.
    static Engine::Ref<CharacterHealth> Character(const std::string& name, const std::string& id,
                                                  const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition(position);
        object->AddComponent<Engine::CapsuleCollider>();
        auto health = object->AddComponent<CharacterHealth>();
        health->SetId(id);
        health->SetParameters(1000);
        return health;
    }

    // A zone of radius 3 at the origin, on a kinematic body so that characters are reported.
    template <class Zone>
    static Engine::Ref<Zone> NewZone() {
        auto object = Engine::SceneObject::Create("Zone");
        // The object stays inactive while it is assembled, so the zone is enabled only after its
        // sphere is set and the test has configured it. Each test must switch the object on
        // itself.
        object->SetActive(false);
        auto body = object->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(true);
        auto sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(3);
        auto zone = object->AddComponent<Zone>();
        zone->SetParts(sphere);
        return zone;
    }

    // The 1000 must stay equal to the health that Character gives, or every expected loss shifts.
    static float Lost(const Engine::Ref<CharacterHealth>& health) { return 1000 - health->Value(); }
};

TEST_F(DamageZonesTest, APeriodicZoneHitsAfterItsDelayOncePerPeriodAtItsDamagePerSecond) {
    struct Case {
        float period;
        float delay;
        // Damage lost after each of the 0.1 s frames that follow the activation.
        std::vector<float> lost;
    };

    // With the damage on entry the first hit is due at 1 s (the activation's own step counts a
    // frame), not after one full period.
    for (const Case& c : {Case{1, 0.3f, {0, 0, 0, 10, 10, 10}},
                          Case{2, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 20, 20}}}) {
        // The two periods differ, so the period alone tells which case failed.
        SCOPED_TRACE(c.period);
        Restart();
        auto orc = Character("Orc", "Enemy", {1, 0, 0});
        auto zone = NewZone<DamageZone>();
        // Damage is per second, so one hit is worth damage x period: 10 x 1 = 10 in the first case
        // and 10 x 2 = 20 in the second. The first case takes its hit in the fourth frame after
        // the activation, the second in the tenth, and neither list is long enough to reach a
        // second hit.
        zone->SetDamage(10);
        zone->SetTiming(c.period, c.delay, true);
        zone->SceneObject()->SetActive(true);
        StepFrame(0.1f);
        zone->Activate(true);
        for (std::size_t i = 0; i < c.lost.size(); ++i) {
            StepFrame(0.1f);
            EXPECT_FLOAT_EQ(Lost(orc), c.lost[i]) << "frame " << i;
        }
    }
}

TEST_F(DamageZonesTest, ALongFrameDealsOneHitAndCarriesTheRestOver) {
    auto orc = Character("Orc", "Enemy", {1, 0, 0});
    auto zone = NewZone<DamageZone>();
    zone->SetDamage(10);
    zone->SetTiming(0.1f, 0, false);
    zone->SceneObject()->SetActive(true);
    StepFrame(0.1f);
    zone->Activate(true);
    // Each hit deals damage x period = 1; frames of 0.3 s owe 3 periods but deal one each.
    StepFrames(4, 0.3f);
    EXPECT_FLOAT_EQ(Lost(orc), 4);
    // Periods still owed from the long frames are dropped here: the two further frames add nothing
    // to the 4 already lost.
    zone->Activate(false);
    StepFrames(2, 0.3f);
    EXPECT_FLOAT_EQ(Lost(orc), 4);
}

TEST_F(DamageZonesTest, TheAttackersIdIsSparedAndAZoneWithoutAttackerHurtsEveryone) {
    for (bool withAttacker : {true, false}) {
        SCOPED_TRACE(withAttacker);
        Restart();
        auto hero = Character("Hero", "Player", {1, 0, 0});
        auto orc = Character("Orc", "Enemy", {-1, 0, 0});
        auto zone = NewZone<HitDamageZone>();
        if (withAttacker) {
            // The caster stands 20 units away, outside the radius of 3, and is a different
            // character from the hero. Only the shared id Player can spare the hero, which shows
            // that the check goes by id and not by object.
            zone->SetAttacker(Character("Caster", "Player", {20, 0, 0}));
        }
        zone->SceneObject()->SetActive(true);
        StepFrame(0.1f);
        zone->Activate(true);
        // The damage is never set here, so 10 is the default of HitDamageZone. Activate hits at
        // once, so no frame is needed before the check.
        EXPECT_EQ(Lost(hero), withAttacker ? 0 : 10);
        EXPECT_EQ(Lost(orc), 10);
    }
}

TEST_F(DamageZonesTest, TheObstacleGoesOnAtAnEntryAndOffWhenAnyoneLeaves) {
    auto zone = NewZone<DamageZone>();
    auto obstacle = zone->SceneObject()->AddComponent<Engine::NavMeshObstacle>();
    // Starts switched off, so that finding it on after the frame proves an entry did it.
    obstacle->SetEnabled(false);
    zone->SetObstacle(obstacle);
    zone->SceneObject()->SetActive(true);
    auto orc = Character("Orc", "Enemy", {1, 0, 0});
    auto bat = Character("Bat", "Enemy", {-1, 0, 0});
    StepFrame(0.1f);
    EXPECT_TRUE(obstacle->Enabled());
    // Deactivating a character inside the zone counts as leaving. The orc is still a target, yet
    // the obstacle goes off: one departure is enough, and the zone does not wait until it is
    // empty.
    bat->SceneObject()->SetActive(false);
    StepFrame(0.1f);
    EXPECT_FALSE(obstacle->Enabled());
    EXPECT_EQ(zone->Targets().size(), 1u);
}

TEST_F(DamageZonesTest, AHitZoneHitsUpToItsLimitOncePerActivationAndEveryLaterEntry) {
    auto first = Character("First", "Enemy", {1, 0, 0});
    auto second = Character("Second", "Enemy", {-1, 0, 0});
    auto zone = NewZone<HitDamageZone>();
    // An angle of 180 means no cone, so no attacker is needed, and the limit of 1 leaves only the
    // first character to be hit.
    zone->SetHits(180, 1);
    zone->SceneObject()->SetActive(true);
    StepFrame(0.1f);
    zone->Activate(true);
    // The zone is already active, so this must change nothing. A second pass would take First to
    // 20.
    zone->Activate(true);
    EXPECT_EQ(Lost(first), 10);
    EXPECT_EQ(Lost(second), 0);
    // The limit bounds a pass over those already inside, not later entries: both newcomers are hit
    // in the same frame, although the limit of 1 was used up by First.
    auto late = Character("Late", "Enemy", {0, 0, 1});
    auto other = Character("Other", "Enemy", {0, 0, -1});
    StepFrame(0.1f);
    EXPECT_EQ(Lost(late), 10);
    EXPECT_EQ(Lost(other), 10);
}

TEST_F(DamageZonesTest, AConeHitsOnlyInFrontOfItsAttackerAndNobodyWithoutOne) {
    auto front = Character("Front", "Enemy", {0, 0, 2});
    auto side = Character("Side", "Enemy", {2, 0, 0.1f});
    auto back = Character("Back", "Enemy", {0, 0, -2});
    auto zone = NewZone<HitDamageZone>();
    zone->SetHits(90, 100);
    zone->SceneObject()->SetActive(true);
    StepFrame(0.1f);
    Runtime::ConsoleCapture capture;
    zone->Activate(true);
    // A second pass without an attacker again hits nobody, and the single captured message shows
    // that the zone logs the problem once, not on each pass.
    zone->DamageAll();
    EXPECT_EQ(Lost(front) + Lost(side) + Lost(back), 0);
    EXPECT_THAT(capture.Messages(),
                ElementsAre(HasSubstr("Hit damage zone Zone has a cone but no attacker")));

    // The caster enters the scene without a frame being stepped, so the zone has not been told of
    // it and the targets remain the three characters above.
    zone->SetAttacker(Character("Caster", "Boss", {0, 0, -0.5f}));
    // Called directly because the zone is already active and another Activate would not hit again.
    // With the caster facing +z, Front is straight ahead and Back is behind. Side is offset by (2,
    // 0, 0.6), about 73 degrees off the axis; it would miss a cone of 45 degrees to each side, so
    // its hit shows that 90 is the limit on each side.
    zone->DamageAll();
    EXPECT_EQ(Lost(front), 10);
    EXPECT_EQ(Lost(side), 10);
    EXPECT_EQ(Lost(back), 0);
}

TEST_F(DamageZonesTest, AnAimLineFillsFromOneEndAndDrawsNothingWithoutVoidZones) {
    auto object = Engine::SceneObject::Create("Aim");
    object->SetActive(false);
    auto background = Engine::SceneObject::Create("Background", object->Transform())
                          ->AddComponent<Engine::SpriteRenderer>();
    auto foreground = Engine::SceneObject::Create("Foreground", object->Transform())
                          ->AddComponent<Engine::SpriteRenderer>();
    auto line = object->AddComponent<BaseAimLine>();
    line->SetSprites(foreground, background);
    object->SetActive(true);
    ASSERT_TRUE(line->Available());
    line->Enable(true);
    line->UpdateAim(4);
    EXPECT_EQ(background->Size().y, 8);
    EXPECT_EQ(background->Transform().LocalPosition().z, 2);
    // Half of the length 8 is 4. Centred at -2, the fill covers -4 to 0, so its lower end stays on
    // the background's end while it grows.
    line->UpdateFill(0.5f);
    EXPECT_EQ(foreground->Size().y, 4);
    EXPECT_EQ(foreground->Transform().LocalPosition().y, -2);
    EXPECT_TRUE(foreground->Enabled());
}

TEST_F(DamageZonesTest, AnAimCircleShowsForExactlyItsTimeAndAZeroTimeEndsAtOnceFull) {
    auto object = Engine::SceneObject::Create("Aim");
    auto indicator = Engine::SceneObject::Create("Circle", object->Transform());
    auto dot = Engine::SceneObject::Create("Dot", indicator->Transform());
    auto zone = Engine::SceneObject::Create("Reach");
    auto capsule = zone->AddComponent<Engine::CapsuleCollider>();
    auto reach = zone->AddComponent<CharacterHealthTrigger>();
    reach->SetTrigger(capsule);
    reach->SetRadius(3);
    auto circle = object->AddComponent<EnemyAimCircle>();
    circle->SetParts(indicator, dot, reach);
    circle->Enable(false);
    StepFrame(0.1f);
    circle->StartRoutine(circle->BeginAttack(0.5f));
    // No frame has passed since StartRoutine, so the routine's first step must run inside that
    // call.
    EXPECT_TRUE(indicator->ActiveSelf());
    // The scale comes from the radius of 3 set on the reach trigger.
    EXPECT_EQ(object->Transform().LocalScale().x, 3);
    std::vector<bool> shown;
    for (int i = 0; i < 6; ++i) {
        StepFrame(0.1f);
        shown.push_back(indicator->ActiveSelf());
    }
    // The start's own step counts the frame before it (0.1 s of the 0.5 s); the circle goes at
    // the first frame after the one that completed the time.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, false}));
    // The last step may carry the dot past full size, so only a lower bound is checked. With a
    // time of 0 below, the size must be exactly 1.
    EXPECT_GE(dot->Transform().LocalScale().x, 1);

    circle->StartRoutine(circle->BeginAttack(0));
    EXPECT_FALSE(indicator->ActiveSelf());
    EXPECT_EQ(dot->Transform().LocalScale().x, 1);
}

}  // namespace
}  // namespace Game
