/*
 * Puts the vacuum tool's collector next to pools with triggers and an aimable surface, and checks
 * what it drains, where the units go and how the hero's speed reacts. The fixture builds pools and
 * hero. Tests step frames of chosen lengths and then read the collector, the zone's amount and the
 * saved storage. The tool's capacity, which caps the storages, is shared through the fixture's
 * gameplay data and can be changed in the middle of a test. The last case drives the flow effect
 * alone, without a collector.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mechanics/liquids/liquid_zone_flow.h"
#include "mechanics/liquids/liquids_test_support.h"
#include "mechanics/liquids/player_liquid_zone_collector.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "world/gameplay_data.h"
#include "world/object_layer.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Lava() finds the saved storage by this key and the preload test expects it as the storage's id,
// so a changed key fails both.
constexpr const char* kLavaStorage = "PlayerLavaLiquidCollectorStorage";

class LiquidZoneCollectorTest : public Testing::LiquidsTest {
protected:
    // The capacity is set before a hero exists; the expected counts and limits of 5 below rest on
    // it.
    LiquidZoneCollectorTest() {
        data = Testing::LiquidsTest::Object("GameplayData")->AddComponent<GameplayData>();
        data->VacuumCleanerToolCapacity().SetValue(5);
    }

    // A pool of `layout` at x = `x` (7 x 7 units from there), with its trigger and, on the
    // "LiquidZone" layer, the surface the tool aims at (its top at height 0).
    Engine::Ref<LiquidZone> PoolAt(float x, Testing::PoolLayout layout = {}) {
        auto zone = Pool(layout);
        auto object = zone->SceneObject();
        object->Transform().SetPosition({x, 0, 0});
        auto trigger = object->AddComponent<Engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        // Centre 3.5 and size 7 make the box span 0 to 7 along x and z, and 0 to 1 in height,
        // measured from the pool's corner.
        trigger->SetCenter({3.5f, 0.5f, 3.5f});
        trigger->SetSize({7, 1, 7});
        auto surface = Engine::SceneObject::Create("Surface", object->Transform());
        surface->SetLayer(ObjectLayer::LiquidZone());
        // Half the thickness of 0.2 is 0.1, so a centre at -0.1 puts the top at 0, 1 unit below
        // the hero's aim and well within the ray's 5 units.
        surface->Transform().SetLocalPosition({3.5f, -0.1f, 3.5f});
        surface->AddComponent<Engine::BoxCollider>()->SetSize({7, 0.2f, 7});
        return zone;
    }

    // The hero at (x, z) with the tool aimed straight down from 1 unit up.
    Engine::Ref<PlayerLiquidZoneCollector> Hero(float x, float z) {
        auto hero = Testing::LiquidsTest::Object("Hero");
        hero->Transform().SetPosition({x, 0, z});
        hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto sphere = hero->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(3);
        auto aim = Engine::SceneObject::Create("CollectDirection", hero->Transform());
        aim->Transform().SetLocalPosition({0, 1, 0});
        aim->Transform().SetLocalEulerAngles({90, 0, 0});
        // The object is inactive while the collector is added, so the aim is already set when the
        // object is activated.
        hero->SetActive(false);
        auto collector = hero->AddComponent<PlayerLiquidZoneCollector>();
        collector->SetCollectDirection(aim);
        hero->SetActive(true);
        return collector;
    }

    int Lava() {
        // Reads the save rather than the collector, so a count here proves that the drained units
        // were stored.
        return AreaOf<ResourceStorageArea>(*save)
            .GetStorage(kLavaStorage)
            .GetResource(ResourceType::Lava);
    }

    Engine::Ref<GameplayData> data;
};

TEST_F(LiquidZoneCollectorTest, TwoZonesInRangeAreDrainedInOneFrameWithOneCollecting) {
    Testing::PoolLayout water;
    // Zone ids contain the pool's name and the save keys its records by id, so two pools in one
    // test need different names.
    water.name = "WaterPool";
    water.resourceType = "Water";
    auto lava = PoolAt(0);
    auto second = PoolAt(0, water);
    auto collector = Hero(3.5f, 3.5f);
    std::vector<ResourceType> heard;
    auto listening =
        collector->OnCollecting.Subscribe([&](ResourceType type) { heard.push_back(type); });
    StepFrame(0.25f);
    StepFrame(0.25f);
    EXPECT_LT(lava->LiquidAmount(), lava->MaxLiquidAmount());
    EXPECT_LT(second->LiquidAmount(), second->MaxLiquidAmount());
    EXPECT_NEAR(collector->CollectHeight(), 0.1f, 1e-4f);
    // One raise a frame in which something drained, with the last zone's type.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), ResourceType::Water);
    // Two frames were stepped, so two raises at most; one raise for each zone could have given
    // four.
    EXPECT_LE(heard.size(), 2u);
}

TEST_F(LiquidZoneCollectorTest, DrainedUnitsGoToTheLavaStorageUpToTheToolsCapacity) {
    auto lava = PoolAt(0);
    auto collector = Hero(3.5f, 3.5f);
    // 40 frames of 0.25 s are 10 s of draining, ample time to reach the limit.
    StepFrames(40, 0.25f);
    // The tool's capacity stops the draining: 5 units, the rest of the pool stays.
    EXPECT_EQ(Lava(), 5);
    const float left = lava->LiquidAmount();
    StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(lava->LiquidAmount(), left);

    // A bigger tool raises the limit and draining goes on; a smaller one keeps the count.
    data->VacuumCleanerToolCapacity().SetValue(8);
    // No frame is stepped between the change and this check: the new capacity must reach the saved
    // limit at once.
    EXPECT_EQ(AreaOf<ResourceStorageArea>(*save).GetStorage(kLavaStorage).ResourcesLimit(), 8);
    StepFrames(40, 0.25f);
    EXPECT_EQ(Lava(), 8);
    data->VacuumCleanerToolCapacity().SetValue(2);
    // The limit of 2 is now below the 8 units held; none are taken away, and the level below must
    // stay where it is.
    EXPECT_EQ(Lava(), 8);
    const float after = lava->LiquidAmount();
    StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(lava->LiquidAmount(), after);
    EXPECT_EQ(collector->Storages().size(), 1u);
}

TEST_F(LiquidZoneCollectorTest, TheSpeedFactorEasesWhileAimingAndALongFrameSetsIt) {
    auto lava = PoolAt(0);
    auto collector = Hero(3.5f, 3.5f);
    StepFrame(0.1f);
    StepFrame(0.1f);
    // Two short frames leave the factor between its start of 1 and the active 0.2.
    EXPECT_GT(collector->SpeedMultiplier(), 0.2f);
    EXPECT_LT(collector->SpeedMultiplier(), 1);
    // A third of a second is long enough to land on the active factor itself, hence the check for
    // equality instead of a range.
    StepFrame(1.0f / 3);
    EXPECT_FLOAT_EQ(collector->SpeedMultiplier(), 0.2f);
    // Away from the pool the factor goes back to 1.
    collector->Transform().SetPosition({-20, 0, -20});
    StepFrame(0.25f);
    StepFrame(1.0f / 3);
    EXPECT_FLOAT_EQ(collector->SpeedMultiplier(), 1);
}

TEST_F(LiquidZoneCollectorTest, PreloadingTwiceMakesOneStoragePerLiquid) {
    auto collector = Hero(50, 50);
    collector->PreloadStorages();
    collector->PreloadStorages();
    ASSERT_EQ(collector->Storages().size(), 1u);
    EXPECT_EQ(collector->Storages()[0]->Id(), kLavaStorage);
    // The limit comes from the fixture's capacity although nothing has been collected yet.
    EXPECT_EQ(collector->Storages()[0]->GetResourceLimit(), 5);
}

TEST_F(LiquidZoneCollectorTest, ABurstSwitchesFlowsAtOnceButKeepsItsTimer) {
    auto object = Testing::LiquidsTest::Object("Flow");
    auto flow = object->AddComponent<LiquidZoneFlow>();
    StepFrame(0.02f);
    flow->PlayBurst(PipeFlowType::Lava);
    // The timer stands at 0.02 here and reaches 0.03 with the next call, still below the period of
    // 1/30 (about 0.033), so no period is subtracted and the sum can be compared directly.
    const float timer = flow->FlowTimer();
    StepFrame(0.01f);
    flow->PlayBurst(PipeFlowType::Water);
    EXPECT_FLOAT_EQ(flow->FlowTimer(), timer + 0.01f);
    EXPECT_EQ(flow->Current(), nullptr);  // no setup of that kind
}

}  // namespace
}  // namespace Game
