/*
 * Tests the level and wild island sections through the GameSettings methods the game calls. The
 * fixture fills one settings object from JSON text and registers it as the settings asset, and a
 * fake progress object stands in for the save. Tests change that fake or load more JSON between
 * checks, so the order of the lines within a test matters.
 */
#include "settings/level_settings.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"
#include "settings/wild_island_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// The reset is a base class, so it is constructed before the settings and the fake progress and
// destroyed after them.
class LevelSettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    LevelSettingsTest() {
        // The data holds deliberate edge cases: two containers of type Wood, a trip price override
        // with a count of 0, and an event island that is absent from the map containers.
        Runtime::PopulateFromJsonText(R"({
            "_levelSettings": {"_caves": ["c1"], "_hardCaves": ["h1"],
                "_distantIslandCaves": [{"_type": "Wood", "_caves": ["w1", "w2"]},
                                        {"_type": "Fish", "_caves": ["f1"]}, {"_type": "Wood", "_caves": ["w3"]}],
                "_levelCanvasSettings": [{"_name": "Hub", "_hideStoreButton": true, "_leftButtonsSpacing": 60}],
                "_introLevelSequence": ["Intro_1", "Intro_2"], "_ignorePositionsForLevels": ["Hub"]},
            "_wildIslandSettings": {"_defaultIslandTripPrice": {"_type": "Money", "_count": 50},
                "_islandTripPriceOverrides": [{"_levelName": "Isle_B", "_tripPrice": {"_type": "Gold", "_count": 0}},
                                              {"_levelName": "Isle_C", "_tripPrice": {"_type": "Gold", "_count": 3}}],
                "_islandMapContainers": [{"_levelName": "Level"}, {"_levelName": "Isle_B", "_type": "Winter"},
                    {"_levelName": "Isle_C", "_missionsFromOtherIslands": ["m1"], "_missionsFromOtherIslandsMask": "_C_"}],
                "_gameEventIslands": [{"_levelName": "Event_Isle"}]}})",
                                      settings->AsRecord());
        // The loader captures this and hands out the shared settings object, so code that loads
        // the asset sees the same data as the test.
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [this] { return settings; });
    }

    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    Testing::FakeIslandProgress progress;
};

TEST_F(LevelSettingsTest, CavePools) {
    EXPECT_THAT(settings->Caves(), ElementsAre("c1"));
    // The same settings object now gives a longer pool, which shows that progress is read at call
    // time.
    progress.redPortalStone = true;
    EXPECT_THAT(settings->Caves(), ElementsAre("c1", "h1"));
    EXPECT_THAT(settings->AllCaves(), ElementsAre("c1", "w1", "w2", "f1", "w3"));
    // Only the first Wood container answers here, while AllCaves above also includes w3 from the
    // second.
    EXPECT_THAT(*settings->GetDistantIslandCaves(IslandMapType::Wood), ElementsAre("w1", "w2"));
    EXPECT_EQ(settings->GetDistantIslandCaves(IslandMapType::None), nullptr);
    // No container has the type Cactus, so the result is null rather than an empty list.
    EXPECT_EQ(settings->GetDistantIslandCaves(IslandMapType::Cactus), nullptr);

    // Loading a second text changes just the field it names; the caves loaded earlier stay. The
    // portal stone is still found here, so the missing h1 is due to the gate list alone.
    Runtime::PopulateFromJsonText(
        R"({"_levelSettings": {"_distantIslandCavesForPortalGate": ["Wood"]}})",
        settings->AsRecord());
    EXPECT_THAT(settings->Caves(), ElementsAre("c1", "w1", "w2", "w3"));  // no hard caves
}

TEST_F(LevelSettingsTest, LayoutsIntroAndSpecialIslands) {
    const GameSettings::LevelCanvasSettings hub = settings->GetLevelCanvasSettings("Hub");
    EXPECT_TRUE(hub.HideStoreButton());
    EXPECT_EQ(hub.LeftButtonsSpacing(), 60);
    // The lower-case name matches no layout, so the checks below see the defaults.
    const GameSettings::LevelCanvasSettings other = settings->GetLevelCanvasSettings("hub");
    EXPECT_FALSE(other.HideStoreButton());
    EXPECT_FALSE(other.DontShowUI());
    EXPECT_EQ(other.TopSpacerFlexibleHeight(), 1);
    EXPECT_EQ(other.LeftButtonsSpacing(), 85);

    EXPECT_EQ(settings->GetIntroLevel(1), "Intro_2");
    // The sequence has two entries, so index 2 is the first one past the end.
    EXPECT_EQ(settings->GetIntroLevel(2), "Level");
    EXPECT_TRUE(settings->IgnorePositionForLevel("Hub"));
    for (const char* island : {"Princess_Island", "DistantIsland_46_Fishing",
                               "DistantIsland_47_Hunt", "DistantIsland_48_Farm", "Hub"}) {
        EXPECT_TRUE(settings->IsSpecialDistantIsland(island)) << island;
    }
    EXPECT_FALSE(settings->IsSpecialDistantIsland("Level"));
}

TEST_F(LevelSettingsTest, IslandsOfTheMap) {
    EXPECT_EQ(settings->IslandTripPrice("Isle_B").Type(), ResourceType::Money);  // invalid override
    EXPECT_EQ(settings->IslandTripPrice("Isle_C").Count(), 3);
    // A blank name falls back to the default trip price.
    EXPECT_EQ(settings->IslandTripPrice("  ").Count(), 50);

    struct Case {
        const char* name;
        bool orUnderground;
        bool island;
    };

    // The underground level counts only when the flag asks for it, and the flag does not let blank
    // or unknown names through.
    const Case cases[] = {{"Isle_B", false, true},
                          {"Event_Isle", false, true},
                          {"Hub", false, true},
                          {"UndergroundLevel", false, false},
                          {"UndergroundLevel", true, true},
                          {" ", true, false},
                          {"Isle_Z", true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(settings->IsLocationIsland(c.name, c.orUnderground), c.island)
            << c.name << " " << c.orUnderground;
    }
    // Level is the first map container, yet the lookup by name is expected to give nothing for it.
    EXPECT_EQ(settings->GetIslandMapContainerByLevelName("Level"), nullptr);
    EXPECT_EQ(settings->GetIslandMapTypeByLevelName("Isle_B"), IslandMapType::Winter);
    // An event island counts as an island but has no map type.
    EXPECT_EQ(settings->GetIslandMapTypeByLevelName("Event_Isle"), IslandMapType::None);
    // The previous island is the one before it in the container list, so the first entry and
    // unknown names have none.
    EXPECT_EQ(settings->GetPreviousIsland("Isle_C"), "Isle_B");
    EXPECT_EQ(settings->GetPreviousIsland("Level"), std::nullopt);
    EXPECT_EQ(settings->GetPreviousIsland("Isle_Z"), std::nullopt);

    EXPECT_EQ(settings->GetLastUnlockedIsland(), "Level");
    // With the first two islands completed, the next one in the list is the last unlocked.
    progress.completed = {"Level", "Isle_B"};
    EXPECT_EQ(settings->GetLastUnlockedIsland(), "Isle_C");
    progress.completed.insert("Isle_C");
    EXPECT_EQ(settings->GetLastUnlockedIsland(), "Isle_C");  // all done: the last

    const GameSettings::IslandMapContainer& isleC = settings->IslandMapContainers()[2];
    EXPECT_TRUE(isleC.HasMissionFromOtherIsland("m1"));
    // This mission is not listed; it is accepted because its name contains the mask _C_.
    EXPECT_TRUE(isleC.HasMissionFromOtherIsland("Quest_C_3"));
    EXPECT_FALSE(isleC.HasMissionFromOtherIsland("m2"));
    // Isle_B sets neither missions nor a mask, and a container without a mask must not accept
    // every mission.
    EXPECT_FALSE(settings->IslandMapContainers()[1].HasMissionFromOtherIsland("Quest_C_3"));
    EXPECT_TRUE(settings->ShowMapAfterExploreIsland("Isle_Z"));

    // The capture has to exist before the call, as it counts the one message logged for settings
    // without islands.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(GameSettings().GetLastUnlockedIsland(), std::nullopt);
    EXPECT_EQ(console.Entries().size(), 1u);
}

}  // namespace
}  // namespace Game
