/*
 * Feeds map results straight into ShowFastTravelMap::OnClose, without opening the map, and checks
 * what it leaves in the save, the teleport manager and the trace. The fixture's current level is
 * "Level", so that target means a trip on the same island and "Hub" a trip to another one.
 */
#include "meta_screens/fast_travel/show_fast_travel_map.h"

#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/travel/teleport_manager.h"
#include "level/travel/travel_test_support.h"
#include "meta_screens/fast_travel/fast_travel_map_screen.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/timers_and_offers_area.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::Not;

class ShowFastTravelMapTest : public Testing::TravelTest {
protected:
    ShowFastTravelMapTest() {
        Start();
        // OnClose stops before moving anyone when no teleport manager exists, so the fixture
        // creates one.
        teleports = Engine::SceneObject::Create("TeleportManager")->AddComponent<TeleportManager>();
    }

    TimersAndOffersArea& Tutorial() const { return *SaveArea<TimersAndOffersArea>(save); }

    Engine::Ref<TeleportManager> teleports;
};

TEST_F(ShowFastTravelMapTest, ATripHereCountsAUseAndCompletesTheTutorialOnTheHomeIsland) {
    // A single trip both raises the stage from 0 to 1 and completes the tutorial, because the
    // target is "Level".
    ShowFastTravelMap::OnClose(FastTravelMapOutput{"Level", "SpawnPointTeleport"});

    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetFastTravelUsages("Level"), 1);
    EXPECT_EQ(Tutorial().GetFastTravelMapTutorialStage(), 1);
    EXPECT_TRUE(Tutorial().IsFastTeleportationToTargetIslandCompleted());
    EXPECT_FALSE(teleports->Pending());
    // No restart in the trace: the hero is moved within the loaded scene.
    EXPECT_THAT(*trace, Not(Contains("restart style 0")));

    // Once completed, the stage stays.
    ShowFastTravelMap::OnClose(FastTravelMapOutput{"Level", "SpawnPointTeleport"});
    EXPECT_EQ(Tutorial().GetFastTravelMapTutorialStage(), 1);
    // Uses go on being counted after the tutorial is done.
    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetFastTravelUsages("Level"), 2);
}

TEST_F(ShowFastTravelMapTest, ATripToAnotherIslandReloadsIntoIt) {
    ShowFastTravelMap::OnClose(FastTravelMapOutput{"Hub", "SpawnPointTeleport"});

    EXPECT_EQ(Tutorial().GetFastTravelMapTutorialStage(), 1);
    // The stage advanced, but only "Level" as target completes the tutorial.
    EXPECT_FALSE(Tutorial().IsFastTeleportationToTargetIslandCompleted());
    ASSERT_TRUE(teleports->Pending());
    EXPECT_EQ(teleports->Pending()->LevelName, "Hub");
    // The saved location has already changed to the target when OnClose returns.
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Hub");
    EXPECT_THAT(*trace, Contains("restart style 0"));
}

TEST_F(ShowFastTravelMapTest, LeavingTheMapWithoutATripChangesNothing) {
    ShowFastTravelMap::OnClose(std::nullopt);

    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetFastTravelUsages("Level"), 0);
    EXPECT_EQ(Tutorial().GetFastTravelMapTutorialStage(), 0);
    EXPECT_FALSE(teleports->Pending());
}

}  // namespace
}  // namespace Game
