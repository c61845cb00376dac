/*
 * Throws grenades at characters and ground and checks where they land, when they go off and whom
 * they hurt. The fixture builds inactive templates, one per bullet type, and hands them to a
 * ProjectilesFactory; its tests then launch copies through BaseProjectile::Create and step time in
 * fixed slices. Results are read from character health, the active flag of the projectile's
 * object, and the launches and effects recorded by the services. Step counts run slightly past the
 * nominal times, so a frame spent on starting a countdown does not upset the result.
 */
#include "player/grenades.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/find_objects.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/runtime/console.h"
#include "player/damage_zones.h"
#include "player/player_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The first two rows are the same throw along x and along z, so both must give one speed: 981 /
// (0.25 * 2 * 10 * 1.732) is about 113.3, whose root is 10.64. The rows without a speed are a
// target on the line of the throw (10 up over 10 at 45 degrees), a vertical throw and a target at
// the start point.
TEST(GrenadeThrowTest, TheThrowLandsOnItsTargetOrHasNoFiniteSpeed) {
    struct Case {
        Engine::Vector3 to;
        float angle;
        std::optional<float> speed;
    };

    // Gravity -9.81: 10 units on level ground at 60 degrees start at sqrt(981 / 17.32).
    for (const Case& c :
         {Case{{10, 0, 0}, 60, std::sqrt(9.81f * 100 / (0.25f * 2 * 10 * std::sqrt(3.0f)))},
          Case{{0, 0, 10}, 60, 10.64f}, Case{{10, 30, 0}, 60, std::nullopt},
          Case{{10, 10, 0}, 45, std::nullopt}, Case{{10, 0, 0}, 90, std::nullopt},
          Case{{0, 0, 0}, 60, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.to.y) + " at " + std::to_string(c.angle));
        const std::optional<Engine::Vector3> velocity =
            Grenade::CalculateDirection({0, 0, 0}, c.to, c.angle);
        // The empty speed of this row is not read: 10 units at 60 degrees rise to 17.32 on the
        // straight line, so a target at 30 lies above it, and the row leaves the loop before the
        // comparison below.
        if (c.to.y == 30) {
            // Above the line: the absolute value keeps the speed finite.
            ASSERT_TRUE(velocity);
            EXPECT_TRUE(std::isfinite(velocity->Magnitude()));
            continue;
        }
        // Equality here also guards the dereference of c.speed below, since velocity alone decides
        // whether that block is entered.
        ASSERT_EQ(velocity.has_value(), c.speed.has_value());
        if (velocity) {
            EXPECT_NEAR(velocity->Magnitude(), *c.speed, 0.01f);
            const Engine::Vector3 flat{velocity->x, 0, velocity->z};
            // The angle to the velocity's own horizontal part is its elevation, which must equal
            // the throw angle whatever the compass direction.
            EXPECT_NEAR(Engine::Vector3::Angle(flat, *velocity), c.angle, 0.01f);
        }
    }
}

// A projectile factory with grenades: a static one (GrenadeBomber), a physical one
// (GrenadeGoblin), a drop projectile (PoisonSplash), one without a grenade descriptor
// (GrenadeRa as a drop), a static one without descriptor (GrenadeCthulhu) and a set of five of
// those in a circle (GrenadeSetBomber).
class GrenadesTest : public Testing::PlayerTest {
protected:
    // The templates hang under an inactive parent, so they neither run nor turn up in a search for
    // active grenades. The factory needs the complete list before the first throw.
    GrenadesTest() {
        // The templates' bodies and colliders are copied with them.
        Engine::Physics::RegisterComponentTypes();
        templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        std::vector<Engine::Ref<BaseProjectile>> list;
        list.push_back(NewGrenade(BulletType::GrenadeBomber, false));
        list.push_back(NewGrenade(BulletType::GrenadeGoblin, true));
        list.push_back(NewDrop(BulletType::PoisonSplash));
        list.push_back(NewDrop(BulletType::GrenadeRa));
        // No descriptor: the template's long countdown stays.
        auto slow = NewGrenade(BulletType::GrenadeCthulhu, false);
        // Five seconds outlast the 1.5 s that the circle test steps through, so its first grenade
        // still exists when all five are counted.
        slow->SetExplosion(1, 5, 1, 60);
        list.push_back(slow);
        auto set = Template<StaticGrenadeSet>(BulletType::GrenadeSetBomber);
        set->SetSet(GrenadeDistributionType::InCircle, 5, 3, 0, 0.25f,
                    ProjectileDescriptor::Create(BulletType::GrenadeCthulhu, 1, 0, 5));
        list.push_back(set);
        Engine::SceneObject::Create("Projectiles")
            ->AddComponent<ProjectilesFactory>()
            ->SetTemplates(list);
    }

    // The object is created under the inactive parent before the component is added, so the
    // projectile never becomes active as a template. The type set here is what tells the templates
    // in the factory's list apart.
    template <class T>
    Engine::Ref<T> Template(BulletType type) {
        auto object = Engine::SceneObject::Create(Runtime::EnumName(type), templates->Transform());
        auto projectile = object->AddComponent<T>();
        projectile->SetType(type);
        return projectile;
    }

    // A kinematic trigger sphere of radius 1 under `parent`, on a body of its own.
    template <class T>
    static Engine::Ref<T> Area(Engine::Transform& parent) {
        auto object = Engine::SceneObject::Create("Area", parent);
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(1);
        auto area = object->AddComponent<T>();
        // Damage zones are given their sphere explicitly; for SimpleCharacterHealthTrigger this
        // branch is not even compiled.
        if constexpr (std::is_base_of_v<BaseDamageZone, T>) {
            area->SetParts(sphere);
        }
        return area;
    }

    // A static grenade gets neither body nor collider of its own; a physical one needs both, the
    // collider to produce the contact that starts its countdown. The indicator must stay the first
    // child and the dot the indicator's first child, because the countdown test reads the dot as
    // GetChild(0).GetChild(0).
    Engine::Ref<Grenade> NewGrenade(BulletType type, bool physical) {
        auto grenade = Template<Grenade>(type);
        if (physical) {
            auto body = grenade->SceneObject()->AddComponent<Engine::Rigidbody>();
            grenade->SceneObject()->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
            grenade->SetRigidbody(body);
        }
        auto indicator = Engine::SceneObject::Create("Indicator", grenade->Transform());
        auto dot = Engine::SceneObject::Create("Dot", indicator->Transform());
        grenade->SetParts(Area<SimpleCharacterHealthTrigger>(grenade->Transform()), indicator, dot);
        return grenade;
    }

    Engine::Ref<DropProjectile> NewDrop(BulletType type) {
        auto drop = Template<DropProjectile>(type);
        auto body = drop->SceneObject()->AddComponent<Engine::Rigidbody>();
        drop->SceneObject()->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        drop->SetRigidbody(body);
        auto zone = Area<DamageZone>(drop->Transform());
        zone->SetDamage(10);
        drop->SetDamageZone(zone);
        return drop;
    }

    // The id equals the one Throw passes along, which makes these characters targets. The capsule
    // is what the trigger areas and collisions detect.
    static Engine::Ref<CharacterHealth>
    Character(const std::string& name, const Engine::Vector3& position, float health = 100) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition(position);
        object->AddComponent<Engine::CapsuleCollider>();
        auto character = object->AddComponent<CharacterHealth>();
        character->SetId("Player");
        character->SetParameters(health);
        return character;
    }

    // A box one unit high centred at -0.5 has its top at y = 0. It reaches from -50 to 50 along x
    // and z, so a throw starting at x = -55 misses it.
    static void Ground() {
        auto ground = Engine::SceneObject::Create("Ground");
        ground->Transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
    }

    // The 10 is the damage the tests expect a hit to take. The life time matters where nothing is
    // touched in flight; the default of 5 s is longer than the flights that are meant to land.
    static Engine::Ref<BaseProjectile> Throw(BulletType type, const Engine::Vector3& to,
                                             const Engine::Vector3& from = {0, 0.5f, 0},
                                             float lifeTime = 5) {
        return BaseProjectile::Create(ProjectileDescriptor::Create(type, 1, 0, lifeTime), {},
                                      "Player", to, from, {}, 10, false);
    }

    // A projectile that has gone back keeps its object but is inactive, so the reference can still
    // be asked after the end.
    static bool InUse(const Engine::Ref<BaseProjectile>& projectile) {
        return projectile->SceneObject()->ActiveSelf();
    }

    // Pass the same starting health as was given to Character; the two defaults of 100 match.
    static float Lost(const Engine::Ref<CharacterHealth>& character, float health = 100) {
        return health - character->Value();
    }

    Engine::Ref<Engine::SceneObject> templates;
};

TEST_F(GrenadesTest, TheCountdownCurveFollowsItsPowerAndTheBlastComesOnTime) {
    for (float power : {2.0f, 0.5f}) {
        SCOPED_TRACE(power);
        // Inactive objects are included so that the change reaches the templates, and in the
        // second round also the grenade that has already gone back.
        for (const auto& each :
             Engine::FindObjectsByType<Grenade>(Engine::FindObjectsInactive::Include)) {
            each->SetExplosion(1, 1, power, 60);
        }
        auto inside = Character("Inside", {5, 0, 5});
        auto grenade = Throw(BulletType::GrenadeBomber, {5, 0, 5}).As<Grenade>();
        ASSERT_TRUE(grenade);
        // Static: on the target at once, its circle at the descriptor's radius.
        EXPECT_EQ(grenade->Transform().Position(), (Engine::Vector3{5, 0, 5}));
        // SetExplosion gave the template radius 1, so a 2 here can only come from the launch.
        EXPECT_EQ(grenade->Radius(), 2);
        StepFrames(5, 0.1f);
        // Half way through (give or take the frame of the start): the dot at 0.5 ^ power.
        const float scale = grenade->Transform().GetChild(0).GetChild(0).LocalScale().x;
        // Five steps of 0.1 s are half of the one second, and one frame either way gives 0.4 to
        // 0.6. Power 2 therefore allows 0.16 to 0.36 and power 0.5 about 0.63 to 0.77, two bands
        // that do not overlap.
        EXPECT_GE(scale, std::pow(0.4f, power));
        EXPECT_LE(scale, std::pow(0.6f, power));
        EXPECT_EQ(Lost(inside), 0);
        StepFrames(6, 0.1f);
        EXPECT_EQ(Lost(inside), 10);
        EXPECT_FALSE(InUse(grenade));
        // The next round puts a new character on the same spot, so this one is taken away first.
        inside->SceneObject()->SetActive(false);
    }
}

// Being inside counts at the moment of the blast, not at the throw: one character leaves at 0.5 s
// and goes unhurt, another enters at 0.9 s and is hit. The three weak ones have 5 health against
// 10 damage, so each kill alters the set of those inside while the blast is still dealing damage,
// and none may be skipped for it. Their health stops at 0 rather than -5.
TEST_F(GrenadesTest, TheBlastHurtsThoseInsideWhenItGoesOffAndEveryOneOfThem) {
    auto leaving = Character("Leaving", {0, 0, 0});
    auto late = Character("Late", {0, 0, 9});
    std::vector<Engine::Ref<CharacterHealth>> weak;
    for (int i = 0; i < 3; ++i) {
        weak.push_back(Character("Weak" + std::to_string(i), {0.1f * i, 0, 0.3f}, 5));
        // A kill takes the character out of the blast area while the blast runs.
        weak.back()->Killed.Add(
            [object = weak.back()->SceneObject()](const auto&, bool) { object->SetActive(false); });
    }
    auto grenade = Throw(BulletType::GrenadeBomber, {0, 0, 0});
    StepFrames(5, 0.1f);
    leaving->Transform().SetPosition({20, 0, 0});
    StepFrames(4, 0.1f);
    late->Transform().SetPosition({0.5f, 0, 0});
    StepFrames(2, 0.1f);
    ASSERT_FALSE(InUse(grenade));
    EXPECT_EQ(Lost(leaving), 0);
    EXPECT_EQ(Lost(late), 10);
    for (const auto& each : weak) {
        EXPECT_EQ(each->Value(), 0) << each->SceneObject()->Name();
    }
}

TEST_F(GrenadesTest, APhysicalGrenadeCountsDownFromItsFirstContactOrGoesBackUnexploded) {
    Ground();
    // 6 units at 45 degrees: about 1.1 s in the air.
    auto grenade = Throw(BulletType::GrenadeGoblin, {6, 0.5f, 0}, {0, 0.5f, 0}).As<Grenade>();
    StepFrames(10, 0.05f);
    EXPECT_FALSE(grenade->IsCountingDown());
    int frames = 0;
    // The limit of 40 frames, 2 s, turns a grenade that never lands into a failed assertion
    // instead of an endless loop.
    while (!grenade->IsCountingDown() && frames++ < 40) {
        StepFrame(0.05f);
    }
    ASSERT_TRUE(grenade->IsCountingDown());
    // The ball of radius 0.2 touches ground below the target height of 0.5, so it comes down
    // slightly past x = 6.
    EXPECT_NEAR(grenade->Transform().Position().x, 6, 0.5f);
    StepFrames(21, 0.05f);
    EXPECT_FALSE(InUse(grenade));

    // Into the void: no contact within its life time.
    auto lost = Throw(BulletType::GrenadeGoblin, {-60, -50, 0}, {-55, 0.5f, 0}, 2);
    // Clears the effects of the first grenade's explosion, so that an empty list afterwards speaks
    // for the lost one alone. The 2.5 s stepped next exceed its life time of 2 s.
    services->vfx.clear();
    StepFrames(25, 0.1f);
    EXPECT_FALSE(InUse(lost));
    EXPECT_TRUE(services->vfx.empty());
}

TEST_F(GrenadesTest, ADropProjectileHitsInFlightAndOpensItsZoneWhereItLands) {
    Ground();
    // Far off the flight path, so the hand-made collision below is the hero's only contact.
    auto hero = Character("Hero", {30, 0, 30});
    auto drop = Throw(BulletType::PoisonSplash, {4, 0.5f, 0}, {0, 0.5f, 0}).As<DropProjectile>();
    auto zone = drop->SceneObject()->GetComponentsInChildren<DamageZone>().front();
    // A masked character touched on the way is hurt and the flight goes on.
    Engine::Collision touch;
    touch.collider = hero->SceneObject()->GetComponent<Engine::Collider>();
    // OnCollisionEnter is protected in DropProjectile but can be called through the listener
    // interface.
    static_cast<Engine::CollisionListener&>(*drop).OnCollisionEnter(touch);
    EXPECT_EQ(Lost(hero), 10);
    EXPECT_FALSE(zone->IsActive());
    int frames = 0;
    while (!zone->IsActive() && frames++ < 40) {
        StepFrame(0.05f);
    }
    ASSERT_TRUE(zone->IsActive());
    // The descriptor's 2 s, then back half a second later.
    StepFrames(21, 0.1f);
    EXPECT_FALSE(zone->IsActive());
    EXPECT_TRUE(InUse(drop));
    StepFrames(6, 0.1f);
    EXPECT_FALSE(InUse(drop));
}

TEST_F(GrenadesTest, ADropProjectileWithoutGrenadeDescriptorIsReportedAndGoesBack) {
    // The capture has to exist before the throw, because the message is written during it.
    Runtime::ConsoleCapture console;
    auto drop = Throw(BulletType::GrenadeRa, {4, 0, 0});
    EXPECT_FALSE(InUse(drop));
    EXPECT_THAT(console.Messages(),
                ElementsAre(HasSubstr("Drop projectile GrenadeRa has no grenade descriptor")));
}

// Frames last half a period, so the count grows on every second reading. It is read before each
// step, so the leading 1 is the grenade made by the throw itself, and the run of fives at the end
// shows that spawning stops.
TEST_F(GrenadesTest, ACircleSetSpawnsItsCountWithTheCentreFirstAPeriodApart) {
    auto set = Throw(BulletType::GrenadeSetBomber, {10, 0, 10});
    std::vector<std::size_t> spawned;
    for (int i = 0; i < 12; ++i) {
        std::size_t count = 0;
        for (const auto& each : services->launches) {
            count += each == BulletType::GrenadeCthulhu ? 1 : 0;
        }
        spawned.push_back(count);
        StepFrame(0.125f);
    }
    EXPECT_THAT(spawned, ElementsAre(1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5));
    // Each lands where it is made; the first at the centre.
    std::vector<Engine::Vector3> at;
    // This search leaves out inactive objects, so the templates do not add to the five.
    for (const auto& each : Engine::FindObjectsByType<Grenade>()) {
        at.push_back(each->Transform().Position());
    }
    EXPECT_EQ(at.size(), 5u);
    EXPECT_TRUE(std::find(at.begin(), at.end(), Engine::Vector3{10, 0, 10}) != at.end());
    EXPECT_TRUE(InUse(set));
}

}  // namespace
}  // namespace Game
