/*
 * Checks that the regatta record survives the save's document form and the separate JSON text
 * form, and which ids count as none. The first two tests go through a whole save: text becomes
 * BSON, is read into a GameSaveData and is inspected through its Regatta() part. The third leaves
 * the save out and passes a single mission record through Runtime::ToJson and back through
 * Runtime::PopulateFromJsonText.
 */
#include "save/regatta_save.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/json_codec.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// A held mission as the save writes it: the tagged records lead with their "$type".
const char* const kHeldMission = R"({
    "Id": "quest-1", "Name": "Daily_Collect_Wood", "UserId": "player-1",
    "TakenTime": {"$date": {"$numberLong": "1767225600000"}},
    "StartTime": {"$date": {"$numberLong": "1767225000000"}}, "Duration": 3600,
    "Task": {"$type": "RegattaMissionTask", "target": 20, "parameter": "Wood"},
    "Reward": {"$type": "RegattaMissionReward", "scores": 50,
               "resources": [{"Type": 387, "Value": 50}]},
    "CustomData": {"$type": "RegattaMissionCustomData", "Placement": "regatta"},
    "Progress": 7, "SlotId": null})";

// The typed checks after the round trip show that the values reach the record's own fields.
TEST(RegattaSaveTest, AHeldMissionRoundTripsThroughTheSaveWithItsTags) {
    const std::string document = std::string(R"({"Regatta": {"_activeMission": )") + kHeldMission
                                 + R"(, "UserSawInfoScreen": true, "InfoPopupShownCount": 2}})";
    Testing::ExpectRoundTrip(document);

    // The local keeps the save alive while the references below, reached through it, are in use.
    const std::shared_ptr<GameSaveData> save = Testing::Read(Testing::BsonFrom(document));
    const RegattaSave& regatta = save->Regatta();
    ASSERT_NE(regatta.ActiveMission(), nullptr);
    const RegattaMissionRecord& mission = *regatta.ActiveMission();
    EXPECT_EQ(mission.Progress, 7);
    EXPECT_EQ(mission.Duration, 3600);
    ASSERT_TRUE(mission.Task && mission.Reward && mission.CustomData);
    EXPECT_EQ(mission.Task->Parameter, "Wood");
    // The document's 387 must read as RegattaPoint, so renumbering that enumerator would change
    // the meaning of saved rewards.
    EXPECT_EQ(mission.Reward->Resources.at(0).Type(), ResourceType::RegattaPoint);
    EXPECT_EQ(mission.CustomData->Placement, "regatta");
    EXPECT_FALSE(mission.SlotId);
    EXPECT_TRUE(regatta.UserSawInfoScreen());
    EXPECT_EQ(regatta.InfoPopupShownCount(), 2);
}

TEST(RegattaSaveTest, ANewSaveWritesTheRecordAndAnOlderOnesDocumentReads) {
    const nlohmann::ordered_json fresh = Testing::DocumentOf(*Testing::NewSave());
    // Ordered JSON compares key order too, so moving a field in the record fails here even when
    // the values agree.
    EXPECT_EQ(fresh.at("Regatta"), nlohmann::ordered_json::parse(R"({"_activeMission": null,
        "UserSawInfoScreen": false, "InfoPopupShownCount": {"$numberInt": "0"}})"));

    // An older build kept the record as it was read: partial, with keys this one does not know.
    const std::shared_ptr<GameSaveData> older = Testing::Read(
        Testing::BsonFrom(R"({"Regatta": {"InfoPopupShownCount": 3, "_seasonCache": {"a": 1}}})"));
    // Absent keys leave their defaults, the present count is read as 3, and the unknown
    // "_seasonCache" does not stop the read.
    EXPECT_EQ(older->Regatta().ActiveMission(), nullptr);
    EXPECT_FALSE(older->Regatta().UserSawInfoScreen());
    EXPECT_EQ(older->Regatta().InfoPopupShownCount(), 3);
}

TEST(RegattaSaveTest, TheCachesJsonFormKeepsTheTagsFirst) {
    RegattaMissionRecord mission;
    mission.Id = "quest-1";
    mission.Task = RegattaMissionTask{20, "Wood"};
    mission.Reward = RegattaMissionReward(50, ResourceIntPair(ResourceType::Wood, 3));
    mission.Progress = 7;
    const nlohmann::ordered_json json = Runtime::ToJson(Runtime::ConstRecordRef(mission));
    // In ordered JSON begin() is the first key written, so this checks position and not mere
    // presence.
    EXPECT_EQ(json.at("Task").begin().key(), "$type");
    EXPECT_EQ(json.at("Reward").begin().key(), "$type");
    EXPECT_TRUE(json.at("CustomData").is_null());

    // A fresh record, so the values checked below can come only from the text.
    RegattaMissionRecord read;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(json.dump(), Runtime::RecordRef(read)));
    EXPECT_EQ(read.Progress, 7);
    ASSERT_TRUE(read.Task && read.Reward);
    EXPECT_EQ(read.Task->Target, 20);
    ASSERT_EQ(read.Reward->Resources.size(), 1u);
    EXPECT_EQ(read.Reward->Resources[0].Value(), 3);
    EXPECT_FALSE(read.CustomData);
}

TEST(RegattaSaveTest, NoneEmptyAndTheAllZeroIdAreNoId) {
    // The last case differs from zero only in its final digit, so a comparison that stops early
    // would fail.
    const struct {
        std::optional<std::string> id;
        bool empty;
    } cases[] = {{std::nullopt, true},
                 {"", true},
                 {RegattaMissionRecord::kEmptyGuid, true},
                 {"00000000-0000-0000-0000-000000000001", false}};

    for (const auto& c : cases) {
        EXPECT_EQ(IsEmptyRegattaId(c.id), c.empty) << c.id.value_or("none");
    }
}

}  // namespace
}  // namespace Game
