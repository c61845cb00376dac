/*
 * Checks the place queries against a small set of settings and a save placed on "Level". The table
 * of cases runs in two passes, one with the mine mini-game on and one with it off, and each case
 * belongs to exactly one of them. After the passes the gems' mission is started in the save, to
 * show the store's answer for a gem change from false to true.
 */
#include "missions/guidance/resource_places.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "missions/story/missions_test_support.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"
#include "settings/resource_hint_settings.h"

namespace Game::Testing {
namespace {

// The map lists Wood on the first island, Stone underground and Bamboo on the hub; the hint table
// sends Meat to the market and Wood to the ship; the gems are sold once "m_gems" has started.
constexpr const char* kPlaces = R"(
    "_wildIslandSettings": {"_islandMapContainers": [
        {"_levelName": "Level", "_resourcetypes": ["Wood"]},
        {"_levelName": "UndergroundLevel", "_resourcetypes": ["Stone"]},
        {"_levelName": "Hub", "_resourcetypes": ["Bamboo"]}]},
    "_resourceHintSettings": {"_resourceLocationHints": [
        {"location": "Market", "_resources": ["Meat"]},
        {"location": "Ship", "_resources": ["Wood"]}]},
    "_iapSettings": {"_gemsStoreBundleAfterMissionStart": "m_gems"})";

class ResourcePlacesTest : public MissionsTest {
protected:
    // Sets up one pass: settings first, then the save's location. Being on "Level" makes Wood's
    // island the current one, which the cases about other islands rely on.
    void Install(bool mineOn) {
        // kPlaces is a run of members without outer braces, so they are added here. The first
        // closing brace ends the mine section and the second ends the whole object.
        InstallSettings(std::string("{") + kPlaces
                        + R"(, "_mineMiniGameSettings": {"_mineMiniGameEnabled": )"
                        + (mineOn ? "true" : "false") + "}}");
        SaveArea<LocationArea>(save)->SetCurrentLocation("Level", {});
    }
};

TEST_F(ResourcePlacesTest, EachPlaceAsksTheGamesDataBeforeTheHintTable) {
    using namespace ResourcePlaces;

    // One query with its expected answer; mineOn names the pass in which the case is checked, and
    // what is printed if it fails.
    struct Case {
        const char* what;
        std::function<bool(ResourceType)> query;
        ResourceType resource;
        bool mineOn;
        bool expected;
    };

    // Wood and Stone are asked in several places so that the two sources can be told apart: Wood
    // is false in IsListedOnAnotherIsland, yet true in IsResourceAvailableOnAnotherIsland through
    // the Ship entry.
    const Case cases[] = {
        {"money in the market without the table", IsResourceAvailableInMarket, ResourceType::Money,
         true, true},
        {"meat in the market by the table", IsResourceAvailableInMarket, ResourceType::Meat, true,
         true},
        {"wood not in the market", IsResourceAvailableInMarket, ResourceType::Wood, true, false},
        {"stone only underground is on no other island", IsListedOnAnotherIsland,
         ResourceType::Stone, true, false},
        {"wood only on the current island is on no other one", IsListedOnAnotherIsland,
         ResourceType::Wood, true, false},
        {"the table still sends wood by ship", IsResourceAvailableOnAnotherIsland,
         ResourceType::Wood, true, true},
        {"bamboo on the hub", IsResourceAvailableOnAnotherIsland, ResourceType::Bamboo, true, true},
        {"stone underground", IsResourceAvailableInUnderLevel, ResourceType::Stone, true, true},
        {"wood on the first island", IsResourceAvailableOnLevel, ResourceType::Wood, true, true},
        {"a fossil in pits", IsResourceAvailableInPits, ResourceType::FossilArmor1, false, true},
        {"a fossil not in the switched-off mine", IsResourceAvailableInMiniGame,
         ResourceType::FossilArmor1, false, false},
        {"a fossil in the mine", IsResourceAvailableInMiniGame, ResourceType::FossilArmor1, true,
         true},
        {"wood is no fossil", IsResourceAvailableInPits, ResourceType::Wood, true, false},
        {"gold in the store, the dungeons", IsResourceAvailableInDungeons, ResourceType::Gold, true,
         true},
        {"a map from the lighthouse", IsResourceAvailableInLighthouse, ResourceType::Map, true,
         true},
        {"gold in the store", IsResourceAvailableInStore, ResourceType::Gold, true, true},
        {"wood in no store or offer", IsResourceAvailableInStore, ResourceType::Wood, true, false},
        {"a gem before its mission", IsResourceAvailableInStore, ResourceType::Ruby, true, false},
    };
    // The settings are read once a run: the switched-off mine is the next run's.
    for (const bool mineOn : {true, false}) {
        if (!mineOn) {
            // Has to come before Install, or the second pass would still see the mine switched on.
            Restart();
        }
        Install(mineOn);
        for (const Case& c : cases) {
            // Most cases do not depend on the switch and run in the first pass; only the two
            // fossil cases with mineOn false wait for the second.
            if (c.mineOn == mineOn) {
                EXPECT_EQ(c.query(c.resource), c.expected) << c.what;
            }
        }
    }

    // A state value of 0 is enough for the mission to count as started. Ruby was false in the
    // table above, so this also shows that the store reads the save again on each call.
    SaveArea<MissionsArea>(save)->SetMissionStateValue("m_gems", 0);
    EXPECT_TRUE(IsResourceAvailableInStore(ResourceType::Ruby));
}

}  // namespace
}  // namespace Game::Testing
