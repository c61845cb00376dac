/*
 * Fires pooled projectiles from a factory of hand-built templates, moves the game on frame by
 * frame and then reads health, position and pooled state. The base fixture builds the inactive
 * templates and the factory; its helpers put characters, walls and shots around them. The hook
 * fixture adds an attacker, a muzzle to pull back to and a list of how throws ended. Cases advance
 * time with StepFrame and StepFrames, so frames times step gives the seconds a shot has lived. A
 * shot counts as returned once its object is inactive.
 */
#include "player/projectiles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/find_objects.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "player/aim_shapes.h"
#include "player/damage_zones.h"
#include "player/player_test_support.h"
#include "player/projectile_modules.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Records the hook's holds and drags.
class RecordingHookTarget final : public Engine::Behaviour, public IHookTarget {
public:
    std::vector<std::string> log;
    // Lets a case see that dragging has begun while the hook is still pulling, before anything
    // else about the throw has ended.
    int moves = 0;

    void LockMovement() override { log.push_back("Lock"); }

    void UnlockMovement() override { log.push_back("Unlock"); }

    void SetPosition(const Engine::Vector3& position) override {
        ++moves;
        // The object really moves, so a case can also read where the drag left it.
        Transform().SetPosition(position);
    }
};

// A projectile factory with one template per kind the cases fire: arrows (plain and multi-hit),
// a ray, a fan of arrows, a damage zone and a hook.
class ProjectilesTest : public Testing::PlayerTest {
protected:
    // The fan template fires this type too, which is how the fan case picks out the arrows it has
    // to count.
    static constexpr BulletType kArrow = BulletType::Arrow;
    static constexpr BulletType kPiercing = BulletType::LightArrow;
    static constexpr BulletType kChain = BulletType::LightningArrow;
    static constexpr BulletType kRay = BulletType::Magic;
    static constexpr BulletType kFan = BulletType::FireFanProjectileSet3;
    static constexpr BulletType kZone = BulletType::PoisonCloud;
    static constexpr BulletType kHook = BulletType::SharkheadAnchor;

    ProjectilesTest() { BuildFactory(3, 45); }

    // The constructor calls this once with 3 arrows over 45 degrees; the fan case calls it again
    // with its own numbers, which replaces `templates` and makes another factory.
    void BuildFactory(int fanCount, float fanAngle) {
        // The templates' bodies and colliders are copied with them.
        Engine::Physics::RegisterComponentTypes();
        templates = Engine::SceneObject::Create("Templates");
        // The root goes inactive before the first template is put under it, so that no template
        // takes part in a case as a live shot.
        templates->SetActive(false);
        std::vector<Engine::Ref<BaseProjectile>> list;
        list.push_back(Flying<Projectile>(kArrow));
        auto piercing = Flying<Projectile>(kPiercing);
        // This flag is the one difference in setup from the plain arrow, so what the wall case
        // sees of the two shots can be compared directly.
        piercing->SetMultyDamage(true);
        list.push_back(piercing);
        auto chain = Flying<MultyTargetProjectile>(kChain);
        chain->SetMultyDamage(true);
        chain->SetImpactVfxs({CustomVfxType::FxHit});
        list.push_back(chain);
        auto ray = Template<RaycastProjectile>(kRay);
        // Two different effects, so the ray case can tell from the recorded list which one came
        // first.
        ray->SetVfxTypes(CustomVfxType::FxHit, CustomVfxType::FxFirePoof);
        list.push_back(ray);
        auto fan = Template<FanProjectileSet>(kFan);
        // The fan fires kArrow, so an arrow template has to be in the same list.
        fan->SetFan(kArrow, fanCount, fanAngle);
        list.push_back(fan);
        auto zoneShot = Template<DamageZoneProjectile>(kZone);
        auto zone = Engine::SceneObject::Create("Zone", zoneShot->Transform())
                        ->AddComponent<HitDamageZone>();
        // The zone case counts on this half second: with a shot life of 1 s it puts the zone's end
        // at 0.5 + 1 = 1.5 s.
        zoneShot->SetParts(zone, 0.5f);
        list.push_back(zoneShot);
        auto hook = Flying<HookProjectile>(kHook);
        // The hook cases fit these numbers: their targets stand 5.5 or 6.5 units in front of the
        // muzzle, and a drag ends within 2 flat units of the launch point.
        hook->SetReach(8, 2);
        list.push_back(hook);
        // A root object of its own, because under the inactive templates the factory would be
        // switched off as well.
        auto object = Engine::SceneObject::Create("Projectiles");
        object->AddComponent<ProjectilesFactory>()->SetTemplates(list);
    }

    // Needs `templates` to exist already, which is why BuildFactory creates that root before
    // anything else.
    template <class T>
    Engine::Ref<T> Template(BulletType type) {
        auto object = Engine::SceneObject::Create(std::string(Runtime::EnumName(type)),
                                                  templates->Transform());
        auto projectile = object->AddComponent<T>();
        projectile->SetType(type);
        return projectile;
    }

    // Flies by its body (no gravity) with a small trigger sphere.
    template <class T>
    Engine::Ref<T> Flying(BulletType type) {
        auto projectile = Template<T>(type);
        // The `template` keyword is required here because the projectile's type depends on T;
        // without it the `<` would be read as a comparison.
        auto body = projectile->SceneObject()->template AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        auto sphere = projectile->SceneObject()->template AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(0.2f);
        projectile->SetRigidbody(body);
        return projectile;
    }

    // The id is what a shot's mask is matched with. The layer is a separate choice and stays
    // Default unless a case asks for another one.
    static Engine::Ref<CharacterHealth> Character(const std::string& name, const std::string& id,
                                                  const Engine::Vector3& position,
                                                  const char* layer = "Default") {
        auto object = Engine::SceneObject::Create(name);
        object->SetLayer(Engine::Layers::NameToLayer(layer));
        object->Transform().SetPosition(position);
        // The box reaches half a unit to the front and back of its centre, so a character at z 3
        // is struck at z 2.5.
        object->AddComponent<Engine::BoxCollider>()->SetSize({1, 2, 1});
        auto health = object->AddComponent<CharacterHealth>();
        health->SetId(id);
        // Lost subtracts from this same 100, so the two numbers must change together.
        health->SetParameters(100);
        return health;
    }

    static Engine::Ref<Engine::SceneObject> Wall(const Engine::Vector3& position) {
        auto wall = Engine::SceneObject::Create("Wall");
        wall->Transform().SetPosition(position);
        // Covers 2 units to either side of its centre, wide enough to block one lane of shots but
        // not a lane 3 units away.
        wall->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 0.5f});
        return wall;
    }

    // At the default speed of 10 a shot covers 1 unit in a frame of 0.1 s, and its life of 5 s is
    // longer than the flights the cases step through.
    static ProjectileDescriptor Shot(BulletType type, float speed = 10, float aimSpeed = 0,
                                     float lifeTime = 5) {
        return ProjectileDescriptor::Create(type, speed, aimSpeed, lifeTime);
    }

    // Fires with no attacker at a point 5 units ahead of `from`. The 10 is the damage, which the
    // cases read back through Lost.
    static Engine::Ref<BaseProjectile> Fire(BulletType type, const std::string& mask,
                                            const Engine::Vector3& from = {0, 0, 0},
                                            const Engine::Vector3& direction = {0, 0, 1}) {
        return BaseProjectile::Create(Shot(type), {}, mask, from + direction * 5, from, direction,
                                      10, false);
    }

    // A returned shot is switched off and kept for reuse, so the reference can still be asked
    // after the flight is over.
    static bool InUse(const Engine::Ref<BaseProjectile>& projectile) {
        return projectile->SceneObject()->ActiveSelf();
    }

    static float Lost(const Engine::Ref<CharacterHealth>& health) { return 100 - health->Value(); }

    Engine::Ref<Engine::SceneObject> templates;
};

TEST_F(ProjectilesTest, WallsReturnAPlainShotAndLetAMultiHitShotThrough) {
    Wall({0, 0, 2});
    auto target = Character("Orc", "Enemy", {0, 0, 4});
    auto arrow = Fire(kArrow, "Enemy");
    // A second lane at x 3. The first wall spans x -2 to 2 and the second x 1 to 5, so each shot
    // meets just the wall in its own lane.
    auto piercing = Fire(kPiercing, "Enemy", {3, 0, 0});
    Wall({3, 0, 2});
    auto second = Character("Orc2", "Enemy", {3, 0, 4});
    // 0.8 s at speed 10 is 8 units, well past the characters at z 4 but far from the end of the 5
    // s life, so a shot still in use has not merely been waiting to expire.
    StepFrames(8, 0.1f);
    EXPECT_FALSE(InUse(arrow));
    EXPECT_EQ(Lost(target), 0);
    EXPECT_TRUE(InUse(piercing));
    EXPECT_EQ(Lost(second), 10);
    // Both are arrows: the wall's stop and the hit sound alike.
    EXPECT_EQ(services->arrowHits.size(), 2u);
}

TEST_F(ProjectilesTest, AShotPassesCharactersItsMaskDoesNotNameOnTheCharacterLayer) {
    // Stands on the same line as the orc and nearer to the shot, so the orc's loss shows that the
    // arrow went through the ally.
    auto ally = Character("Ally", "Player", {0, 0, 2}, "Player");
    auto orc = Character("Orc", "Enemy", {0, 0, 4});
    auto arrow = Fire(kArrow, "Enemy");
    StepFrames(8, 0.1f);
    EXPECT_EQ(Lost(ally), 0);
    EXPECT_EQ(Lost(orc), 10);
    EXPECT_FALSE(InUse(arrow));
}

TEST_F(ProjectilesTest, OneContactWithAMaskedCharacterOffTheCharacterLayerReturnsTheShotOnce) {
    auto dummy = Character("Dummy", "Enemy", {0, 0, 2});
    auto arrow = Fire(kArrow, "Enemy");
    int returns = 0;
    // Listens from before the first frame, so a contact that returned the shot twice would show up
    // as 2.
    arrow->ReturnedToFactory.Add([&](TypedFactoryProduct<BulletType>&) { ++returns; });
    StepFrames(5, 0.1f);
    EXPECT_EQ(Lost(dummy), 10);
    EXPECT_EQ(returns, 1);
    // A second return of a pooled shot is ignored, and the pooled one is reused.
    arrow->Destroy();
    auto next = Fire(kArrow, "Enemy", {10, 0, 0});
    // Fired while `next` is still flying, so the pool has to supply a different object.
    auto other = Fire(kArrow, "Enemy", {20, 0, 0});
    EXPECT_EQ(next, arrow);
    EXPECT_NE(other, arrow);
}

TEST_F(ProjectilesTest, AHomingShotTurnsOnlyWithAnAimSpeed) {
    // Exactly to the right of two shots that face forward, so a turn shows up as a growing x in
    // the facing.
    auto target = Character("Orc", "Enemy", {10, 0, 0});
    auto still =
        BaseProjectile::Create(Shot(kArrow, 1, 0), {}, target, {0, 0, 0}, {0, 0, 1}, 1, false);
    auto homing =
        BaseProjectile::Create(Shot(kArrow, 1, 3), {}, target, {0, 0, -1}, {0, 0, 1}, 1, false);
    // At speed 1 the shots move about 0.3 units in this time. The target at x 10 stays out of
    // reach, and neither shot comes back before its facing is read.
    StepFrames(3, 0.1f);
    EXPECT_EQ(still->Transform().Forward(), Engine::Vector3::Forward());
    EXPECT_GT(homing->Transform().Forward().x, 0.5f);
}

TEST_F(ProjectilesTest, ARayThatStrikesItsAttackerDealsNothingButShowsItsEffects) {
    auto attacker = Character("Caster", "Enemy", {0, 0, 3});
    auto other = Character("Orc", "Enemy2", {0, 0, 6});
    // The ray strikes inside Create and the checks follow with no frame between, so the colliders
    // get their frame before it is fired.
    StepFrame(0.02f);
    // The direction is 2 units long, yet the hit is expected at z 2.5, the front of the caster's
    // box: the length must not shift the strike point.
    auto ray =
        BaseProjectile::Create(Shot(kRay), attacker, "Player", {}, {0, 0, 0}, {0, 0, 2}, 10, false);
    EXPECT_EQ(Lost(attacker), 0);
    EXPECT_EQ(Lost(other), 0);
    EXPECT_FALSE(InUse(ray));
    // An ASSERT, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(services->vfx.size(), 2u);
    EXPECT_EQ(services->vfx[0].type, CustomVfxType::FxHit);
    EXPECT_FLOAT_EQ(services->vfx[0].position.z, 2.5f);
    EXPECT_EQ(services->vfx[1].type, CustomVfxType::FxFirePoof);
}

TEST_F(ProjectilesTest, AFanFiresExactlyItsCountAndAlwaysEnds) {
    struct Case {
        int count;
        float angle;
        // In ascending order, to match the sorted list of measured angles.
        std::vector<float> angles;
    };

    // The spread is centred on forward: 3 arrows over 45 degrees leave at -22.5, 0 and 22.5. A
    // single arrow goes straight, an angle of 0 puts the three on one line, and a count of 0 or a
    // negative angle fires nothing.
    for (const Case& c : {Case{3, 45, {-22.5f, 0, 22.5f}}, Case{1, 45, {0}}, Case{3, 0, {0, 0, 0}},
                          Case{0, 45, {}}, Case{2, -10, {}}}) {
        SCOPED_TRACE(std::to_string(c.count) + " at " + std::to_string(c.angle));
        // The constructor has already built a factory whose fan is 3 at 45 degrees, so each pass
        // starts over before it builds its own.
        Restart();
        BuildFactory(c.count, c.angle);
        auto shot = Fire(kFan, "Enemy");
        // The set itself is back at once, with no frame stepped; just its arrows fly on.
        EXPECT_FALSE(InUse(shot));
        std::vector<float> angles;
        for (const auto& arrow : Engine::FindObjectsByType<Projectile>()) {
            if (arrow->Type() == kArrow) {
                angles.push_back(Engine::Vector3::SignedAngle(Engine::Vector3::Forward(),
                                                              arrow->Transform().Forward(),
                                                              Engine::Vector3::Up()));
                arrow->Destroy();
            }
        }
        // The order in which the arrows are found is not part of the expectation.
        std::sort(angles.begin(), angles.end());
        // Keeps the indexing below in range. A wrong count leaves the whole test, so the cases
        // after it do not run.
        ASSERT_EQ(angles.size(), c.angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i) {
            EXPECT_NEAR(angles[i], c.angles[i], 1e-3f);
        }
    }
}

TEST_F(ProjectilesTest, AChainShotHitsItsTargetsInTurn) {
    auto first = Character("First", "Enemy", {0, 0, 2});
    auto second = Character("Second", "Enemy", {4, 0, 2});
    auto shot = BaseProjectile::Create(Shot(kChain), {}, first, {0, 0, 0}, {0, 0, 1}, 10, false)
                    .As<MultyTargetProjectile>();
    // The cast gives an empty reference if the template is of another class.
    ASSERT_TRUE(shot);
    shot->SetTargets({first, second});
    // The hits are made by hand and no frame is stepped, so the order of targets is checked apart
    // from flight and collisions. The first hit moves the shot on to the second target; the second
    // hit finds none left and returns it.
    shot->HitAndDestroy(first.Get(), false);
    EXPECT_EQ(Lost(first), 10);
    EXPECT_TRUE(InUse(shot));
    EXPECT_EQ(shot->Target(), second);
    shot->HitAndDestroy(second.Get(), false);
    EXPECT_EQ(Lost(second), 10);
    EXPECT_FALSE(InUse(shot));
}

TEST_F(ProjectilesTest, ADamageZoneShotWaitsHitsForItsLifeAndGoesBackHalfASecondLater) {
    auto orc = Character("Orc", "Enemy", {5, 0, 5});
    auto shot = BaseProjectile::Create(Shot(kZone, 0, 0, 1), {}, "Enemy", {5, 0, 5}, {0, 0, 0},
                                       {0, 0, 1}, 10, false);
    auto zone = shot->SceneObject()->GetComponentsInChildren<HitDamageZone>().front();
    // Launched from the origin with speed 0, the shot is nevertheless at its target point as soon
    // as it is created.
    EXPECT_EQ(shot->Transform().Position(), (Engine::Vector3{5, 0, 5}));
    // Frames of 0.1 s: the zone is on from 0.5 s to 1.5 s, the shot goes back at 2 s.
    std::vector<bool> active;
    std::vector<bool> inUse;
    // Entry i is taken after (i + 1) * 0.1 s, so active[3] is 0.4 s, active[5] 0.6 s, active[13]
    // 1.4 s and inUse[22] 2.3 s. The checked entries keep at least one frame away from the
    // switching times, so rounding of the summed steps cannot decide them.
    for (int i = 0; i < 24; ++i) {
        StepFrame(0.1f);
        active.push_back(zone->IsActive());
        inUse.push_back(InUse(shot));
    }
    EXPECT_FALSE(active[3]);
    EXPECT_TRUE(active[5]);
    EXPECT_TRUE(active[13]);
    EXPECT_FALSE(active[16]);
    EXPECT_TRUE(inUse[17]);
    EXPECT_FALSE(inUse[22]);
}

// Gives hooks an attacker to fly for and a muzzle under it to return to, and gathers in `ends`
// whether throws came back with a catch.
class HookTest : public ProjectilesTest {
protected:
    HookTest() {
        auto object = Engine::SceneObject::Create("Attacker");
        attacker = object->AddComponent<DamageSource>();
        attacker->SetId("Enemy");
        anchor = Engine::SceneObject::Create("Muzzle", object->Transform());
        // Hooks therefore start at z 0.5, which the pull case takes off again when it measures the
        // distance to the launch point.
        anchor->Transform().SetLocalPosition({0, 0.5f, 0.5f});
    }

    // A hero-like target at `position` that a hook can drag.
    Engine::Ref<RecordingHookTarget> Hookable(const Engine::Vector3& position) {
        auto hero = Character("Hero", "Player", position, "Player");
        return hero->SceneObject()->AddComponent<RecordingHookTarget>();
    }

    // Aims at the character itself and deals 5. Without an anchor the hook still starts at the
    // muzzle but is given nothing to come back to.
    Engine::Ref<HookProjectile> Throw(const Engine::Ref<CharacterHealth>& target,
                                      bool withAnchor = true) {
        auto hook = BaseProjectile::Create(
                        Shot(kHook), attacker, target, anchor->Transform().Position(), {0, 0, 1}, 5,
                        false, nullptr, withAnchor ? anchor : Engine::Ref<Engine::SceneObject>())
                        .As<HookProjectile>();
        // Set after Create, which is soon enough even for the throw without an anchor, as that one
        // ends in its first frame. Results of several throws in one case pile up in order.
        hook->SetOnProjectileEnd([this](HookProjectile&, bool hooked) { ends.push_back(hooked); });
        return hook;
    }

    Engine::Ref<DamageSource> attacker;
    Engine::Ref<Engine::SceneObject> anchor;
    std::vector<bool> ends;
};

TEST_F(HookTest, AHookPullsItsCatchBackAndFreesItASecondAndAHalfLater) {
    auto target = Hookable({0, 0, 6});
    auto health = target->SceneObject()->GetComponent<CharacterHealth>();
    auto hook = Throw(health);
    StepFrames(40, 0.05f);
    EXPECT_EQ(Lost(health), 5);
    EXPECT_GT(target->moves, 0);
    // Freed within 2 flat units of the launch point.
    const Engine::Vector3 at = target->Transform().Position();
    // Height is left out of the distance. The bound leaves 0.6 over the 2 units because the drag
    // moves in whole frames.
    EXPECT_LE(std::hypot(at.x, at.z - 0.5f), 2.6f);
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_FALSE(InUse(hook));
    // The throw has ended by now while the target is still held; the release comes on its own
    // later.
    ASSERT_THAT(target->log, ElementsAre("Lock"));
    // Two more seconds outlast the hold of 1.5 s, so the Unlock has to fall within them.
    StepFrames(40, 0.05f);
    EXPECT_THAT(target->log, ElementsAre("Lock", "Unlock"));
}

TEST_F(HookTest, AHookThatTouchesAWallComesBackEmpty) {
    auto target = Hookable({0, 0, 7});
    // Spans y -1 to 3 at z 3, across the path from the muzzle at height 0.5 to the target at z 7.
    Wall({0, 1, 3});
    auto hook = Throw(target->SceneObject()->GetComponent<CharacterHealth>());
    StepFrames(40, 0.05f);
    EXPECT_THAT(ends, ElementsAre(false));
    // No Lock was recorded, so the target was not held even for a moment.
    EXPECT_TRUE(target->log.empty());
    EXPECT_FALSE(InUse(hook));
}

TEST_F(HookTest, AHookWhoseTargetOrAnchorGoesEndsAndFreesWhatItHolds) {
    // No anchor: over in its first frame.
    auto target = Hookable({0, 0, 6});
    auto health = target->SceneObject()->GetComponent<CharacterHealth>();
    auto first = Throw(health, false);
    StepFrame(0.05f);
    EXPECT_THAT(ends, ElementsAre(false));
    EXPECT_FALSE(InUse(first));

    // The anchor goes while the catch is dragged: the catch is freed 1.5 s later.
    auto hook = Throw(health);
    // Stops at the first drag step, while the hook is still pulling. The limit of 80 frames, 4 s,
    // keeps a hook that misses from looping forever.
    for (int i = 0; i < 80 && target->moves == 0; ++i) {
        StepFrame(0.05f);
    }
    ASSERT_GT(target->moves, 0);
    // Destroyed at the end of the frame; the hook sees it in the next.
    Engine::Object::Destroy(anchor.Get());
    StepFrames(2, 0.05f);
    // The false is from the first throw. The second ends as true, because it had its catch before
    // the anchor went.
    EXPECT_THAT(ends, ElementsAre(false, true));
    EXPECT_FALSE(InUse(hook));
    StepFrames(40, 0.05f);
    EXPECT_THAT(target->log, ElementsAre("Lock", "Unlock"));
}

TEST_F(ProjectilesTest, TemplateModulesGrowAndSpinTheirObjects) {
    auto object = Engine::SceneObject::Create("Shot");
    // Off while the modules are added and set, so that their first enabling already sees the final
    // values.
    object->SetActive(false);
    auto grow = object->AddComponent<ProjectileScaleMobule>();
    grow->SetScales({0, 0, 0}, {2, 2, 2}, 1);
    auto spin = object->AddComponent<LocalRotation>();
    spin->SetSpin({0, 1, 0}, 90);
    object->SetActive(true);
    // No frame ran before the enabling, so its first step counts no time.
    StepFrames(5, 0.1f);
    // Half of the 1 s growth from 0 to 2 has passed, which gives 1.
    EXPECT_NEAR(object->Transform().LocalScale().x, 1, 1e-4f);
    StepFrames(10, 0.1f);
    EXPECT_EQ(object->Transform().LocalScale(), (Engine::Vector3{2, 2, 2}));
    // The spin goes on after the growth has finished: 90 degrees a second for 1.5 s is 135.
    EXPECT_NEAR(object->Transform().LocalEulerAngles().y, 135, 0.01f);
    // Enabled again: the growth starts over.
    object->SetActive(false);
    object->SetActive(true);
    // Read without a frame in between, so the enabling itself must have reset the scale.
    EXPECT_LT(object->Transform().LocalScale().x, 2);
}

}  // namespace
}  // namespace Game
