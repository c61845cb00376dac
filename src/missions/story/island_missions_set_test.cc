/*
 * Builds small islands in a test scene, from scene text or through AddIsland and AddReceiver, and
 * checks what the set finds, changes and calculates. The inputs live in three places: the objects
 * and their active state in the scene; point owners, deliveries, purchases, the current mission
 * and the experience lock in the save; extra requirements and price overrides in the settings. A
 * result usually joins several of these, so the tests put them in place first and then ask the
 * set. The two tests that build an island for each row of a table call Restart after the row, so
 * that no state reaches the next one.
 */
#include "missions/story/island_missions_set.h"

#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/story/missions_test_support.h"
#include "missions/story/quest_npc_point.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/islands_area.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class IslandMissionsSetTest : public MissionsTest {};

// Three quest points in a row, the last one's object inactive, and one of a building the test
// finishes.
constexpr const char* kQuestPoints = R"({"objects": [
    {"id": 1, "name": "Island", "components": [
        {"id": 2, "type": "Game.IslandMissionsSet", "fields": {"_questNPCPoints": [11, 21, 31, 41]}}]},
    {"id": 10, "name": "A", "parent": 1, "components": [
        {"id": 11, "type": "Game.QuestNPCPoint", "fields": {"_id": "A"}}]},
    {"id": 20, "name": "B", "parent": 1, "position": {"x": 10, "y": 0, "z": 0}, "components": [
        {"id": 21, "type": "Game.QuestNPCPoint", "fields": {"_id": "B"}}]},
    {"id": 30, "name": "C", "parent": 1, "active": false, "position": {"x": 20, "y": 0, "z": 0},
     "components": [{"id": 31, "type": "Game.QuestNPCPoint", "fields": {"_id": "C"}}]},
    {"id": 40, "name": "House", "parent": 1, "position": {"x": 30, "y": 0, "z": 0}, "components": [
        {"id": 41, "type": "Game.QuestNPCPoint", "fields": {"_id": "House", "_receiver": 42}},
        {"id": 42, "type": "Game.Testing.FakeIslandReceiver"}]}]})";

// A giver takes its own point before a free one, the nearest of either, never one whose object
// is inactive; a giver's second point and the points of givers out of priority lose their owner.
TEST_F(IslandMissionsSetTest, QuestGiversTakeTheirOwnPointElseTheNearestFreeOne) {
    // The scene text names the fake receiver by its type name, so the type has to be registered
    // before the text is instantiated.
    Engine::ComponentTypes::Register<FakeIslandReceiver>();
    const auto roots = Engine::SceneFile::Parse("Island.json", kQuestPoints)
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    const auto set = roots[0]->GetComponent<IslandMissionsSet>();
    const auto quests = CurrentSaveArea<QuestsArea>();
    ASSERT_TRUE(set && quests);
    // Ownership is written to the save, not to the points; the points read it back through
    // Owner(). That lets C have an owner although its object is inactive.
    quests->SetQuestPointOwner("B", "Giver");
    quests->SetQuestPointOwner("C", "Sleeper");

    struct Case {
        std::string owner;
        float x;
        const char* nearest;
    };

    // Points stand at x = 0 (A), 10 (B), 20 (C, inactive) and 30 (House, not bought yet). Giver at
    // 0 stands on the free A but gets its own B. Other at 12 is nearest to B, which Giver holds,
    // so it falls back to A. The empty owner at 19 is nearer to House than to A, yet House does
    // not count before it is bought. Sleeper stands on its own C, but C is inactive, so it gets A
    // too.
    for (const Case& each : {Case{"Giver", 0, "B"}, Case{"Other", 12, "A"}, Case{"", 19, "A"},
                             Case{"Sleeper", 20, "A"}}) {
        const QuestNPCPoint* point = set->GetNearestQuestNPCPoint(each.owner, {each.x, 0, 0});
        ASSERT_TRUE(point) << each.owner;
        EXPECT_EQ(point->Id(), each.nearest) << each.owner;
    }
    // Now A and B are held by others, C is inactive and House is not bought, so a giver without a
    // point gets none.
    quests->SetQuestPointOwner("A", "Other");
    EXPECT_FALSE(set->GetNearestQuestNPCPoint("Third", {}));
    // Filling the receiver is enough to open House: the next search sees it with no refresh call
    // in between.
    roots[0]->Transform().Find("House")->SceneObject()->GetComponent<FakeIslandReceiver>()->full =
        true;
    EXPECT_EQ(set->GetNearestQuestNPCPoint("Third", {})->Id(), "House");
    // Unlike the search for the nearest point, the lookup by id also returns a point whose object
    // is inactive.
    EXPECT_EQ(set->GetQuestNPCPoint("C")->Owner(), "Sleeper");
    EXPECT_FALSE(set->GetQuestNPCPoint("D"));

    // Other now holds both A and B. A comes first in the set's list, so A keeps its owner and B is
    // freed.
    quests->SetQuestPointOwner("B", "Other");
    set->RemoveQuestNPCPointsDuplicates();
    EXPECT_EQ(set->GetQuestNPCPoint("A")->Owner(), "Other");
    EXPECT_FALSE(set->GetQuestNPCPoint("B")->HasOwner());
    // The argument names the owners who keep their points, so Other loses A while Sleeper keeps
    // the inactive C.
    set->ClearNPCPoints({"Sleeper"});
    EXPECT_FALSE(set->GetQuestNPCPoint("A")->HasOwner());
    EXPECT_EQ(set->GetQuestNPCPoint("C")->Owner(), "Sleeper");
}

// What each step of a mission's life shows, for a link that locks its interactable objects and
// one that does not.
TEST_F(IslandMissionsSetTest, LinksShowTheirListsForEachStep) {
    struct Case {
        const char* step;
        bool lockInteractable;
        bool enableOnComplete;
        // preview, interactable, unlocked, mission
        std::array<bool, 4> shown;
    };

    // The lock matters before the mission: SetUp(false) hides the interactable objects only when
    // it is set. Show reveals them together with the mission's own objects and hides the preview.
    // After completion the second flag decides whether they stay, while the unlocked objects show
    // either way. SetUp(true) gives a mission that is already done the same picture as Complete,
    // except that the preview is shown.
    const Case cases[] = {
        {"SetUp(false)", true, true, {true, false, false, false}},
        {"SetUp(false)", false, true, {true, true, false, false}},
        {"SetUp(true)", true, true, {true, true, true, false}},
        {"Show", true, true, {false, true, false, true}},
        {"Complete", true, true, {false, true, true, false}},
        {"Complete", true, false, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.lockInteractable ? " locked" : " unlocked"));
        IslandMissionLink& link = *AddIsland("Level", {"M"})->GetLink("M");
        link.SetLockInteractableObjects(c.lockInteractable);
        link.SetEnableInteractableObjectsOnComplete(c.enableOnComplete);
        const std::string step = c.step;
        if (step == "SetUp(false)") {
            link.SetUp(false);
        } else if (step == "SetUp(true)") {
            link.SetUp(true);
        } else if (step == "Show") {
            link.Show();
        } else {
            // Any step text not matched above ends up here, so a new kind of step in the table
            // needs its own branch.
            link.Complete();
        }
        EXPECT_EQ(IsShown("M.preview"), c.shown[0]);
        EXPECT_EQ(IsShown("M.interactable"), c.shown[1]);
        EXPECT_EQ(IsShown("M.unlocked"), c.shown[2]);
        EXPECT_EQ(IsShown("M.mission"), c.shown[3]);
        Restart();
        // The next row builds an island with the same object names, so the entries of this one
        // must go first.
        objects.clear();
    }
}

// A receiver that is full takes its object out of the link's control in both directions:
// SetUp(false) does not hide it and Show does not bring it back. The open receiver beside it shows
// that the same calls do switch an object that is not bought.
TEST_F(IslandMissionsSetTest, BoughtBuildingIsNeverHiddenOrShown) {
    auto set = AddIsland("Level", {});
    auto bought = AddReceiver(*set, "Storage_1", "PlayerStorage");
    bought->full = true;
    auto open = AddReceiver(*set, "Storage_2", "Plankmill");
    auto object = Engine::SceneObject::Create("M", set->Transform());
    auto link = object->AddComponent<IslandMissionLink>();
    // The second list holds the interactable objects. The lock is left at its default, and the
    // open building is still expected to be hidden by SetUp(false), so this test also relies on
    // links locking by default.
    link->SetObjects({}, {bought->SceneObject(), open->SceneObject()}, {}, {});
    set->SetMissionLinks({link});

    set->GetLink("M")->SetUp(false);
    EXPECT_TRUE(bought->SceneObject()->ActiveSelf());
    EXPECT_FALSE(open->SceneObject()->ActiveSelf());
    // Switched off by hand, so that a Show that wrongly touched bought buildings would be noticed.
    bought->SceneObject()->SetActive(false);
    set->GetLink("M")->Show();
    EXPECT_FALSE(bought->SceneObject()->ActiveSelf());
    EXPECT_TRUE(open->SceneObject()->ActiveSelf());
}

TEST_F(IslandMissionsSetTest, LinksAndReceiversAreFoundByIdAndProduct) {
    auto set = AddIsland("Isle", {"A", "B"});
    EXPECT_EQ(set->LevelName(), "Isle");
    EXPECT_EQ(set->GetLink("B")->Id(), "B");
    EXPECT_EQ(set->GetLink(""), nullptr);
    EXPECT_EQ(set->GetLink("C"), nullptr);
    EXPECT_EQ(set->GetLink("A")->CameraFocus(), &objects.at("A.focus")->Transform());
    EXPECT_EQ(set->GetLink("A")->GetPreviewObject(), &objects.at("A.preview")->Transform());

    auto first = AddReceiver(*set, "R1", "Level_Build_Plankmill");
    // This product contains "PlayerStorage" without being equal to it, so the search by mask finds
    // R2 and R3, while the search by name finds only R3.
    auto second = AddReceiver(*set, "R2", "Level_Build_PlayerStorage");
    auto third = AddReceiver(*set, "R3", "PlayerStorage");
    EXPECT_EQ(set->GetResourceReceiverByMask("Build"), first.Get());
    EXPECT_THAT(set->GetResourceReceiversByMask("PlayerStorage"),
                ElementsAre(second.Get(), third.Get()));
    EXPECT_EQ(set->GetResourceReceiverByName("PlayerStorage"), third.Get());
    // A part of a name is not enough here: two products contain "Storage", but none equals it.
    EXPECT_THAT(set->GetResourceReceiversByName("Storage"), ElementsAre());
    EXPECT_EQ(set->GetResourceReceiverById("R2"), second.Get());
    EXPECT_EQ(set->GetResourceReceiverById("R9"), nullptr);
}

// Amounts for the same resource are not added up. Wood is asked for as 30 and 50 and gives 50, not
// 80.
TEST_F(IslandMissionsSetTest, ProductRequirementsTakeTheLargestOutstandingAmount) {
    auto set = AddIsland("Level", {});
    AddReceiver(*set, "R1", "Bridge", {ResourceSet::Create(ResourceType::Wood, 30)});
    AddReceiver(*set, "R2", "House",
                {ResourceSet::Create(ResourceType::Wood, 50),
                 ResourceSet::Create(ResourceType::Stone, 10)});
    AddReceiver(*set, "R3", "Tower", {ResourceSet::Create(ResourceType::Stone, 40)});
    // Deliveries are stored under the receiver's id. R3 still needs 40 - 35 = 5 stone, less than
    // the 10 of R2, so the result is 10; comparing whole prices would give 40.
    SaveArea<ResourceStorageArea>(save)->AddResource("R3", ResourceType::Stone, 35, "test");
    // With 90 wood this receiver would win if inactive objects counted.
    auto hidden = AddReceiver(*set, "R4", "Hidden", {ResourceSet::Create(ResourceType::Wood, 90)});
    hidden->SceneObject()->SetActive(false);
    AddReceiver(*set, "R5", "Skipped", {ResourceSet::Create(ResourceType::WoodenPlank, 5)});

    auto requirements = set->CalculateProductResourceRequirements(
        [](const std::string& product) { return product != "Skipped"; });

    EXPECT_THAT(std::vector(requirements.begin(), requirements.end()),
                ElementsAre(Pair(ResourceType::Wood, 50), Pair(ResourceType::Stone, 10)));
}

// Progress is the bought share of the counted receivers in whole percent: 1 of 3 gives 33, and 3
// of 3 gives 100, which also marks the island completed.
TEST_F(IslandMissionsSetTest, PurchaseBasedProgressCountsBoughtReceivers) {
    struct Case {
        int purchased;
        int expectedProgress;
        bool expectedCompleted;
    };

    for (const Case& c : {Case{1, 33, false}, Case{3, 100, true}}) {
        InstallMissionSettings(
            R"("_missions": [{"_levelName": "Isle", "_purchaseBasedProgress": true}])");
        Engine::SceneManager::AddSceneToApplication("Isle", [](Engine::Scene scene) {
            Engine::SceneObject::Create("Isle", scene)->AddComponent<Location>();
        });
        // The load is asynchronous, so a frame is stepped to let it proceed before the island is
        // built.
        static_cast<void>(Engine::SceneManager::LoadSceneAsync("Isle"));
        StepFrame();
        auto set = AddIsland("Isle", {});
        for (int i = 1; i <= 3; ++i) {
            AddReceiver(*set, "Receiver_" + std::to_string(i), "Product");
            if (i <= c.purchased) {
                // The purchase is recorded under the receiver's id. All three receivers share one
                // product id, so that could not tell them apart.
                SaveArea<PurchasesArea>(save)->PurchaseProduct("Receiver_" + std::to_string(i),
                                                               false);
            }
        }
        // These three must stay out of the count. If they were included, three purchases out of
        // six receivers would give 50 instead of 100, and the island would not be completed.
        AddReceiver(*set, "FruitTree_1", "Tree");
        AddReceiver(*set, "Field", "GrowEmitter_Corn");
        AddReceiver(*set, "", "Nameless");

        IslandMissionsSet::CalculatePurchaseBasedLevelProgress();

        EXPECT_EQ(SaveArea<IslandsArea>(save)->GetIslandProgressValue("Isle"), c.expectedProgress);
        EXPECT_EQ(SaveArea<IslandsArea>(save)->WasIslandCompleted("Isle"), c.expectedCompleted);
        Restart();
        // The purchases and the progress are in the save, so the next row needs a new one, and the
        // save variable must be pointed at it before SaveArea uses it again.
        provider->SetData(Testing::NewSave());
        save = provider->Data();
    }
}

// The template asks for 30 wood and the settings for 50 wood and 4 stone. The larger wood amount
// wins, giving 50 rather than 80, and the stone is taken over although the template does not
// mention it.
TEST_F(IslandMissionsSetTest, MissionRequirementsJoinTheTemplatesCostAndTheSettings) {
    InstallSettings(R"({"_shopSettings": {"_missionResourceRequirements": [
        {"_missionId": "Live", "_requirements": [{"_type": "Wood", "_count": 50},
                                                 {"_type": "Stone", "_count": 4}]}]}})");
    RegisterTemplateText("Level", "Live", R"({"objects": [{"id": 1, "components": [
        {"id": 2, "type": "Game.Mission"},
        {"id": 3, "type": "Game.CollectResourceMissionCondition",
         "fields": {"_resourceType": "Wood", "_targetValue": 30}}]}]})");
    SaveArea<MissionsArea>(save)->SetCurrentMission("Live");
    auto set = AddIsland("Level", {});

    auto requirements = set->CalculateMissionResourceRequirements();

    EXPECT_THAT(std::vector(requirements.begin(), requirements.end()),
                ElementsAre(Pair(ResourceType::Wood, 50), Pair(ResourceType::Stone, 4)));
    // The capture has to start before the call, since it is the warning printed during the call
    // that is compared.
    Runtime::ConsoleCapture console;
    EXPECT_TRUE(IslandMissionsSet::CalculateMissionCost("Level", "Missing").empty());
    EXPECT_EQ(console.Messages(), std::vector<std::string>{"Can't find mission Level:Missing"});
}

TEST_F(IslandMissionsSetTest, GemRequirementsJoinTheExperienceLockAndTheMissionsGems) {
    InstallSettings(R"({"_shopSettings": {"_missionResourceRequirements": [
        {"_missionId": "Live", "_requirements": [{"_type": "Wood", "_count": 50},
            {"_type": "Ruby", "_count": 5}, {"_type": "Sapphire", "_count": 3}]}]},
        "_productsSettings": {"_priceDescriptorsOverrides": [{"_id": "XPLock",
            "_price": [{"_type": "Ruby", "_count": 8}, {"_type": "Crystal", "_count": 2},
                       {"_type": "Money", "_count": 100}]}]}})");
    SaveArea<MissionsArea>(save)->SetCurrentMission("Live");
    auto set = AddIsland("Level", {});
    // Without an experience lock only the mission's requirements count, and the 50 wood is dropped
    // because it is not a gem.
    auto requirements = set->CalculateGemRequirements();
    EXPECT_THAT(std::vector(requirements.begin(), requirements.end()),
                ElementsAre(Pair(ResourceType::Ruby, 5), Pair(ResourceType::Sapphire, 3)));

    SaveArea<ExperienceArea>(save)->SetLockXPProduct("XPLock");
    requirements = set->CalculateGemRequirements();
    // Ruby is the larger of 8 from the price and 5 from the mission; the money in the price is
    // left out. ElementsAre also checks the order: the gems of the price come first, then
    // Sapphire, which only the mission asks for.
    EXPECT_THAT(std::vector(requirements.begin(), requirements.end()),
                ElementsAre(Pair(ResourceType::Ruby, 8), Pair(ResourceType::Crystal, 2),
                            Pair(ResourceType::Sapphire, 3)));
}

}  // namespace
}  // namespace Game::Testing
