/*
 * Checks the mission helper against a small set of settings and a test save. The fixture installs
 * the settings, creates the upgrade controller and the event bus, and collects in one vector what
 * a logic reports. Most tests build a logic through Build, attach to it with Listen, raise the
 * game's own signals and compare the reports; others ask the availability rules and conversions
 * directly, or bind whole holders with ConnectMission. The reports vector is shared, so it has to
 * be cleared between the rows of a table.
 */
#include "missions/passes/daily_missions_helper.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/character/combat_bus_events.h"
#include "buildings/upgrade_controller.h"
#include "extensions/core/global_event_manager.h"
#include "host/framework/loom_game_save_data.h"
#include "missions/conditions/play_lottery_mission_condition.h"
#include "missions/passes/daily_mission_services.h"
#include "missions/passes/pass_mission_holder.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "production/resource_events.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/mine_pass_container.h"
#include "save/missions_area.h"
#include "save/offers_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "save/trade_port_area.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = DailyMission::MissionType;

// One call of ProgressChanged, without the logic that made it. The defaulted comparison lets whole
// vectors of reports be compared in one expectation.
struct Report {
    int value;
    ProgressType type;

    bool operator==(const Report&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints "Diff 3" in a failure instead of
// the raw bytes. It has to stay in the same namespace as Report for that.
void PrintTo(const Report& report, std::ostream* os) {
    *os << (report.type == ProgressType::Diff ? "Diff " : "Value ") << report.value;
}

// Keeps the expected lists short. Value reports, which give a total instead of a step, are written
// out in full.
constexpr Report Diff(int value) {
    return {value, ProgressType::Diff};
}

// The current save comes from the base fixture as `save`. The helper reads settings and save
// through global access, so the tests change those instead of passing them in.
class DailyMissionsHelperTest : public Testing::MissionsTest {
protected:
    DailyMissionsHelperTest() {
        // The numbers here are what the tests below count on: room for 3 sheep and 2 chickens,
        // Wood as the only resource with a factory upgrade, an Axe whose second level costs 100
        // wood, a multiplier of 1.5, and m2 as the last mission of Level while Island_2 has none.
        Testing::InstallSettings(R"({
            "_farmSettings": {"_farmDescriptors": [
                {"_farmId": "sheep_farm", "_type": "Sheep", "_maxCount": 3},
                {"_farmId": "hen_house", "_type": "Chicken", "_maxCount": 2}]},
            "_resourceFactoryAndMineSettings": {"_capacityUpgradeDescriptors": [
                {"_resourceType": "Wood", "_upgradeType": "WoodFactoryCapacity"}]},
            "_upgradeSettings": {"_upgradeEconomyDescriptors": [
                {"_upgradeType": "Axe", "_initialLevel": 1, "_priceLists": [
                    {"_priceList": [{"_type": "Wood", "_count": 10}]},
                    {"_priceList": [{"_type": "Wood", "_count": 100}]}]}]},
            "_farmPassSettings": {"_upgradePriceMultiplier": 1.5},
            "_missionSettings": {"_missions": [
                {"_levelName": "Level", "_missions": ["m1", "m2"]},
                {"_levelName": "Island_2", "_missions": []}]}})");
        // The controller and the bus exist before any logic is built. Build hands neither to the
        // logic, which has to find them by itself.
        upgrades = Engine::SceneObject::Create("Upgrades")->AddComponent<UpgradeController>();
        bus = Engine::SceneObject::Create("Bus")->AddComponent<Tarn::GlobalEventManager>();
    }

    // Each getter is supplied, so a null result comes from the type or from the services and not
    // from a missing getter. Unless a test says otherwise, the enemy is Bat, the block Empty and
    // the progress 0.
    static std::shared_ptr<DailyMissionLogic> Build(Type type, const std::string& parameter = "",
                                                    std::vector<ResourceType> resources = {},
                                                    AIEnemyType enemy = AIEnemyType::Bat) {
        return DailyMissionsHelper::GetMissionLogic(
            type, parameter, [resources] { return resources; }, [enemy] { return enemy; },
            [] { return MineCellType::Empty; }, 0);
    }

    // Subscribes the logic and records what it reports.
    std::vector<Report>& Listen(DailyMissionLogic& logic) {
        // The recorder is added after Subscribe, so a report made during Subscribe itself would
        // not show up in the list.
        logic.Subscribe();
        logic.ProgressChanged.Add([this](DailyMissionLogic&, int value, ProgressType type) {
            reports.push_back({value, type});
        });
        // The returned reference is the fixture's own vector, so two logics passed to Listen would
        // mix their reports.
        return reports;
    }

    // The JSON is laid over a default mission, so a test writes only the fields that it needs.
    DailyMission Record(const std::string& json) {
        DailyMission mission;
        Runtime::PopulateFromJsonText(json, mission);
        return mission;
    }

    Engine::Ref<UpgradeController> upgrades;
    Engine::Ref<Tarn::GlobalEventManager> bus;
    // The recorder lambda reaches this vector through the fixture's pointer, so it stays valid for
    // the whole test body.
    std::vector<Report> reports;
};

TEST_F(DailyMissionsHelperTest, TypesThatCountNothingByThemselvesBuildNoLogic) {
    std::set<Type> withoutLogic;
    // The loop runs over raw enum values. A type added beyond 45 is not visited until this bound
    // is raised.
    for (int value = 0; value <= 45; ++value) {
        const auto type = static_cast<Type>(value);
        // Collecting the types in a set pins the exact list: a type that gains or loses its logic
        // fails the comparison either way.
        if (!Build(type, "", {ResourceType::Wood})) {
            withoutLogic.insert(type);
        }
    }
    // The mine mini-game's kinds belong to it, and it is not there; the mine pass's levels are
    // the save's.
    EXPECT_EQ(
        withoutLogic,
        (std::set<Type>{Type::CollectResourcesT1, Type::CollectResourcesT2,
                        Type::CollectResourcesT3, Type::CollectResourcesT4, Type::SellResourcesT1,
                        Type::SellResourcesT2, Type::SellResourcesT3, Type::SellResourcesT4,
                        Type::UpgradeSickle, Type::UpgradeBackpack, Type::CollectShells,
                        Type::UpgradeAxe, Type::UpgradePickaxe, Type::UpgradeFishingRod,
                        Type::UpgradeSwimmingMask, Type::UpgradeStorage, Type::MineDestroyBlocks,
                        Type::MineDigDepth, Type::MineOpenChests}));

    // Without the holder's enemy or block getter those kinds build nothing either.
    EXPECT_EQ(
        DailyMissionsHelper::GetMissionLogic(Type::KillEnemy, "", nullptr, nullptr, nullptr, 0),
        nullptr);
}

// One row per kind: the mission, a signal the kind counts, and one it must not count.
struct SignalCase {
    Type type;
    std::string parameter;
    std::vector<ResourceType> resources;
    // Runs twice for each row, once while the logic listens and once after Dispose, so it must be
    // repeatable on the same save.
    std::function<void(GameSaveData&)> counted;
    // The exact reports of one `counted` run, in order. An empty list means that the kind stays
    // silent.
    std::vector<Report> expected;
    // Runs first, before `counted`, so what it leaves in the save is still there when `counted`
    // starts.
    std::function<void(GameSaveData&)> ignored;
};

// The rows share one save, which is not reset in between, so stock left by one row is visible to
// the next. Rows that report a step do not depend on it; a row that reports a total does, and
// needs a resource that no earlier row has touched.
TEST_F(DailyMissionsHelperTest, EachKindReportsItsSignalAndNothingElseUntilDisposed) {
    const std::string storage = "PlayerStorage";
    // Shared by several rows: it is the counted signal of KillBosses and the foreign signal for
    // the other bus kinds.
    auto bossKilled = [this](GameSaveData&) {
        bus->RaiseEvent(BossKilledEvent());
    };
    auto nothing = [](GameSaveData&) {
    };
    const std::vector<SignalCase> cases = {
        {Type::CollectResources,
         "",
         {},
         [&](GameSaveData& save) {
             // With neither resources nor a parameter, any resource gained from any ordinary
             // source counts, by its amount.
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Stone, 5, "tree");
         },
         {Diff(5)},
         [&](GameSaveData& save) {
             // These three placements mark items that the player moved or dropped and that are
             // coming back. They must not count even for a mission without filters, or moving the
             // same wood to and fro would complete it.
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Wood, 2,
                                                           "container_move");
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Wood, 2,
                                                           "inventory_screen_drop");
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Wood, 2,
                                                           "inventory_screen_dropped_resource");
             AreaOf<ResourceStorageArea>(save).RemoveResource(storage, ResourceType::Stone, 1,
                                                              "tree");
         }},
        {Type::CollectResources,
         "quarry",
         {ResourceType::Stone},
         [&](GameSaveData& save) {
             // Both filters are set in this row. The ignored signals each break just one of them:
             // stone from the wrong placement, then wood from the right one.
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Stone, 3,
                                                           "quarry");
         },
         {Diff(3)},
         [&](GameSaveData& save) {
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Stone, 3, "tree");
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Wood, 3,
                                                           "quarry");
         }},
        {Type::SpendResources,
         "",
         {ResourceType::Wood},
         [&](GameSaveData& save) {
             // The gain only supplies something to spend. It must not show up in the reports,
             // which hold just the 4 that leave.
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Wood, 10, "tree");
             AreaOf<ResourceStorageArea>(save).RemoveResource(storage, ResourceType::Wood, 4,
                                                              "build");
         },
         {Diff(4)},
         [&](GameSaveData& save) {
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Wood, 1, "tree");
         }},
        {Type::SellResources,
         "",
         {ResourceType::Wood},
         [&](GameSaveData& save) {
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Wood, 10, "tree");
             // A sale is recognised by its placement. Taking the same wood away for "build", as in
             // the ignored signal, is a loss but not a sale.
             AreaOf<ResourceStorageArea>(save).RemoveResource(storage, ResourceType::Wood, 6,
                                                              "shop_screen_convert");
         },
         {Diff(6)},
         [&](GameSaveData& save) {
             AreaOf<ResourceStorageArea>(save).RemoveResource(storage, ResourceType::Wood, 1,
                                                              "build");
         }},
        {Type::ConsumeResources,
         "",
         {ResourceType::Egg},
         [&](GameSaveData& save) {
             // This kind reports the stock after each change instead of the step: 0 + 7 gives 7,
             // then 7 - 2 gives 5. That works out only because no earlier row puts eggs into the
             // save.
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Egg, 7, "farm");
             AreaOf<ResourceStorageArea>(save).RemoveResource(storage, ResourceType::Egg, 2,
                                                              "build");
         },
         {{7, ProgressType::Value}, {5, ProgressType::Value}},
         [&](GameSaveData& save) {
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Stone, 1, "tree");
         }},
        {Type::ExchangeShells,
         "",
         {},
         [&](GameSaveData& save) {
             // One exchange counts as 1, whatever amount of gold it brings. The placement
             // identifies it, so the same 5 gold from "store" is ignored.
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Gold, 5,
                                                           "gems_exchange_shell_screen");
         },
         {Diff(1)},
         [&](GameSaveData& save) {
             AreaOf<ResourceStorageArea>(save).AddResource(storage, ResourceType::Gold, 5, "store");
         }},
        {Type::CollectCoins,
         "market",
         {},
         [](GameSaveData& save) {
             // The third argument, the change, is what gets reported; the 40 before it is not.
             AreaOf<Loomwork::LoomGameSaveData>(save).CurrencyChanged.Raise(0, 40, 15, "market");
         },
         {Diff(15)},
         [](GameSaveData& save) {
             // Each line differs from the counted signal in one respect: a loss instead of a gain,
             // another currency, another source.
             AreaOf<Loomwork::LoomGameSaveData>(save).CurrencyChanged.Raise(0, 25, -15, "market");
             AreaOf<Loomwork::LoomGameSaveData>(save).CurrencyChanged.Raise(1, 40, 15, "market");
             AreaOf<Loomwork::LoomGameSaveData>(save).CurrencyChanged.Raise(0, 40, 15, "quest");
         }},
        {Type::UpgradeTool,
         "Axe",
         {},
         [this](GameSaveData&) { upgrades->UpgradeApplied.Raise(UpgradeType::Axe, "smithy"); },
         {Diff(1)},
         [this](GameSaveData&) {
             // Only the upgrade type decides. The counted signal comes with "smithy" and still
             // matches a mission that names nothing but the Axe.
             upgrades->UpgradeApplied.Raise(UpgradeType::Pickaxe, "");
         }},
        {Type::UpgradeFactory,
         "",
         {ResourceType::Wood},
         [this](GameSaveData&) {
             // Wood becomes WoodFactoryCapacity through the capacity descriptor in the fixture's
             // settings, which links this row to ToFactoryUpgrade.
             upgrades->UpgradeApplied.Raise(UpgradeType::WoodFactoryCapacity, "");
         },
         {Diff(1)},
         [this](GameSaveData&) {
             upgrades->UpgradeApplied.Raise(UpgradeType::StoneFactoryCapacity, "");
         }},
        {Type::BuyFarmAnimals,
         "",
         {ResourceType::Sheep},
         [](GameSaveData& save) {
             // The 2 in the event is not the progress: one update of a matching farm reports 1.
             // The farm's id leads to its animal through the settings, here Sheep.
             AreaOf<ProductionArea>(save).AnimalCountUpdated.Raise("sheep_farm", 2);
         },
         {Diff(1)},
         [](GameSaveData& save) {
             // The hen house exists but keeps another animal; the second id is in no settings at
             // all and must be passed over without a report.
             AreaOf<ProductionArea>(save).AnimalCountUpdated.Raise("hen_house", 2);
             AreaOf<ProductionArea>(save).AnimalCountUpdated.Raise("unknown_farm", 2);
         }},
        {Type::BuyAdCart,
         "",
         {},
         [](GameSaveData& save) {
             AreaOf<OffersArea>(save).ResourcePackOffer().ResourcePackLevelChanged.Raise(
                 ResourceType::Wood);
         },
         {Diff(1)},
         nothing},
        {Type::CompleteMissions,
         "",
         {},
         [](GameSaveData& save) { AreaOf<MissionsArea>(save).MissionCompleted.Raise("m1"); },
         {Diff(1)},
         nothing},
        // No level is loaded, so a mission of a named level never counts.
        {Type::CompleteMissions,
         "Level",
         {},
         nothing,
         {},
         [](GameSaveData& save) {
             AreaOf<MissionsArea>(save).MissionCompleted.Raise("m1");
         }},
        {Type::CompleteQuests,
         "",
         {},
         [](GameSaveData& save) { AreaOf<QuestsArea>(save).QuestCompleted.Raise("q"); },
         {Diff(1)},
         nothing},
        {Type::DigHole,
         "",
         {},
         [](GameSaveData& save) { AreaOf<MissionsArea>(save).HoleCollected.Raise(); },
         {Diff(1)},
         nothing},
        {Type::UseFastTravel,
         "",
         {},
         [](GameSaveData& save) { AreaOf<TimersAndOffersArea>(save).FastTravelUsed.Raise(); },
         {Diff(1)},
         [](GameSaveData& save) {
             // The two fast travel kinds listen to neighbouring events of the same area. This row
             // and the next swap the counted and the ignored signal, which would expose a mix-up
             // in the factory's switch.
             AreaOf<TimersAndOffersArea>(save).FastTravelMapTeleportationUsed.Raise();
         }},
        {Type::UseFastTravelMapTeleport,
         "",
         {},
         [](GameSaveData& save) {
             AreaOf<TimersAndOffersArea>(save).FastTravelMapTeleportationUsed.Raise();
         },
         {Diff(1)},
         [](GameSaveData& save) {
             AreaOf<TimersAndOffersArea>(save).FastTravelUsed.Raise();
         }},
        {Type::UseMountAnimal,
         "",
         {},
         [](GameSaveData& save) { AreaOf<TimersAndOffersArea>(save).MountWasReceived.Raise(); },
         {Diff(1)},
         nothing},
        {Type::TravelToIsland,
         "Island_2",
         {},
         [](GameSaveData& save) {
             // A parameter limits the mission to one destination, so the trip to Level below is
             // ignored.
             AreaOf<TimersAndOffersArea>(save).TraveledToTheIsland.Raise("Island_2");
         },
         {Diff(1)},
         [](GameSaveData& save) {
             AreaOf<TimersAndOffersArea>(save).TraveledToTheIsland.Raise("Level");
         }},
        {Type::TravelToIsland,
         "",
         {},
         [](GameSaveData& save) {
             // Without a parameter any destination counts, so the two trips give two reports.
             AreaOf<TimersAndOffersArea>(save).TraveledToTheIsland.Raise("Island_2");
             AreaOf<TimersAndOffersArea>(save).TraveledToTheIsland.Raise("Level");
         },
         {Diff(1), Diff(1)},
         nothing},
        {Type::CompletePortRequests,
         "",
         {},
         [](GameSaveData& save) { AreaOf<TradePortArea>(save).TradePortOrderCompleted.Raise(); },
         {Diff(1)},
         nothing},
        {Type::ReceivePatrolRewards,
         "",
         {},
         [](GameSaveData& save) {
             // The event carries a flag, and both of its values count.
             AreaOf<MissionsArea>(save).AfkPatrol().RewardsWasReceived.Raise(false);
             AreaOf<MissionsArea>(save).AfkPatrol().RewardsWasReceived.Raise(true);
         },
         {Diff(1), Diff(1)},
         nothing},
        {Type::KillEnemy,
         "",
         {},
         [](GameSaveData& save) {
             // Bat is Build's default enemy, so this kill matches and the Orc's does not.
             AreaOf<MissionsArea>(save).EnemyKilled.Raise(AIEnemyType::Bat, AIEnemyClass{});
         },
         {Diff(1)},
         [](GameSaveData& save) {
             AreaOf<MissionsArea>(save).EnemyKilled.Raise(AIEnemyType::Orc, AIEnemyClass{});
         }},
        {Type::PlayEventLottery,
         "",
         {},
         [](GameSaveData&) { LotteryPlays::OnLotteryPlayClicked().Raise(); },
         {Diff(1)},
         nothing},
        {Type::KillBosses,
         "",
         {},
         bossKilled,
         {Diff(1)},
         [this](GameSaveData&) {
             // The bus carries several event types at once. A logic for one of them must stay
             // silent when another is raised.
             bus->RaiseEvent(LootCrateBrokeEvent());
         }},
        {Type::BrakeLootCrates,
         "",
         {},
         [this](GameSaveData&) { bus->RaiseEvent(LootCrateBrokeEvent()); },
         {Diff(1)},
         bossKilled},
        {Type::OpenCaveChests,
         "",
         {},
         [this](GameSaveData&) { bus->RaiseEvent(CaveChestOpenedEvent()); },
         {Diff(1)},
         bossKilled},
        {Type::WaterCrops,
         "",
         {},
         [this](GameSaveData&) { bus->RaiseEvent(CropsWateredEvent()); },
         {Diff(1)},
         bossKilled},
        {Type::CollectGoldenEmitters,
         "",
         {ResourceType::Wood},
         [this](GameSaveData&) {
             // The resource inside the event is compared with the mission's list, so an exhausted
             // stone emitter does not help a wood mission.
             bus->RaiseEvent(GoldenEmitterExhaustedByPlayerEvent(ResourceType::Wood));
         },
         {Diff(1)},
         [this](GameSaveData&) {
             bus->RaiseEvent(GoldenEmitterExhaustedByPlayerEvent(ResourceType::Stone));
         }},
    };
    for (const SignalCase& row : cases) {
        // Names the mission type and the parameter in each failure below, as the loop's line
        // numbers are the same for all rows.
        SCOPED_TRACE(Runtime::EnumName(row.type) + " \"" + row.parameter + "\"");
        reports.clear();
        std::shared_ptr<DailyMissionLogic> logic = Build(row.type, row.parameter, row.resources);
        // ASSERT and not EXPECT, because the next line dereferences the logic.
        ASSERT_NE(logic, nullptr);
        Listen(*logic);
        // The foreign signal goes first, while the list is still empty, so a wrongly counted one
        // cannot hide among the expected reports.
        row.ignored(*save);
        EXPECT_THAT(reports, IsEmpty());
        row.counted(*save);
        EXPECT_EQ(reports, row.expected);

        // Listen's handler is not removed here, so the silence that follows shows that the logic
        // itself has let go of its signals.
        logic->Dispose();
        reports.clear();
        row.counted(*save);
        EXPECT_THAT(reports, IsEmpty()) << "after Dispose";
    }
}

// Any is a wildcard and not a kind of its own: an Orc and a Bat both count for it, unlike the Bat
// mission in the table above.
TEST_F(DailyMissionsHelperTest, KillEnemyOfAnyKindCountsEveryKill) {
    auto logic = Build(Type::KillEnemy, "", {}, AIEnemyType::Any);
    Listen(*logic);
    SaveArea<MissionsArea>(save)->EnemyKilled.Raise(AIEnemyType::Orc, AIEnemyClass{});
    SaveArea<MissionsArea>(save)->EnemyKilled.Raise(AIEnemyType::Bat, AIEnemyClass{});
    EXPECT_THAT(reports, ElementsAre(Diff(1), Diff(1)));
}

TEST_F(DailyMissionsHelperTest, ConsumeStartsFromTheStockAndCompletingTakesTheTarget) {
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Wood, 8,
                                                     "tree");
    auto logic = Build(Type::ConsumeResources, "", {ResourceType::Wood, ResourceType::Stone});
    // 8 wood plus no stone. The logic reads this from the save without being subscribed.
    EXPECT_EQ(logic->GetInitialProgress(), 8);

    // The placement of every decrease.
    struct Removals {
        // Compares the new count with the previous one, so gains leave no trace and only the
        // placements of removals are collected.
        std::vector<std::string> placements;

        void OnResourceUpdated(ResourceType, int count, int previous,
                               const std::string& placement) {
            if (count < previous) {
                placements.push_back(placement);
            }
        }
    } removals;

    // Subscribed after the 8 wood were added, right before the removals that it is meant to see.
    SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdatedEvent(
        "PlayerStorage", &removals, &Removals::OnResourceUpdated);
    // The target is 5 and 8 are held, so 3 remain.
    logic->Complete(5);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", ResourceType::Wood),
              3);
    // Never more than the storage holds.
    logic->Complete(5);
    // Only 3 were left for a target of 5: the logic takes what is there, and the stock stops at 0
    // instead of going negative.
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", ResourceType::Wood),
              0);
    // Two entries mean one removal for each Complete, the shortened one included. Stone, which was
    // never held, causes none.
    EXPECT_THAT(removals.placements,
                ElementsAre("consume_resource_mission", "consume_resource_mission"));
    // `removals` is a local while the save belongs to the fixture, so the subscription must go
    // before the object does.
    SaveArea<ResourceStorageArea>(save)->UnsubscribeResourceUpdatedEvent(
        "PlayerStorage", &removals, &Removals::OnResourceUpdated);

    // With no resources there is no stock to start from and nothing to take. The last call has no
    // expectation; it only has to come back normally.
    auto untargeted = Build(Type::ConsumeResources);
    EXPECT_EQ(untargeted->GetInitialProgress(), 0);
    untargeted->Complete(5);
}

TEST_F(DailyMissionsHelperTest, UpgradeIsAvailableWhenTheMultipliedNextPriceIsHeld) {
    // Level index 0 of the Axe: the next price is the second list, 100 wood; times 1.5.
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Wood, 149,
                                                     "tree");
    // 149 is below 1.5 times 100, which is 150.
    EXPECT_FALSE(DailyMissionsHelper::IsUpgradeMissionAvailable(UpgradeType::Axe));
    // One more wood reaches exactly 150, which shows that the comparison includes the limit.
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Wood, 1,
                                                     "tree");
    EXPECT_TRUE(DailyMissionsHelper::IsUpgradeMissionAvailable(UpgradeType::Axe));
    // Asking created no level record.
    EXPECT_TRUE(SaveArea<PurchasesArea>(save)->DedicatedUpgradeLevelContainers().empty());

    EXPECT_FALSE(DailyMissionsHelper::IsUpgradeMissionAvailable(UpgradeType::None));
    // The Pickaxe has no economy descriptor in the fixture's settings, which is a different path
    // to false than None.
    EXPECT_FALSE(DailyMissionsHelper::IsUpgradeMissionAvailable(UpgradeType::Pickaxe));
    // The unavailable Pickaxe comes first, so the answer depends on the search going on to the
    // Axe.
    const std::vector<UpgradeType> any{UpgradeType::Pickaxe, UpgradeType::Axe};
    EXPECT_TRUE(DailyMissionsHelper::IsUpgradeMissionAvailable(any));

    EXPECT_TRUE(DailyMissionsHelper::IsMissionAvailable(
        Record(R"({"_type": "UpgradeTool", "_parameter": "Axe"})")));
    // Not an upgrade name: the bag capacity, which has no descriptor here.
    EXPECT_FALSE(DailyMissionsHelper::IsMissionAvailable(
        Record(R"({"_type": "UpgradeTool", "_parameter": "Axes"})")));
}

TEST_F(DailyMissionsHelperTest, AvailabilityByType) {
    // Makes Stone a known resource and leaves Wood unknown; the resource rows below depend on that
    // difference.
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Stone, 1,
                                                     "quarry");
    // 2 is the hen house's maximum in the fixture, so chickens are full while the sheep farm is
    // still empty.
    SaveArea<ProductionArea>(save)->GetFarmData("hen_house").SetCount(2);
    // m1 stays open on purpose of the check: only the last mission of a level decides.
    SaveArea<MissionsArea>(save)->SetMissionCompleted("m2");

    struct Case {
        const char* json;
        // The expected answer under the state prepared above, so a change to that setup can turn
        // several rows at once.
        bool available;
    };

    // Where two resources are listed, one known is enough. Egg stands for the chicken through
    // ToAnimalType, and DigHole has no rule of its own and falls to the default.
    const std::vector<Case> cases = {
        // Resources: none listed, or one the player knows.
        {R"({"_type": "CollectResources"})", true},
        {R"({"_type": "CollectResources", "_resources": ["Wood"]})", false},
        {R"({"_type": "SellResources", "_resources": ["Wood", "Stone"]})", true},
        {R"({"_type": "ConsumeResources", "_resources": ["Wood"]})", false},
        // Animals: a kind below its farms' maximum; the hen house is full, and no kind is none.
        {R"({"_type": "BuyFarmAnimals", "_resources": ["Sheep"]})", true},
        {R"({"_type": "BuyFarmAnimals", "_resources": ["Egg"]})", false},
        {R"({"_type": "BuyFarmAnimals"})", false},
        // Story missions: m2 is Level's last and completed; Island_2 lists none.
        {R"({"_type": "CompleteMissions"})", false},
        // Mine missions: only without a required pass and without an id while no event runs.
        {R"({"_type": "MineDigDepth"})", true},
        {R"({"_type": "MineOpenChests", "_parameter": "mine_1"})", false},
        {R"({"_type": "MinePassLevel"})", false},
        {R"({"_type": "DigHole"})", true},
    };
    for (const Case& row : cases) {
        // The JSON is printed with a failure, as it is the only thing that identifies the row.
        EXPECT_EQ(DailyMissionsHelper::IsMissionAvailable(Record(row.json)), row.available)
            << row.json;
    }
}

TEST_F(DailyMissionsHelperTest, MineMissionsFollowTheRunningEventsMinePass) {
    // Overrides just the one answer needed here. The other services keep the base behaviour.
    struct RunningEvent final : DailyMissionServices {
        std::optional<std::string> ActiveEventMinePassId() override { return "pass_a"; }
    };

    // From here on the helper sees an event with the mine pass "pass_a", without any change to the
    // save or the settings.
    DailyMissionServices::SetCurrent(std::make_shared<RunningEvent>());
    EXPECT_TRUE(DailyMissionsHelper::IsMineMissionAvailable("pass_a", true));
    EXPECT_TRUE(DailyMissionsHelper::IsMineMissionAvailable("pass_a", false));
    EXPECT_FALSE(DailyMissionsHelper::IsMineMissionAvailable("pass_b", true));
    // A running event is not enough: when a pass is required, the mission has to name that very
    // pass.
    EXPECT_FALSE(DailyMissionsHelper::IsMineMissionAvailable("", true));
    // The registration is a process-wide static and would otherwise leak into later tests. EXPECT
    // failures do not leave the test body, so this line is still reached after one.
    DailyMissionServices::SetCurrent(nullptr);
}

TEST_F(DailyMissionsHelperTest, Conversions) {
    EXPECT_EQ(DailyMissionsHelper::ToUpgradeType("Pickaxe"), UpgradeType::Pickaxe);
    // The parser is case-sensitive, so a lower-case name ends in the fallback just like an empty
    // one.
    EXPECT_EQ(DailyMissionsHelper::ToUpgradeType("pickaxe"), UpgradeType::PlayerBagCapacity);
    EXPECT_EQ(DailyMissionsHelper::ToUpgradeType(""), UpgradeType::PlayerBagCapacity);
    EXPECT_EQ(DailyMissionsHelper::ToFactoryUpgrade(ResourceType::Wood),
              UpgradeType::WoodFactoryCapacity);
    // StoneFactoryCapacity exists as an upgrade, but the settings link only Wood to one. The
    // answer comes from the settings and not from the names.
    EXPECT_EQ(DailyMissionsHelper::ToFactoryUpgrade(ResourceType::Stone), UpgradeType::None);

    // The last two rows show the fallback: a product of another animal, and no resource at all,
    // both become Chicken.
    const std::vector<std::pair<ResourceType, AIAnimalType>> animals = {
        {ResourceType::Sheep, AIAnimalType::Sheep},
        {ResourceType::BlackChicken, AIAnimalType::BlackChicken},
        {ResourceType::Alpaca, AIAnimalType::Alpaca},
        {ResourceType::Wool, AIAnimalType::Chicken},
        {ResourceType::None, AIAnimalType::Chicken}};
    for (const auto& [resource, animal] : animals) {
        EXPECT_EQ(DailyMissionsHelper::ToAnimalType(resource), animal);
    }
    // Rabbit stands for the animals without a product. WildBoar has one although no resource
    // converts to it.
    const std::vector<std::pair<AIAnimalType, ResourceType>> products = {
        {AIAnimalType::Sheep, ResourceType::Wool},
        {AIAnimalType::Chicken, ResourceType::Egg},
        {AIAnimalType::Alpaca, ResourceType::AlpacaWool},
        {AIAnimalType::BlackChicken, ResourceType::BlackChickenEgg},
        {AIAnimalType::WildBoar, ResourceType::Meat},
        {AIAnimalType::Rabbit, ResourceType::None}};
    for (const auto& [animal, product] : products) {
        EXPECT_EQ(DailyMissionsHelper::ToDerivedResourceType(animal), product);
    }
}

TEST_F(DailyMissionsHelperTest, ConnectMissionBindsTheLogicToAnUnfinishedHolder) {
    const DailyMission record = Record(R"({"_id": "holes", "_type": "DigHole"})");
    // The target is 2, so the third hole below is one too many.
    PassMissionHolder mission(std::make_shared<ActivePassMission>(record, 2, false));
    int completions = 0;
    // Counts the calls, because a completion that fires twice would not show in the progress.
    mission.WasCompleted.Add([&](PassMissionHolder&) { ++completions; });
    DailyMissionsHelper::ConnectMission(mission);
    SaveArea<MissionsArea>(save)->HoleCollected.Raise();
    EXPECT_EQ(mission.Progress(), 1);
    SaveArea<MissionsArea>(save)->HoleCollected.Raise();
    SaveArea<MissionsArea>(save)->HoleCollected.Raise();
    // Reaching the target unbinds the logic: the progress stays at the target, and the
    // completion is counted once.
    EXPECT_EQ(mission.Progress(), 2);
    EXPECT_FALSE(mission.HasLogic());
    EXPECT_EQ(completions, 1);

    // A target of 0 is reached from the start, so ConnectMission builds a logic for DigHole but
    // leaves it unbound.
    PassMissionHolder born(std::make_shared<ActivePassMission>(record, 0, false));
    DailyMissionsHelper::ConnectMission(born);
    EXPECT_FALSE(born.HasLogic());
    // The opposite case: this holder is unfinished, but UpgradeAxe is one of the types that build
    // no logic.
    PassMissionHolder untyped(
        std::make_shared<ActivePassMission>(Record(R"({"_type": "UpgradeAxe"})"), 3, false));
    DailyMissionsHelper::ConnectMission(untyped);
    EXPECT_FALSE(untyped.HasLogic());
}

TEST_F(DailyMissionsHelperTest, AValueAboveTheTargetStoresTheTarget) {
    // The target is 5. This kind reports totals, so each report replaces the progress instead of
    // adding to it.
    PassMissionHolder mission(std::make_shared<ActivePassMission>(
        Record(R"({"_type": "ConsumeResources", "_resources": ["Wood"], "_allAtOnce": true})"), 5,
        false));
    DailyMissionsHelper::ConnectMission(mission);
    // The stock is not read at the start: the mission shows 0 until the stock changes.
    EXPECT_EQ(mission.Progress(), 0);
    // The first change of stock brings the first report: 3 held, 3 shown.
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Wood, 3,
                                                     "tree");
    EXPECT_EQ(mission.Progress(), 3);
    // The stock is now 3 + 9 = 12, but the holder keeps 5, its target, and completes.
    SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::Wood, 9,
                                                     "tree");
    EXPECT_EQ(mission.Progress(), 5);
    EXPECT_TRUE(mission.IsCompleted());
}

TEST_F(DailyMissionsHelperTest, AMinePassLevelMissionCountsTheLevelsPassedOnItsOwnPass) {
    const auto pass = std::make_shared<MinePassContainer>();
    // The container has to be in the save before the logics are built or subscribed, as they know
    // it only by its id.
    SaveArea<LiveFeaturesArea>(save)->SetMinePassContainer("mine_pass_1", pass);
    // Two missions on one pass: both hear every level.
    const auto first =
        DailyMissionsHelper::GetMissionLogic(Type::MinePassLevel, "mine_pass_1", {}, {}, {}, 2);
    // The getters are empty functions. That works because this kind never calls them; the progress
    // of 2 is what it uses.
    const auto second =
        DailyMissionsHelper::GetMissionLogic(Type::MinePassLevel, "mine_pass_1", {}, {}, {}, 2);
    ASSERT_TRUE(first && second);
    // The second logic records into its own list, as Listen would mix it with the first one's
    // reports.
    std::vector<Report> heard;
    second->Subscribe();
    second->ProgressChanged.Add([&heard](DailyMissionLogic&, int value, ProgressType type) {
        heard.push_back({value, type});
    });
    Listen(*first);

    // The saved level before the pass levels up once.
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

    // One level-up of the container: the pass it holds at that time, the level saved before it,
    // and what both logics should report.
    struct Step {
        std::string passId;
        std::int32_t saved;
        std::vector<Report> told;
    };

    // After the level-up, the levels passed equal the saved one, and 2 of them were counted
    // before: saved 5 gives 5 - 2 = 3, saved 3 gives 1, saved 2 gives 0. When the container holds
    // another pass, nothing at all is reported, which is not the same as a report of 0.
    const std::vector<Step> steps{
        // From 2 levels told: reaching level 6 passes 3 more, a level at or below is no news.
        {"mine_pass_1", 5, {{3, ProgressType::Diff}}},
        {"mine_pass_1", 2, {{0, ProgressType::Diff}}},
        {"mine_pass_1", 3, {{1, ProgressType::Diff}}},
        {"another_pass", 8, {}},
        // Hostile saved levels: the level stays at the largest, the count saturates.
        {"mine_pass_1", kLowest, {{0, ProgressType::Diff}}},
        {"mine_pass_1", kHighest, {{kHighest, ProgressType::Diff}}},
    };
    for (const Step& step : steps) {
        reports.clear();
        heard.clear();
        // Loads the same container anew for each row, so the listeners stay attached while the
        // pass and the level change under them.
        pass->InitPassData(step.passId, step.saved, 10, {});
        pass->LevelUp();
        // Only the chosen branch is evaluated, so saved + 1 is not computed for the largest value,
        // where it would overflow a signed integer.
        EXPECT_EQ(pass->Level(), step.saved == kHighest ? kHighest : step.saved + 1);
        // The id and the level printed here tell which row failed.
        EXPECT_EQ(reports, step.told) << step.passId << " " << step.saved;
        EXPECT_EQ(heard, step.told) << step.passId << " " << step.saved;
    }
    // Both logics are released before the pass levels up again; the container lives on and would
    // otherwise keep telling them.
    first->Dispose();
    second->Dispose();
    reports.clear();
    pass->LevelUp();
    EXPECT_TRUE(reports.empty());

    // Without its pass in the save the logic says so once and never counts.
    Runtime::ConsoleCapture console;
    // The logic is created even though no such pass exists, so a holder would still get one bound;
    // it merely stays silent.
    const auto lost =
        DailyMissionsHelper::GetMissionLogic(Type::MinePassLevel, "gone", {}, {}, {}, 0);
    ASSERT_TRUE(lost);
    Listen(*lost);
    // Another pass levels up, which must not reach a logic that looks for "gone". The message
    // expected below also has to appear just once after building, listening and this level-up.
    pass->LevelUp();
    EXPECT_TRUE(reports.empty());
    EXPECT_THAT(console.Messages(), ElementsAre("Mine pass container with id gone not found"));
}

}  // namespace
}  // namespace Game
