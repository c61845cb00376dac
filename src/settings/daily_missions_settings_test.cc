/*
 * Runs the lookups of the daily mission catalogue, the mission texts and icons, and the store's
 * per-level data sets against small JSON documents. Each test fills a new object with
 * PopulateFromJsonText, so fields the JSON leaves out keep their initial values, and then queries
 * it. The catalogue, logic type and description lookups work from a map built on first use, so the
 * order of populating and querying matters. Console output is captured where a lookup reports a
 * problem.
 */
#include "settings/daily_missions_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using Group = DailyMission::MissionGroup;
using Type = DailyMission::MissionType;

TEST(DailyMissionsLibraryTest, MissionsByObjectAndById) {
    DailyMissionsLibrary library;
    Runtime::PopulateFromJsonText(
        R"({"_missionGroups": [{"_group": "Upgrade", "_missions": [{"_id": "a"}, {"_id": "b"}]},
                               {"_group": "Misc", "_missions": [{"_id": "a"}]}]})",
        library);
    // These references point into the library's own lists, so they hold only while the library is
    // not populated again.
    const auto& upgrade = library.MissionGroups()[0].Missions();
    const auto& misc = library.MissionGroups()[1].Missions();
    EXPECT_EQ(library.GetMissionGroup(Group::Misc), &library.MissionGroups()[1]);
    EXPECT_EQ(library.GetMissionGroup(Group::Challenges), nullptr);

    // Two missions with one id are both indexed; the first indexed one is found.
    EXPECT_EQ(library.GetGroupFromMission(*misc[0]), Group::Misc);
    EXPECT_EQ(library.GetMission("a"), upgrade[0].get());
    // Groups are found by the address of the mission object, so a mission the library does not
    // hold gets the fallback. CollectResources alone therefore does not prove membership.
    DailyMission stranger;
    EXPECT_EQ(library.GetGroupFromMission(stranger), Group::CollectResources);

    Runtime::ConsoleCapture console;
    EXPECT_EQ(library.GetMission("z"), nullptr);
    EXPECT_THAT(console.Messages(),
                ElementsAre("Daily Missions Library doesn't contain mission: z"));
}

TEST(DailyMissionsLibraryTest, TheIndexOutlivesAReplacedCatalogue) {
    DailyMissionsLibrary library;
    Runtime::PopulateFromJsonText(
        R"({"_missionGroups": [{"_group": "Misc", "_missions": [{"_id": "a"}]}]})", library);
    // This lookup builds the index. Without it the second document would be in place before the
    // first build, and "a" would not be found.
    const DailyMission* indexed = library.GetMission("a");
    ASSERT_NE(indexed, nullptr);
    Runtime::PopulateFromJsonText(R"({"_missionGroups": [{"_missions": [{"_id": "b"}]}]})",
                                  library);
    // Never rebuilt: the old mission is still found, and still alive.
    EXPECT_EQ(library.GetMission("a"), indexed);
    // Reads through the old pointer, which would dangle if the index did not share ownership of
    // its missions.
    EXPECT_EQ(indexed->Id(), "a");
    Runtime::ConsoleCapture console;
    EXPECT_EQ(library.GetMission("b"), nullptr);
}

// Both links name "dig" but disagree on the type: the first one wins.
TEST(DailyMissionsLibraryTest, LogicTypesByName) {
    DailyMissionsLibrary library;
    Runtime::PopulateFromJsonText(
        R"({"_missionLogic": [{"_missionName": "dig", "_logicType": "DigHole"},
                              {"_missionName": "dig", "_logicType": "KillEnemy"}]})",
        library);

    struct Case {
        const char* name;
        bool found;
        Type type;
    };

    // The two failing cases differ in the type they write: an empty name gives CollectResources,
    // an unlinked one CollectResourcesT1.
    const Case cases[] = {{"", false, Type::CollectResources},
                          {"dig", true, Type::DigHole},
                          {"swim", false, Type::CollectResourcesT1}};
    // The capture has to exist before the first lookup, because that is when the map is built and
    // the duplicate reported. Three lookups still give one message, as the map is built once.
    Runtime::ConsoleCapture console;
    for (const Case& c : cases) {
        // Starts from a type that no case expects, so the check below proves that the method
        // writes its output also when it returns false.
        Type type = Type::MinePassLevel;
        EXPECT_EQ(library.GetMissionLogicType(c.name, type), c.found) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
    }
    EXPECT_THAT(console.Messages(), ElementsAre("Duplicate Daily Mission Logic Link dig"));
}

TEST(DailyMissionsViewSettingsTest, KeysAndIcons) {
    DailyMissionsViewSettings view;
    Runtime::PopulateFromJsonText(
        R"({"_missionDescriptions": [{"_descriptionKey": "k1", "_missionIds": ["a", "b"]},
                                     {"_descriptionKey": "k2", "_missionIds": ["b"]}],
            "_groupDescriptions": [{"_type": "DigHole", "_descriptionKey": "dig_key"}],
            "_missionIcons": [{"_missionId": "a", "_icon": "Icons/a"}],
            "_groupIcons": [{"_type": "DigHole", "_icon": "Icons/dig"}]})",
        view);
    EXPECT_EQ(*view.GetDescriptionKey("a"), "k1");
    EXPECT_EQ(*view.GetDescriptionKey("b"), "k2");  // the later description
    EXPECT_EQ(view.GetDescriptionKey("c"), nullptr);
    EXPECT_EQ(*view.GetGroupDescriptionKey(Type::DigHole), "dig_key");
    EXPECT_EQ(view.GetGroupDescriptionKey(Type::KillEnemy), nullptr);
    EXPECT_EQ(view.GetCustomIcon("a")->Name(), "Icons/a");
    // "b" has descriptions but no icon entry; the two lists are searched independently.
    EXPECT_EQ(view.GetCustomIcon("b"), nullptr);
    EXPECT_EQ(view.GetGroupIcon(Type::DigHole)->Name(), "Icons/dig");
}

// Two descriptions under one key are broken data: the lookup names the key instead of answering
// from whichever came last.
TEST(DailyMissionsViewSettingsTest, ADescriptionKeyListedTwiceFailsTheLookupWithItsName) {
    DailyMissionsViewSettings view;
    Runtime::PopulateFromJsonText(
        R"({"_missionDescriptions": [{"_descriptionKey": "k1", "_missionIds": ["a"]},
                                     {"_descriptionKey": "k1", "_missionIds": ["b"]}]})",
        view);
    // The second call checks that a failed build leaves no half-filled map behind, which would
    // answer "a" with "k1" instead of failing again.
    for (int call = 0; call < 2; ++call) {
        try {
            static_cast<void>(view.GetDescriptionKey("a"));
            ADD_FAILURE() << "no failure";
        } catch (const Runtime::InvalidOperationException& error) {
            EXPECT_EQ(error.Message(), "The daily mission descriptions list the key 'k1' twice.");
        }
    }
}

TEST(LevelDailySetTest, DataSetsByLevelAndMission) {
    SettingsRecords::LevelDailySet daily;
    Runtime::PopulateFromJsonText(
        R"({"_list": [{"_level": "Level", "_sets": [{"_mission": "m1"},
                                                   {"_mission": "m2", "_minOfferPrice": 40}]},
                      {"_level": "Bare", "_sets": null}]})",
        daily);
    const SettingsRecords::MissionDailyDataSet* set = daily.GetMissionDailyDataSet("Level", "m1");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->MinOfferPrice(daily), 15);  // 0 stored: the section's
    EXPECT_EQ(set->OfferCount(), 5);
    EXPECT_EQ(daily.GetMissionDailyDataSet("Level", "m2")->MinOfferPrice(daily), 40);
    EXPECT_EQ(daily.GetMissionDailyDataSet("Level", "m3"), nullptr);
    // "Bare" exists but its sets are null, while "Other" has no entry at all; both must end in
    // null.
    EXPECT_EQ(daily.GetMissionDailyDataSet("Bare", "m1"), nullptr);
    EXPECT_EQ(daily.GetMissionDailyDataSet("Other", "m1"), nullptr);
    // The JSON does not set this field, so the initial value shows through.
    EXPECT_EQ(daily.MaxOfferCount(), 2);
}

}  // namespace
}  // namespace Game
