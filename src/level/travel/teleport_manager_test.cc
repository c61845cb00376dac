/*
 * Checks which teleports count as built and how a pending move to another island ends. The load
 * event is raised by hand, so each test decides which island is current when the manager reacts.
 * Arrivals are observed through the save's travel signal, which fires inside the load handler, and
 * so the tests need no frames to pass.
 */
#include "level/travel/teleport_manager.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "level/travel/level_map_data.h"
#include "level/travel/travel_test_support.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/purchases_area.h"
#include "save/timers_and_offers_area.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TeleportManagerTest : public Testing::TravelTest {
protected:
    TeleportManagerTest() {
        Start();
        // Start() comes first because the component subscribes to the game manager when it is
        // enabled, so the manager has to exist by then.
        teleports = Engine::SceneObject::Create("TeleportManager")->AddComponent<TeleportManager>();
        SaveArea<TimersAndOffersArea>(save)->TraveledToTheIsland.Add(
            [this](const std::string& island) { arrivals.push_back(island); });
    }

    Engine::Ref<TeleportManager> teleports;
    std::vector<std::string> arrivals;
};

TEST_F(TeleportManagerTest, ATeleportIsBuiltByItsReceiverOrByAnyReceiverBoundOne) {
    // "Dock" needs its own receiver; "Square" needs none and works once any bound one is built.
    const LevelMapData map(
        false, {{"Dock", "DockReceiver"}, {"Square", ""}, {"Mill", "MillReceiver"}},
        {{"dock", "DockReceiver", "DockStorage"}, {"mill", "MillReceiver", "MillStorage"}});

    struct Case {
        std::vector<std::string> purchased;
        std::string teleport;
        bool active;
    };

    const std::vector<Case> cases{
        {{}, "Dock", false},
        {{"DockStorage"}, "Dock", true},
        {{"DockReceiver"}, "Dock", false},  // the purchase is kept under the storage's id
        {{}, "Square", false},
        {{"MillStorage"}, "Square", true},
        {{"MillStorage"}, "Dock", false},
        {{"DockStorage"}, "Unknown", false},
    };
    for (const Case& each : cases) {
        // Each row needs a fresh save: if "DockStorage" from the second row were still purchased,
        // "Dock" would be active in the third row too.
        Start();
        for (const std::string& product : each.purchased) {
            SaveArea<PurchasesArea>(save)->PurchaseProduct(product, true);
        }
        EXPECT_EQ(TeleportManager::IsTeleportActive(each.teleport, &map), each.active)
            << each.teleport << " with " << each.purchased.size() << " purchases";
    }
    EXPECT_FALSE(TeleportManager::IsTeleportActive("Dock", nullptr));
}

TEST_F(TeleportManagerTest, AnotherIslandsTargetSwitchesTheIslandAndArrivesOnItsFirstLoad) {
    teleports->AddPendingTeleportation("Hub", "SpawnPointTeleport");

    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Hub");
    EXPECT_THAT(*trace, Contains("restart style 0"));
    ASSERT_TRUE(teleports->Pending());
    manager->OnLevelLoaded.Raise();
    // Holds without stepping a frame, since the trip is recorded before the routine's 0.1 s wait.
    EXPECT_THAT(arrivals, ElementsAre("Hub"));
    EXPECT_FALSE(teleports->Pending());

    // A later reload of the island (a cave's return) finds nothing to apply.
    manager->OnLevelLoaded.Raise();
    EXPECT_THAT(arrivals, ElementsAre("Hub"));
}

TEST_F(TeleportManagerTest, ALoadThatLandsElsewhereLeavesNoPendingMove) {
    teleports->AddPendingTeleportation("Hub", "Dock");
    // The island was not there: the load fell back to the home island.
    SaveArea<LocationArea>(save)->SetCurrentLocation("Level", TravelType::ForceTravel, {});
    // The current island is "Level" while the pending one is "Hub", so this load records nothing
    // but still clears the request.
    manager->OnLevelLoaded.Raise();

    EXPECT_FALSE(teleports->Pending());
    // Now the current island does match the old request. Only the clearing at the first load keeps
    // the second one from recording an arrival.
    SaveArea<LocationArea>(save)->SetCurrentLocation("Hub", TravelType::Ship, {});
    manager->OnLevelLoaded.Raise();
    EXPECT_THAT(arrivals, IsEmpty());
}

}  // namespace
}  // namespace Game
