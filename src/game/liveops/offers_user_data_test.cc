/*
 * Checks the offers snapshot built from the player save, using a fixture with three main island
 * missions and one hub mission. The tests write progress, resources and purchases through the
 * save's areas and read the result back through the static UserDataProvider calls, so the
 * installed settings and the current save are the state they share. Snapshots are compared as
 * parsed JSON, where an absent key and a null value are different results.
 */
#include "game/liveops/offers_user_data.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "missions/story/missions_test_support.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// Three missions on the main island, one in the raid hub "Hub".
constexpr const char* kOffersUserDataSettings = R"({
    "_levelSettings": {"_raidHub": "Hub"},
    "_missionSettings": {"_missions": [
        {"_levelName": "Level", "_missions": ["m1", "m2", "m3"]},
        {"_levelName": "Hub", "_missions": ["h1"]}]}})";

class OffersUserDataTest : public Testing::MissionsTest {
protected:
    OffersUserDataTest() { Testing::InstallSettings(kOffersUserDataSettings); }

    // Goes through the codec's text and parses it again, so comparisons ignore key order and
    // whitespace.
    static nlohmann::json Json(const OffersGameDataModel& data) {
        return nlohmann::json::parse(Runtime::ToJsonText(Runtime::ConstRecordRef(data)));
    }
};

TEST_F(OffersUserDataTest, TheOpenMissionNumberCountsToOnePastTheEnd) {
    // With m1 and m3 done the open mission is m2, number 2: the first gap decides, not how many
    // are completed. With all three done the id is "END" and the number is 3 + 1 = 4.
    const struct {
        std::vector<std::string> completed;
        const char* id;
        int number;
    } cases[] = {
        {{}, "m1", 1}, {{"m1"}, "m2", 2}, {{"m1", "m3"}, "m2", 2}, {{"m1", "m2", "m3"}, "END", 4}};

    for (const auto& c : cases) {
        // Every row needs a fresh save, or completions from the row before would carry over.
        // `save` is taken again because the provider now holds other data.
        provider->SetData(Testing::NewSave());
        save = provider->Data();
        for (const std::string& id : c.completed) {
            AreaOf<MissionsArea>(*save).SetMissionCompleted(id);
        }
        const OffersMissionModel mission = UserDataProvider::GetLastMission("Level");
        EXPECT_EQ(mission.Id, c.id) << c.number;
        EXPECT_EQ(mission.Number, c.number);
        EXPECT_EQ(mission.LevelName, "Level");
        EXPECT_EQ(UserDataProvider::GetLastMissionNumber(), c.number);
    }
}

TEST_F(OffersUserDataTest, NoSyncBeforeTheIntroOrWithoutACurrentMission) {
    EXPECT_FALSE(UserDataProvider::CanSync(0)) << "intro not passed";
    AreaOf<HomeArea>(*save).SetIntroWasPassed(true);
    AddManager();
    EXPECT_FALSE(UserDataProvider::CanSync(0)) << "no current mission";
    EXPECT_FALSE(UserDataProvider::CreateData());
}

TEST_F(OffersUserDataTest, TheSnapshotNamesItsResourcesAndIsNullWithoutPositiveOnes) {
    AreaOf<MissionsArea>(*save).SetMissionCompleted("m1");
    // Id is unset, and the expected CurrentMission has no "Id" key: an empty optional is left out,
    // while Resources is written as an explicit null.
    OffersGameDataModel data = UserDataProvider::CreateData({.Id = std::nullopt,
                                                             .Number = 2,
                                                             .LevelName = "Level",
                                                             .IsMissionPurchaseAvailable = true});
    EXPECT_EQ(Json(data), nlohmann::json::parse(R"({
        "Mission": {"Number": 2}, "MissionInHub": {"Number": 1},
        "CurrentMission": {"Number": 2, "LevelName": "Level", "IsAvailable": true},
        "Player": {"Resources": null},
        "Purchases": {}})"));

    static_cast<void>(AreaOf<ResourceStorageArea>(*save).AddResourceForPlayer(ResourceType::Ruby, 3,
                                                                              "test", true));
    static_cast<void>(AreaOf<ResourceStorageArea>(*save).AddResourceForPlayer(ResourceType::Money,
                                                                              40, "test", true));
    // Wood has a positive amount too, so its absence below shows that the amount alone does not
    // decide what is listed.
    static_cast<void>(AreaOf<ResourceStorageArea>(*save).AddResourceForPlayer(ResourceType::Wood, 9,
                                                                              "test", true));
    CurrentPurchasesJournal()->GetProductData("offer50").ForceSetCount(1);
    data = UserDataProvider::CreateData({});
    EXPECT_EQ(Json(data)["Player"],
              nlohmann::json::parse(R"({"Resources": {"Money": 40, "Ruby": 3}})"))
        << "the listed resources in their order, Wood left out";
    EXPECT_EQ(Json(data)["Purchases"]["Products"]["offer50"]["IsRemoteOffer"], true);
    EXPECT_EQ(Json(data)["CurrentMission"], nlohmann::json::object());
}

}  // namespace
}  // namespace Game
