/*
 * Checks a lava tank from the outside: the tests fill storages, walk the hero through the zone and
 * read the height of the level object. Tank() sets up the storage before it adds the component,
 * and Walk() moves the body and steps the frame in which the zone notices it.
 */
#include "mechanics/construction/liquid_tank.h"

#include <gtest/gtest.h>

#include "mechanics/construction/construction_component_types.h"
#include "mechanics/liquids/liquids_component_types.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "production/production_test_support.h"
#include "production/resource_storage.h"

namespace Game {
namespace {

// A tank of lava at the origin, its level object at height 0, and the hero's lava storage on a
// body that walks in and out of the tank's zone.
class TankTest : public Testing::ProductionTest {
protected:
    TankTest() {
        RegisterConstructionComponentTypes();
        RegisterLiquidsComponentTypes();
        own = NewStorage("Tank");
        own->SceneObject()->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        level = Engine::SceneObject::Create("Level", own->Transform());
        // Starts flat, so a height seen later was set by the tank.
        level->Transform().SetLocalScale({1, 0, 1});
        lava = NewStorage("PlayerLava");
        lava->SetResourceLimit(100);
        hero = Engine::SceneObject::Create("Hero");
        hero->Transform().SetPosition({10, 0, 0});
        hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        hero->AddComponent<Engine::SphereCollider>();
        hero->AddComponent<PlayerLiquidStorages>()->SetStorages({lava});
    }

    // The amount goes in before the component exists, so the first height comes from the tank's
    // start in the zero-length frame, not from a storage notice. `held` may exceed `limit`, which
    // is how a test gets an overfilled tank.
    Engine::Ref<LiquidTank> Tank(int limit, int held) {
        own->SetResourceLimit(limit);
        (void)own->AddResource(ResourceType::Lava, held, {}, true);
        auto tank = own->SceneObject()->AddComponent<LiquidTank>();
        tank->SetResourceStorage(own);
        tank->SetLevelObject(level);
        StepFrame(0);
        return tank;
    }

    void Walk(bool in) {
        hero->Transform().SetPosition({in ? 0.0f : 10.0f, 0, 0});
        // The zone sees the body at the next physics step.
        StepFrame(0.02f);
    }

    float Shown() const { return level->Transform().LocalScale().y; }

    Engine::Ref<ResourceStorage> own;
    Engine::Ref<ResourceStorage> lava;
    Engine::Ref<Engine::SceneObject> level;
    Engine::Ref<Engine::SceneObject> hero;
};

TEST_F(TankTest, TheLevelFollowsTheStorageAndALimitOfZeroShowsEmpty) {
    auto tank = Tank(0, 5);
    EXPECT_EQ(Shown(), 0);
    // The limit notice alone must redraw the level: 5 of 20 is 0.25.
    own->SetResourceLimit(20);
    EXPECT_FLOAT_EQ(Shown(), 0.25f);
    (void)lava->AddResource(ResourceType::Lava, 10);
    Walk(true);
    StepFrames(4, 0.1f);
    // The amount moved depends on the transfer rate, so the test asks for some gain and compares
    // the height with whatever is held. At most 15 of 20 can be reached, which keeps the tank
    // under its limit.
    EXPECT_GT(own->GetResource(ResourceType::Lava), 5);
    EXPECT_FLOAT_EQ(Shown(), static_cast<float>(own->GetResource(ResourceType::Lava)) / 20);
    // Leaving while not overfilled pours nothing out.
    Walk(false);
    EXPECT_FALSE(tank->IsPouringOut());
}

TEST_F(TankTest, AnOverfilledTankEmptiesWhenLeftAndSinksOneASecond) {
    auto tank = Tank(10, 15);
    EXPECT_EQ(Shown(), 1);
    Walk(true);
    Walk(false);
    EXPECT_TRUE(tank->IsPouringOut());
    EXPECT_EQ(own->GetResourcesTotal(), 0);
    const float before = Shown();
    // The routine has already taken its first step by now, hence a height below 1.
    EXPECT_LT(before, 1);
    StepFrame(0.25f);
    EXPECT_NEAR(Shown(), before - 0.25f, 1e-4f);
    // Four steps of 0.25 sink a full 1, more than `before`: from 0.98 the heights are 0.73, 0.48,
    // 0.23 and 0.
    StepFrames(3, 0.25f);
    EXPECT_EQ(Shown(), 0);
    // The routine yields once more after reaching 0, so it takes another frame to finish.
    StepFrame(0.25f);
    EXPECT_FALSE(tank->IsPouringOut());
}

}  // namespace
}  // namespace Game
