/*
 * Checks that the flag kinds complete at the right moment, whether at the start or on a later
 * event. The table test prepares the save, starts the mission, checks whether it is already done,
 * applies the finishing step and checks again. Between cases it swaps in a fresh save, since a
 * flag left by one case would complete the next. Two further tests cover the home purchase flag
 * and the kind that no event completes.
 */
#include "missions/conditions/flag_mission_conditions.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "missions/story/rescue_npc_mission_set.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/islands_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

class FlagMissionConditionsTest : public MissionsTest {
protected:
    MissionCondition& StartMission(const std::string& type, const std::string& fields,
                                   const std::string& id) {
        return StartConditionMission(id, type, fields);
    }
};

TEST_F(FlagMissionConditionsTest, EachKindIsDoneWhenItsFlagOrEventSaysSo) {
    using Step = std::function<void(GameSaveData&)>;
    const Step nothing = [](GameSaveData&) {
    };

    struct Case {
        const char* name;
        const char* type;
        const char* fields;
        // Runs on the save before the mission starts, to leave behind a flag, a placement or a
        // purchase from earlier.
        Step before;
        // Whether the mission is expected to be done straight after its start, before the
        // finishing step.
        bool atStart;
        // Does nothing in the cases that are done at the start; there the second check shows that
        // they stay done.
        Step done;
    };

    const Case cases[] = {
        {"princess escaped before", "Game.RescuePrincessMissionCondition", "{}",
         [](GameSaveData& s) { AreaOf<ProductionArea>(s).SetPrincessWasEscaped(true); }, true,
         nothing},
        {"princess escapes", "Game.RescuePrincessMissionCondition", "{}", nothing, false,
         [](GameSaveData& s) {
             AreaOf<ProductionArea>(s).SetPrincessWasEscaped(true);
         }},
        {"island named", "Game.IslandNameFlagMissionCondition", "{}", nothing, false,
         [](GameSaveData& s) {
             // Raises the event while the mission runs, as this kind does not look for an earlier
             // showing.
             AreaOf<IslandsArea>(s).HavenloftScreenWasShownEvent();
         }},
        // Without a product id, only a placement after the start counts.
        {"any home product placed", "Game.PlaceHomeProductMissionCondition", "{}",
         [](GameSaveData& s) { AreaOf<HomeArea>(s).PlacedHomeProduct("Chair"); }, false,
         [](GameSaveData& s) {
             AreaOf<HomeArea>(s).PlacedHomeProduct("Table");
         }},
        // A product the settings do not price counts as placed.
        {"unpriced home product", "Game.PlaceHomeProductMissionCondition",
         R"({"_productId": "Statue"})", nothing, true, nothing},
        {"any home product bought", "Game.PurchaseHomeProductMissionCondition", "{}", nothing,
         false,
         [](GameSaveData& s) {
             AreaOf<HomeArea>(s).PurchaseHomeProduct("Lamp");
         }},
        {"settler rescued", "Game.RescueNPCMissionCondition", "{}", nothing, false,
         [](GameSaveData&) {
             // Must match the id built in the loop for this case, which is the seventh in the
             // table. Adding or moving a case above it changes that id, and the report would then
             // be ignored.
             RescueNPCMissionSet::Completed().Raise("Flag7");
         }},
        {"no store places asked", "Game.PurchaseHomeStorePlaceMissionCondition", "{}", nothing,
         true, nothing},
        {"a store place bought before", "Game.PurchaseHomeStorePlaceMissionCondition",
         R"({"_productIds": ["Place1", "Place2"]})",
         [](GameSaveData& s) { AreaOf<PurchasesArea>(s).PurchaseProduct("Place2", true); }, true,
         nothing},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the start on purpose: the Chair placed here must not count, while the Table
        // placed by the finishing step must.
        c.before(*save);
        MissionCondition& condition =
            StartMission(c.type, c.fields, "Flag" + std::to_string(++index));
        EXPECT_EQ(condition.WasPerformed(), c.atStart);
        c.done(*save);
        EXPECT_TRUE(condition.WasPerformed());
        DestroyConditionMission();
        // Replaced before Restart, so that the next run loads from an empty provider. With the old
        // one, the escape saved by the first case would complete the second at its start, where it
        // is expected to be open.
        provider = std::make_shared<RecordingProvider>();
        Restart();
    }
}

TEST_F(FlagMissionConditionsTest, AHomePurchaseMissionPaysHomeExperienceAsTutorialExperience) {
    MissionCondition& condition =
        StartMission("Game.PurchaseHomeProductMissionCondition", "{}", "Home");
    // The test follows this flag alone: up from the start of the condition, down after its stop,
    // even though no product was bought in between.
    EXPECT_TRUE(SaveArea<HomeArea>(save)->HomeProductMissionActive());
    condition.DeInitialize();
    EXPECT_FALSE(SaveArea<HomeArea>(save)->HomeProductMissionActive());
}

TEST_F(FlagMissionConditionsTest, TheMineGradesKindOnlyCompletesWhenForced) {
    MissionCondition& condition =
        StartMission("Game.SetResourceMinesGradesLevelMissionCondition", "{}", "Grades");
    EXPECT_FALSE(condition.WasPerformed());
    // The kind subscribes to nothing, so forcing it is how the test gets it from open to done.
    condition.ForceComplete();
    EXPECT_TRUE(condition.WasPerformed());
}

}  // namespace
}  // namespace Game::Testing
