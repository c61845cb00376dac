/*
 * Moves colliders in and out of a trigger box and reads the effect's state and play count after
 * each move.
 */
#include "world/view/vfx_player.h"

#include <gtest/gtest.h>

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Game {
namespace {

class VfxTriggerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // A kinematic body with a sphere at x = 50, away from the zone.
    static Engine::Ref<Engine::SceneObject> Mover(const char* name) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition({50, 0, 0});
        object->AddComponent<Engine::SphereCollider>();
        // Kinematic, so that neither gravity nor contacts shift the body from where SetPosition()
        // puts it.
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        return object;
    }

    // The frame after the move gives physics the time to notice the new overlap and call the
    // trigger before the test looks.
    static void MoveTo(Engine::SceneObject& mover, float x) {
        mover.Transform().SetPosition({x, 0, 0});
        StepFrame(0.02f);
    }
};

// The zone sees the hero by the trigger target its object carries; anything else passes by.
TEST_F(VfxTriggerTest, TheEffectPlaysWhileTheHeroStandsInTheZone) {
    auto zone = Engine::SceneObject::Create("Zone");
    auto box = zone->AddComponent<Engine::BoxCollider>();
    // The box reaches from -1 to 1 on each axis, so x = 0 is inside and x = 50 well outside.
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    auto effect = Engine::SceneObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>();
    zone->AddComponent<VfxTrigger>()->SetSystem(effect);
    auto hero = Mover("Hero");
    hero->AddComponent<PlayerCharacterTarget>();
    auto crab = Mover("Crab");

    // The crab has the same body and collider as the hero but no PlayerCharacterTarget.
    MoveTo(*crab, 0);
    EXPECT_EQ(effect->PlayCount(), 0);
    MoveTo(*hero, 0);
    EXPECT_TRUE(effect->IsPlaying());
    MoveTo(*hero, 50);
    EXPECT_FALSE(effect->IsPlaying());
    MoveTo(*hero, 0);
    // Two entries with an exit between them make two plays.
    EXPECT_EQ(effect->PlayCount(), 2);
}

}  // namespace
}  // namespace Game
