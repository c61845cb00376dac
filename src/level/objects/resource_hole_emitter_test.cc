/*
 * Digs holes with test collectors and compares what comes out: the lines the fake world services
 * log, the hole count in the save, the Dug event and the fate of the found pickup. The exact order
 * of the log tells a hero's dig from a worker's. The remaining tests cover the developer's Drop
 * and the conditions under which a collector may dig.
 */
#include "level/objects/resource_hole_emitter.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/objects/world_objects_test_support.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// The text after "ad " has to match ResourceHoleEmitter::kInterstitialPlacement.
constexpr const char* kAd = "ad ad_interstitial_dig_out_hole";
constexpr const char* kDrop = "hole drop collect_drop";

class ResourceHoleEmitterTest : public Testing::WorldEmitterTest {
protected:
    // A hole of two parts (two digs of a shovel of power 1), each of which drops.
    Engine::Ref<ResourceHoleEmitter> NewHole(const std::string& guid = "hole") {
        return NewEmitter<ResourceHoleEmitter>({.guid = guid, .upgradeType = UpgradeType::Shovel},
                                               2);
    }

    Engine::Ref<ResourceCollector> NewDigger(const std::string& id) {
        // The second id is derived from the first, so "Player" comes with "PlayerBag" and two
        // diggers do not share one.
        auto digger = NewCollector(id, id + "Bag");
        digger->SetPower(UpgradeType::Shovel, 3);  // a count the hole does not use
        digger->SetNotWasteResources(true);        // takes what the blows drop
        return digger;
    }
};

TEST_F(ResourceHoleEmitterTest, EveryDropAsksForTheAdAndCountsAHoleAndOnlyTheHeroDigsTreasure) {
    struct Case {
        const char* collectorId;
        std::vector<std::string> log;
    };

    // Both collectors use the hole up in two blows and get the same drops. The statistic comes
    // once, after the second drop, and only for the hero.
    const Case cases[] = {
        {"Player", {kAd, kDrop, kAd, kDrop, "stat TreasureDug 1"}},
        {"Worker", {kAd, kDrop, kAd, kDrop}},
    };
    int counted = 0;
    // One subscription serves both cases because the save lasts through the loop; `counted` is
    // cleared for each case.
    const Runtime::EventSubscription holeCollected =
        SaveArea<MissionsArea>(save)->HoleCollected.Add([&counted] { ++counted; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collectorId);
        worldServices->log.clear();
        counted = 0;
        // The count carries over from case to case, so the second starts two higher and only
        // differences are compared.
        const int before = SaveArea<MissionsArea>(save)->CollectedHoleCount();
        auto found = NewPickup({5, 0, 0});
        // The same pickup is handed out for both drops, which lets the handler below compare its
        // address each time.
        worldServices->holeDrops = {found};
        auto digger = NewDigger(c.collectorId);
        auto hole = NewHole(std::string("hole of ") + c.collectorId);
        int told = 0;
        // The handler captures locals of this pass by reference and the event outlives them, so it
        // is removed before the pass ends.
        const Runtime::EventSubscription dug = ResourceHoleEmitter::Dug().Add(
            [&](const ResourceHoleEmitter& which, const BaseResourceEmitter::Drops& drops) {
                EXPECT_EQ(&which, hole.Get());
                // A failed assertion leaves only the handler, not the test; `told` then stays
                // short and the count below fails too.
                ASSERT_EQ(drops.size(), 1U);
                EXPECT_EQ(drops[0].Get(), static_cast<const IBaseResource*>(found.Get()));
                ++told;
            });

        hole->Collect(*digger);
        EXPECT_EQ(SaveArea<MissionsArea>(save)->CollectedHoleCount(), before + 1);
        hole->Collect(*digger);
        // Gives the find half a second to reach the digger. The tolerance of 1 on the respawn time
        // absorbs this wait.
        StepFrames(5, 0.1f);

        EXPECT_EQ(worldServices->log, c.log);
        EXPECT_EQ(SaveArea<MissionsArea>(save)->CollectedHoleCount(), before + 2);
        EXPECT_EQ(counted, 2);
        EXPECT_EQ(told, 2) << "each drop is told with what it gave";
        ResourceHoleEmitter::Dug().Remove(dug);
        EXPECT_TRUE(found->collected) << "the hole's finds go to the digger";
        EXPECT_TRUE(pickups->drops.empty()) << "no drops of a resource of its own";
        // It grows back after the hole respawn time.
        EXPECT_NEAR(SavedTimeLeft(*hole), GameSettings::Get().HoleRespawnTime(), 1);
    }
    SaveArea<MissionsArea>(save)->HoleCollected.Remove(holeCollected);
}

TEST_F(ResourceHoleEmitterTest, TheDeveloperDropDigsTwentyTimes) {
    auto hole = NewHole();
    hole->Drop();
    // Compared directly with the constant, since nothing has been dug in this test's save before.
    EXPECT_EQ(SaveArea<MissionsArea>(save)->CollectedHoleCount(),
              ResourceHoleEmitter::kTestDropCount);
    EXPECT_EQ(std::count(worldServices->log.begin(), worldServices->log.end(), kAd),
              ResourceHoleEmitter::kTestDropCount);
    EXPECT_EQ(hole->Health(), hole->InitialHealth()) << "the hole itself is not dug";
}

TEST_F(ResourceHoleEmitterTest, OnlyACollectorStandingStillDigsFromAnySide) {
    auto digger = NewDigger("Player");
    auto hole = NewHole();
    // From the origin, this point lies 135 degrees off +z, which the hole's limit of 180 still
    // admits.
    hole->Transform().SetPosition({0.7f, 0, -0.7f});  // behind the digger, who faces +z
    EXPECT_FALSE(hole->IsAvailable(*digger)) << "the digger has not stood still yet";
    // The collector does not move during these frames, which is what makes it count as standing.
    StepFrames(3, 0.1f);
    ASSERT_TRUE(digger->StandingOnPlace());
    EXPECT_TRUE(hole->IsAvailable(*digger));
}

}  // namespace
}  // namespace Game
