/*
 * Checks what holes and killed enemies leave behind by scripting the random draws and reading back
 * the pickups that were asked for. A case installs its own drop tables and save state, creates the
 * controller on a new scene object, queues the floats and ints the drop will draw, and calls
 * DropContents or DropEventContents. The piles are then compared as short strings. Because the
 * queue is written in the controller's order of drawing, adding or moving a draw in a controller
 * means changing the scripts here as well.
 */
#include "production/resource_drop_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "production/drop_services.h"
#include "production/emitters_test_support.h"
#include "production/enemy_drop_controllers.h"
#include "production/hole_drop_controllers.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/ai_enemy_type.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the game side of a drop: it counts or records what the controllers ask for and
// answers with values the test sets in its public fields.
class RecordingDropServices final : public DropServices {
public:
    int chestsOpened = 0;
    std::vector<ResourceType> eventResources;

    void PlayChestOpenedFeedback() override { ++chestsOpened; }

    // The enemy class is ignored, so a test gets the same list for a Boss as for a Soldier.
    std::vector<ResourceType> GetEnemyEventResources(AIEnemyClass) override {
        return eventResources;
    }

    bool mineKeyWanted = false;
    // "preview <key>" and "focus", in order.
    std::vector<std::string> mineKeySteps;

    bool IsMineKeyWanted() override { return mineKeyWanted; }

    void ShowMineKeyPreview(const std::string& descriptionKey,
                            std::function<void()> closed) override {
        // The preview counts as closed at once. Whatever the controller does on closing therefore
        // runs inside this call, and its steps land in mineKeySteps right after the preview
        // without a frame passing.
        mineKeySteps.push_back("preview " + descriptionKey);
        closed();
    }

    void FocusMineEntrance() override { mineKeySteps.emplace_back("focus"); }
};

class DropControllerTest : public Testing::EmitterTest {
protected:
    // `drops` is a member with an initializer, so it exists before this body runs and the
    // controllers find it from the first line of a test.
    DropControllerTest() { DropServices::SetCurrent(drops); }

    // Takes the recorder out of the global slot while it is still alive, so that the next test
    // does not inherit it.
    ~DropControllerTest() override { DropServices::SetCurrent(nullptr); }

    // Drop tables of our own: `zone` holds JSON members of the zone settings.
    static void InstallDropSettings(const std::string& zone, const std::string& more = "") {
        // `zone` lands inside the _zoneSetting object behind a comma, so it must hold at least one
        // member. `more` lands after that object has closed and must bring its own leading comma.
        Testing::InstallSettings(R"({"_zoneSetting": {"_shellSpawnChances": [
            {"_type": "ShellConch", "_chance": 1}], )"
                                 + zone + "}" + more + "}");
    }

    template <class T>
    static Engine::Ref<T> Controller() {
        return Engine::SceneObject::Create("Drops")->AddComponent<T>();
    }

    // "<type> <amount> <placement made with> -> <placement now>" per pile made.
    std::vector<std::string> Piles() const {
        std::vector<std::string> piles;
        // The request at index i and the pickup made for it are matched by position, so the two
        // lists must grow and be cleared together.
        for (std::size_t i = 0; i < pickups->drops.size(); ++i) {
            const auto& drop = pickups->drops[i];
            piles.push_back(Runtime::EnumName(drop.type) + " " + std::to_string(drop.amount) + " "
                            + drop.placement + " -> " + pickups->pickups[i]->placement);
        }
        return piles;
    }

    std::shared_ptr<Engine::Testing::ScriptedRandom> random =
        Engine::Testing::ScriptedRandom::Install();
    std::shared_ptr<RecordingDropServices> drops = std::make_shared<RecordingDropServices>();
};

constexpr const char* kHoleTables = R"("_holeSpawnChances": [
    {"_type": "Wood", "_chance": 0.6}, {"_type": "Stone", "_chance": 0.3},
    {"_type": "Shell", "_chance": 0.3}],
    "_holeSpawnAmounts": [{"_resourceType": "Wood", "_minValue": 2, "_maxValue": 4}])";

// Runs the hole table at both sides of the border between its weight groups. A float picks the
// group and an int the member within it, and the int is drawn even for Wood, which is alone in its
// group.
TEST_F(DropControllerTest, ActionsThatShareAWeightShareItsChance) {
    // Wood 0.6, Stone 0.3, Shell 0.3: the draw u picks Wood while 0.9 u <= 0.6 (a chance of
    // 0.6 / 0.9), else the 0.3 group, where Stone and Shell get half each (0.15 / 0.9).
    struct Case {
        float u;
        int member;
        std::vector<std::string> piles;
    };

    // The border lies at u = 0.6 / 0.9, about 0.667: 0.66 gives 0.594 and stays with Wood, 0.67
    // gives 0.603 and falls to the 0.3 group. There member 0 is Stone and member 1 is Shell. The
    // two Wood cases also cover both ends of its amount range, 2 and 4.
    const std::vector<Case> cases = {
        {0.0f, 0, {"Wood 2 drop_chance_resource -> hole"}},
        {0.66f, 0, {"Wood 4 drop_chance_resource -> hole"}},
        {0.67f, 0, {"Stone 1 drop_chance_resource -> hole"}},
        // A Shell row draws from the shell table; the shell has no amount row: 1.
        {1.0f, 1, {"ShellConch 1 drop_shell -> hole"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        Restart();
        random = Engine::Testing::ScriptedRandom::Install();
        InstallDropSettings(kHoleTables);
        pickups->drops.clear();
        pickups->pickups.clear();
        // Without this the hole would hand out a fresh save's first item and never reach the
        // table.
        SaveArea<EquipmentArea>(save)->SetIsFirstEquippedItemWasSpawned(true);
        auto controller = Controller<ResourceHoleDropController>();
        // Queued in the order of use: the group and member here, then what the chosen row needs.
        // Stone has no amount row, so it gets 1 without a further draw.
        random->Floats({c.u}).Ints({c.member});
        if (c.member == 1) {
            random->Floats({0.5f}).Ints({0});  // the shell table's own draw
        } else if (c.piles.front().starts_with("Wood")) {
            random->Ints({c.u == 0 ? 2 : 4});  // the amount, 2 to 4 inclusive
        }
        DroppedPickups dropped = controller->DropContents({}, "hole");
        EXPECT_EQ(Piles(), c.piles);
        EXPECT_EQ(dropped.size(), 1u);
        // A leftover value would mean that a draw the case counts on was not made.
        EXPECT_EQ(random->Remaining(), 0u);
    }
}

// Covers a table without rows and one whose weights add up to 0. With a total of 0 the comparison
// for Wood would read 0 <= 0 and pick it for any draw, so the case asks for no drop and also for
// no draw.
TEST_F(DropControllerTest, AnEmptyOrWeightlessTableDropsNothing) {
    for (const char* table : {R"("_holeSpawnChances": [])",
                              R"("_holeSpawnChances": [{"_type": "Wood", "_chance": 0}])"}) {
        SCOPED_TRACE(table);
        Restart();
        random = Engine::Testing::ScriptedRandom::Install();
        InstallDropSettings(table);
        SaveArea<EquipmentArea>(save)->SetIsFirstEquippedItemWasSpawned(true);
        auto controller = Controller<ResourceHoleDropController>();
        EXPECT_THAT(controller->DropContents({}, "hole"), IsEmpty());
        EXPECT_THAT(pickups->drops, IsEmpty());
        EXPECT_THAT(random->Draws(), IsEmpty());
    }
}

// Walks one save through two holes: the first gives the configured item and sets the flag, and the
// second, with the flag set, goes to the table.
TEST_F(DropControllerTest, AFreshSavesFirstHoleGivesOnlyTheFirstItem) {
    InstallDropSettings(std::string(kHoleTables)
                        + R"(, "_firstInventoryItemToSpawn": "wooden_sword_new")");
    auto controller = Controller<ResourceHoleDropController>();
    // Nothing is scripted for this hole, as the first item does not depend on chance.
    EXPECT_EQ(controller->DropContents({}, "collect_drop").size(), 1u);
    EXPECT_THAT(pickups->others, ElementsAre("equipment wooden_sword_new collect_drop"));
    EXPECT_THAT(pickups->drops, IsEmpty());
    EXPECT_TRUE(SaveArea<EquipmentArea>(save)->IsFirstEquippedItemWasSpawned());

    // 0.0 picks the Wood group, 0 its only member, and 3 is the amount within 2 to 4.
    random->Floats({0.0f}).Ints({0, 3});
    controller->DropContents({}, "collect_drop");
    EXPECT_THAT(Piles(), ElementsAre("Wood 3 drop_chance_resource -> collect_drop"));
    EXPECT_EQ(pickups->others.size(), 1u);
    // Both holes count as opened chests, the one with the equipment included.
    EXPECT_EQ(drops->chestsOpened, 2);
}

// The heart comes on top of the table's drop and does not replace it. It is recorded among
// `others`, so Piles() shows just the money.
TEST_F(DropControllerTest, AKillWithHealthChanceOneAddsAHeartToItsDrop) {
    InstallDropSettings(R"("_enemyResourceSpawnChances": [{"_type": "Money", "_chance": 1}],
        "_enemyDropSpawnAmounts": [{"_resourceType": "Money", "_minValue": 5, "_maxValue": 5}])",
                        R"(, "_healingSettings": {"_heahthResourceSpawnChance": 1})");
    auto controller = Controller<ResourceEnemyDropController>();
    // The heart's draw may be anything up to 1 inclusive.
    random->Floats({1.0f, 0.3f}).Ints({0, 5});
    DroppedPickups dropped = controller->DropContents({}, "kill");
    EXPECT_THAT(pickups->others, ElementsAre("health"));
    EXPECT_THAT(Piles(), ElementsAre("Money 5 drop_chance_resource -> kill"));
    EXPECT_EQ(dropped.size(), 1u);  // the heart is not among them
}

// The list from the services decides everything: empty means no drop, and equal entries become one
// pile whose amount is their number.
TEST_F(DropControllerTest, EventDropsComeOnlyDuringAnEvent) {
    InstallDropSettings(R"("_enemyResourceSpawnChances": [])");
    auto controller = Controller<ResourceEnemyDropController>();
    EXPECT_THAT(controller->DropEventContents({}, AIEnemyClass::Boss, "kill"), IsEmpty());

    drops->eventResources = {ResourceType::Stone, ResourceType::Stone, ResourceType::Stone};
    EXPECT_EQ(controller->DropEventContents({}, AIEnemyClass::Soldier, "kill").size(), 1u);
    // Three Stone entries make one pile of 3. It is made with the caller's placement from the
    // start, while a table drop is made as drop_chance_resource and given the caller's placement
    // afterwards.
    EXPECT_THAT(Piles(), ElementsAre("Stone 3 kill -> kill"));
}

// Fossil holes: a fresh save's first item is given already unless a case says otherwise.
class FossilHoleTest : public DropControllerTest {
protected:
    FossilHoleTest() { SaveArea<EquipmentArea>(save)->SetIsFirstEquippedItemWasSpawned(true); }

    // Two starter fossils; the start table: KtulhuCoin, a fossil and Money, one each; the hole
    // amounts Money 5 and Stone 2, all paid at once.
    static void InstallFossilSettings() {
        InstallDropSettings(R"("_firstInventoryItemToSpawn": "leaf_cap",
            "_firstFossils": ["FossilArmor1", "FossilArmor2"],
            "_startResourceHoleDropChances": [{"_type": "KtulhuCoin", "_weight": 1},
                {"_type": "FossilArmor3", "_weight": 1}, {"_type": "Money", "_weight": 1}],
            "_holeSpawnAmounts": [{"_resourceType": "Money", "_minValue": 5, "_maxValue": 5},
                {"_resourceType": "Stone", "_minValue": 2, "_maxValue": 2}],
            "_allHoleSpawnAmounts": true)");
    }

    // Compares type and amount alone, for cases in which the placement does not matter. It reads
    // just the requests, so `pickups->pickups` need not be kept in step.
    std::vector<std::string> DropTypes() const {
        std::vector<std::string> types;
        for (const auto& drop : pickups->drops) {
            types.push_back(Runtime::EnumName(drop.type) + " " + std::to_string(drop.amount));
        }
        return types;
    }
};

// FirstFossils() shrinks as the save learns of the fossils: FossilArmor1 is held from the start,
// so just FossilArmor2 is left to give.
TEST_F(FossilHoleTest, StarterFossilsAreGivenUntilThePlayerHasMetThem) {
    InstallFossilSettings();
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::FossilArmor1, 1, "test",
                                                              true);  // held at load
    auto controller = Controller<FossilResourceHoleDropController>();
    EXPECT_THAT(controller->FirstFossils(), ElementsAre(ResourceType::FossilArmor2));

    // A starter fossil is chosen by a plain index, without a weighted float. With one fossil left,
    // 0 is the only index there is.
    random->Ints({0});
    controller->DropContents({}, "collect_drop");
    EXPECT_THAT(DropTypes(), ElementsAre("FossilArmor2 1"));
    // The test stores the fossil itself, playing the part of the hero who collects the pickup,
    // before it asks for the list again.
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::FossilArmor2, 1,
                                                              "collect_drop");
    EXPECT_THAT(controller->FirstFossils(), IsEmpty());
}

// A wanted key takes the place of the starter fossils and of the table, which is why no resource
// pile is recorded for the three holes.
TEST_F(FossilHoleTest, TheMineKeyDropsFromEveryHoleAndItsPurchaseOpensOnePreview) {
    InstallFossilSettings();
    drops->mineKeyWanted = true;
    auto controller = Controller<FossilResourceHoleDropController>();
    for (int hole = 0; hole < 3; ++hole) {
        EXPECT_EQ(controller->DropContents({}, "collect_drop").size(), 1u);
    }
    EXPECT_THAT(pickups->others,
                ElementsAre("blueprint MineMiniGameUnlock", "blueprint MineMiniGameUnlock",
                            "blueprint MineMiniGameUnlock"));
    EXPECT_THAT(pickups->drops, IsEmpty());

    // A purchase of another product must leave the preview alone.
    SaveArea<PurchasesArea>(save)->PurchaseBlueprintProduct("SomethingElse");
    EXPECT_THAT(drops->mineKeySteps, IsEmpty());
    SaveArea<PurchasesArea>(save)->PurchaseBlueprintProduct("MineMiniGameUnlock");
    // Three dropped keys still lead to one preview, and the entrance is focused after the preview
    // has closed.
    EXPECT_THAT(drops->mineKeySteps,
                ElementsAre("preview mine_mini_game_key_founded_key", "focus"));
}

// Rows the player has no use for are taken out before the draw, so the rest share the whole range
// of u. FossilArmor3 stays out in all three cases.
TEST_F(FossilHoleTest, TheStartTableLeavesOutWhatThePlayerCannotUseYet) {
    // Without the exchange and the museum only Money is left (a draw of 0 would take the first
    // row), paid with every amount row.
    struct Case {
        bool exchange;
        float u;
        std::vector<std::string> drops;
    };

    // With the exchange, the coin and Money weigh 1 each: u = 0 takes the first row and u = 1 the
    // last. The coin has no amount row and comes as 1. Money comes as 5 with Stone 2 beside it,
    // because _allHoleSpawnAmounts pays each amount row.
    const std::vector<Case> cases = {
        {false, 0.0f, {"Money 5", "Stone 2"}},
        {true, 0.0f, {"KtulhuCoin 1"}},
        {true, 1.0f, {"Money 5", "Stone 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.exchange) + " " + std::to_string(c.u));
        Restart();
        random = Engine::Testing::ScriptedRandom::Install();
        pickups->drops.clear();
        InstallFossilSettings();
        // The fixture's constructor set this once, before the first case, so it is set again after
        // each Restart().
        SaveArea<EquipmentArea>(save)->SetIsFirstEquippedItemWasSpawned(true);
        // Fossils already used count as met. Otherwise the hole would give a starter fossil and
        // not come to the start table.
        SaveArea<MissionsArea>(save)->UsedFossils() = {ResourceType::FossilArmor1,
                                                       ResourceType::FossilArmor2};
        // Made anew for each case, so a mission completed in one does not carry over into the
        // next.
        Testing::FakeMissionProgress missions;
        if (c.exchange) {
            missions.completed.insert("");
        }
        auto controller = Controller<FossilResourceHoleDropController>();
        random->Floats({c.u});
        if (c.drops.size() == 2) {
            // Each amount row makes its own draw, in table order: 5 for Money, then 2 for Stone.
            // The coin case makes none.
            random->Ints({5, 2});
        }
        controller->DropContents({}, "collect_drop");
        EXPECT_EQ(DropTypes(), c.drops);
        EXPECT_EQ(random->Remaining(), 0u);
    }
}

}  // namespace
}  // namespace Game
