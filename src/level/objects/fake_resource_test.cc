#include "level/objects/fake_resource.h"

#include <gtest/gtest.h>

#include "level/objects/world_objects_test_support.h"
#include "platform/engine/physics/sphere_collider.h"
#include "save/game_save_data.h"

namespace Game {
namespace {

using Testing::WorldObjectsTest;

class FakeResourceTest : public WorldObjectsTest {
protected:
    // The fake-pickup factory with an experience template without a motion.
    static void AddXPFactory() {
        auto templates = Engine::SceneObject::Create("FakeTemplates");
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create("XPPickup", templates->Transform());
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        auto xp = object->AddComponent<XPResource>();
        xp->SetType(FakeResourceType::XP);
        Engine::SceneObject::Create("FakeFactories")
            ->AddComponent<FakeResourceFactory>()
            ->SetTemplates({xp});
    }
};

TEST_F(FakeResourceTest, ExperienceIsTakenAtOnceWhenTheHeroExists) {
    for (const bool hero : {false, true}) {
        SCOPED_TRACE(hero ? "with a hero" : "before the hero");
        Restart();
        AddXPFactory();
        auto collector = NewCollector("Player", "PlayerStorage");
        if (hero) {
            StartLevelWithHero(collector->SceneObject());
        }
        const int before = save->PlayerXP();
        // Far outside the collector's reach.
        auto pickup = XPResource::Create(25, {30, 0, 0});
        ASSERT_TRUE(pickup);
        EXPECT_EQ(pickup->Placement(), "");
        StepFrames(60, 0.25f);
        EXPECT_EQ(pickup->WasCollected(), hero);
        EXPECT_EQ(save->PlayerXP(), hero ? before + 25 : before);
        // Never timed out while it waits.
        EXPECT_EQ(pickup->SceneObject()->ActiveSelf(), !hero);
        if (hero) {
            ASSERT_FALSE(services->vfx.empty());
            EXPECT_EQ(services->vfx.back().type, CustomVfxType::FxStars);
        }
    }
}

}  // namespace
}  // namespace Game
