/*
 * Checks the progress conditions against a live save. Most kinds run through one table: each row
 * changes the save, starts the condition, checks the value it begins with, then changes the save
 * again and checks the value that follows. The cave and market kinds have tests of their own,
 * because they also write to the save and those writes are read back. Every step goes through the
 * save areas or the game's own events, so the conditions are never told a value directly.
 */
#include "missions/conditions/progress_mission_conditions.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "resources/equipment_item.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/island_enemy_set_container.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"

namespace Game::Testing {
namespace {

using Kind = AIResourceCollectorType;

class ProgressMissionConditionsTest : public MissionsTest {};

// Returns the container by reference, so workers added through it land in the save being tested
// and not in a copy.
SettlementWorkerContainer& Workers(GameSaveData& save) {
    return AreaOf<TradePortArea>(save).GetSettlementWorkerContainer("Level");
}

// The item carries an id and nothing else. Its type comes from the economy descriptors passed to
// RunSaveCases below, so an id used in a row needs an entry there.
void Ascend(GameSaveData& save, const std::string& id) {
    AreaOf<EquipmentArea>(save).AscendEquipmentEvent(std::make_shared<EquipmentItem>(id));
}

TEST_F(ProgressMissionConditionsTest, EachKindStartsFromTheSaveAndFollowsItsEvent) {
    // The numbers in a row are whole values, not increments. In the first row the condition shows
    // the arena level index itself, 2 and then 4. The second row has the same start but keeps the
    // default state setting: the level reached earlier counts for nothing, and the jump from 2 to
    // 9 counts as one step, not seven.
    const SaveCase cases[] = {
        {"the arena level mirrored", "Game.ArenaLevelMissionCondition", R"({"_targetValue": 5})",
         R"({"_useCachedState": false})",
         [](GameSaveData& s) { AreaOf<CavesArea>(s).SetArenaLevelIndex(2); }, 2,
         [](GameSaveData& s) { AreaOf<CavesArea>(s).SetArenaLevelIndex(4); }, 4},
        {"arena levels counted with a cached state", "Game.ArenaLevelMissionCondition",
         R"({"_targetValue": 5})", "{}",
         [](GameSaveData& s) { AreaOf<CavesArea>(s).SetArenaLevelIndex(2); }, 0,
         [](GameSaveData& s) { AreaOf<CavesArea>(s).SetArenaLevelIndex(9); }, 1},
        {"any item ascended", "Game.AscendEquipmentMissionCondition", "{}", "{}",
         [](GameSaveData&) {}, 0, [](GameSaveData& s) { Ascend(s, "leaf_cap"); }, 1},
        {"only a listed kind of item ascended", "Game.AscendEquipmentTypesMissionCondition",
         R"({"_types": ["Weapon"]})", "{}", [](GameSaveData& s) { Ascend(s, "leaf_cap"); }, 0,
         [](GameSaveData& s) {
             // The helmet goes first, as it did before the start, so a condition that ignored the
             // type list would end at 2 here. Only the sword is a Weapon, which gives 1.
             Ascend(s, "leaf_cap");
             Ascend(s, "wooden_sword_new");
         },
         1},
        {"workers of one kind, up to the target", "Game.AssignWorkerMissionCondition",
         R"({"_targetValue": 2, "_collectorType": "StoneCollector"})", "{}",
         [](GameSaveData& s) {
             // One worker of each kind stands before the start. The expected 1 shows that existing
             // workers count, but only those of the requested kind.
             Workers(s).AddSettlementWorker(Kind::StoneCollector);
             Workers(s).AddSettlementWorker(Kind::WoodCollector);
         },
         1,
         [](GameSaveData& s) {
             // With the one from the setup this makes three stone collectors, yet the value stays
             // at the target of 2.
             Workers(s).AddSettlementWorker(Kind::StoneCollector);
             Workers(s).AddSettlementWorker(Kind::StoneCollector);
         },
         2},
        {"a replaced worker is no new worker", "Game.AssignWorkerMissionCondition",
         R"({"_anyType": true})", "{}",
         [](GameSaveData& s) {
             // Three workers of the same kind are in place before the start, and the any-kind
             // condition still begins at 0.
             for (int i = 0; i < 3; ++i) {
                 Workers(s).AddSettlementWorker(Kind::WoodCollector);
             }
         },
         0,
         [](GameSaveData& s) {
             // The replacement changes a worker's kind but leaves the headcount at three, so an
             // any-kind condition has nothing new to count.
             Workers(s).ReplaceSettlementWorker(Kind::WoodCollector, Kind::StoneCollector);
         },
         0},
        {"a fourth worker of any kind", "Game.AssignWorkerMissionCondition",
         R"({"_anyType": true})", "{}",
         [](GameSaveData& s) {
             // The same three workers as in the row above. Here the event adds a fourth instead of
             // swapping one, and the value moves from 0 to 1.
             for (int i = 0; i < 3; ++i) {
                 Workers(s).AddSettlementWorker(Kind::WoodCollector);
             }
         },
         0, [](GameSaveData& s) { Workers(s).AddSettlementWorker(Kind::IronOreCollector); }, 1},
        {"a locked cave zone unlocked", "Game.CompleteLockerCaveMissionCondition",
         R"({"_zoneId": "Zone_1"})", "{}", [](GameSaveData&) {}, 0,
         [](GameSaveData& s) {
             // Two zones are unlocked but only Zone_1 matches the condition's zone id, so the row
             // ends at 1.
             AreaOf<CavesArea>(s).GetIslandEnemySet("Zone_2").SetUnlocked(true);
             AreaOf<CavesArea>(s).GetIslandEnemySet("Zone_1").SetUnlocked(true);
         },
         1},
    };
    // The descriptors make the sword a Weapon and the cap a Helmet. The row with a type list
    // depends on these two types being different.
    RunSaveCases(cases, R"({"_inventorySettings": {"_inventoryItemEconomyDescriptors": [
        {"_id": "wooden_sword_new", "_type": "Weapon", "_minRarity": "Common"},
        {"_id": "leaf_cap", "_type": "Helmet", "_minRarity": "Uncommon"}]}})",
                 "Progress");
}

// The caves mission becomes the save's caves tutorial, takes the save's count of caves completed
// since, and leaves the cave mission flag clear; the locker kind keeps that flag while it runs.
TEST_F(ProgressMissionConditionsTest, CaveMissionsCountTheTutorialsCavesAndTheLockerKeepsItsFlag) {
    // A target of 2 leaves the condition unfinished after the first cave and done after the
    // second, so both states can be checked.
    MissionCondition& caves = StartConditionMission("Caves", "Game.CompleteCaveMissionCondition",
                                                    R"({"_targetValue": 2})");
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->CompleteCavesTutorial(), "Caves");
    // The flag is raised by hand so that the false read below proves it was cleared in between,
    // and was not merely false from the beginning.
    SaveArea<ExperienceArea>(save)->SetCaveMissionActive(true);
    SaveArea<ExperienceArea>(save)->IncrementCompletedCaveCount();
    EXPECT_EQ(caves.CurrentValue(), 1);
    EXPECT_FALSE(SaveArea<ExperienceArea>(save)->CaveMissionActive());
    SaveArea<ExperienceArea>(save)->IncrementCompletedCaveCount();
    EXPECT_TRUE(caves.WasPerformed());
    // A real transform that belongs to no cave: getting this very pointer back shows that the
    // condition found no focus of its own. The null default then checks the same path without a
    // fallback.
    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
    EXPECT_EQ(caves.GetCameraFocus(fallback), fallback);
    EXPECT_EQ(caves.GetCameraFocus(nullptr), nullptr);  // no island: no cave
    // The first mission ends before the second starts, because both kinds act on the same flag in
    // the same save.
    DestroyConditionMission();

    StartConditionMission("Locker", "Game.CompleteLockerCaveMissionCondition",
                          R"({"_zoneId": "Zone_1"})");
    EXPECT_TRUE(SaveArea<ExperienceArea>(save)->CaveMissionActive());
    // The flag is read on both sides of this call, which ties its clearing to the end of the
    // mission.
    DestroyConditionMission();
    EXPECT_FALSE(SaveArea<ExperienceArea>(save)->CaveMissionActive());
}

// Orders completed before the start count once (unless earlier progress is ignored); then each
// order a client's stall completes.
TEST_F(ProgressMissionConditionsTest, MarketOrdersCountTheClientsCompletedOrders) {
    // Three purchases against a done count of 1 leave two orders not yet counted, 3 - 1 = 2. That
    // is the value the first condition starts from, and starting it brings the done count up to 3.
    for (int i = 0; i < 3; ++i) {
        SaveArea<PurchasesArea>(save)->PurchaseMultyStageProduct("Client_A");
    }
    SaveArea<PurchasesArea>(save)->SetMultyStageProductOrderDoneCount("Client_A", 1);
    // Builds a stall as the order event sees it. The event passes the owner, while the product id
    // is set on the receiver, so the two have to be joined through the parts.
    const auto stall = [](const std::string& product) {
        auto object = Engine::SceneObject::Create(product);
        object->SetActive(false);
        auto receiver = object->AddComponent<UnlimitedStagesResourceReceiver>();
        receiver->SetProductId(product);
        auto owner = object->AddComponent<UnlimitedStageUnlockableByResource>();
        UnlimitedStageUnlockableByResource::Parts parts;
        parts.receiver = receiver;
        owner->SetParts(std::move(parts));
        return owner;
    };
    // Client_A is among the listed client ids and Client_Z is not, so one event of each shows the
    // filter at work.
    auto client = stall("Client_A");
    auto stranger = stall("Client_Z");
    const char* fields = R"({"_targetValue": 4, "_clientIds": ["Client_A", "Client_B"]})";

    // The last argument is what lets earlier orders count. The second condition below leaves it
    // out and starts from 0.
    MissionCondition& fresh =
        StartConditionMission("Orders", "Game.CompleteMarketClientOrder", fields,
                              R"({"_ignorePreviousReachedTarget": false})");
    EXPECT_EQ(fresh.CurrentValue(), 2);
    EXPECT_EQ(SaveArea<PurchasesArea>(save)->GetMultyStageProductOrderDoneCount("Client_A"), 3);
    // The stranger's order comes first. Had it counted, the value after the client's order would
    // be 4 and not 3.
    UnlimitedStageUnlockableByResource::OnRemoveOrder()(*stranger);
    UnlimitedStageUnlockableByResource::OnRemoveOrder()(*client);
    EXPECT_EQ(fresh.CurrentValue(), 3);
    UnlimitedStageUnlockableByResource::OnRemoveOrder()(*client);
    EXPECT_TRUE(fresh.WasPerformed());
    DestroyConditionMission();

    // A fourth purchase against a done count of 3 leaves one order uncounted. The condition that
    // ignores earlier progress must start at 0 all the same, and must leave the done count at 3.
    SaveArea<PurchasesArea>(save)->PurchaseMultyStageProduct("Client_A");
    MissionCondition& ignoring =
        StartConditionMission("Orders2", "Game.CompleteMarketClientOrder", fields);
    EXPECT_EQ(ignoring.CurrentValue(), 0);
    EXPECT_EQ(SaveArea<PurchasesArea>(save)->GetMultyStageProductOrderDoneCount("Client_A"), 3);
}

}  // namespace
}  // namespace Game::Testing
