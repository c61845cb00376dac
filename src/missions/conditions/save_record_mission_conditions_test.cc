/*
 * Runs the save-backed conditions through one table of cases. For each row the loop prepares the
 * save, starts a mission, checks its first value, applies a change that must not finish it, then
 * the one that should, and checks the final value. Types and fields are given as strings, so the
 * registered names and the field conversions are exercised too.
 */
#include "missions/conditions/save_record_mission_conditions.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/lottery_and_medals_area.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

// Each mission started here has the same id, "Fact", so rows stay independent only because the
// loop replaces the save between them.
class SaveRecordMissionConditionsTest : public MissionsTest {
protected:
    MissionCondition& StartMission(const std::string& type, const std::string& fields) {
        return StartConditionMission("Fact", type, fields);
    }
};

TEST_F(SaveRecordMissionConditionsTest, EachKindMirrorsItsFactAtTheStartAndOnItsEvent) {
    using Step = std::function<void(GameSaveData&)>;
    // A named no-op rather than an empty Step: the loop calls each step unconditionally, and
    // calling an empty std::function throws.
    const Step nothing = [](GameSaveData&) {
    };

    struct Case {
        const char* name;
        const char* type;
        const char* fields;
        // Runs before the mission starts, so it stands for a fact already in the save that no
        // event will announce.
        Step before;
        int atStart;
        Step unrelated;  // an event that must not complete it
        Step done;
        int atEnd;
    };

    // Where a kind is tested both ways, one row records the fact beforehand and expects 1 at the
    // start, and another records it while the mission runs. The completed-island rows use no
    // steps, since they are done from the start.
    const Case cases[] = {
        {"action", "Game.ActionMissionCondition", R"({"_actionId": "EnterToHub"})", nothing, 0,
         [](GameSaveData& s) { AreaOf<MissionsArea>(s).CompleteMissionAction("UseSpecialGlyph"); },
         [](GameSaveData& s) { AreaOf<MissionsArea>(s).CompleteMissionAction("EnterToHub"); }, 1},
        {"action recorded before", "Game.ActionMissionCondition", R"({"_actionId": "EnterToHub"})",
         [](GameSaveData& s) { AreaOf<MissionsArea>(s).CompleteMissionAction("EnterToHub"); }, 1,
         nothing, nothing, 1},
        {"kraken", "Game.DefeatKrackenMissionCondition", "{}", nothing, 0, nothing,
         [](GameSaveData& s) { AreaOf<ProductionArea>(s).SetKrackenWasDefeated(true); }, 1},
        {"pet received before", "Game.DrivePetMissionCondition", "{}",
         [](GameSaveData& s) { AreaOf<PetsAndBackpacksArea>(s).SetFreePetWasGotten(true); }, 1,
         nothing, nothing, 1},
        {"pet", "Game.DrivePetMissionCondition", "{}", nothing, 0, nothing,
         [](GameSaveData& s) { AreaOf<PetsAndBackpacksArea>(s).SetFreePetWasGotten(true); }, 1},
        {"explore", "Game.ExploreIslandMissionCondition", R"({"_islandId": "DistantIsland_46"})",
         nothing, 0,
         [](GameSaveData& s) {
             // A visit to another island makes the condition look again, but its own island is
             // still unvisited.
             AreaOf<LocationArea>(s).SetIslandWasVisitedValue("DistantIsland_48", true);
         },
         [](GameSaveData& s) {
             AreaOf<LocationArea>(s).SetIslandWasVisitedValue("DistantIsland_46", true);
         },
         1},
        {"red portal stone", "Game.FindPortalStoneMissionCondition",
         R"({"_portalStoneType": "PortalStoneRed"})", nothing, 0,
         [](GameSaveData& s) { AreaOf<ProductionArea>(s).SetGreenPortalStoneWasFound(true); },
         [](GameSaveData& s) { AreaOf<ProductionArea>(s).SetRedPortalStoneWasFound(true); }, 1},
        {"diving depth", "Game.BathyscapheDepthLevelMissionCondition", R"({"_targetValue": 3})",
         [](GameSaveData& s) {
             // Starting from 1 instead of 0 shows that the index is copied as a number; 2 then
             // stays below the target of 3.
             AreaOf<LotteryAndMedalsArea>(s).SetMaxBathyscapheDepthLevelIndex(1);
         },
         1,
         [](GameSaveData& s) {
             AreaOf<LotteryAndMedalsArea>(s).SetMaxBathyscapheDepthLevelIndex(2);
         },
         [](GameSaveData& s) {
             AreaOf<LotteryAndMedalsArea>(s).SetMaxBathyscapheDepthLevelIndex(3);
         },
         3},
        {"blueprint", "Game.CollectBlueprintMissionCondition", R"({"_blueprint": "Bp_1"})", nothing,
         0, [](GameSaveData& s) { AreaOf<PurchasesArea>(s).PurchaseBlueprintProduct("Bp_2"); },
         [](GameSaveData& s) { AreaOf<PurchasesArea>(s).PurchaseBlueprintProduct("Bp_1"); }, 1},
        {"first island", "Game.CompleteIslandMissionCondition", R"({"_islandNumber": 1})", nothing,
         1, nothing, nothing, 1},
        {"island beyond the map", "Game.CompleteIslandMissionCondition", R"({"_islandNumber": 9})",
         nothing, 1, nothing, nothing, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(*save);
        MissionCondition& condition = StartMission(c.type, c.fields);
        EXPECT_EQ(condition.CurrentValue(), c.atStart);
        c.unrelated(*save);
        // The unrelated step must not change whether the mission is done. For the diving row 1 >=
        // 3 is false, so it must still be open at index 2; rows recorded beforehand are performed
        // already.
        EXPECT_EQ(condition.WasPerformed(), c.atStart >= condition.TargetValue());
        c.done(*save);
        EXPECT_EQ(condition.CurrentValue(), c.atEnd);
        EXPECT_TRUE(condition.WasPerformed());
        // The mission goes before its save is replaced. Without a new provider, facts would leak
        // between rows: "pet received before" sets the pet flag, and the "pet" row after it
        // expects to start at 0.
        DestroyConditionMission();
        provider = std::make_shared<RecordingProvider>();  // the next case starts a new save
        Restart();
    }
}

}  // namespace
}  // namespace Game::Testing
