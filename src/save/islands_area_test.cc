/*
 * Checks the save's flag text, random flags and island records through their public methods. The
 * first test needs no setup; the two fixtures first install JSON settings and test doubles,
 * because catalogues, defaults and services are reached through process-wide state. Values go in
 * through setters or a JSON document and are checked through getters, the written document and the
 * services' ordered call log. Within a test the steps build on one another: an unlock, name or
 * flag set early decides what later lines expect, so they can't be reordered freely.
 */
#include "save/islands_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The six parts are colour, emblem, pattern, pattern colour, emblem colour and border. Each is
// checked on its own, so one bad part becomes 0 while its neighbours are kept. In "5  31 2 16 6"
// the empty second part shifts the rest along: 31 lands on the pattern and 6 on the border,
// neither is a member there, and the result is "5 0 0 2 16 0".
TEST(FlagDataContainerTest, TextFormReadsEachPartOrFallsBackToItsFirstMember) {
    struct Case {
        const char* text;
        const char* read;
    };

    // Starting from a new container ("9 30 0 6 16 0").
    const Case cases[] = {
        {"5 31 2 16 6 3", "5 31 2 16 6 3"},
        {"5 31 2 16 6", "5 31 2 16 6 0"},        // five parts keep the border
        {"5 31 2 16 6 3 7 8", "5 31 2 16 6 3"},  // parts after the sixth are ignored
        {"5 31", "9 30 0 6 16 0"},               // too short: unchanged
        {"99 31 x 16 6 3", "0 31 0 16 6 3"},     // no colour 99, no number x
        {"-1 -1 -1 -1 -1 -1", "0 -1 -1 0 0 0"},  // -1 names an emblem and a pattern only
        {"5  31 2 16 6", "5 0 0 2 16 0"},        // two spaces make an empty part
        {"+5 29 10 36 6 9", "5 29 0 0 6 0"},     // Count is a member; no pattern 10, no 36
        {"", "9 30 -1 6 16 0"},                  // the default flag
    };
    // Each case gets its own container, because text that is too short leaves the earlier value
    // standing and would otherwise show the previous case's flag.
    for (const Case& c : cases) {
        FlagDataContainer flag;
        flag.SetData(std::string_view(c.text));
        EXPECT_EQ(flag.ToString(), c.read) << c.text;
    }

    FlagDataContainer parsed("5 31 2 16 6 3");
    EXPECT_THAT(parsed.ToArray(), ElementsAre("5", "31", "2", "16", "6", "3"));
    EXPECT_EQ(parsed, FlagDataContainer("5 31 2 16 6 3"));
    EXPECT_NE(parsed, FlagDataContainer());
    // The list overload keeps the same rule as the text: two parts are too few, so the parsed flag
    // stays whole instead of being half replaced.
    std::vector<std::string> shortList{"1", "2"};
    parsed.SetData(shortList);
    EXPECT_EQ(parsed.ToString(), "5 31 2 16 6 3");
}

// The reset is a base class, so it is constructed before the members below and destroyed after
// them.
class FlagPartsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // Ordinary parts are objects with a "_type", premium parts plain names. The lists are kept
    // short so that a drawn index is easy to follow, and no clan list is given, which the clan
    // checks rely on.
    FlagPartsTest() {
        Testing::InstallSettings(R"({"_havenloftSettings": {
            "_havenloftColors": [{"_type": "Blue"}, {"_type": "Red"}],
            "_premiumHavenloftColors": ["Texture1"],
            "_havenloftEmblems": [{"_type": "Emblem_1"}], "_premiumHavenloftEmblems": ["Emblem_2"],
            "_havenloftPatterns": [{"_type": "Pattern2"}],
            "_havenloftBorders": [{"_type": "Outline1"}], "_premiumHavenloftBorders": ["Outline2"]
        }})");
        // The provider needs a save before the tests run, since they unlock parts through
        // GameSaveData::Instance().
        _provider->SetData(std::make_shared<GameSaveData>());
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(_provider);
    }

    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    // Lets a test fix the drawn numbers in advance; each one is an index into the list of parts
    // allowed for that draw, not a stored part number.
    std::shared_ptr<Engine::Testing::ScriptedRandom> _random =
        Engine::Testing::ScriptedRandom::Install();
};

TEST_F(FlagPartsTest, RandomIslandFlagsDrawOnlyThePartsThePlayerMayUse) {
    using Data = HavenloftSettingsDataType;
    // A premium colour that is not yet unlocked can be bought but not used, while an ordinary one
    // can be used at once.
    EXPECT_TRUE(FlagDataContainer::IsColorPurchasable(HavenloftColorType::Texture1, Data::Island));
    EXPECT_FALSE(FlagDataContainer::IsColorAvailable(HavenloftColorType::Texture1, Data::Island));
    EXPECT_TRUE(FlagDataContainer::IsColorAvailable(HavenloftColorType::Blue, Data::Island));
    EXPECT_ANY_THROW(FlagDataContainer::IsColorPurchasable(HavenloftColorType::Blue, Data::Clan));

    // Colour, emblem, pattern, emblem colour, pattern colour, border.
    _random->Ints({1, 0, 0, 0, 1, 0});
    // The colours are Blue (2) and Red (6). Draw 1 gives colour 6, and the next two draws give
    // emblem 0 and pattern 1. The emblem colour is drawn before the pattern colour but written
    // after it, so draws 0 and 1 appear as "6 2". The last draw gives border 1.
    EXPECT_EQ(FlagDataContainer::GetRandomIslandFlag(false, Data::Island).ToString(),
              "6 0 1 6 2 1");
    // Once unlocked, the colour is no longer for sale, although the settings still list it as
    // premium.
    GameSaveData::Instance()->SetPremiumColorUnlocked(HavenloftColorType::Texture1, Data::Island);
    EXPECT_FALSE(FlagDataContainer::IsColorPurchasable(HavenloftColorType::Texture1, Data::Island));
    // Index 2 lies past the two ordinary colours and reaches Texture1 (20); border index 1
    // likewise reaches the premium Outline2 (2).
    _random->Ints({2, 0, 0, 2, 2, 1});
    EXPECT_EQ(FlagDataContainer::GetRandomIslandFlag(true, Data::Island).ToString(),
              "20 0 1 20 20 2");  // every part may be drawn

    // No clan catalogues: the drawn parts are 0, the others a new container's.
    EXPECT_EQ(FlagDataContainer::GetRandomClanFlag().ToString(), "0 0 0 6 16 0");
}

TEST_F(FlagPartsTest, ARandomFlagIsOfTheKindItsDataTypeNamesAndAnyOtherKindThrows) {
    using Data = HavenloftSettingsDataType;
    _random->Ints({1, 0, 0, 0, 1, 0});
    EXPECT_EQ(FlagDataContainer::GenerateRandom(false, Data::Island).ToString(), "6 0 1 6 2 1");
    // Nothing is unlocked in this test, so passing true is enough by itself to let premium parts
    // be drawn.
    _random->Ints({2, 0, 0, 2, 2, 1});
    EXPECT_EQ(FlagDataContainer::GenerateRandom(true, Data::Island).ToString(), "20 0 1 20 20 2");
    EXPECT_EQ(FlagDataContainer::GenerateRandom(false, Data::Clan).ToString(), "0 0 0 6 16 0");
    // The exception is caught by hand because its message is checked too; without the ADD_FAILURE,
    // a call that returned normally would pass unnoticed.
    try {
        (void)FlagDataContainer::GenerateRandom(false, static_cast<Data>(2));
        ADD_FAILURE() << "a data type of 2 made a flag";
    } catch (const Runtime::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Unknown HavenloftSettingsDataType 2");
    }
}

// Works on a save object of its own instead of one handed out by a data provider.
class IslandsAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The members are initialized before this body runs, so _save already exists when the settings
    // and services are installed. Whatever depends on them has to be looked up on use, not in the
    // save's constructor.
    IslandsAreaTest() {
        Testing::InstallSettings(R"({
            "_havenloftSettings": {"_defaultIslandFlagColorType": "Blue"},
            "_wildIslandSettings": {"_islandMapContainers": [{"_levelName": "DistantIsland_3"}]}
        })");
        GameSaveServices::SetCurrent(_services);
    }

    // The current services are process-wide, so they are taken back here before the members go and
    // the next test can't log into this one's recorder.
    ~IslandsAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(IslandsAreaTest, IslandsAreCompletedOnceAndTheMainIslandAlways) {
    EXPECT_TRUE(_save.WasIslandCompleted("Level"));
    EXPECT_EQ(_save.LastCompletedIsland(), "Level");
    // A blank id is not a completed island: the call log below holds the later id alone.
    _save.IslandWasCompleted(" ");
    _save.IslandWasCompleted("DistantIsland_1");
    // Clearing the last island first makes the repeat visible. Had the second completion counted,
    // the id would be back here and the log would have two entries.
    _save.ClearLastCompletedIsland();
    _save.IslandWasCompleted("DistantIsland_1");
    EXPECT_EQ(_save.LastCompletedIsland(), std::nullopt);  // not completed again
    EXPECT_THAT(_services->calls,
                ElementsAre("TrackSdkTutorialStep island_complete DistantIsland_1"));
    _save.TryRemoveIslandFromCompleted("DistantIsland_1");
    EXPECT_FALSE(_save.WasIslandCompleted("DistantIsland_1"));

    _save.IslandWasOpenedOnMap("");
    _save.IslandWasOpenedOnMap("A");
    EXPECT_THAT(_save.GetOpenedIslands(), ElementsAre("A"));
    _save.ResetIslandWasOpenedOnMap("A");
    EXPECT_FALSE(_save.WasIslandOpenedOnMap("A"));

    _save.AddFastTravelUsages("A");
    _save.AddFastTravelUsages("A");
    EXPECT_EQ(_save.GetFastTravelUsages("A"), 2);
    EXPECT_EQ(_save.GetFastTravelUsages("B"), 0);

    // Two adds followed by one removal leave nothing scheduled, which shows that the second add
    // was not stored.
    _save.AddIslandToCleanPurchasedData("Event_1");
    _save.AddIslandToCleanPurchasedData("Event_1");
    _save.RemoveFromCleanPurhcasedDataScheduller("Event_1");
    EXPECT_FALSE(_save.IsNeedCleanPurchasedData("Event_1"));  // scheduled once only

    _save.SetCurrentWildIslandId("Wild_1");
    EXPECT_TRUE(_save.IsCurrentWildIslandExist());
    _save.ResetCurrentWildIsland();
    EXPECT_FALSE(_save.IsCurrentWildIslandExist());
}

TEST_F(IslandsAreaTest, NamesFallBackToDefaultsThenToTheLastNameRead) {
    EXPECT_EQ(_save.GetIslandName("Home"), "Sunmeadow");  // the main island's record
    EXPECT_EQ(_save.GetIslandData("Level").StoredName(), "Sunmeadow");
    // While localization is not ready the hub borrows the last name read, and its record stays
    // empty, so the borrowed name does not block the proper one later.
    EXPECT_EQ(_save.GetIslandName("Hub"), "Sunmeadow");  // localization not ready yet
    EXPECT_EQ(_save.GetIslandData("Hub").StoredName(), "");
    _services->localizationReady = true;
    EXPECT_EQ(_save.GetIslandName("Hub"), "<island_of_heroes_key>");

    _save.SetIslandName("DistantIsland_1", "Rocky");
    EXPECT_EQ(_save.GetIslandName("DistantIsland_1"), "Rocky");
    EXPECT_EQ(_save.LastIslandName(), "Rocky");
    // This island has no name of its own and no entry on the islands map, so it shows "Rocky", the
    // name read just before. Reading another name in between would change the result.
    EXPECT_EQ(_save.GetIslandName("DistantIsland_2"), "Rocky");
    EXPECT_EQ(_save.GetIslandName("DistantIsland_3"), "Mystery land");  // on the islands map

    // Progress and the two gift marks belong to the island's own record; setting them for one
    // island leaves the next at its defaults.
    _save.SetIslandProgressValue("DistantIsland_1", 40);
    _save.SetIslandCaveGiftWasDroppedValue("DistantIsland_1", true);
    _save.SetIslandWelcomeBackWasGivenValue("DistantIsland_1", true);
    EXPECT_EQ(_save.GetIslandProgressValue("DistantIsland_1"), 40);
    EXPECT_TRUE(_save.GetIslandCaveGiftWasDroppedValue("DistantIsland_1"));
    EXPECT_TRUE(_save.GetIslandWelcomeBackWasGivenValue("DistantIsland_1"));
    EXPECT_FALSE(_save.GetIslandWelcomeBackWasGivenValue("DistantIsland_2"));
    EXPECT_EQ(_save.GetIslandData("DistantIsland_1").Id(), "DistantIsland_1");
}

TEST_F(IslandsAreaTest, OnlyAChangedFlagOfTheMainIslandReachesTheProfileAndTheClan) {
    // A new record carries the flag settings' default island flag (colour Blue here).
    EXPECT_EQ(_save.GetIslandFlagData("DistantIsland_1").ToString(), "2 30 -1 16 16 0");
    // Switched on before any flag is set, so that the empty call log below is due to the island
    // and not to a clans manager that isn't there.
    _services->clansManager = true;
    FlagDataContainer flag("5 31 2 16 6 3");
    _save.SetIslandFlagData("DistantIsland_1", flag);
    _save.SetIslandFlagData("Home", flag);  // the main island's record, not its id
    EXPECT_THAT(_services->calls, IsEmpty());
    EXPECT_EQ(_save.GetIslandFlagData("Level"), flag);

    // "Home" has already put this same flag into the main island's record, so setting it again
    // changes nothing and makes no call.
    _save.SetIslandFlagData("Level", flag);  // unchanged
    _save.SetIslandFlagData("Level", FlagDataContainer("1 2 3 4 5 0"));
    EXPECT_THAT(_services->calls, ElementsAre("SyncFlagData", "UpdateMyClanFlag 1 2 3 4 5 0"));
}

TEST_F(IslandsAreaTest, PremiumPartsListTwiceAndConditionalEmblemsOnce) {
    _save.SetPremiumColorUnlocked(HavenloftColorType::Texture1, HavenloftSettingsDataType::Island);
    // The repeat is deliberate: the premium list keeps both entries, while the conditional emblems
    // below keep one.
    _save.SetPremiumColorUnlocked(HavenloftColorType::Texture1, HavenloftSettingsDataType::Island);
    _save.SetConditionalEmblemUnlocked(HavenloftEmblemType::Xmas_24,
                                       HavenloftSettingsDataType::Island);
    _save.SetConditionalEmblemUnlocked(HavenloftEmblemType::Xmas_24,
                                       HavenloftSettingsDataType::Island);
    // Pattern10 is treated as Pattern1: the unlock is found under that name and is written to the
    // document under it as well.
    _save.SetPremiumPatternUnlocked(HavenloftPatternType::Pattern10,
                                    HavenloftSettingsDataType::Clan);
    EXPECT_TRUE(_save.IsPremiumColorUnlocked(HavenloftColorType::Texture1,
                                             HavenloftSettingsDataType::Island));
    EXPECT_FALSE(_save.IsPremiumColorUnlocked(HavenloftColorType::Texture1,
                                              HavenloftSettingsDataType::Clan));
    EXPECT_TRUE(_save.IsPremiumPatternUnlocked(HavenloftPatternType::Pattern1,
                                               HavenloftSettingsDataType::Clan));
    // Conditional and premium emblems are stored apart, so unlocking one does not unlock the
    // other.
    EXPECT_FALSE(_save.IsPremiumEmblemUnlocked(HavenloftEmblemType::Xmas_24,
                                               HavenloftSettingsDataType::Island));

    auto document = Testing::DocumentOf(_save);
    EXPECT_EQ(document["_unlockedPremiumColorsSet"].dump(),
              R"({"Island":["Texture1","Texture1"]})");
    EXPECT_EQ(document["_unlockedConditionalEmblemsSet"].dump(), R"({"Island":["Xmas_24"]})");
    EXPECT_EQ(document["_unlockedPremiumPatternsSet"].dump(), R"({"Clan":["Pattern1"]})");
}

TEST_F(IslandsAreaTest, IslandKeysReadBackEqual) {
    // The keys have to match the stored spelling exactly, "_flageBorderType" included. The null
    // island and the pattern of -1 check that an absent value and a negative number survive both
    // reading and writing.
    Testing::ExpectRoundTrip(R"({
        "_lastIslandResourceInHint": 3,
        "_unlockedPremiumEmblemsSet": {"Island": ["Emblem_30"]},
        "_unlockedPremiumBordersSet": {"Clan": ["Outline2"]},
        "_lastIslandName": "Rocky",
        "_lastCompletedIsland": null,
        "_completedIslands": ["DistantIsland_1"],
        "_openedOnMapIslands": ["DistantIsland_1", "DistantIsland_2"],
        "_appearedMysteryIslands": ["Mystery_1"],
        "_islandsData": {"Level": {"_id": "Level", "_name": "Home sweet", "_progress": 55,
                                   "_wasVisited": true,
                                   "_flagData": {"_flagColorType": 5, "_flagEmblemType": 31,
                                                 "_flagPatternType": -1,
                                                 "_flagPatternColorType": 16,
                                                 "_flagEmblemColorType": 6,
                                                 "_flageBorderType": 3},
                                   "_caveGiftWasDropped": true,
                                   "_welcomeBackWasGiven": true}},
        "_perIslandFastTravelUsages": {"DistantIsland_1": 4},
        "_scheduledToResetAllPurchases": ["Event_1"],
        "_currentWildIsland": "Wild_1"
    })");

    auto save = Testing::Read(Testing::BsonFrom(R"({"LastIslandName": "Ignored"})"));
    EXPECT_EQ(save->LastIslandName(), "");  // written from the field, never read back
    EXPECT_EQ(Testing::DocumentOf(*save)["LastIslandName"], "");
}

}  // namespace
}  // namespace Game
