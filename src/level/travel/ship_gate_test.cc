/*
 * Builds a ShipGate in a small scene, lets the hero walk onto it or calls it directly, and
 * compares the outcome with what the trip should leave behind. Results are read from the ordered
 * `trace` of travel steps and from the areas of the save, such as the location, the maps and the
 * cooldown. The `travel` object scripts the surroundings: whether downloads succeed, whether the
 * mission asks to leave, and what the islands map answers. A scenario starts the save first, then
 * adjusts it, then boards, because boarding takes the decision. The later tests cover the Ship
 * component, the message bubble and the camera action for an arriving ship.
 */
#include "level/travel/ship_gate.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/message_bubble_test_support.h"
#include "level/travel/travel_test_support.h"
#include "resources/resource_set.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/production_area.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The names return in the expected traces and locations, and 600 is the interval the cooldown test
// expects, so a change here has to be made there too.
constexpr const char* kSettings = R"({"_levelSettings": {"_princessIsland": "Princess",
    "_usePrincessIsland": true, "_raidHub": "RaidHub"},
    "_enemySettings": {"_distantIslandCooldown": 600}})";

class ShipGateTest : public Testing::TravelTest {
protected:
    // The ship at the origin, on a save whose current location is `location`.
    Engine::Ref<ShipGate> Ship(const std::string& location, bool raid = false) {
        // Each call begins a new save and a new trace, which lets one test run several scenarios.
        // The princess test relies on it: its last part adds 2 maps, spends 1 and expects 1,
        // although the part before ended with a map left over.
        Start(kSettings, location);
        auto object = Engine::SceneObject::Create("Ship");
        // The object stays inactive until the gate and its trigger refer to each other, so
        // whatever runs on activation finds both ends of the link in place.
        object->SetActive(false);
        auto gate = object->AddComponent<ShipGate>();
        gate->SetIsRaidShip(raid);
        gate->SetTravelType(TravelType::Ship);
        auto trigger = TriggerZone(0);
        trigger->SetGate(gate);
        gate->SetTrigger(trigger);
        object->SetActive(true);
        return gate;
    }

    // The hero steps on the ship.
    void Board() {
        auto hero = Hero();
        MoveTo(*hero, 0);
    }

    int Maps() {
        return SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Map);
    }
};

// The trace is compared as a whole and in order, so an extra step, such as an interstitial on a
// regular trip, fails a case just as a missing one does. In the last two cases the trip stops at
// the open islands map, so the destination equals the starting location.
TEST_F(ShipGateTest, TheTripDecision) {
    struct Case {
        std::string location;
        bool raid;
        bool princessEscaped;
        bool missionLeaves;
        std::vector<std::string> trace;
        std::string destination;
    };

    const std::vector<Case> cases = {
        // The raid ship both ways, with its interstitial placement.
        {"Level",
         true,
         false,
         false,
         {"download RaidHub", "island event island_exit", "interstitial ad_interstitial_hub_in",
          "ship_used Level RaidHub", "restart style 0"},
         "RaidHub"},
        {"Hub",
         true,
         false,
         false,
         {"download Level", "island event island_exit", "interstitial ad_interstitial_hub_out",
          "ship_used Hub Level", "restart style 0"},
         "Level"},
        // Home from the princess's island, and from an island whose mission asks to leave.
        {"Princess",
         false,
         false,
         false,
         {"download Level", "island event island_exit", "ship_used Princess Level",
          "restart style 0"},
         "Level"},
        {"Isle",
         false,
         true,
         true,
         {"download Level", "island event island_exit", "ship_used Isle Level", "restart style 0"},
         "Level"},
        // Through the islands map once the princess escaped, or from another island.
        {"Level",
         false,
         true,
         false,
         {"download DistantIsland_46_Fishing", "islands map"},
         "Level"},
        {"Isle", false, false, false, {"download DistantIsland_46_Fishing", "islands map"}, "Isle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location + (c.raid ? " raid" : ""));
        auto ship = Ship(c.location, c.raid);
        // This has to come after Ship(), which starts the save, and before Board(), which reads
        // the decision's inputs.
        SaveArea<ProductionArea>(save)->SetPrincessWasEscaped(c.princessEscaped);
        travel->missionLeavesIsland = c.missionLeaves;
        Board();
        EXPECT_THAT(*trace, ElementsAreArray(c.trace));
        EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), c.destination);
    }
}

// Missions that wait for the hub entry must be told before the caller learns that the hero has
// entered. EnterToGate is called directly here so that the test can pass its own callback. No mesh
// is set and no frame is stepped, so the whole trip has to finish within the call.
TEST_F(ShipGateTest, TheRaidShipCompletesEnterToHubBeforeItsCallback) {
    auto ship = Ship("Level", true);
    std::vector<std::string> order;
    SaveArea<MissionsArea>(save)->MissionActionCompleted.Add(
        [&](const std::string& id) { order.push_back(id); });
    auto hero = Hero();
    ship->EnterToGate(*hero, {}, [&] { order.push_back("entered"); });
    EXPECT_THAT(order, ElementsAre("EnterToHub", "entered"));
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "RaidHub");
}

TEST_F(ShipGateTest, TheIslandsMapChoosesTheDestination) {
    for (const std::string choice : {"", "Level", "Isle2"}) {
        auto ship = Ship("Level");
        SaveArea<ProductionArea>(save)->SetPrincessWasEscaped(true);
        Board();
        ASSERT_TRUE(travel->islandsMap);
        // Calling the stored callback plays the answer of the map screen. The empty set means that
        // nothing was paid for the trip.
        travel->islandsMap(choice, {});
        EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(),
                  choice == "Isle2" ? "Isle2" : "Level")
            << choice;
        // The trigger must be released after every answer; otherwise a hero who stayed at home
        // could not board again.
        EXPECT_FALSE(ship->Trigger()->WasEntered()) << choice;
    }
}

// A trip paid on the islands map whose island then fails to download is given back.
TEST_F(ShipGateTest, ATripPaidOnTheIslandsMapIsGivenBackWhenItsDownloadFails) {
    const auto money = [this] {
        return SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Money);
    };
    for (const bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds);
        auto ship = Ship("Level");
        SaveArea<ProductionArea>(save)->SetPrincessWasEscaped(true);
        // Boarding already downloads something before the map opens, as the decision cases show.
        // Downloads therefore succeed up to this point, and the tested value is set only for the
        // chosen island.
        travel->downloadsSucceed = true;
        Board();
        ASSERT_TRUE(travel->islandsMap);
        // The test never deducts the 50, it just reports them as paid. A refund therefore shows as
        // 50 above this amount, and a successful trip leaves the amount unchanged.
        const int before = money();
        travel->downloadsSucceed = succeeds;
        travel->islandsMap("Isle2", ResourceSet::Create(ResourceType::Money, 50));
        EXPECT_EQ(money(), succeeds ? before : before + 50);
        EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), succeeds ? "Isle2" : "Level");
    }
}

// Three scenarios share this test, and each calls Ship() again to start from a save without maps.
// Together they fix the order: check for a map, download, and only then spend.
TEST_F(ShipGateTest, ThePrincessIslandCostsAMapSpentOnlyAfterItsDownload) {
    // No map: the hint, nothing spent, no download.
    auto ship = Ship("Level");
    Board();
    EXPECT_THAT(*trace, ElementsAre("not enough Map 1 Ship_gate"));
    EXPECT_FALSE(ship->Trigger()->WasEntered());

    // A failed download spends no map.
    ship = Ship("Level");
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Map, 1, "test");
    travel->downloadsSucceed = false;
    Board();
    // The download is the sole entry: no exit event, no ship_used and no restart may follow a
    // failure.
    EXPECT_THAT(*trace, ElementsAre("download Princess"));
    EXPECT_EQ(Maps(), 1);
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Level");
    EXPECT_FALSE(ship->Trigger()->WasEntered());

    // With a map: exactly one spent, the counter grows, the trip is announced.
    ship = Ship("Level");
    // Two maps are given so that spending one can be told from spending all: 2 - 1 leaves 1.
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Map, 2, "test");
    std::vector<std::string> announced;
    SaveArea<TimersAndOffersArea>(save)->TraveledToTheIsland.Add(
        [&](const std::string& level) { announced.push_back(level); });
    Board();
    EXPECT_EQ(Maps(), 1);
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialCompleteTripCounter(), 1);
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Princess");
    EXPECT_THAT(announced, Contains("Princess"));
}

// One sail covers 10 times the direction, here 2 * 10 = 20 along z in 1.5 s. After 13 frames of
// 0.1 s the mesh should be near 20 * 1.3 / 1.5 = 17.3, which the bounds 16 and 20 enclose, and the
// level must not have changed yet.
TEST_F(ShipGateTest, TheShipSailsOffForOneAndAHalfSecondsBeforeTheRestartAndSailsOn) {
    auto ship = Ship("Princess");
    auto mesh = Engine::SceneObject::Create("Mesh");
    ship->SetMesh(mesh);
    ship->SetMoveDirection({0, 0, 2});
    Board();
    for (int frame = 0; frame < 13; ++frame) {
        StepFrame(0.1f);
    }
    const float z = mesh->Transform().Position().z;
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Princess");
    EXPECT_GT(z, 16);
    EXPECT_LT(z, 20);
    // Four more frames make 1.7 s, which is past the 1.5 s of the sail, so the restart has
    // happened.
    for (int frame = 0; frame < 4; ++frame) {
        StepFrame(0.1f);
    }
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Level");
    EXPECT_THAT(*trace, Contains("restart style 0"));
    StepFrame(0.1f);
    EXPECT_GT(mesh->Transform().Position().z, 20.5f);  // on behind the splash
}

// The cooldown starts on the return even while the princess is captive, but GetTimeToUpdate
// reports 0 until she has escaped. The timer counts up from 0, so the time left right after the
// trip is 600 - 0 = 600.
TEST_F(ShipGateTest, AReturnHomeRestartsTheCooldownShownOnceThePrincessEscaped) {
    auto ship = Ship("Isle");
    travel->missionLeavesIsland = true;
    Board();
    TimeContainer& cooldown = SaveArea<CavesArea>(save)->ShipGateContainer();
    EXPECT_EQ(cooldown.Interval(), 600);
    EXPECT_NEAR(cooldown.Timer(), 0, 1e-6);
    EXPECT_EQ(ship->GetTimeToUpdate(), 0);  // before the princess escaped
    SaveArea<ProductionArea>(save)->SetPrincessWasEscaped(true);
    EXPECT_NEAR(ship->GetTimeToUpdate(), 600, 1e-6);
}

TEST_F(ShipGateTest, AwayFromHomeTheShipShowsOnceItsReceiverIsFull) {
    struct Case {
        std::string location;
        bool full;
        bool shown;
    };

    // At home an unfilled receiver does not matter. Away from home the same receiver decides, so
    // the two Isle cases differ in `full` alone.
    for (const Case& c :
         {Case{"Level", false, true}, Case{"Isle", false, false}, Case{"Isle", true, true}}) {
        Start(kSettings, c.location);
        auto object = Engine::SceneObject::Create("Ship");
        object->SetActive(false);
        auto receiver =
            Engine::SceneObject::Create("Receiver")->AddComponent<Testing::TestReceiver>();
        receiver->full = c.full;
        // The class needs its namespace here because the fixture's Ship() method hides the plain
        // name. The receiver is set before activation, since OnEnable is where the component
        // decides whether to hide its object.
        object->AddComponent<Game::Ship>()->SetReceiver(receiver);
        object->SetActive(true);
        EXPECT_EQ(object->ActiveSelf(), c.shown) << c.location << c.full;
    }
}

TEST_F(ShipGateTest, AMessageOverTheHeroGoesWhenTheHeroStepsOffOrTheShipGoes) {
    auto ship = Ship("Isle");
    auto bubbles = std::make_shared<Testing::BubbleRecorder>();
    // The recorder is installed as the current service for everyone, so the end of the test takes
    // it out again to keep it from reaching later tests.
    BuildingsServices::SetCurrent(bubbles);
    travel->downloadsSucceed.reset();  // the trip waits, the hero stays on board
    auto hero = Hero();
    MoveTo(*hero, 0);
    ship->ShowMessage(*hero, "ship_need_map_key");
    // The second message replaces the first, which is why a hide stands between the two shows in
    // the expected trace.
    ship->ShowMessage(*hero, "ship_wait_key");
    EXPECT_TRUE(ship->HasMessage());
    MoveTo(*hero, 50);
    EXPECT_FALSE(ship->HasMessage());
    ship->HideMessage();  // nothing shown: nothing hidden
    EXPECT_THAT(bubbles->trace, ElementsAre("show Hero ship_need_map_key", "hide Hero",
                                            "show Hero ship_wait_key", "hide Hero"));

    // The hero is at 50 now, away from the ship, so stepping off cannot explain the next hide; it
    // has to come from the ship's destruction. The recorder is asked because the ship is no longer
    // there to answer HasMessage().
    bubbles->trace.clear();
    ship->ShowMessage(*hero, "ship_wait_key");
    Engine::Object::Destroy(ship->SceneObject().Get());
    StepFrame(0.02f);
    EXPECT_THAT(bubbles->trace, ElementsAre("show Hero ship_wait_key", "hide Hero"));
    BuildingsServices::SetCurrent(nullptr);
}

// Derives from the gate's fixture to reuse Ship() and the settings.
class ShipIncomingActionTest : public ShipGateTest {
protected:
    // The action on a mission-less object; no game camera, so its focus ends at once.
    static Engine::Ref<ShipIncomingAction> Action() {
        return Engine::SceneObject::Create("Mission")->AddComponent<ShipIncomingAction>();
    }
};

TEST_F(ShipIncomingActionTest, TheMarkedShipIsTheTargetAndArrivesOneAndAHalfSecondsLater) {
    auto ship = Ship("Level", true);
    auto mesh = Engine::SceneObject::Create("Mesh");
    mesh->Transform().SetPosition({0, 0, 0});
    ship->SetMesh(mesh);
    ship->SceneObject()->AddComponent<RaidHubShipMarker>();
    auto action = Action();
    int focused = 0;
    int finished = 0;
    action->Execute([&] { ++focused; }, [&] { ++finished; }, true);
    // The camera follows the gate's own transform and not the mesh, which has just been moved
    // back.
    EXPECT_EQ(action->GetCameraTarget(), &ship->Transform());
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(finished, 1);
    // Moved back by one sail at once, still there until the delay is over, then sailing in.
    EXPECT_FLOAT_EQ(mesh->Transform().Position().x, -10);
    // 14 frames are 1.4 s, just short of the 1.5 s delay, so the mesh must still be at 0 - 1 * 10
    // = -10 with the default direction.
    for (int frame = 0; frame < 14; ++frame) {
        StepFrame(0.1f);
    }
    EXPECT_FLOAT_EQ(mesh->Transform().Position().x, -10);
    for (int frame = 0; frame < 20; ++frame) {
        StepFrame(0.1f);
    }
    // A sail of 10 units in 1.5 s moves about 0.67 per frame of 0.1 s, so the tolerance leaves
    // room for one frame.
    EXPECT_NEAR(mesh->Transform().Position().x, 0, 0.7f);
}

// Both halves are needed for a match: a gate without a marker is not found, and neither is a
// marker whose object has no gate. The action must still finish once, even with a null focus
// callback, so that whoever waits for it can go on.
TEST_F(ShipIncomingActionTest, WithoutAMarkedShipTheBaseRuleDecides) {
    Start(kSettings, "Level");
    // A ship without a marker is not the raid hub's.
    auto object = Engine::SceneObject::Create("Ship");
    object->AddComponent<ShipGate>();
    EXPECT_EQ(RaidHubShipMarker::FindShipGate(), nullptr);
    Engine::SceneObject::Create("Marker")->AddComponent<RaidHubShipMarker>();
    EXPECT_EQ(RaidHubShipMarker::FindShipGate(), nullptr);
    auto action = Action();
    int finished = 0;
    action->Execute(
        nullptr, [&] { ++finished; }, true);
    EXPECT_EQ(action->GetCameraTarget(), nullptr);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Game
