/*
 * Runs resource points against a recorder of drops, so that the number, flags and placement of
 * their pickups can be read back. Both tests build a point, let a hero take its pickup and count
 * the drops. One steps the clock to find when the next pickup comes; the other switches the point
 * off and on while its pickup waits or is taken.
 */
#include "production/static_resource_emitter.h"

#include <gtest/gtest.h>

#include "production/emitters_test_support.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

class StaticResourceEmitterTest : public Testing::EmitterTest {
protected:
    // The object is off while the component is added and given its type, so enabling happens last;
    // otherwise the point would be enabled with its default type, Money.
    Engine::Ref<StaticResourceEmitter> NewPoint(ResourceType type) {
        auto object = Engine::SceneObject::Create("Point");
        object->SetActive(false);
        auto point = object->AddComponent<StaticResourceEmitter>();
        point->SetResourceType(type);
        object->SetActive(true);
        return point;
    }

    // The hero takes the point's last pickup.
    void Take() {
        auto hero = NewHero();
        pickups->pickups.back()->Collected.Raise(*pickups->pickups.back(), *hero);
    }
};

TEST_F(StaticResourceEmitterTest, ATakenPickupComesBackAfterTheReviveTime) {
    for (auto [type, seconds] : {std::pair{ResourceType::Wood, 60.0f},
                                 {ResourceType::Shell, 60.0f},
                                 {ResourceType::Stone, 20.0f}}) {
        SCOPED_TRACE(Runtime::EnumName(type));
        // Shells have no settings.
        Testing::InstallSettings(R"({"_resourceEmitterParameters": {"_resourceEmitterSettings": [
            {"_resourceType": "Wood", "_reviveTime": 60},
            {"_resourceType": "Stone", "_reviveTime": 20}]}})");
        auto point = NewPoint(type);
        EXPECT_EQ(point->ReviveTime(), seconds);
        ASSERT_EQ(pickups->drops.size(), 1u);
        EXPECT_EQ(pickups->drops[0].amount, 1);
        EXPECT_EQ(pickups->drops[0].flags,
                  ResourceBehaviourType::Static | ResourceBehaviourType::DontDestroy);
        EXPECT_EQ(pickups->drops[0].placement, "static_resource_spawn");
        EXPECT_TRUE(point->IsResourceReady());
        int collected = 0;
        point->EmmitedResourceCollected.Add([&] { ++collected; });

        Take();
        EXPECT_EQ(collected, 1);
        EXPECT_FALSE(point->IsResourceReady());
        // For 60 s this is 599 frames of 0.1 s, 59.9 s in all, so nothing may drop yet. The two
        // frames after it reach 60.1 s, which leaves room for rounding in the summed frame times.
        StepFrames(static_cast<int>(seconds * 10) - 1, 0.1f);
        EXPECT_EQ(pickups->drops.size(), 1u);
        StepFrames(2, 0.1f);
        EXPECT_EQ(pickups->drops.size(), 2u);
        EXPECT_TRUE(point->IsResourceReady());
        EXPECT_EQ(StaticResourceEmitter::GetInstance(type), point.Get());
        // The new recorder starts with no drops, so the next case's counts begin at zero again.
        Restart();
        ResourcePickups::SetCurrent(pickups = std::make_shared<Testing::RecordingPickups>());
    }
}

TEST_F(StaticResourceEmitterTest, EnablingAgainAddsNoSecondPickupWhileItsOwnWaits) {
    auto point = NewPoint(ResourceType::Wood);
    point->SceneObject()->SetActive(false);
    EXPECT_EQ(StaticResourceEmitter::GetInstance(ResourceType::Wood), nullptr);
    point->SceneObject()->SetActive(true);
    EXPECT_EQ(pickups->drops.size(), 1u);

    // Taken while the point was off: the next enable puts a new one there.
    point->SceneObject()->SetActive(false);
    // No frames are stepped after this, so the second drop must come from the enabling itself, not
    // from the revive wait.
    Take();
    point->SceneObject()->SetActive(true);
    EXPECT_EQ(pickups->drops.size(), 2u);
}

}  // namespace
}  // namespace Game
