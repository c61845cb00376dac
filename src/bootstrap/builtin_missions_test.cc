// The first island's own story as shipped: its list, templates, island links and texts.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "bootstrap/shipped_game.h"
#include "level/travel/common_gate.h"
#include "level/travel/ship_gate.h"
#include "missions/conditions/bring_resources_mission_condition.h"
#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/conditions/event_counter_mission_conditions.h"
#include "missions/conditions/flag_mission_conditions.h"
#include "missions/conditions/receiver_purchase_mission_conditions.h"
#include "missions/conditions/spend_resource_mission_conditions.h"
#include "missions/conditions/state_mirror_mission_conditions.h"
#include "missions/conditions/upgrade_mission_conditions.h"
#include "missions/guidance/nearest.h"
#include "missions/quests/quest_mission.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_resource_receiver.h"
#include "missions/story/mission.h"
#include "missions/story/mission_templates.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture_assets.h"
#include "platform/runtime/enum_traits.h"
#include "production/multy_stage_resource_receiver.h"
#include "production/resource_converter.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/mission_settings.h"
#include "settings/quest_settings.h"
#include "settings/random_source.h"
#include "testing/source_tree.h"

namespace Game::Testing {
namespace {

// Runs the shipped scene, settings and texts under the missions fixture, which supplies the save,
// the recorded task cards, the manager and the claiming of rewards. A change to an authored id,
// count or text key can therefore fail these tests with no change to the code.
class BuiltInMissionsTest : public MissionsTest {
protected:
    BuiltInMissionsTest() {
        // Set before the scene, settings and text loads that the tests make, so that they read the
        // project's own assets.
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        GameSettingsLoader::RegisterBuiltInAsset();
        RegisterShippedComponentTypes();
        // The built-in pictures the level's objects show, as the first scene lists them.
        Engine::TextureAssets::Register("Textures");
        Engine::Layers::Load(Engine::Layers::ProjectFile());
        // As the game does: the level's exchanger asks the save whether it has come yet.
        RegisterCurrentSaveQueries();
    }

    // The data path is static state shared by the whole process; left set, it would carry over
    // into the next test.
    ~BuiltInMissionsTest() override { Engine::ApplicationPaths::Reset(); }
};

// Always the same draw, to reach each entry of a weighted list.
class FixedDraw final : public RandomSource {
public:
    // The value is expected to be at least 0 and below 1, as a random draw is; at 1 the integer
    // draw would return its upper bound.
    explicit FixedDraw(double value) : _value(value) {}

    double NextDouble() override { return _value; }

    // The upper bound is exclusive. For the range 0 to 4, a draw of 0.5 gives 0 + int(2.0) = 2 and
    // 0.99 gives int(3.96) = 3. An empty or reversed range gives the lower bound.
    int Next(int minValue, int maxValue) override {
        return maxValue > minValue ? minValue + static_cast<int>(_value * (maxValue - minValue))
                                   : minValue;
    }

private:
    double _value;
};

// Wood first, then selling it at the island's trade point (hidden and locked until its mission
// runs, in service for it), then stone and the building materials. The first session's daily
// rewards come before the sale and switch no multi-converter on, which would take the trade point
// out of service.
TEST_F(BuiltInMissionsTest, FirstIslandHarvestsWoodSellsItAndThenBreaksStone) {
    // The returned task is dropped on purpose; the frame stepped next lets the scene come up, and
    // only then is the island's set looked up.
    static_cast<void>(Engine::SceneManager::LoadSceneAsync("Level"));
    StepFrame();
    const auto set = IslandMissionsSet::Instance();
    ASSERT_TRUE(set);
    // Looked up by name once and kept, because the same object is checked three times: hidden
    // before its mission, shown during it and still shown after it.
    Engine::Transform* tradePoint = set->Transform().Find("Level_WoodTrade");
    ASSERT_NE(tradePoint, nullptr);
    auto manager = AddManager();

    manager->LoadMissionsForCurrentLevel(true);
    // The three draws fall at the start, the middle and the end of the weighted list. Each reward
    // goes into the same storage area whose multi-converter flag is checked after the loop and
    // again during the sale.
    for (double draw : {0.0, 0.5, 0.99}) {
        FixedDraw random(draw);
        const auto reward =
            GameSettings::Get().GetMineMiniGameSettings().GetMineMiniGameVipDailyReward(random);
        ASSERT_TRUE(reward);
        SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(reward->Type(), reward->Count(),
                                                                  "MinerVipDailyReward");
    }
    EXPECT_FALSE(SaveArea<ResourceStorageArea>(save)->IsMultiConverterEnabled());

    ASSERT_NE(manager->CurrentMission(), nullptr);
    Mission& wood = *manager->CurrentMission();
    // The tracking id is longer than the mission's own id: the save is asked below for plain
    // "Level_Harvest_Wood", without the "Level_001_" in front.
    EXPECT_EQ(wood.TrackingId(), "Level_001_Level_Harvest_Wood");
    ASSERT_NE(wood.Link(), nullptr);
    EXPECT_NE(wood.Link()->CameraFocus(), nullptr);
    EXPECT_EQ(services->cards.back()->DescriptionKey, "wood_task_key");
    EXPECT_EQ(services->cards.back()->TargetValue, 10);
    EXPECT_TRUE(wood.IsAutoGetReward());
    EXPECT_FALSE(tradePoint->SceneObject()->ActiveInHierarchy());

    // One addition of 10 wood meets the target of 10 exactly. Performed is only the card's state;
    // the completed mark in the save and the experience are checked after the reward is claimed.
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Wood, 10, "harvest");
    ASSERT_EQ(services->cards.back()->TaskCardState, TaskCardStateType::Performed);
    ClaimReward();

    EXPECT_TRUE(SaveArea<MissionsArea>(save)->IsMissionCompleted("Level_Harvest_Wood"));
    // The total is compared, not a difference, so it also shows that neither the daily rewards nor
    // the added wood gave experience of their own.
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->XP(), GameSettings::Get().MissionXP());
    ASSERT_NE(manager->CurrentMission(), nullptr);
    // Claiming moves the manager on to the next mission, so the current mission is fetched again
    // after each claim instead of going on with the earlier reference.
    Mission& sell = *manager->CurrentMission();
    EXPECT_EQ(sell.Id(), "Level_Sell_Wood");
    ASSERT_NE(sell.Link(), nullptr);
    const auto trade = sell.Link()->GetInteractableComponent<ResourceConverter>();
    ASSERT_TRUE(trade);
    // Comparing transforms proves that the mission's link leads to the very object found by name
    // above, not to some other converter on the island.
    EXPECT_EQ(&trade->Transform(), tradePoint);
    EXPECT_TRUE(tradePoint->SceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(trade->CanConvert());
    EXPECT_FALSE(SaveArea<ResourceStorageArea>(save)->IsMultiConverterEnabled());
    EXPECT_EQ(services->cards.back()->DescriptionKey, "sell_wood_task_key");
    EXPECT_EQ(services->cards.back()->TargetValue, 5);
    // The sale is announced directly, without a trade being carried out. A single event has to
    // fill the target of 5, so this step depends on the count authored on the trade point.
    trade->ResourceSold.Raise(ResourceType::Wood, trade->FromCount());
    ASSERT_EQ(services->cards.back()->TaskCardState, TaskCardStateType::Performed);
    ClaimReward();
    EXPECT_TRUE(SaveArea<MissionsArea>(save)->IsMissionCompleted("Level_Sell_Wood"));
    // Kept after its mission: it sells on until the player has the multi-converter.
    EXPECT_TRUE(tradePoint->SceneObject()->ActiveInHierarchy());

    ASSERT_NE(manager->CurrentMission(), nullptr);
    Mission& stone = *manager->CurrentMission();
    // This id spells out the condition's kind, the resource and the count, and the checks below
    // must agree with it: a collect condition, Stone and a target of 15.
    EXPECT_EQ(stone.Id(), "Dynamic-CollectResource-Stone-15");
    EXPECT_NE(stone.Link(), nullptr);
    // A cast to a reference throws when the condition is of another kind, which ends the test
    // here; the pointer casts in the other tests need their own null check.
    auto& condition = dynamic_cast<CollectResourceMissionCondition&>(*stone.Condition());
    EXPECT_EQ(condition.ResourceType(), ResourceType::Stone);
    EXPECT_EQ(services->cards.back()->TargetValue, 15);
    EXPECT_EQ(services->cards.back()->DescriptionKey, "stone_task_key");

    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Stone, 15, "harvest");
    ClaimReward();
    ASSERT_NE(manager->CurrentMission(), nullptr);
    EXPECT_EQ(manager->CurrentMission()->Id(), "Level_Collect_Building_Materials");
    EXPECT_EQ(services->cards.back()->TargetValue, 20);
    EXPECT_EQ(services->cards.back()->DescriptionKey, "building_materials_task_key");
    EXPECT_NE(manager->CurrentMission()->Link(), nullptr);
}

// After its building materials the island's list buys its sites one mission at a time: each site
// is hidden until its mission runs, its purchase performs the mission and its own experience goes
// to the mission; then the axe's upgrade and the monument's stages.
TEST_F(BuiltInMissionsTest, TheFirstIslandBuysItsSitesInTurnThenUpgradesTheAxe) {
    static_cast<void>(Engine::SceneManager::LoadSceneAsync("Level"));
    StepFrame();
    const auto set = IslandMissionsSet::Instance();
    ASSERT_TRUE(set);
    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(true);

    // One purchase mission: its id, the key of its text, the name of the site's object in the
    // scene and the product the site sells. The object "Level_Bridge_1_Site", for example, sells
    // "Level_Bridge_1".
    struct Site {
        const char* mission;
        const char* key;
        const char* site;
        const char* product;
    };

    // The rows stand in the order in which the island's list runs the missions; the loop below
    // expects each one to be current in turn.
    const Site sites[] = {
        {"Level_Build_PlayerStorage", "player_storage_task_key", "Level_PlayerStorage_1_Site",
         "Level_PlayerStorage_1"},
        {"Level_Unlock_Bridge", "bridge_task_key", "Level_Bridge_1_Site", "Level_Bridge_1"},
        {"Level_Build_Plankmill", "plankmill_task_key", "Level_Plankmill_1_Site",
         "Level_Plankmill_1"},
        {"Level_Unlock_Cell_1", "cell_task_key", "Level_Cell_1_Site", "Level_Cell_1"},
    };
    // All four sites are checked while the first mission is still running, so that one shown too
    // early is caught before any purchase.
    for (const Site& site : sites) {
        Engine::Transform* object = set->Transform().Find(site.site);
        ASSERT_NE(object, nullptr) << site.site;
        EXPECT_FALSE(object->SceneObject()->ActiveInHierarchy()) << site.site;
    }
    // The intake belongs to the plankmill and is not a site itself. It is hidden here and must be
    // visible once the four purchases are done.
    Engine::Transform* intake = set->Transform().Find("Plankmill/PlankmillIntake");
    ASSERT_NE(intake, nullptr);
    EXPECT_FALSE(intake->SceneObject()->ActiveInHierarchy());

    // Skips the four missions that the test above plays through: wood, its sale, stone and the
    // building materials. A mission added to the list before the first site changes this count.
    for (int done = 0; done < 4; ++done) {
        ASSERT_NE(manager->CurrentMission(), nullptr);
        manager->CurrentMission()->Condition()->ForceComplete();
        ClaimReward();
    }
    // Read after the skipped missions, so the difference checked later covers the four sites
    // alone. If a purchase also paid experience of its own, the total would exceed four times the
    // mission's amount.
    const int xpBefore = SaveArea<ExperienceArea>(save)->XP();
    for (const Site& site : sites) {
        SCOPED_TRACE(site.mission);
        ASSERT_NE(manager->CurrentMission(), nullptr);
        Mission& mission = *manager->CurrentMission();
        ASSERT_EQ(mission.Id(), site.mission);
        ASSERT_NE(mission.Link(), nullptr);
        EXPECT_EQ(services->cards.back()->DescriptionKey, site.key);
        EXPECT_EQ(mission.Link()->CameraFocus(), set->Transform().Find(site.site));
        // The condition reaches the site through an adapter. The product id is read from the
        // adapter, while the tutorial lock and the purchase belong to the receiver it wraps.
        auto* condition = dynamic_cast<PurchaseMissionCondition*>(mission.Condition());
        ASSERT_NE(condition, nullptr);
        auto* adapter = dynamic_cast<IslandResourceReceiver*>(condition->Receiver());
        ASSERT_NE(adapter, nullptr);
        ASSERT_TRUE(adapter->Receiver());
        EXPECT_EQ(adapter->ProductId(), site.product);
        EXPECT_TRUE(adapter->SceneObject()->ActiveInHierarchy());
        // The lock is expected to be on even while the site's own mission runs; the direct
        // purchase below still performs the mission.
        EXPECT_TRUE(adapter->Receiver()->IsLockedByTutorial());

        adapter->Receiver()->Purchase();
        ASSERT_EQ(services->cards.back()->TaskCardState, TaskCardStateType::Performed);
        ClaimReward();
        EXPECT_TRUE(SaveArea<MissionsArea>(save)->IsMissionCompleted(site.mission));
    }
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->XP(), xpBefore + 4 * GameSettings::Get().MissionXP());
    EXPECT_TRUE(intake->SceneObject()->ActiveInHierarchy());

    ASSERT_NE(manager->CurrentMission(), nullptr);
    EXPECT_EQ(manager->CurrentMission()->Id(), "Level_Upgrade_Axe");
    // The checks cover how the mission is set up: its kind, the Axe upgrade, a target of 2 and its
    // text. It is then forced to complete, without buying an upgrade.
    const auto* axe =
        dynamic_cast<DedicatedUpgradeMissionCondition*>(manager->CurrentMission()->Condition());
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->UpgradeType(), UpgradeType::Axe);
    EXPECT_TRUE(axe->Id().empty());
    EXPECT_EQ(services->cards.back()->TargetValue, 2);
    EXPECT_EQ(services->cards.back()->DescriptionKey, "axe_upgrade_task_key");
    manager->CurrentMission()->Condition()->ForceComplete();
    ClaimReward();

    ASSERT_NE(manager->CurrentMission(), nullptr);
    EXPECT_EQ(manager->CurrentMission()->Id(), "Level_Raise_Monument");
    EXPECT_NE(
        dynamic_cast<UpgradeBigBuildingMissionCondition*>(manager->CurrentMission()->Condition()),
        nullptr);
    EXPECT_EQ(services->cards.back()->TargetValue, 3);
    EXPECT_EQ(services->cards.back()->DescriptionKey, "monument_task_key");
    ASSERT_NE(manager->CurrentMission()->Link(), nullptr);

    // The monument stands on the island: each stage paid at its site raises the mission's count,
    // and the site comes back with the next stage's price after the building's delay.
    const auto monument =
        manager->CurrentMission()->Link()->GetInteractableComponent<MultyStageResourceReceiver>();
    ASSERT_TRUE(monument);
    EXPECT_EQ(monument->ProductId(), "Level_BigMonument_1");
    // The building's stages must equal the mission's target of 3 checked above; with fewer stages
    // the count could not reach the target by purchases at this site.
    ASSERT_EQ(monument->TotalStages(), 3);
    Engine::Transform* statue = set->Transform().Find("Level_BigMonument_1/Statue");
    ASSERT_NE(statue, nullptr);
    // The stage number is also the count expected on the card: the first purchase gives 1, the
    // third gives 3. The five frames before each purchase cover the delay after which the site
    // shows again.
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        StepFrames(5);
        ASSERT_TRUE(monument->SceneObject()->ActiveInHierarchy());
        // The statue's own flag is read, not its visibility in the hierarchy, so a hidden parent
        // cannot make this pass. It stays off before each purchase, the third included, and turns
        // on only after that one.
        EXPECT_FALSE(statue->SceneObject()->ActiveSelf());
        monument->Purchase();
        EXPECT_EQ(services->cards.back()->CurrentValue, stage);
    }
    EXPECT_TRUE(statue->SceneObject()->ActiveSelf());
    ASSERT_EQ(services->cards.back()->TaskCardState, TaskCardStateType::Performed);
    ClaimReward();
    EXPECT_TRUE(SaveArea<MissionsArea>(save)->IsMissionCompleted("Level_Raise_Monument"));
    // The completed mission leaves the paid-up site hidden: shown again with no price left, it
    // would take a fourth stage for nothing.
    StepFrames(5);
    EXPECT_FALSE(monument->SceneObject()->ActiveInHierarchy());
    // The save must agree with the card: three stages bought, and none added by the frames stepped
    // after the claim.
    EXPECT_EQ(
        SaveArea<PurchasesArea>(save)->GetMultyStageProductPurchasesCount("Level_BigMonument_1"),
        3);
}

// Every ship of the island is in its catalogue, so the hints that send the player to another
// island (the where-to-get screen's ship card, the guidance's fallbacks) point at it.
TEST_F(BuiltInMissionsTest, TheFirstIslandsCatalogueListsItsShip) {
    static_cast<void>(Engine::SceneManager::LoadSceneAsync("Level"));
    StepFrame();
    const auto set = IslandMissionsSet::Instance();
    ASSERT_TRUE(set);
    // The ships are collected from the scene itself, inactive ones included, and compared with the
    // authored catalogue. Equal sizes and the same object together show that no ship is left out
    // and none is listed that does not exist.
    const auto ships = set->SceneObject()->GetComponentsInChildren<ShipGate>(true);
    ASSERT_EQ(ships.size(), 1u);
    ASSERT_EQ(set->ShipGates().size(), 1u);
    const auto& listed = set->ShipGates().front();
    // The cast brings the ship to the interface type that the catalogue holds, so both sides of
    // the comparison point at the same part of the object.
    EXPECT_EQ(listed.Get(), static_cast<IslandShipGate*>(ships.front().Get()));
    EXPECT_FALSE(listed->IsRaidShip());
}

// Each island lists its gate to the other, so the guidance and the where-to-get screen's card for
// the other island find the way there.
TEST_F(BuiltInMissionsTest, EachIslandsCatalogueListsItsGateToTheOther) {
    // Each row is a scene and the level its only gate must lead to, so the way between the two
    // islands is checked in both directions.
    const struct {
        const char* scene;
        const char* target;
    } cases[] = {{"Level", "Hub"}, {"Hub", "Level"}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene);
        static_cast<void>(Engine::SceneManager::LoadSceneAsync(each.scene));
        StepFrame();
        // Fetched again on each pass, because the set belongs to the scene just loaded and the one
        // from the previous pass went with its island.
        const auto set = IslandMissionsSet::Instance();
        ASSERT_TRUE(set);
        const auto gates = set->SceneObject()->GetComponentsInChildren<CommonGate>(true);
        ASSERT_EQ(gates.size(), 1u);
        EXPECT_EQ(gates.front()->TargetLevel(), each.target);
        // Asks the lookup that the guidance uses, so the gate is proved to be reachable by its
        // target level as well as present in the scene.
        EXPECT_EQ(Nearest::LevelPortal(each.target), &gates.front()->Transform());
        ASSERT_EQ(set->Gates().size(), 1u);
        EXPECT_EQ(set->Gates().front().Get(), static_cast<IslandGate*>(gates.front().Get()));
    }
}

// The camera's wait before a mission's focus and the focus itself are authored, not the code's
// fallbacks of one second each.
TEST_F(BuiltInMissionsTest, TheMissionCameraTimesAreTheAuthoredOnes) {
    // Neither authored value equals the fallback of one second, so reading 1.0 for either would
    // show that the setting did not arrive.
    const auto& missions = GameSettings::Get().MissionSettingsInternal();
    EXPECT_FLOAT_EQ(missions.TutorialCameraDelayTime(), 0.5f);
    EXPECT_FLOAT_EQ(missions.TutorialCameraFocusTime(), 1.5f);
}

// Covers the keys that the island's missions name, then the two that are derived from a resource
// type. A new mission's key has to be added here by hand.
TEST_F(BuiltInMissionsTest, EveryTaskKeyHasItsText) {
    const std::string table = *Engine::Resources::LoadText("Localization/Strings");
    for (const char* key : {"sell_wood_task_key", "building_materials_task_key",
                            "player_storage_task_key", "bridge_task_key", "plankmill_task_key",
                            "cell_task_key", "axe_upgrade_task_key", "monument_task_key"}) {
        // A key must begin a line and end at a comma. Without the line break, "wood_task_key"
        // would also be found inside "sell_wood_task_key", and its own missing row would go
        // unnoticed.
        EXPECT_NE(table.find(std::string("\n") + key + ","), std::string::npos) << key;
    }

    struct Case {
        ResourceType type;
        const char* key;
    };

    for (const Case& c :
         {Case{ResourceType::Wood, "wood_task_key"}, Case{ResourceType::Stone, "stone_task_key"}}) {
        // Collect missions take their key from the resource type, so both halves are checked: that
        // Wood gives "wood_task_key", and that the table has a row for it.
        EXPECT_EQ(CollectResourceMissionCondition::GetLocalizationKey(c.type), c.key);
        EXPECT_NE(table.find(std::string("\n") + c.key + ","), std::string::npos) << c.key;
    }
}

TEST_F(BuiltInMissionsTest, EveryQuestTypeHasATemplateWithItsConditionKind) {
    // Builds a test for one condition class. The null pointer passed in only tells the compiler
    // which class T is; it is never read.
    const auto is = []<class T>(T*) {
        return [](MissionCondition* condition) {
            return dynamic_cast<T*>(condition) != nullptr;
        };
    };

    struct Case {
        QuestMissionType type;
        // Each predicate built above is a lambda of its own type; the function wrapper lets them
        // share one array.
        std::function<bool(MissionCondition*)> hasKind;
    };

    // The rows are written out, not taken from the enumeration, so a new quest type is checked
    // only once it has a row here.
    const Case cases[] = {
        {QuestMissionType::CollectResources, is((CollectResourceMissionCondition*)nullptr)},
        {QuestMissionType::BringResources, is((BringResourcesMissionCondition*)nullptr)},
        {QuestMissionType::RescueNPC, is((RescueNPCMissionCondition*)nullptr)},
        {QuestMissionType::Purchase, is((PurchaseMissionCondition*)nullptr)},
        {QuestMissionType::UpgradeTradePortProduction,
         is((UpgradeTradePortProductionMissionCondition*)nullptr)},
        {QuestMissionType::UpgradeAnyDedicatedFactory,
         is((UpgradeAnyDedicatedFactoryMissionCondition*)nullptr)},
        {QuestMissionType::KillEnemies, is((KillEnemiesMissionCondition*)nullptr)},
        {QuestMissionType::KillEnemyType, is((KillEnemyTypeMissionCondition*)nullptr)},
        {QuestMissionType::TravelToLocation, is((TravelToLocationMissionCondition*)nullptr)},
    };
    for (const Case& c : cases) {
        // The template is looked up under the enumerator's own name, so renaming either the
        // enumerator or the template without the other breaks the match.
        const std::string name(Runtime::EnumName(c.type));
        SCOPED_TRACE(name);
        const auto object = MissionTemplates::Instantiate("Quests", name, nullptr);
        ASSERT_TRUE(object);
        const auto mission = object->GetComponent<QuestMission>();
        ASSERT_TRUE(mission);
        // A template without a condition fails here too, since casting a null pointer gives null.
        // A class derived from the expected one passes.
        EXPECT_TRUE(c.hasKind(mission->Condition()));
    }
}

TEST_F(BuiltInMissionsTest, TheFirstIslandsSettlerHasFourRewardedQuestsWithTheirTexts) {
    const std::string table = *Engine::Resources::LoadText("Localization/Strings");
    const auto& quests = GameSettings::Get().GetQuestSettings();
    // The sequence is the starting point: its name key is looked up in the texts, and its quest
    // ids lead to the four records checked below.
    const auto* sequence = quests.GetQuestSequence("level_settler");
    ASSERT_NE(sequence, nullptr);
    EXPECT_NE(quests.GetQuestQuestNPCDescriptor("Level_Settler_01"), nullptr);
    EXPECT_NE(table.find("\n" + sequence->SequenceNameKey() + ","), std::string::npos);
    const auto records = quests.GetQuests(sequence->QuestsIds());
    ASSERT_EQ(records.size(), 4U);
    for (const auto& quest : records) {
        SCOPED_TRACE(quest.Id());
        EXPECT_TRUE(quest.Reward().IsValid(false));
        // Taken as a copy, because the completion lines are appended to it and one loop then
        // checks both sets of texts.
        std::vector<StartReverieMessage> lines = quest.GetStartMessages("Level_Settler_01");
        const auto complete = quest.GetCompleteMessages("Level_Settler_01");
        lines.insert(lines.end(), complete.begin(), complete.end());
        // Without this check a quest with no lines at all would pass, as the loop below would have
        // nothing to look at. Lines of one kind alone are enough.
        EXPECT_FALSE(lines.empty());
        for (const auto& line : lines) {
            EXPECT_NE(table.find("\n" + line.Text() + ","), std::string::npos) << line.Text();
        }
    }
}

}  // namespace
}  // namespace Game::Testing
