/*
 * Follows one heart from refusal to healing. The test builds an inactive template, a factory that
 * holds it and a level with a hero, then creates the pickup through HealthResource::Create and
 * lowers the hero's health between two readiness checks.
 */
#include "level/objects/health_resource.h"

#include <memory>

#include <gtest/gtest.h>

#include "level/objects/world_objects_test_support.h"
#include "platform/engine/physics/sphere_collider.h"
#include "player/player_character.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using HealthResourceTest = Testing::WorldObjectsTest;

TEST_F(HealthResourceTest, AHeartWaitsWhileTheHeroIsFullAndHealsItsShare) {
    auto templates = Engine::SceneObject::Create("FakeTemplates");
    templates->SetActive(false);
    auto object = Engine::SceneObject::Create("Heart", templates->Transform());
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    auto heart = object->AddComponent<HealthResource>();
    heart->SetType(FakeResourceType::Health);
    Engine::SceneObject::Create("FakeFactories")
        ->AddComponent<FakeResourceFactory>()
        ->SetTemplates({heart});
    auto hero = NewInactiveHero();
    hero->SceneObject()->SetActive(true);
    hero->Health()->SetParameters(100);
    // The hero must be supplied before the level is made, since the pickup finds its health
    // through the Location.
    LocationSetupServices::SetCurrent(std::make_shared<Testing::HeroLocationServices>(hero));
    NewLevel([](Location&) {});
    StepFrames(3, 0.05f);

    auto pickup = HealthResource::Create({5, 0, 0});
    ASSERT_TRUE(pickup);
    StepFrame(0.05f);
    EXPECT_FALSE(pickup->IsReadyToCollect());
    hero->Health()->SetValue(40);
    EXPECT_TRUE(pickup->IsReadyToCollect());
    auto collector = NewCollector("Player", "PlayerStorage");
    collector->ForceCollectResource(*pickup, true);
    // Forty steps of 0.05 make two seconds, time for the collection to finish before the result is
    // read.
    StepFrames(40, 0.05f);
    EXPECT_TRUE(pickup->WasCollected());
    // The heal is a share of the maximum of 100, not of the current 40: a share of 0.2 would give
    // 60.
    EXPECT_FLOAT_EQ(hero->Health()->Value(),
                    40 + 100 * GameSettings::Get().HeahthResourceHealValue());
}

}  // namespace
}  // namespace Game
